// a2dArtProvider: the cursors of the canvas kit, one per role. Its icons and images
// come later.
#pragma once

#include <wx/cursor.h>

#include <map>

#include "general/a2dObject.h"

// The roles of the cursors that canvas objects and handles show.
enum a2dCursorId
{
    a2dCURSOR_EDIT,           // entering an edit copy
    a2dCURSOR_ARROW,          // leaving an edit copy
    a2dCURSOR_EDIT_HIT,       // pointer over an edit copy's stroke or fill
    a2dCURSOR_EDIT_NOHIT,     // pointer over an edit copy elsewhere
    a2dCURSOR_DRAG,           // dragging an edit copy
    a2dCURSOR_HANDLE,         // pointer over a handle
    a2dCURSOR_HANDLE_PRESS,   // a handle held down
    a2dCURSOR_HANDLE_DRAG,    // dragging a handle
    // Vertex editing of polygons and polylines.
    DragVertexCursor,            // a vertex can be dragged
    DeleteVertexCursor,          // Alt over a vertex: a press deletes it
    DragSegmentCursor,           // Alt over an oblique edge: a press drags the edge
    DragSegmentHorizontalCursor, // Alt over a horizontal edge
    DragSegmentVerticalCursor,   // Alt over a vertical edge
    OverEditableCursor,          // over an edge: a press inserts a vertex
    a2dCURSOR_WAIT,           // a drawing's processor is busy
};

class a2dArtProvider : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dArtProvider);

public:
    a2dArtProvider();
    ~a2dArtProvider() override;

    // The cursor of a role, made once and then shared. Without a running GUI (no
    // display to make cursors on) the null cursor.
    virtual wxCursor GetCursor(a2dCursorId id);

protected:
    // The provider is shared, not cloned.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    std::map<a2dCursorId, wxCursor> m_cursors;
};

// The cursor of a role from the canvas globals' art provider; the null cursor
// without canvas globals.
wxCursor a2dCanvasCursor(a2dCursorId id);
