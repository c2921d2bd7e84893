// Image export of a view area: the size dialog's ranges, proportions and remembered
// choice, the file type by extension, and the export to a file through a scripted
// runner.
#include "testsupport/a2dTestSupport.h"

#include <wx/image.h>
#include <wx/spinctrl.h>

#include <functional>

#include "ImageResolutionDlg.h"
#include "QZCanvasDocumentIOHandlerImageOut.h"
#include "QzUiRunner.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDcDrawer.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dRect.h"
#include "editor/a2dCanvasDocument.h"
#include "general/a2dGeneralGlobal.h"

namespace
{

class ScriptedRunner : public QzUiRunner
{
public:
    ScriptedRunner() { m_previous = a2dGeneralGlobal::SetUiRunner(this); }
    ~ScriptedRunner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }

    int MessageBox(const wxString& message, const wxString&, long, wxWindow*) override
    {
        m_messages.push_back(message);
        return wxOK;
    }
    int ShowModal(wxDialog& dialog) override { return m_dialog ? m_dialog(dialog) : wxID_CANCEL; }
    wxString FileSelector(const wxString&, const wxString&, const wxString& defaultFile, const wxString&,
                          const wxString&, int, wxWindow*) override
    {
        m_defaultFile = defaultFile;
        return m_file;
    }
    long NumberFromUser(const wxString&, const wxString&, const wxString&, long, long, long,
                        wxWindow*) override
    {
        ++m_prompts;
        return m_number;
    }

    std::function<int(wxDialog&)> m_dialog;
    wxString m_file;
    wxString m_defaultFile;
    long m_number = -1;
    int m_prompts = 0;
    std::vector<wxString> m_messages;

private:
    a2dUiRunner* m_previous = nullptr;
};

// Keeps the remembered choice of the size dialog as it was.
struct RememberedSize
{
    RememberedSize()
    {
        ImageResolutionDlg::s_fixedSide = wxHORIZONTAL;
        ImageResolutionDlg::s_fixedWidth = 1024;
        ImageResolutionDlg::s_fixedHeight = -1;
    }
    ~RememberedSize()
    {
        ImageResolutionDlg::s_fixedSide = m_side;
        ImageResolutionDlg::s_fixedWidth = m_width;
        ImageResolutionDlg::s_fixedHeight = m_height;
    }
    int m_side = ImageResolutionDlg::s_fixedSide;
    int m_width = ImageResolutionDlg::s_fixedWidth;
    int m_height = ImageResolutionDlg::s_fixedHeight;
};

void PressOk(ImageResolutionDlg& dialog)
{
    wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
    press.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(press);
}

void Typed(ImageResolutionDlg& dialog, wxSpinCtrl* control, int value)
{
    control->SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, control->GetId());
    event.SetEventObject(control);
    dialog.ProcessWindowEvent(event);
}

} // namespace

TEST(ImageResolutionDlg, SetAreaTable)
{
    RememberedSize remembered;
    struct Case
    {
        double w, h;
        int width, height, maxWidth, maxHeight, minWidth, minHeight;
    };
    const Case cases[] = {
        {2000, 1000, 1024, 512, 10000, 5000, 10, 5},
        // 1:100: the minimum width rounds to 0, so 1 x 100 is the least.
        {1, 100, 1024, 10000, 100, 10000, 1, 100},
        {1000, 2000, 1024, 2048, 5000, 10000, 5, 10},
        {1000, 1000, 1024, 1024, 10000, 10000, 10, 10},
        {100000, 1, 1024, 0, 10000, 0, 100000, 1},
    };
    for (const Case& c : cases)
    {
        ImageResolutionDlg dialog(nullptr, -1, "t");
        dialog.SetArea(c.w, c.h);
        EXPECT_EQ(dialog.m_widthCtrl->GetMax(), c.maxWidth) << c.w << " " << c.h;
        EXPECT_EQ(dialog.m_heightCtrl->GetMax(), c.maxHeight) << c.w << " " << c.h;
        EXPECT_EQ(dialog.m_minWidth, c.minWidth) << c.w << " " << c.h;
        EXPECT_EQ(dialog.m_minHeight, c.minHeight) << c.w << " " << c.h;
        EXPECT_EQ(dialog.m_widthCtrl->GetValue(), std::min(c.width, c.maxWidth)) << c.w << " " << c.h;
        EXPECT_EQ(dialog.m_heightCtrl->GetValue(), c.height) << c.w << " " << c.h;
        EXPECT_EQ(dialog.m_fixedSide, wxHORIZONTAL);
        EXPECT_EQ(dialog.m_fixedWidth, 1024);
        EXPECT_EQ(dialog.m_fixedHeight, -1);
    }
}

