// Menu item bitmaps loaded from the art directory's resources folder.
#include "testsupport/a2dTestSupport.h"

#include "general/a2dGeneralGlobal.h"
#include "general/a2dMenuIdItem.h"
#include "general/a2dUiRunner.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/imagbmp.h>
#include <wx/utils.h>

namespace
{
// Exposes the unchecked bundle, which has no accessor of its own.
class ProbeItem : public a2dMenuIdItem
{
public:
    using a2dMenuIdItem::a2dMenuIdItem;
    const wxBitmapBundle& Unchecked() const { return m_bitmapUnchecked; }
};

class CountingRunner : public a2dUiRunner
{
public:
    int MessageBox(const wxString&, const wxString& caption, long, wxWindow*) override
    {
        if (caption == "environment error")
            ++m_environmentErrors;
        return wxOK;
    }
    int m_environmentErrors = 0;
};

// Restores an environment variable when the test ends.
class EnvGuard
{
public:
    explicit EnvGuard(const wxString& name)
        : m_name(name), m_had(wxGetEnv(name, &m_value))
    {
    }
    ~EnvGuard()
    {
        if (m_had)
            wxSetEnv(m_name, m_value);
        else
            wxUnsetEnv(m_name);
    }

private:
    wxString m_name;
    wxString m_value;
    bool m_had;
};

class MenuBitmapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO))
            wxImage::AddHandler(new wxICOHandler);
        m_resources = m_art.Path() + "/resources/";
        ASSERT_TRUE(wxFileName::Mkdir(m_resources, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        wxSetEnv("ZOVOV2E_ART", m_art.Path());
        m_previousRunner = a2dGeneralGlobal::SetUiRunner(&m_runner);
    }
    void TearDown() override { a2dGeneralGlobal::SetUiRunner(m_previousRunner); }

    void WriteImage(const wxString& name, int size, wxBitmapType type, unsigned char red)
    {
        wxImage image(size, size);
        image.SetRGB(wxRect(0, 0, size, size), red, 0, 0);
        ASSERT_TRUE(image.SaveFile(m_resources + name, type));
    }
    void WriteSvg(const wxString& name)
    {
        wxFFile file(m_resources + name, "w");
        ASSERT_TRUE(file.IsOpened());
        file.Write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">"
                   "<rect width=\"32\" height=\"32\" fill=\"#0000ff\"/></svg>");
    }

    EnvGuard m_artGuard{"ZOVOV2E_ART"};
    EnvGuard m_rootGuard{"ZOVOV2E"};
    a2dTest::TempDir m_art;
    wxString m_resources;
    CountingRunner m_runner;
    a2dUiRunner* m_previousRunner = nullptr;
};
} // namespace

TEST_F(MenuBitmapTest, IconOnlyGivesTheSameBitmapForBothStates)
{
    WriteImage("TestBmp_IcoOnly.ico", 16, wxBITMAP_TYPE_ICO, 200);
    ProbeItem item("TestBmp_IcoOnly", "Ico");
    a2dMenuIdItem::InitializeBitmaps();

    EXPECT_TRUE(a2dMenuIdItem::GetInitialized());
    ASSERT_TRUE(item.GetBitmapBundle().IsOk());
    EXPECT_EQ(item.GetBitmapBundle().GetDefaultSize(), wxSize(16, 16));
    EXPECT_TRUE(item.Unchecked().IsSameAs(item.GetBitmapBundle()));
    EXPECT_EQ(m_runner.m_environmentErrors, 0);
}

TEST_F(MenuBitmapTest, UncheckedVariantIsLoadedWhenPresent)
{
    WriteImage("TestBmp_Toggle.png", 24, wxBITMAP_TYPE_PNG, 10);
    WriteImage("TestBmp_Toggle_Un.bmp", 20, wxBITMAP_TYPE_BMP, 20);
    ProbeItem item("TestBmp_Toggle", "Toggle", "", 1);
    a2dMenuIdItem::InitializeBitmaps();

    ASSERT_TRUE(item.GetBitmapBundle().IsOk());
    ASSERT_TRUE(item.Unchecked().IsOk());
    EXPECT_EQ(item.GetBitmapBundle().GetDefaultSize(), wxSize(24, 24));
    EXPECT_EQ(item.Unchecked().GetDefaultSize(), wxSize(20, 20));
}

TEST_F(MenuBitmapTest, VectorFileIsPreferredAndTakesTheStaticSize)
{
    WriteSvg("TestBmp_Vector.svg");
    WriteImage("TestBmp_Vector.png", 32, wxBITMAP_TYPE_PNG, 30);
    ProbeItem item("TestBmp_Vector", "Vector");
    a2dMenuIdItem::InitializeBitmaps();

    ASSERT_TRUE(item.GetBitmapBundle().IsOk());
    EXPECT_EQ(item.GetBitmapBundle().GetDefaultSize(), a2dMenuIdItem::GetBitmapSize());
    EXPECT_EQ(a2dMenuIdItem::GetBitmapSize(), wxSize(16, 16));
}

TEST_F(MenuBitmapTest, MissingFilesLeaveBothBundlesEmpty)
{
    ProbeItem item("TestBmp_Missing", "Missing");
    a2dMenuIdItem::InitializeBitmaps();
    EXPECT_FALSE(item.GetBitmapBundle().IsOk());
    EXPECT_FALSE(item.Unchecked().IsOk());
}

TEST_F(MenuBitmapTest, NoArtDirectoryAsksAtEveryLookUp)
{
    wxUnsetEnv("ZOVOV2E_ART");
    wxUnsetEnv("ZOVOV2E");
    ProbeItem item("TestBmp_NoArt", "NoArt");
    a2dMenuIdItem::InitializeBitmaps();
    // At least the item's own two look-ups (plain and "_Un").
    EXPECT_GE(m_runner.m_environmentErrors, 2);
    EXPECT_FALSE(item.GetBitmapBundle().IsOk());
}
