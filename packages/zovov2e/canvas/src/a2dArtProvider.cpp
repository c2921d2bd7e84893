#include "canvas/a2dArtProvider.h"

#include "canvas/a2dCanvasGlobal.h"

#include <wx/app.h>

wxIMPLEMENT_DYNAMIC_CLASS(a2dArtProvider, a2dObject);

const long a2dCursorId_None = a2dNewUniqueId();
const long a2dCursorId_Arrow = a2dNewUniqueId();
const long a2dCursorId_RightArrow = a2dNewUniqueId();
const long a2dCursorId_Bullseye = a2dNewUniqueId();
const long a2dCursorId_Char = a2dNewUniqueId();
const long a2dCursorId_Cross = a2dNewUniqueId();
const long a2dCursorId_Hand = a2dNewUniqueId();
const long a2dCursorId_IBeam = a2dNewUniqueId();
const long a2dCursorId_LeftButton = a2dNewUniqueId();
const long a2dCursorId_Magnifier = a2dNewUniqueId();
const long a2dCursorId_MiddleButton = a2dNewUniqueId();
const long a2dCursorId_NoEntry = a2dNewUniqueId();
const long a2dCursorId_PaintBrush = a2dNewUniqueId();
const long a2dCursorId_Pencil = a2dNewUniqueId();
const long a2dCursorId_PointLeft = a2dNewUniqueId();
const long a2dCursorId_PointRight = a2dNewUniqueId();
const long a2dCursorId_QuestionArrow = a2dNewUniqueId();
const long a2dCursorId_RightButton = a2dNewUniqueId();
const long a2dCursorId_SizeNESW = a2dNewUniqueId();
const long a2dCursorId_SizeNS = a2dNewUniqueId();
const long a2dCursorId_SizeNWSE = a2dNewUniqueId();
const long a2dCursorId_SizeWE = a2dNewUniqueId();
const long a2dCursorId_Sizing = a2dNewUniqueId();
const long a2dCursorId_SprayCan = a2dNewUniqueId();
const long a2dCursorId_Wait = a2dNewUniqueId();
const long a2dCursorId_Watch = a2dNewUniqueId();
const long a2dCursorId_Blank = a2dNewUniqueId();
const long a2dCursorId_ArrowWait = a2dNewUniqueId();
const long a2dCursorId_CrossA = a2dNewUniqueId();
const long a2dCursorId_CrossB = a2dNewUniqueId();
const long a2dCursorId_Zoom = a2dNewUniqueId();
const long a2dCursorId_Drag = a2dNewUniqueId();
const long a2dCursorId_Move = a2dNewUniqueId();
const long a2dCursorId_Copy = a2dNewUniqueId();
const long a2dCursorId_WireStart = a2dNewUniqueId();
const long a2dCursorId_HandA = a2dNewUniqueId();
const long a2dCursorId_DragVertex = a2dNewUniqueId();
const long a2dCursorId_DeleteVertex = a2dNewUniqueId();
const long a2dCursorId_DragSegment = a2dNewUniqueId();
const long a2dCursorId_DragSegmentHorizontal = a2dNewUniqueId();
const long a2dCursorId_DragSegmentVertical = a2dNewUniqueId();
const long a2dCursorId_InsertSegment = a2dNewUniqueId();
const long a2dCursorId_EditA = a2dNewUniqueId();
const long a2dCursorId_EditB = a2dNewUniqueId();
const long a2dCursorId_DeleteVertexB = a2dNewUniqueId();
const long a2dCursorId_SizeNSB = a2dNewUniqueId();
const long a2dCursorId_HandB = a2dNewUniqueId();
const long a2dCursorId_HandC = a2dNewUniqueId();
const long a2dCursorId_HandD = a2dNewUniqueId();
const long a2dImageId_Checker = a2dNewUniqueId();
const long a2dCursorId_HandleA = a2dNewUniqueId();
const long a2dCursorId_HandleB = a2dNewUniqueId();
const long a2dCursorId_HandleC = a2dNewUniqueId();
const long a2dCursorId_CrossC = a2dNewUniqueId();
const long a2dCursorId_ArrowB = a2dNewUniqueId();
const long a2dCursorId_HandE = a2dNewUniqueId();
const long a2dCursorId_ObjectEnter = a2dNewUniqueId();
const long a2dCursorId_ObjectLeave = a2dNewUniqueId();

a2dArtProvider::a2dArtProvider() = default;

a2dArtProvider::~a2dArtProvider() = default;

wxCursor a2dArtProvider::GetCursor(a2dCursorId id)
{
    const auto found = m_cursors.find(id);
    if (found != m_cursors.end())
        return found->second;

    wxAppConsole* app = wxAppConsole::GetInstance();
    if (!app || !app->IsGUI())
        return wxNullCursor;

    wxStockCursor stock = wxCURSOR_ARROW;
    switch (id)
    {
        case a2dCURSOR_EDIT:
        case a2dCURSOR_EDIT_NOHIT:
            stock = wxCURSOR_HAND;
            break;
        case a2dCURSOR_ARROW:
            stock = wxCURSOR_ARROW;
            break;
        case a2dCURSOR_EDIT_HIT:
        case a2dCURSOR_DRAG:
            stock = wxCURSOR_SIZING;
            break;
        case a2dCURSOR_HANDLE:
            stock = wxCURSOR_CROSS;
            break;
        case a2dCURSOR_HANDLE_PRESS:
        case a2dCURSOR_HANDLE_DRAG:
            stock = wxCURSOR_BULLSEYE;
            break;
        case DragVertexCursor:
        case DeleteVertexCursor:
        case DragSegmentCursor:
            stock = wxCURSOR_HAND;
            break;
        case DragSegmentHorizontalCursor:
            stock = wxCURSOR_SIZENS;
            break;
        case DragSegmentVerticalCursor:
            stock = wxCURSOR_SIZEWE;
            break;
        case OverEditableCursor:
            stock = wxCURSOR_CROSS;
            break;
        case a2dCURSOR_WAIT:
            stock = wxCURSOR_WAIT;
            break;
    }
    wxCursor cursor(stock);
    m_cursors[id] = cursor;
    return cursor;
}

a2dObject* a2dArtProvider::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}

wxCursor a2dCanvasCursor(a2dCursorId id)
{
    return a2dCanvasGlobals ? a2dCanvasGlobals->GetArtProvider()->GetCursor(id) : wxNullCursor;
}
