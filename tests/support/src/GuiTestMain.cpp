// Test main for code that needs windows: a wxApp on the X display (xvfb-run in CI).
#include "testsupport/a2dTestSupport.h"
#include "TestHome.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <cstring>

namespace
{

class a2dTestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

bool ListingOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery needs no display.
    if (ListingOnly(argc, argv))
        return RUN_ALL_TESTS();

    a2dTest::TestHome home;
    wxApp::SetInstance(new a2dTestApp);
    if (!wxEntryStart(argc, argv))
    {
        fprintf(stderr, "the toolkit could not be initialised (no display?)\n");
        return 1;
    }
    a2dTest::InstallRecorders();
    // Every image format of the toolkit: documents store PNG and JPEG, the image tool
    // also reads BMP and GIF.
    wxInitAllImageHandlers();
    if (!wxTheApp->CallOnInit())
    {
        wxEntryCleanup();
        return 1;
    }
    int rc = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
