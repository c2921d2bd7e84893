// BibliothekenPanel: the library panel of the main frame. The panel itself, its
// library directories and the check of library files come with the library subsystem.
#pragma once

class BibliothekenPanel
{
public:
    // Drops the library file entries whose check fails; there are none yet.
    void RemoveInvalidLibFiles() {}
};
