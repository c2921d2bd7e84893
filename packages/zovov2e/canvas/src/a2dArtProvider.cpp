#include "canvas/a2dArtProvider.h"

#include "canvas/a2dCanvasGlobal.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/imagbmp.h>
#include <wx/log.h>
#include <wx/wfstream.h>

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

namespace
{
// No cursor in that column.
constexpr int noCursor = -1;

// One row of the kit's cursor table: the stock cursor without an art directory, and
// with one either a file under "cursors/" or a stock cursor.
struct KitCursor
{
    const long* id;
    int without;
    const char* file;
    int with;
};

const KitCursor* FindKitCursor(long id)
{
    static const KitCursor table[] = {
        // The toolkit makes no stock cursor of wxCURSOR_NONE (it asserts).
        { &a2dCursorId_None, noCursor, nullptr, noCursor },
        { &a2dCursorId_Arrow, wxCURSOR_ARROW, nullptr, wxCURSOR_ARROW },
        { &a2dCursorId_RightArrow, wxCURSOR_RIGHT_ARROW, nullptr, wxCURSOR_RIGHT_ARROW },
        { &a2dCursorId_Bullseye, wxCURSOR_BULLSEYE, nullptr, wxCURSOR_BULLSEYE },
        { &a2dCursorId_Char, wxCURSOR_CHAR, nullptr, wxCURSOR_CHAR },
        { &a2dCursorId_Cross, wxCURSOR_CROSS, nullptr, wxCURSOR_CROSS },
        { &a2dCursorId_Hand, wxCURSOR_HAND, nullptr, wxCURSOR_HAND },
        { &a2dCursorId_IBeam, wxCURSOR_IBEAM, nullptr, wxCURSOR_IBEAM },
        { &a2dCursorId_LeftButton, wxCURSOR_LEFT_BUTTON, nullptr, wxCURSOR_LEFT_BUTTON },
        { &a2dCursorId_Magnifier, wxCURSOR_MAGNIFIER, nullptr, wxCURSOR_MAGNIFIER },
        { &a2dCursorId_MiddleButton, wxCURSOR_MIDDLE_BUTTON, nullptr, wxCURSOR_MIDDLE_BUTTON },
        { &a2dCursorId_NoEntry, wxCURSOR_NO_ENTRY, nullptr, wxCURSOR_NO_ENTRY },
        { &a2dCursorId_PaintBrush, wxCURSOR_PAINT_BRUSH, nullptr, wxCURSOR_PAINT_BRUSH },
        { &a2dCursorId_Pencil, wxCURSOR_PENCIL, nullptr, wxCURSOR_PENCIL },
        { &a2dCursorId_PointLeft, wxCURSOR_POINT_LEFT, nullptr, wxCURSOR_POINT_LEFT },
        { &a2dCursorId_PointRight, wxCURSOR_POINT_RIGHT, nullptr, wxCURSOR_POINT_RIGHT },
        { &a2dCursorId_QuestionArrow, wxCURSOR_QUESTION_ARROW, nullptr, wxCURSOR_QUESTION_ARROW },
        { &a2dCursorId_RightButton, wxCURSOR_RIGHT_BUTTON, nullptr, wxCURSOR_RIGHT_BUTTON },
        { &a2dCursorId_SizeNESW, wxCURSOR_SIZENESW, nullptr, wxCURSOR_SIZENESW },
        { &a2dCursorId_SizeNS, wxCURSOR_SIZENS, nullptr, wxCURSOR_SIZENS },
        { &a2dCursorId_SizeNWSE, wxCURSOR_SIZENWSE, nullptr, wxCURSOR_SIZENWSE },
        { &a2dCursorId_SizeWE, wxCURSOR_SIZEWE, nullptr, wxCURSOR_SIZEWE },
        { &a2dCursorId_Sizing, wxCURSOR_SIZING, nullptr, wxCURSOR_SIZING },
        { &a2dCursorId_SprayCan, wxCURSOR_SPRAYCAN, nullptr, wxCURSOR_SPRAYCAN },
        { &a2dCursorId_Wait, wxCURSOR_WAIT, nullptr, wxCURSOR_WAIT },
        { &a2dCursorId_Watch, wxCURSOR_WATCH, nullptr, wxCURSOR_WATCH },
        { &a2dCursorId_Blank, wxCURSOR_BLANK, nullptr, wxCURSOR_BLANK },
        { &a2dCursorId_ArrowWait, wxCURSOR_ARROWWAIT, nullptr, wxCURSOR_ARROWWAIT },
        { &a2dCursorId_CrossA, wxCURSOR_CROSS, nullptr, wxCURSOR_CROSS },
        { &a2dCursorId_CrossB, wxCURSOR_CROSS, nullptr, wxCURSOR_CROSS },
        { &a2dCursorId_Zoom, wxCURSOR_MAGNIFIER, nullptr, wxCURSOR_MAGNIFIER },
        { &a2dCursorId_Drag, wxCURSOR_HAND, "drag_cur.cur", noCursor },
        { &a2dCursorId_Move, wxCURSOR_HAND, "move_cur.cur", noCursor },
        { &a2dCursorId_Copy, wxCURSOR_HAND, "copy_cur.cur", noCursor },
        { &a2dCursorId_WireStart, wxCURSOR_PENCIL, "start_wire.cur", noCursor },
        { &a2dCursorId_HandA, wxCURSOR_HAND, nullptr, wxCURSOR_HAND },
        { &a2dCursorId_DragVertex, wxCURSOR_HAND, "drag_vertex.cur", noCursor },
        { &a2dCursorId_DeleteVertex, wxCURSOR_HAND, "delete_vertex.cur", noCursor },
        { &a2dCursorId_DragSegment, wxCURSOR_HAND, "drag_seg.cur", noCursor },
        { &a2dCursorId_DragSegmentHorizontal, wxCURSOR_SIZENS, "drag_seg_horz.cur", noCursor },
        { &a2dCursorId_DragSegmentVertical, wxCURSOR_SIZEWE, "drag_seg_vert.cur", noCursor },
        { &a2dCursorId_InsertSegment, wxCURSOR_CROSS, "insert_seg.cur", noCursor },
        { &a2dCursorId_EditA, wxCURSOR_SIZEWE, "edit_cur.cur", noCursor },
        { &a2dCursorId_EditB, wxCURSOR_HAND, "edit_cur.cur", noCursor },
        { &a2dCursorId_DeleteVertexB, noCursor, "delete_vertex.cur", noCursor },
        { &a2dCursorId_SizeNSB, wxCURSOR_SIZENS, nullptr, wxCURSOR_SIZENS },
        { &a2dCursorId_HandB, wxCURSOR_HAND, nullptr, wxCURSOR_HAND },
        { &a2dCursorId_HandC, wxCURSOR_HAND, nullptr, wxCURSOR_HAND },
        { &a2dCursorId_HandD, wxCURSOR_HAND, nullptr, wxCURSOR_HAND },
        { &a2dCursorId_HandleA, noCursor, nullptr, wxCURSOR_CROSS },
        { &a2dCursorId_HandleB, noCursor, nullptr, wxCURSOR_CROSS },
        { &a2dCursorId_HandleC, noCursor, nullptr, wxCURSOR_CROSS },
        { &a2dCursorId_CrossC, noCursor, nullptr, wxCURSOR_CROSS },
        { &a2dCursorId_ArrowB, noCursor, nullptr, wxCURSOR_ARROW },
        { &a2dCursorId_HandE, noCursor, nullptr, wxCURSOR_HAND },
        { &a2dCursorId_ObjectEnter, noCursor, "edit_cur.cur", noCursor },
        { &a2dCursorId_ObjectLeave, noCursor, nullptr, wxCURSOR_ARROW },
    };
    for (const KitCursor& row : table)
        if (*row.id == id)
            return &row;
    return nullptr;
}

wxCursor StockCursor(int stock)
{
    return stock == noCursor ? wxCursor() : wxCursor(static_cast<wxStockCursor>(stock));
}

bool HasGui()
{
    const wxAppConsole* app = wxAppConsole::GetInstance();
    return app && app->IsGUI();
}

// The checker image: an 8 x 8 black-and-white board.
const char* const checkerXpm[] = {
    "8 8 3 1",
    "  c #000000",
    "! c #FFFFFF",
    "# c #FFFFFF",
    " # # # #",
    "# # # # ",
    " # # # #",
    "# # # # ",
    " # # # #",
    "# # # # ",
    " # # # #",
    "# # # # ",
};
const char checkerMaskBits[] = { 0x13, 0x00, 0x15, 0x00, char(0xFF), char(0xFF), char(0xFF), char(0xFF) };
} // namespace

