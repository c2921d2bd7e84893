#include "canvas/a2dArtProvider.h"

#include "canvas/a2dCanvasGlobal.h"

#include <wx/app.h>

wxIMPLEMENT_DYNAMIC_CLASS(a2dArtProvider, a2dObject);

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
