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

// The kit's cursor and image ids: unique numbers taken at start-up, in this order.
// The stock cursors, the kit's cursors, the checker image and further kit cursors;
// the provider's look-up by these ids comes later.
extern const long a2dCursorId_None;
extern const long a2dCursorId_Arrow;
extern const long a2dCursorId_RightArrow;
extern const long a2dCursorId_Bullseye;
extern const long a2dCursorId_Char;
extern const long a2dCursorId_Cross;
extern const long a2dCursorId_Hand;
extern const long a2dCursorId_IBeam;
extern const long a2dCursorId_LeftButton;
extern const long a2dCursorId_Magnifier;
extern const long a2dCursorId_MiddleButton;
extern const long a2dCursorId_NoEntry;
extern const long a2dCursorId_PaintBrush;
extern const long a2dCursorId_Pencil;
extern const long a2dCursorId_PointLeft;
extern const long a2dCursorId_PointRight;
extern const long a2dCursorId_QuestionArrow;
extern const long a2dCursorId_RightButton;
extern const long a2dCursorId_SizeNESW;
extern const long a2dCursorId_SizeNS;
extern const long a2dCursorId_SizeNWSE;
extern const long a2dCursorId_SizeWE;
extern const long a2dCursorId_Sizing;
extern const long a2dCursorId_SprayCan;
extern const long a2dCursorId_Wait;
extern const long a2dCursorId_Watch;
extern const long a2dCursorId_Blank;
extern const long a2dCursorId_ArrowWait;
extern const long a2dCursorId_CrossA;
extern const long a2dCursorId_CrossB;
extern const long a2dCursorId_Zoom;
extern const long a2dCursorId_Drag;
extern const long a2dCursorId_Move;
extern const long a2dCursorId_Copy;
extern const long a2dCursorId_WireStart;
extern const long a2dCursorId_HandA;
extern const long a2dCursorId_DragVertex;
extern const long a2dCursorId_DeleteVertex;
extern const long a2dCursorId_DragSegment;
extern const long a2dCursorId_DragSegmentHorizontal;
extern const long a2dCursorId_DragSegmentVertical;
extern const long a2dCursorId_InsertSegment;
extern const long a2dCursorId_EditA;
extern const long a2dCursorId_EditB;
extern const long a2dCursorId_DeleteVertexB;
extern const long a2dCursorId_SizeNSB;
extern const long a2dCursorId_HandB;
extern const long a2dCursorId_HandC;
extern const long a2dCursorId_HandD;
extern const long a2dImageId_Checker;
extern const long a2dCursorId_HandleA;
extern const long a2dCursorId_HandleB;
extern const long a2dCursorId_HandleC;
extern const long a2dCursorId_CrossC;
extern const long a2dCursorId_ArrowB;
extern const long a2dCursorId_HandE;
extern const long a2dCursorId_ObjectEnter;
extern const long a2dCursorId_ObjectLeave;

// The cursor of a role from the canvas globals' art provider; the null cursor
// without canvas globals.
wxCursor a2dCanvasCursor(a2dCursorId id);
