// The program itself: started on the test display with its own HOME, it shows the
// main window and nothing else; closing the window writes the file history and the
// settings file.
#include "testsupport/a2dTestSupport.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace
{

std::string WindowName(Display* display, Window window)
{
    XTextProperty property;
    std::string name;
    if (XGetWMName(display, window, &property) && property.value)
    {
        name.assign(reinterpret_cast<const char*>(property.value), property.nitems);
        XFree(property.value);
    }
    return name;
}

// The mapped top-level windows titled "Pelvo2" (the main frame; a start-up message
// box would be a second one).
std::vector<Window> PelvoWindows(Display* display)
{
    std::vector<Window> found;
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i)
    {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            WindowName(display, children[i]) == "Pelvo2")
            found.push_back(children[i]);
    }
    if (children)
        XFree(children);
    return found;
}

void AskToClose(Display* display, Window window)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// The toolkit's libraries keep allocations for the life of the process; the
// program's own leaks still count.
std::string WriteSuppressions(const a2dTest::TempDir& dir)
{
    const std::string file = dir.File("lsan.supp").ToStdString();
    a2dTest::WriteBytes(file, "leak:libgtk-3\nleak:libgdk-3\nleak:libglib-2.0\nleak:libgobject-2.0\n"
                              "leak:libgio-2.0\nleak:libdbus-1\nleak:libfontconfig\nleak:libpango\n"
                              "leak:libcairo\nleak:libX11\nleak:libatk\nleak:libatspi\n");
    return "suppressions=" + file;
}

ino_t Inode(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

TEST(Pelvo2Run, MainWindowWithoutMessageAndSettingsWrittenOnClose)
{
    a2dTest::TempDir home;
    const std::string homeDir = home.Path().ToStdString();
    const std::string configDir = homeDir + "/.config";
    const std::string settingsDir = configDir + "/Vandrel/Pelvo2";
    ASSERT_TRUE(wxFileName::Mkdir(settingsDir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    const std::string ini = settingsDir + "/Pelvo2.ini";
    const std::string drawing = homeDir + "/anlage.pvz";
    a2dTest::WriteBytes(drawing, "x");
    a2dTest::WriteBytes(ini, "[History/Files]\nfile1=" + drawing + "\n");
    const ino_t before = Inode(ini);
    a2dTest::TempDir scratch;
    const std::string lsan = WriteSuppressions(scratch);

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(PelvoWindows(display).empty());

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        setenv("HOME", homeDir.c_str(), 1);
        setenv("XDG_CONFIG_HOME", configDir.c_str(), 1);
        unsetenv("PELVO2_ROOT");
        setenv("LSAN_OPTIONS", lsan.c_str(), 1);
        execl(PELVO2_EXECUTABLE, PELVO2_EXECUTABLE, static_cast<char*>(nullptr));
        _exit(127);
    }

    std::vector<Window> windows;
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 300 && windows.empty() && !ended; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        windows = PelvoWindows(display);
        ended = waitpid(child, &status, WNOHANG) == child;
    }
    ASSERT_FALSE(ended) << "the program ended by itself";
    ASSERT_EQ(windows.size(), 1u);
    // Time for a message box that the start-up might still show.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    EXPECT_EQ(PelvoWindows(display).size(), 1u);

    AskToClose(display, windows[0]);
    for (int i = 0; i < 300 && !ended; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ended = waitpid(child, &status, WNOHANG) == child;
    }
    if (!ended)
    {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    XCloseDisplay(display);
    ASSERT_TRUE(ended) << "the program did not end when its window was closed";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // Written anew (the settings writer replaces the file) with the history in it.
    EXPECT_NE(Inode(ini), before);
    const std::string written = a2dTest::ReadBytes(ini);
    EXPECT_NE(written.find("[History/Files]"), std::string::npos) << written;
    EXPECT_NE(written.find("file1=" + drawing), std::string::npos) << written;
}

TEST(Pelvo2Run, HelpEndsWithoutWindowAndWithoutSettings)
{
    a2dTest::TempDir home;
    const std::string homeDir = home.Path().ToStdString();
    a2dTest::TempDir scratch;
    const std::string lsan = WriteSuppressions(scratch);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        setenv("HOME", homeDir.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (homeDir + "/.config").c_str(), 1);
        setenv("LSAN_OPTIONS", lsan.c_str(), 1);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr))
            _exit(126);
        execl(PELVO2_EXECUTABLE, PELVO2_EXECUTABLE, "--help", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 255);
    wxArrayString files;
    EXPECT_EQ(wxDir::GetAllFiles(home.Path(), &files), 0u);
}

TEST(Pelvo2Run, SecondStartHandsOverToTheRunningInstance)
{
    a2dTest::TempDir home;
    const std::string homeDir = home.Path().ToStdString();
    const std::string configDir = homeDir + "/.config";
    const std::string settingsDir = configDir + "/Vandrel/Pelvo2";
    ASSERT_TRUE(wxFileName::Mkdir(settingsDir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    a2dTest::TempDir scratch;
    const std::string lsan = WriteSuppressions(scratch);
    auto start = [&](const char* argument)
    {
        const pid_t child = fork();
        if (child == 0)
        {
            setenv("HOME", homeDir.c_str(), 1);
            setenv("XDG_CONFIG_HOME", configDir.c_str(), 1);
            unsetenv("PELVO2_ROOT");
            setenv("LSAN_OPTIONS", lsan.c_str(), 1);
            if (argument)
                execl(PELVO2_EXECUTABLE, PELVO2_EXECUTABLE, argument, static_cast<char*>(nullptr));
            else
                execl(PELVO2_EXECUTABLE, PELVO2_EXECUTABLE, static_cast<char*>(nullptr));
            _exit(127);
        }
        return child;
    };

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const pid_t first = start(nullptr);
    ASSERT_GT(first, 0);
    std::vector<Window> windows;
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 300 && windows.empty() && !ended; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        windows = PelvoWindows(display);
        ended = waitpid(first, &status, WNOHANG) == first;
    }
    ASSERT_FALSE(ended) << "the first instance ended by itself";
    ASSERT_EQ(windows.size(), 1u);
    // The hand-over socket is the user's alone.
    struct stat socketInfo;
    ASSERT_EQ(stat((settingsDir + "/Pelvo2_IPC").c_str(), &socketInfo), 0);
    EXPECT_EQ(socketInfo.st_mode & 0777, 0600u);

    // An empty name: the running instance only comes to the front, this start ends.
    const pid_t second = start("");
    ASSERT_GT(second, 0);
    int secondStatus = 0;
    bool secondEnded = false;
    for (int i = 0; i < 300 && !secondEnded; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        secondEnded = waitpid(second, &secondStatus, WNOHANG) == second;
    }
    if (!secondEnded)
    {
        kill(second, SIGKILL);
        waitpid(second, &secondStatus, 0);
    }
    EXPECT_TRUE(secondEnded) << "the second start did not end";
    EXPECT_TRUE(WIFEXITED(secondStatus));
    EXPECT_EQ(WEXITSTATUS(secondStatus), 255);
    EXPECT_EQ(PelvoWindows(display).size(), 1u);

    AskToClose(display, windows[0]);
    for (int i = 0; i < 300 && !ended; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ended = waitpid(first, &status, WNOHANG) == first;
    }
    if (!ended)
    {
        kill(first, SIGKILL);
        waitpid(first, &status, 0);
    }
    XCloseDisplay(display);
    ASSERT_TRUE(ended) << "the first instance did not end when its window was closed";
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