a2dArtProvider::a2dArtProvider() = default;

a2dArtProvider::~a2dArtProvider() = default;

wxCursor a2dArtProvider::GetCursor(long id)
{
    const auto found = m_cursorCache.find(id);
    if (found != m_cursorCache.end())
        return found->second;
    // Cursors are made on the display.
    if (!HasGui())
        return wxCursor();

    const KitCursor* row = FindKitCursor(id);
    // Silent: a missing art directory is the normal case, not one to tell the user.
    const wxString artDir = a2dCanvasGlobals ? a2dCanvasGlobals->GetArtDirFromEnvironment(true, true) : wxString();
    if (artDir.empty())
        return row ? StockCursor(row->without) : wxCursor();

    wxCursor cursor;
    if (row)
        cursor = row->file ? LoadCursorFile(artDir + wxS("cursors/") + wxString::FromAscii(row->file))
                           : StockCursor(row->with);
    m_cursorCache[id] = cursor;
    return cursor;
}

wxBitmap a2dArtProvider::GetImage(long id)
{
    const auto found = m_imageCache.find(id);
    if (found != m_imageCache.end())
        return found->second;
    if (!HasGui())
        return wxBitmap();

    wxBitmap image;
    if (id == a2dImageId_Checker)
    {
        image = wxBitmap(checkerXpm);
        if (image.IsOk())
            image.SetMask(new wxMask(wxBitmap(checkerMaskBits, 8, 8)));
    }
    m_imageCache[id] = image;
    return image;
}

