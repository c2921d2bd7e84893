// Test main for code that needs only wxBase.
#include "testsupport/a2dTestSupport.h"
#include "TestHome.h"

#include <wx/image.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    a2dTest::TestHome home;
    wxInitializer init(argc, argv);
    if (!init.IsOk())
    {
        fprintf(stderr, "wxBase could not be initialised\n");
        return 1;
    }
    a2dTest::InstallRecorders();
    // The image formats that documents store: PNG and JPEG.
    wxImage::AddHandler(new wxPNGHandler);
    wxImage::AddHandler(new wxJPEGHandler);
    int rc = RUN_ALL_TESTS();
    // Log target and assertion handler stay installed through static destruction.
    return rc;
}
