// The canvas globals: announcing the active drawing part, the layer path list that
// every construction extends, and the defaults for new frames and canvas windows.
#include "canvas/a2dCanvasGlobal.h"

#include "general/a2dComEvent.h"

#include <gtest/gtest.h>

#include <wx/toplevel.h>

#include <vector>

namespace
{

class PartListener : public a2dObject
{
public:
    PartListener() { wxEvtHandler::Bind(wxEVT_COM_EVENT, &PartListener::OnChange, this); }
    void OnChange(a2dComEvent& event)
    {
        if (event.GetId() == a2dCanvasGlobal::ActiveDrawingPartChangedId)
            ++m_count;
        event.Skip();
    }
    int m_count = 0;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }
};

} // namespace

TEST(a2dCanvasGlobalTest, AChangedOrForcedActivePartIsAnnouncedOnce)
{
    a2dSmrtPtr<a2dCanvasGlobal> globals(new a2dCanvasGlobal);
    a2dSmrtPtr<PartListener> listener(new PartListener);
    globals->ConnectEvent(wxEVT_COM_EVENT, listener);
    // Only its address is used: the globals never look into the part.
    a2dDrawingPart* const part = reinterpret_cast<a2dDrawingPart*>(listener.Get());

    struct Step
    {
        a2dDrawingPart* part;
        bool force;
        int announced;
    };
    const Step steps[] = {
        { part, false, 1 },    // none -> part
        { part, false, 1 },    // the same again: nothing
        { part, true, 2 },     // forced: announced again
        { nullptr, false, 3 }, // part -> none
        { nullptr, false, 3 },
    };
    for (const Step& step : steps)
    {
        globals->SetActiveDrawingPart(step.part, step.force);
        EXPECT_EQ(globals->GetActiveDrawingPart(), step.part);
        EXPECT_EQ(listener->m_count, step.announced);
    }
    globals->DisconnectEvent(wxEVT_COM_EVENT, listener);
}

TEST(a2dCanvasGlobalTest, EveryConstructionAppendsTheThreeLayerDirectories)
{
    a2dPathList& list = a2dCanvasGlobal::GetLayerPathList();
    const wxArrayString saved = list;
    list.wxArrayString::Clear();
    {
        a2dSmrtPtr<a2dCanvasGlobal> first(new a2dCanvasGlobal);
        a2dSmrtPtr<a2dCanvasGlobal> second(new a2dCanvasGlobal);
    }
    const std::vector<wxString> expected{ ".", "..", "./config", ".", "..", "./config" };
    ASSERT_EQ(list.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(list[i], expected[i]) << i;
    list.wxArrayString::operator=(saved);
}

TEST(a2dCanvasGlobalTest, FrameAndWindowDefaults)
{
    a2dSmrtPtr<a2dCanvasGlobal> globals(new a2dCanvasGlobal);
    EXPECT_EQ(globals->GetInitialFramePosition(), wxPoint(20, 20));
    EXPECT_EQ(globals->GetInitialFrameSize(), wxSize(600, 300));
    EXPECT_EQ(globals->GetFrameStyle(), static_cast<long>(wxDEFAULT_FRAME_STYLE));
    EXPECT_EQ(globals->GetCanvasWindowStyle(), static_cast<long>(wxHSCROLL | wxVSCROLL));
    EXPECT_TRUE(globals->GetPopBeforePush());
    EXPECT_EQ(globals->GetHabitat(), nullptr);
    EXPECT_EQ(globals->GetActiveDrawingPart(), nullptr);
}