a2dObject* a2dArtProvider::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}

bool a2dLoadCursorImage(const wxString& path, wxImage& image)
{
    // A missing or damaged file is reported once, by LoadCursorFile.
    wxLogNull quiet;
    if (!wxFileName::FileExists(path))
        return false;
    wxFileInputStream stream(path);
    if (!stream.IsOk())
        return false;
    wxCURHandler handler;
    wxImage first;
    if (!handler.LoadFile(&first, stream, false, 0) || !first.IsOk())
        return false;
    stream.SeekI(0);
    const int count = handler.GetImageCount(stream);
    if (count >= 2)
    {
        stream.SeekI(0);
        wxImage last;
        if (handler.LoadFile(&last, stream, false, count - 1) && last.IsOk() &&
            last.GetHeight() < first.GetHeight())
            first = last;
    }
    image = first;
    return true;
}

wxCursor LoadCursorFile(const wxString& path)
{
    wxImage image;
    if (a2dLoadCursorImage(path, image))
    {
        wxCursor cursor(image);
        if (cursor.IsOk())
            return cursor;
    }
    wxLogError(_("Could not load cursor from file: %s"), path);
    return wxCursor(wxCURSOR_ARROW);
}

wxCursor a2dCanvasCursor(long id)
{
    return a2dCanvasGlobals ? a2dCanvasGlobals->GetArtProvider()->GetCursor(id) : wxCursor();
}
