// Services of the start-up module: command bitmaps by file kind, and ending the tools
// above a controller's master tool.
#include "testsupport/a2dTestSupport.h"

#include <wx/image.h>

#include <string>
#include <vector>

#include "QzModule.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dMasterDrawBase.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dZoomTool.h"
#include "general/a2dGeneralGlobal.h"

namespace
{

// The art directory of the kit, pointed at a directory of the test's own.
class ArtDirectory
{
public:
    explicit ArtDirectory(const wxString& dir)
    {
        const wxString* previous = a2dGeneralGlobal::GetVariablesHash().GetVariableString(wxS("ZOVOV2E_ART"));
        m_had = previous != nullptr;
        if (previous)
            m_previous = *previous;
        a2dTheGeneralGlobal->SetVariableString(wxS("ZOVOV2E_ART"), dir);
    }
    ~ArtDirectory() { a2dTheGeneralGlobal->SetVariableString(wxS("ZOVOV2E_ART"), m_had ? m_previous : wxString()); }

private:
    bool m_had = false;
    wxString m_previous;
};

void WriteImage(const wxString& path, int side, wxBitmapType type)
{
    wxImage image(side, side);
    image.SetRGB(wxRect(0, 0, side, side), 10, 20, 30);
    ASSERT_TRUE(image.SaveFile(path, type)) << path;
}

// Records how it was stopped; may refuse to stop without abort.
template <class Base>
class RecordingTool : public Base
{
public:
    RecordingTool(a2dStToolContr* controller, const std::string& name, std::vector<std::string>& journal)
        : Base(controller), m_name(name), m_journal(journal)
    {
    }
    bool CanPop() override { return m_mayPop; }
    void FinishOrAbort(bool abort) override
    {
        m_journal.push_back(m_name + (abort ? " aborted" : " ended"));
        Base::FinishOrAbort(abort);
    }

    std::string m_name;
    std::vector<std::string>& m_journal;
    bool m_mayPop = true;
};

} // namespace

TEST(QzLoadBitmapBundle, SvgBeforeIcoBeforePngBeforeBmp)
{
    a2dTest::TempDir temp;
    const wxString resources = temp.File("resources");
    ASSERT_TRUE(wxFileName::Mkdir(resources));
    ArtDirectory art(temp.Path());
    const wxString base = resources + "/knopf";
    a2dTest::WriteBytes(base + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
                                       "<rect width=\"40\" height=\"40\" fill=\"red\"/></svg>");
    WriteImage(base + ".ico", 16, wxBITMAP_TYPE_ICO);
    WriteImage(base + ".png", 12, wxBITMAP_TYPE_PNG);
    WriteImage(base + ".bmp", 10, wxBITMAP_TYPE_BMP);

    // The sizes tell the files apart: the SVG is drawn at the size asked for.
    const wxString kinds[] = {".svg", ".ico", ".png", ".bmp"};
    const int sides[] = {24, 16, 12, 10};
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(std::string(kinds[i].utf8_str()));
        const wxBitmapBundle bundle = QzLoadBitmapBundle(wxS("knopf"), wxSize(24, 24));
        ASSERT_TRUE(bundle.IsOk());
        EXPECT_EQ(bundle.GetDefaultSize(), wxSize(sides[i], sides[i]));
        ASSERT_TRUE(wxRemoveFile(base + kinds[i]));
    }

    a2dTest::ClearLogs();
    EXPECT_FALSE(QzLoadBitmapBundle(wxS("knopf"), wxSize(24, 24)).IsOk());
    EXPECT_TRUE(a2dTest::LogContains("Could not load icon 'knopf'.")) << "no log";
    // A file that is no picture is no bundle either.
    a2dTest::WriteBytes(base + ".png", "not a picture");
    a2dTest::ClearLogs();
    EXPECT_FALSE(QzLoadBitmapBundle(wxS("knopf"), wxSize(24, 24)).IsOk());
    EXPECT_TRUE(a2dTest::LogContains("Could not load icon 'knopf'."));
}

TEST(PopToolsToMasterTool, EditToolsEndOthersAbortMasterStays)
{
    a2dDrawingPart* previous = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing(wxS("tools"));
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 100);
    part->SetShowObject(drawing->GetRootObject());
    a2dSmrtPtr<a2dStToolContr> controller = new a2dStToolContr(part.Get());
    std::vector<std::string> journal;

    // Nothing on the stack: nothing happens.
    controller->PopAllTools(true);
    PopToolsToMasterTool(controller.Get());
    PopToolsToMasterTool(nullptr);
    EXPECT_EQ(controller->GetFirstTool(), nullptr);

    a2dSmrtPtr<RecordingTool<a2dMasterDrawBase>> master =
        new RecordingTool<a2dMasterDrawBase>(controller.Get(), "master", journal);
    ASSERT_TRUE(controller->PushTool(master.Get()));
    // The master on top: nothing is popped.
    PopToolsToMasterTool(controller.Get());
    EXPECT_EQ(controller->GetFirstTool(), master.Get());
    EXPECT_TRUE(journal.empty());

    a2dSmrtPtr<RecordingTool<a2dObjectEditTool>> edit =
        new RecordingTool<a2dObjectEditTool>(controller.Get(), "edit", journal);
    a2dSmrtPtr<RecordingTool<a2dZoomTool>> other = new RecordingTool<a2dZoomTool>(controller.Get(), "other", journal);
    a2dSmrtPtr<RecordingTool<a2dObjectEditTool>> refusing =
        new RecordingTool<a2dObjectEditTool>(controller.Get(), "refusing", journal);
    ASSERT_TRUE(controller->PushTool(edit.Get()));
    ASSERT_TRUE(controller->PushTool(other.Get()));
    ASSERT_TRUE(controller->PushTool(refusing.Get()));

    // An edit tool that refuses to stop stays on top and ends the loop.
    refusing->m_mayPop = false;
    PopToolsToMasterTool(controller.Get());
    EXPECT_EQ(controller->GetFirstTool(), refusing.Get());
    EXPECT_TRUE(journal.empty());

    refusing->m_mayPop = true;
    PopToolsToMasterTool(controller.Get());
    EXPECT_EQ(controller->GetFirstTool(), master.Get());
    EXPECT_EQ(journal, (std::vector<std::string>{"refusing ended", "other aborted", "edit ended"}));

    controller->PopAllTools(true);
    part->SetCanvasToolContr(nullptr);
    part->SetShowObject(nullptr);
    a2dCanvasGlobals->SetActiveDrawingPart(previous);
}
