// The window property asks its window to close when it dies, once, and never
// touches a window that was destroyed before it.
#include "testsupport/a2dTestSupport.h"

#include "general/a2dObjectProperties.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

namespace
{

a2dPropertyIdWindow& WindowId()
{
    static a2dPropertyIdWindow id("window", 0);
    return id;
}

// A frame that counts the close requests it receives and either closes or vetoes.
class CountingFrame : public wxFrame
{
public:
    explicit CountingFrame(bool veto)
        : wxFrame(nullptr, wxID_ANY, "window property"), m_veto(veto)
    {
        Bind(wxEVT_CLOSE_WINDOW, &CountingFrame::OnClose, this);
    }
    void OnClose(wxCloseEvent& event)
    {
        ++m_closeRequests;
        if (m_veto && event.CanVeto())
            event.Veto();
        else
            event.Skip(); // the default handler destroys the frame
    }
    int m_closeRequests = 0;
    bool m_veto;
};

// Runs the idle processing that deletes windows scheduled for destruction.
void DeletePendingWindows()
{
    wxTheApp->ProcessIdle();
}

} // namespace

TEST(a2dWindowPropertyTest, DestroyingThePropertyAsksALiveFrameToCloseOnce)
{
    CountingFrame* frame = new CountingFrame(true);
    wxWeakRef<CountingFrame> alive(frame);
    {
        a2dSmrtPtr<a2dWindowProperty> property(new a2dWindowProperty(&WindowId(), frame));
        EXPECT_EQ(property->GetValue(), frame);
    }
    ASSERT_TRUE(alive);
    EXPECT_EQ(frame->m_closeRequests, 1);
    frame->Destroy();
    DeletePendingWindows();
    EXPECT_FALSE(alive);
}

TEST(a2dWindowPropertyTest, CopiesSharingAFrameCloseItOnce)
{
    CountingFrame* frame = new CountingFrame(false);
    wxWeakRef<CountingFrame> alive(frame);
    int requests = 0;
    frame->Bind(wxEVT_CLOSE_WINDOW, [&requests](wxCloseEvent& event) {
        ++requests;
        event.Skip();
    });
    a2dSmrtPtr<a2dWindowProperty> first(new a2dWindowProperty(&WindowId(), frame));
    a2dSmrtPtr<a2dNamedProperty> second(first->Clone(a2dObject::clone_flat));
    a2dWindowProperty third(&WindowId(), nullptr);
    third.Assign(*first);
    EXPECT_EQ(third.GetValue(), frame);

    first = nullptr; // closes: the frame is now scheduled for destruction
    EXPECT_EQ(requests, 1);
    second = nullptr;
    EXPECT_EQ(requests, 1);
    DeletePendingWindows();
    EXPECT_FALSE(alive);
    EXPECT_EQ(third.GetValue(), nullptr);
}

TEST(a2dWindowPropertyTest, FrameDestroyedElsewhereIsNeverTouched)
{
    int requests = 0;
    {
        CountingFrame* frame = new CountingFrame(false);
        frame->Bind(wxEVT_CLOSE_WINDOW, [&requests](wxCloseEvent& event) {
            ++requests;
            event.Skip();
        });
        a2dWindowProperty property(&WindowId(), frame);
        frame->Destroy(); // scheduled, not yet deleted
        // The property dies while the frame waits for deletion: no close request.
    }
    EXPECT_EQ(requests, 0);
    DeletePendingWindows();

    CountingFrame* frame = new CountingFrame(false);
    a2dSmrtPtr<a2dWindowProperty> property(new a2dWindowProperty(&WindowId(), frame));
    frame->Destroy();
    DeletePendingWindows(); // deleted while the property still points at it
    EXPECT_EQ(property->GetValue(), nullptr);
    property = nullptr; // nothing left to touch
}

TEST(a2dWindowPropertyTest, ChildWindowDeletedFirstIsNeverTouched)
{
    CountingFrame* frame = new CountingFrame(true);
    wxPanel* panel = new wxPanel(frame);
    {
        a2dWindowProperty property(&WindowId(), panel);
        panel->Destroy(); // a child window is deleted at once
        EXPECT_EQ(property.GetValue(), nullptr);
    }
    EXPECT_EQ(frame->m_closeRequests, 0);
    frame->m_veto = false;
    frame->Destroy();
    DeletePendingWindows();
}

TEST(a2dWindowPropertyTest, SetValueReplacesTheWindowWithoutClosingTheOld)
{
    CountingFrame* first = new CountingFrame(true);
    CountingFrame* second = new CountingFrame(true);
    {
        a2dWindowProperty property(&WindowId(), first);
        property.SetValue(second);
    }
    EXPECT_EQ(first->m_closeRequests, 0);
    EXPECT_EQ(second->m_closeRequests, 1);
    first->Destroy();
    second->Destroy();
    DeletePendingWindows();
}
