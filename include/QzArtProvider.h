// QzArtProvider: the program's cursors for the kit's tools. Stock cursors of the
// toolkit for every id, and for the editing cursors the cursor files under the art
// directory's "cursors/" ("over_editable.cur" is the program's own). The caches, the
// cursor file loading and the stipple image are the kit provider's.
#pragma once

#include "canvas/a2dArtProvider.h"

class QzArtProvider : public a2dArtProvider
{
    wxDECLARE_DYNAMIC_CLASS(QzArtProvider);

public:
    QzArtProvider();
    ~QzArtProvider() override;

    // Each cursor is built from nothing: an id neither table names gives the empty
    // cursor. Cached (and the cached cursor answered from then on) only when an art
    // directory is known; no cursor without a running GUI.
    wxCursor GetCursor(long id) override;

    // The kit's id at a position (1 to 58) of its list of cursor and image ids, in the
    // order the kit allocates them; 0 outside the list.
    static long KitId(int position);
    // The position of a kit id in that list; 0 for any other id.
    static int PositionOf(long id);
    enum : int { kitIdCount = 58 };
};

// The cursor of a Windows cursor file; the arrow cursor and a logged error when the
// file gives none. The kit's loader under the program's name.
inline wxCursor QzLoadCursorFile(const wxString& path)
{
    return LoadCursorFile(path);
}
