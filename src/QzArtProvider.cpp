#include "QzArtProvider.h"

#include "general/a2dGeneralGlobal.h"

#include <wx/app.h>

wxIMPLEMENT_DYNAMIC_CLASS(QzArtProvider, a2dArtProvider);

namespace
{

// The kit's cursor and image ids in the order it allocates them; the tables below name
// them by position (1-based).
const long* const kitIds[QzArtProvider::kitIdCount] = {
    &a2dCursorId_None,          &a2dCursorId_Arrow,
    &a2dCursorId_RightArrow,    &a2dCursorId_Bullseye,
    &a2dCursorId_Char,          &a2dCursorId_Cross,
    &a2dCursorId_Hand,          &a2dCursorId_IBeam,
    &a2dCursorId_LeftButton,    &a2dCursorId_Magnifier,
    &a2dCursorId_MiddleButton,  &a2dCursorId_NoEntry,
    &a2dCursorId_PaintBrush,    &a2dCursorId_Pencil,
    &a2dCursorId_PointLeft,     &a2dCursorId_PointRight,
    &a2dCursorId_QuestionArrow, &a2dCursorId_RightButton,
    &a2dCursorId_SizeNESW,      &a2dCursorId_SizeNS,
    &a2dCursorId_SizeNWSE,      &a2dCursorId_SizeWE,
    &a2dCursorId_Sizing,        &a2dCursorId_SprayCan,
    &a2dCursorId_Wait,          &a2dCursorId_Watch,
    &a2dCursorId_Blank,         &a2dCursorId_ArrowWait,
    &a2dCursorId_CrossA,        &a2dCursorId_CrossB,
    &a2dCursorId_Zoom,          &a2dCursorId_Drag,
    &a2dCursorId_Move,          &a2dCursorId_Copy,
    &a2dCursorId_WireStart,     &a2dCursorId_HandA,
    &a2dCursorId_DragVertex,    &a2dCursorId_DeleteVertex,
    &a2dCursorId_DragSegment,   &a2dCursorId_DragSegmentHorizontal,
    &a2dCursorId_DragSegmentVertical, &a2dCursorId_InsertSegment,
    &a2dCursorId_EditA,         &a2dCursorId_EditB,
    &a2dCursorId_DeleteVertexB, &a2dCursorId_SizeNSB,
    &a2dCursorId_HandB,         &a2dCursorId_HandC,
    &a2dCursorId_HandD,         &a2dImageId_Checker,
    &a2dCursorId_HandleA,       &a2dCursorId_HandleB,
    &a2dCursorId_HandleC,       &a2dCursorId_CrossC,
    &a2dCursorId_ArrowB,        &a2dCursorId_HandE,
    &a2dCursorId_ObjectEnter,   &a2dCursorId_ObjectLeave,
};

// A position and what it gets: a file under "cursors/", or else a stock cursor.
struct Row
{
    int position;
    int stock;
    const char* file;
};

// Always applied, after positions 1 to 27, which are the stock cursors 0 to 26.
const Row stockTable[] = {
    { 28, wxCURSOR_ARROWWAIT, nullptr },
    { 29, wxCURSOR_ARROW, nullptr },       { 30, wxCURSOR_ARROW, nullptr },
    { 31, wxCURSOR_MAGNIFIER, nullptr },   { 32, wxCURSOR_HAND, nullptr },
    { 33, wxCURSOR_HAND, nullptr },        { 34, wxCURSOR_HAND, nullptr },
    { 35, wxCURSOR_PENCIL, nullptr },      { 36, wxCURSOR_HAND, nullptr },
    { 37, wxCURSOR_HAND, nullptr },        { 39, wxCURSOR_HAND, nullptr },
    { 40, wxCURSOR_SIZENS, nullptr },      { 41, wxCURSOR_SIZEWE, nullptr },
    { 42, wxCURSOR_CROSS, nullptr },       { 43, wxCURSOR_SIZEWE, nullptr },
    { 44, wxCURSOR_HAND, nullptr },        { 46, wxCURSOR_SIZENS, nullptr },
    { 47, wxCURSOR_HAND, nullptr },        { 48, wxCURSOR_HAND, nullptr },
    { 49, wxCURSOR_HAND, nullptr },
};

// Applied only when the art directory is known; a later matching row would replace
// an earlier one.
const Row fileTable[] = {
    { 30, 0, "edit_cur.cur" },
    { 31, wxCURSOR_MAGNIFIER, nullptr },
    { 32, 0, "drag_cur.cur" },
    { 33, 0, "move_cur.cur" },
    { 36, wxCURSOR_HAND, nullptr },
    { 38, 0, "delete_vertex.cur" },
    { 45, 0, "delete_vertex.cur" },
    { 37, 0, "drag_vertex.cur" },
    { 44, 0, "edit_cur.cur" },
    { 39, 0, "drag_seg.cur" },
    { 40, 0, "drag_seg_horz.cur" },
    { 41, 0, "drag_seg_vert.cur" },
    { 42, 0, "over_editable.cur" },
    { 43, 0, "edit_cur.cur" },
    { 46, wxCURSOR_SIZENS, nullptr },
    { 47, wxCURSOR_HAND, nullptr },
    { 48, wxCURSOR_HAND, nullptr },
    { 49, wxCURSOR_HAND, nullptr },
    { 51, wxCURSOR_CROSS, nullptr },
    { 52, 0, "drag_vertex.cur" },
    { 53, 0, "edit_cur.cur" },
    { 54, 0, "drag_vertex.cur" },
    { 55, 0, "drag_vertex.cur" },
    { 56, 0, "over_editable.cur" },
    { 57, 0, "over_editable.cur" },
    { 58, 0, "edit_cur.cur" },
};

wxCursor StockCursor(int stock)
{
    // The toolkit makes no stock cursor of wxCURSOR_NONE (it asserts).
    return stock == wxCURSOR_NONE ? wxCursor() : wxCursor(static_cast<wxStockCursor>(stock));
}

bool HasGui()
{
    const wxAppConsole* app = wxAppConsole::GetInstance();
    return app && app->IsGUI();
}

} // namespace

QzArtProvider::QzArtProvider() = default;

QzArtProvider::~QzArtProvider() = default;

long QzArtProvider::KitId(int position)
{
    return position >= 1 && position <= kitIdCount ? *kitIds[position - 1] : 0;
}

int QzArtProvider::PositionOf(long id)
{
    for (int position = 1; position <= kitIdCount; ++position)
        if (*kitIds[position - 1] == id)
            return position;
    return 0;
}

wxCursor QzArtProvider::GetCursor(long id)
{
    const auto found = m_cursorCache.find(id);
    if (found != m_cursorCache.end())
        return found->second;
    // Cursors are made on the display.
    if (!HasGui())
        return wxCursor();

    const int position = PositionOf(id);
    wxCursor result;
    if (position >= 1 && position <= 27)
        result = StockCursor(position - 1);
    for (const Row& row : stockTable)
        if (row.position == position)
            result = StockCursor(row.stock);

    // Silent: without an art directory the stock cursors serve.
    const wxString artDir = a2dTheGeneralGlobal ? a2dTheGeneralGlobal->GetArtDirFromEnvironment(true, true) : wxString();
    if (artDir.empty())
        return result;
    const wxString cursors = artDir + wxS("cursors/");
    for (const Row& row : fileTable)
        if (row.position == position)
            result = row.file ? QzLoadCursorFile(cursors + wxString::FromAscii(row.file)) : StockCursor(row.stock);
    m_cursorCache[id] = result;
    return result;
}
