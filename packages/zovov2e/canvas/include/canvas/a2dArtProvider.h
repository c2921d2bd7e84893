// a2dArtProvider: the cursors (and the checker image) of the canvas kit, by id. Kit
// cursors come from "cur" files under the art directory's "cursors/" when an art
// directory is configured, else from the toolkit's stock cursors.
#pragma once

#include <wx/bitmap.h>
#include <wx/cursor.h>

#include <map>

#include "general/a2dObject.h"

class wxImage;

class a2dArtProvider : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dArtProvider);

public:
    a2dArtProvider();
    ~a2dArtProvider() override;

    // The cursor of an id, answered by value: a later request never changes it. Cached
    // only when an art directory is configured. An id without a cursor in the
    // applicable column, and every id without a running GUI, gives the empty cursor.
    virtual wxCursor GetCursor(long id);
    // The image of an id (only a2dImageId_Checker has one); empty otherwise.
    virtual wxBitmap GetImage(long id);

protected:
    // The provider is shared, not cloned.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    std::map<long, wxCursor> m_cursorCache;
    std::map<long, wxBitmap> m_imageCache;
};

// A cursor from a Windows cursor file; the arrow cursor (and a logged error) when the
// file gives none.
wxCursor LoadCursorFile(const wxString& path);
// The image LoadCursorFile makes its cursor of: image 0, or the last image of the file
// when that one is lower. False when image 0 does not load.
bool a2dLoadCursorImage(const wxString& path, wxImage& image);

// The kit's cursor and image ids: unique numbers taken at start-up, in this order.
// The stock cursors, the kit's cursors, the checker image and further kit cursors.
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

// The cursor of an id from the canvas globals' art provider; the empty cursor without
// canvas globals.
wxCursor a2dCanvasCursor(long id);