TEST(ImageResolutionDlg, HeightTypedKeepsProportionsAndIsRemembered)
{
    RememberedSize remembered;
    ScriptedRunner runner;
    {
        ImageResolutionDlg dialog(nullptr, -1, "t");
        dialog.SetArea(2000, 1000);
        Typed(dialog, dialog.m_heightCtrl, 300);
        EXPECT_EQ(dialog.m_widthCtrl->GetValue(), 600);
        EXPECT_EQ(dialog.m_fixedSide, wxVERTICAL);
        EXPECT_EQ(dialog.m_fixedWidth, -1);
        EXPECT_EQ(dialog.m_fixedHeight, 300);
        PressOk(dialog);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        EXPECT_TRUE(runner.m_messages.empty());
    }
    EXPECT_EQ(ImageResolutionDlg::s_fixedSide, wxVERTICAL);
    EXPECT_EQ(ImageResolutionDlg::s_fixedHeight, 300);
    EXPECT_EQ(ImageResolutionDlg::s_fixedWidth, -1);

    // The next export starts from the height.
    ImageResolutionDlg next(nullptr, -1, "t");
    next.SetArea(3000, 1000);
    EXPECT_EQ(next.m_heightCtrl->GetValue(), 300);
    EXPECT_EQ(next.m_widthCtrl->GetValue(), 900);
    Typed(next, next.m_widthCtrl, 1500);
    EXPECT_EQ(next.m_heightCtrl->GetValue(), 500);
    EXPECT_EQ(next.m_fixedSide, wxHORIZONTAL);
}

TEST(ImageResolutionDlg, TooSmallKeepsTheDialog)
{
    RememberedSize remembered;
    ScriptedRunner runner;
    ImageResolutionDlg dialog(nullptr, -1, "t");
    dialog.SetArea(2000, 1000);
    dialog.SetReturnCode(0);
    dialog.m_widthCtrl->SetValue(5);
    dialog.m_heightCtrl->SetValue(3);
    PressOk(dialog);
    EXPECT_NE(dialog.GetReturnCode(), wxID_OK);
    ASSERT_EQ(runner.m_messages.size(), 1u);
    EXPECT_EQ(runner.m_messages[0],
              wxString::Format(_("Das Bild muss mindestes %i x %i Pixel groß sein."), 10, 5));
    EXPECT_EQ(ImageResolutionDlg::s_fixedWidth, 1024);
}

TEST(QzImageExport, ExtensionGivesTypeCaseSensitive)
{
    struct Case
    {
        const char* ext;
        wxBitmapType type;
    };
    for (const Case c : {Case{"bmp", wxBITMAP_TYPE_BMP}, Case{"BMP", wxBITMAP_TYPE_PNG},
                         Case{"gif", wxBITMAP_TYPE_GIF}, Case{"jpg", wxBITMAP_TYPE_JPEG},
                         Case{"JPG", wxBITMAP_TYPE_PNG}, Case{"png", wxBITMAP_TYPE_PNG},
                         Case{"", wxBITMAP_TYPE_PNG}, Case{"jpeg", wxBITMAP_TYPE_PNG}})
        EXPECT_EQ(QZCanvasDocumentIOHandlerImageOut::TypeOfExtension(c.ext), c.type) << c.ext;
}

namespace
{

struct ExportFixture : ::testing::Test
{
    void SetUp() override
    {
        a2dTheGeneralGlobal->ClearErrors();
        document = new a2dCanvasDocument;
        a2dRect* rect = new a2dRect(0.0, 0.0, 200.0, 100.0);
        rect->SetFill(wxColour(255, 0, 0));
        document->GetDrawing()->Append(rect);
        document->GetDrawing()->GetRootObject()->Update(a2dCanvasObject::updatemask_force);
        part = new a2dDrawingPart(400, 200, new a2dMemDcDrawer(400, 200));
        part->SetShowObject(document->GetDrawing()->GetRootObject());
        part->GetDrawer2D()->SetMappingWidthHeight(0, 0, 200, 100);
        previous = a2dCanvasGlobals->GetActiveDrawingPart();
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get(), true);
    }
    void TearDown() override
    {
        a2dCanvasGlobals->SetActiveDrawingPart(previous, true);
        a2dTheGeneralGlobal->ClearErrors();
    }

    RememberedSize remembered;
    a2dTest::TempDir dir;
    a2dSmrtPtr<a2dCanvasDocument> document;
    a2dSmrtPtr<a2dDrawingPart> part;
    a2dDrawingPart* previous = nullptr;
};

} // namespace

