// For benchmark programs that draw or open windows (linked with the GUI toolkit):
// the toolkit started with a GUI application object on the display, and cleaned up
// when the program's work is done.
#pragma once

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

class a2dBenchDisplay
{
public:
    // Without a display Started() is false, after saying so on stderr.
    a2dBenchDisplay(int& argc, char** argv, const char* program)
    {
        wxApp::SetInstance(new wxApp);
        m_started = wxEntryStart(argc, argv);
        if (!m_started)
            std::fprintf(stderr, "%s needs a display (run it under xvfb-run)\n", program);
    }
    ~a2dBenchDisplay()
    {
        if (m_started)
            wxEntryCleanup();
    }
    a2dBenchDisplay(const a2dBenchDisplay&) = delete;
    a2dBenchDisplay& operator=(const a2dBenchDisplay&) = delete;

    bool Started() const { return m_started; }

private:
    bool m_started = false;
};
