// The image tool driven through the window's events; the files are written here.
#include "a2dToolTestFixture.h"

#include "canvas/a2dImage.h"
#include "canvas/a2dImageTool.h"

#include <wx/filename.h>
#include <wx/image.h>

namespace
{
constexpr double freeX = 300.0;
constexpr double freeY = 150.0;

// Answers the file question with the next path (cancels when none is left) and keeps
// the directories it was asked in.
class FileRunner : public ToolTestRunner
{
public:
    int FileDialog(const wxString& message, const wxString& defaultDir, const wxString&, const wxString& wildcard,
                   int, wxWindow*, const wxPoint&, int&, wxArrayString& paths) override
    {
        messages.push_back(message);
        directories.push_back(defaultDir);
        filters.push_back(wildcard);
        if (answers.empty())
            return wxID_CANCEL;
        paths.Add(answers.front());
        answers.erase(answers.begin());
        return wxID_OK;
    }
    std::vector<wxString> answers;
    std::vector<wxString> directories;
    std::vector<wxString> filters;
};

wxString WriteImage(const a2dTest::TempDir& dir, const wxString& name, wxBitmapType type, int w, int h)
{
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), 10, 200, 30);
    const wxString path = dir.File(name);
    EXPECT_TRUE(image.SaveFile(path, type)) << name.utf8_string();
    return path;
}

a2dImage* PlacedImage(ToolFixture& f)
{
    a2dImage* found = nullptr;
    for (a2dCanvasObject* object : f.Objects())
        if (a2dImage* image = dynamic_cast<a2dImage*>(object))
            found = image;
    return found;
}
} // namespace

TEST(a2dImageToolTest, ClickClickPlacesTheImageAtItsOwnSizeFromThePressedCorner)
{
    ToolFixture f;
    FileRunner runner;
    a2dTest::TempDir dir;
    runner.answers.push_back(WriteImage(dir, "seven.bmp", wxBITMAP_TYPE_BMP, 7, 5));
    a2dSmrtPtr<a2dImageTool> tool = new a2dImageTool(f.controller.Get());
    f.Push(tool.Get());
    f.Click(freeX, freeY);
    f.Click(freeX, freeY);
    ASSERT_EQ(runner.messages.size(), 1u);
    EXPECT_EQ(runner.messages[0], wxString("Select Image File"));
    EXPECT_EQ(runner.filters[0], a2dImageTool::FileFilter());
    EXPECT_FALSE(tool->GetBusy());
    a2dImage* image = PlacedImage(f);
    ASSERT_TRUE(image);
    EXPECT_DOUBLE_EQ(image->GetPosX(), freeX + 3.5);
    EXPECT_DOUBLE_EQ(image->GetPosY(), freeY + 2.5);
    EXPECT_DOUBLE_EQ(image->GetWidth(), 7.0);
    EXPECT_DOUBLE_EQ(image->GetHeight(), 5.0);
    EXPECT_EQ(image->GetImageType(), wxBITMAP_TYPE_BMP);
    EXPECT_EQ(image->GetFilename(), dir.Path() + "/seven.bmp");
}

// (drag offset) -> centre offset and size: the band's absolute size from its minimum
// corner; only a band under 3 pixels both ways counts as a click.
TEST(a2dImageToolTest, DraggedBandsStretchTheImage)
{
    struct Case
    {
        double dx, dy;
        double cx, cy, w, h;
    };
    const Case cases[] = {
        { 40, 30, 20, 15, 40, 30 },
        { -40, -30, -20, -15, 40, 30 },
        { 2, 40, 1, 20, 2, 40 },
        { 2, 2, 3.5, 2.5, 7, 5 },
    };
    a2dTest::TempDir dir;
    const wxString path = WriteImage(dir, "seven.png", wxBITMAP_TYPE_PNG, 7, 5);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dx);
        ToolFixture f;
        FileRunner runner;
        runner.answers.push_back(path);
        a2dSmrtPtr<a2dImageTool> tool = new a2dImageTool(f.controller.Get());
        f.Push(tool.Get());
        f.Click(freeX, freeY);
        f.Move(freeX + c.dx, freeY + c.dy);
        f.Click(freeX + c.dx, freeY + c.dy);
        a2dImage* image = PlacedImage(f);
        ASSERT_TRUE(image);
        EXPECT_DOUBLE_EQ(image->GetPosX(), freeX + c.cx);
        EXPECT_DOUBLE_EQ(image->GetPosY(), freeY + c.cy);
        EXPECT_DOUBLE_EQ(image->GetWidth(), c.w);
        EXPECT_DOUBLE_EQ(image->GetHeight(), c.h);
        EXPECT_EQ(image->GetImageType(), wxBITMAP_TYPE_PNG);
    }
}