TEST_F(ExportFixture, WritesTheChosenFileAsPng)
{
    ScriptedRunner runner;
    int shown = 0;
    runner.m_dialog = [&](wxDialog& dialog)
    {
        ++shown;
        ImageResolutionDlg& size = dynamic_cast<ImageResolutionDlg&>(dialog);
        EXPECT_EQ(size.m_widthCtrl->GetValue(), 1024);
        EXPECT_EQ(size.m_heightCtrl->GetValue(), 512);
        size.m_widthCtrl->SetValue(100);
        size.m_heightCtrl->SetValue(50);
        return wxID_OK;
    };
    // "$" belongs to the name; nothing is expanded.
    runner.m_file = dir.File("$HOME.png");
    ASSERT_TRUE(QzExportViewArea(document.Get(), nullptr));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(runner.m_prompts, 0);

    const std::string bytes = a2dTest::ReadBytes(runner.m_file);
    ASSERT_GT(bytes.size(), 16u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // The file ends with the encoder's last bytes, the end chunk.
    EXPECT_EQ(bytes.substr(bytes.size() - 8), std::string("IEND\xae\x42\x60\x82", 8));
    wxImage image;
    ASSERT_TRUE(image.LoadFile(runner.m_file, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.GetWidth(), 100);
    EXPECT_EQ(image.GetHeight(), 50);
    EXPECT_EQ(image.GetRed(50, 25), 255);
    EXPECT_EQ(image.GetGreen(50, 25), 0);
}

TEST_F(ExportFixture, CancelWritesNothing)
{
    ScriptedRunner runner;
    runner.m_file = dir.File("a.png");
    EXPECT_FALSE(QzExportViewArea(document.Get(), nullptr));
    runner.m_dialog = [](wxDialog&) { return wxID_OK; };
    runner.m_file.clear();
    EXPECT_FALSE(QzExportViewArea(document.Get(), nullptr));
    EXPECT_FALSE(wxFileName::Exists(dir.File("a.png")));
    EXPECT_TRUE(runner.m_messages.empty());
}

TEST_F(ExportFixture, NoSizeOrNoHandlerFailsAndKeepsTheFile)
{
    ScriptedRunner runner;
    const wxString target = dir.File("old.png");
    a2dTest::WriteBytes(target, "old");
    runner.m_file = target;
    // The prompt answered with 0 or cancelled: nothing rendered.
    runner.m_dialog = [](wxDialog& dialog)
    {
        ImageResolutionDlg& size = dynamic_cast<ImageResolutionDlg&>(dialog);
        size.m_widthCtrl->SetValue(0);
        size.m_heightCtrl->SetValue(0);
        return wxID_OK;
    };
    for (long answer : {0L, -1L})
    {
        runner.m_number = answer;
        a2dTheGeneralGlobal->ClearErrors();
        EXPECT_FALSE(QzExportViewArea(document.Get(), nullptr)) << answer;
        EXPECT_EQ(a2dTest::ReadBytes(target), "old") << answer;
        wxString message = _("Die Datei %s konnte nicht gespeichert werden.");
        message.Replace("%s", target);
        EXPECT_NE(a2dTheGeneralGlobal->GetErrorsAsString().find(message), wxString::npos) << answer;
    }
    EXPECT_EQ(runner.m_prompts, 2);

    // No image handler for the chosen type: refused before the file is touched.
    runner.m_dialog = [](wxDialog&) { return wxID_OK; };
    runner.m_file = dir.File("old.gif");
    a2dTest::WriteBytes(runner.m_file, "old");
    wxImageHandler* gif = wxImage::FindHandler(wxBITMAP_TYPE_GIF);
    ASSERT_NE(gif, nullptr);
    const wxString name = gif->GetName();
    wxImage::RemoveHandler(name);
    EXPECT_FALSE(QzExportViewArea(document.Get(), nullptr));
    wxImage::AddHandler(new wxGIFHandler);
    EXPECT_EQ(a2dTest::ReadBytes(runner.m_file), "old");

    // A directory that does not exist.
    runner.m_file = dir.File("missing/a.png");
    EXPECT_FALSE(QzExportViewArea(document.Get(), nullptr));
}

TEST(QzImageExport, NoActiveDrawingPart)
{
    a2dDrawingPart* previous = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr, true);
    a2dSmrtPtr<a2dCanvasDocument> document = new a2dCanvasDocument;
    ScriptedRunner runner;
    EXPECT_FALSE(QzExportViewArea(document.Get(), nullptr));
    a2dCanvasGlobals->SetActiveDrawingPart(previous, true);
}
