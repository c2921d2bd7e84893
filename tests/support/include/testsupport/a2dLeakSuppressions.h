// Allocations the GUI toolkit's libraries keep for the life of the process are no
// leaks of ours; built in so every way of running a test or fuzz program agrees.
// Included by exactly one source of each program.
#pragma once

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libgtk-3\n"
           "leak:libgdk-3\n"
           "leak:libglib-2.0\n"
           "leak:libgobject-2.0\n"
           "leak:libgio-2.0\n"
           "leak:libdbus-1\n"
           "leak:libfontconfig\n"
           "leak:libpango\n"
           "leak:libcairo\n"
           "leak:libX11\n"
           "leak:libatk\n"
           "leak:libatspi\n";
}