TEST(a2dImageToolTest, TypeByExactExtension)
{
    EXPECT_EQ(a2dImageTool::TypeOfExtension("bmp"), wxBITMAP_TYPE_BMP);
    EXPECT_EQ(a2dImageTool::TypeOfExtension("gif"), wxBITMAP_TYPE_GIF);
    EXPECT_EQ(a2dImageTool::TypeOfExtension("jpg"), wxBITMAP_TYPE_JPEG);
    EXPECT_EQ(a2dImageTool::TypeOfExtension("png"), wxBITMAP_TYPE_PNG);
    for (const char* other : { "JPG", "jpeg", "Png", "", "tif" })
        EXPECT_EQ(a2dImageTool::TypeOfExtension(other), wxBITMAP_TYPE_ANY) << other;

    ToolFixture f;
    FileRunner runner;
    a2dTest::TempDir dir;
    runner.answers.push_back(WriteImage(dir, "upper.JPG", wxBITMAP_TYPE_JPEG, 4, 4));
    a2dSmrtPtr<a2dImageTool> tool = new a2dImageTool(f.controller.Get());
    f.Push(tool.Get());
    f.Click(freeX, freeY);
    f.Click(freeX, freeY);
    a2dImage* image = PlacedImage(f);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetImageType(), wxBITMAP_TYPE_ANY);
    EXPECT_DOUBLE_EQ(image->GetWidth(), 4.0);
}

TEST(a2dImageToolTest, TheNextQuestionStartsInTheChosenDirectoryOfAnyImageTool)
{
    ToolFixture f;
    FileRunner runner;
    a2dTest::TempDir dir;
    runner.answers.push_back(WriteImage(dir, "three.bmp", wxBITMAP_TYPE_BMP, 3, 3));
    a2dSmrtPtr<a2dImageTool> first = new a2dImageTool(f.controller.Get());
    f.Push(first.Get());
    f.Click(freeX, freeY);
    f.Click(freeX, freeY);
    ASSERT_TRUE(PlacedImage(f));

    a2dSmrtPtr<a2dImageTool> second = new a2dImageTool(f.controller.Get());
    f.Push(second.Get());
    f.Click(freeX, freeY + 50);
    f.Click(freeX, freeY + 50);
    ASSERT_EQ(runner.directories.size(), 2u);
    EXPECT_EQ(runner.directories[1], dir.Path());
    EXPECT_EQ(a2dImageTool::LastDirectory(), dir.Path());
}

TEST(a2dImageToolTest, EmbeddedImagesKeepNoFileName)
{
    ToolFixture f;
    FileRunner runner;
    a2dTest::TempDir dir;
    runner.answers.push_back(WriteImage(dir, "embed.png", wxBITMAP_TYPE_PNG, 5, 5));
    a2dSmrtPtr<a2dImageTool> tool = new a2dImageTool(f.controller.Get());
    tool->SetEmbed(true);
    f.Push(tool.Get());
    f.Click(freeX, freeY);
    f.Click(freeX, freeY);
    a2dImage* image = PlacedImage(f);
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->GetFilename().empty());
    EXPECT_EQ(image->GetImageType(), wxBITMAP_TYPE_PNG);
    EXPECT_TRUE(image->GetImage().IsOk());
}

// A cancelled question and a file that does not load both leave the tool busy with
// nothing placed; the next press asks again.
TEST(a2dImageToolTest, CancelledOrFailedLoadPlacesNothingAndStaysBusy)
{
    ToolFixture f;
    FileRunner runner;
    a2dTest::TempDir dir;
    const wxString broken = dir.File("broken.png");
    a2dTest::WriteBytes(broken, "no image at all");
    a2dSmrtPtr<a2dImageTool> tool = new a2dImageTool(f.controller.Get());
    f.Push(tool.Get());
    const size_t before = f.Objects().size();

    f.Click(freeX, freeY);
    f.Click(freeX, freeY);
    EXPECT_TRUE(tool->GetBusy());
    EXPECT_EQ(f.Objects().size(), before);

    a2dTheGeneralGlobal->ClearErrors();
    runner.answers.push_back(broken);
    f.Click(freeX, freeY);
    EXPECT_EQ(runner.messages.size(), 2u);
    EXPECT_TRUE(tool->GetBusy());
    EXPECT_EQ(f.Objects().size(), before);
    EXPECT_FALSE(a2dGeneralGlobal::GetErrors().empty());

    runner.answers.push_back(WriteImage(dir, "good.png", wxBITMAP_TYPE_PNG, 6, 6));
    f.Click(freeX, freeY);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_EQ(f.Objects().size(), before + 1);
}

TEST(a2dImageToolTest, DoubleClickWhileIdleIsSwallowed)
{
    ToolFixture f;
    a2dSmrtPtr<a2dImageTool> tool = new a2dImageTool(f.controller.Get());
    f.Push(tool.Get());
    EXPECT_TRUE(f.Mouse(wxEVT_LEFT_DCLICK, freeX, freeY));
    EXPECT_FALSE(tool->GetBusy());
}
