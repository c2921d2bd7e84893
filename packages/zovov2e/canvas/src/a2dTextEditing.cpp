// In-place editing of texts: start and end of an edit, caret and selection, the key
// table, the clipboard, the mouse and the font-size and rotation handles. Every change
// of the edit copy reaches the edited object as one a2dCommand_ChangeText.
#include "canvas/a2dText.h"

#include "a2dCanvasObjectShared.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectFlags.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dClipboard.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dSLine.h"

#include <algorithm>
#include <cmath>

wxBEGIN_EVENT_TABLE(a2dText, a2dCanvasObject)
    EVT_CUSTOM(a2dEVT_OBJECT_MOUSE, wxID_ANY, a2dText::OnMouseEventEntry)
    EVT_CHAR(a2dText::OnChar)
    EVT_CUSTOM(a2dEVT_HANDLE_MOUSE, wxID_ANY, a2dText::OnHandleEventEntry)
wxEND_EVENT_TABLE()

const wxString a2dText::fontSizeHandleName = "__text_fontsize__";
const wxString a2dText::rotateHandleName = "__text_rotate__";

namespace
{
bool& FrameDrag()
{
    static bool dragging = false;
    return dragging;
}

void SetBitOn(wxUint32& word, wxUint32 bit, bool on)
{
    if (on)
        word |= bit;
    else
        word &= ~bit;
}

bool IsSeparator(wxUniChar c)
{
    return c == ' ' || c == '\n';
}

// Ctrl (or Alt) with a letter: the toolkit gives the letter or its control code.
bool IsLetter(int key, char letter)
{
    return key == letter || key == letter + ('a' - 'A') || key == letter - 'A' + 1;
}

// The alignment of Ctrl and a keypad key, laid out as the keypad; -1 for other keys.
// With NumLock off GTK 3 sends the keypad's navigation codes instead of the digits.
int KeypadAlignment(int key)
{
    switch (key)
    {
    case WXK_NUMPAD0:
    case WXK_NUMPAD_INSERT:
        return wxBASELINE;
    case WXK_NUMPAD1:
    case WXK_NUMPAD_END:
        return wxMINX | wxMINY;
    case WXK_NUMPAD2:
    case WXK_NUMPAD_DOWN:
        return wxMINY;
    case WXK_NUMPAD3:
    case WXK_NUMPAD_PAGEDOWN:
        return wxMAXX | wxMINY;
    case WXK_NUMPAD4:
    case WXK_NUMPAD_LEFT:
        return wxMINX;
    case WXK_NUMPAD5:
    case WXK_NUMPAD_BEGIN:
        return 0;
    case WXK_NUMPAD6:
    case WXK_NUMPAD_RIGHT:
        return wxMAXX;
    case WXK_NUMPAD7:
    case WXK_NUMPAD_HOME:
        return wxMINX | wxMAXY;
    case WXK_NUMPAD8:
    case WXK_NUMPAD_UP:
        return wxMAXY;
    case WXK_NUMPAD9:
    case WXK_NUMPAD_PAGEUP:
        return wxMAXX | wxMAXY;
    default:
        return -1;
    }
}

// Text from the clipboard or a key as the text may hold it: line feeds for CRLF and
// CR, no characters that XML 1.0 forbids (the document could not be read back).
wxString InsertableText(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    for (size_t i = 0; i < text.length(); ++i)
    {
        const wxUint32 c = text[i].GetValue();
        if (c == '\r')
        {
            result += '\n';
            if (i + 1 < text.length() && text[i + 1] == '\n')
                ++i;
            continue;
        }
        const bool allowed = c == '\t' || c == '\n' || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
                             (c >= 0x10000 && c <= 0x10FFFF);
        if (allowed)
            result += text[i];
    }
    return result;
}
} // namespace

bool a2dText::GetFrameDrag()
{
    return FrameDrag();
}

a2dText* a2dText::GetEditedText() const
{
    if (!GetEditingRender())
        return nullptr;
    return dynamic_cast<a2dText*>(PROPID_Original->GetPropertyValue(this).Get());
}

// ----------------------------------------------------------------------------
// start and end
// ----------------------------------------------------------------------------

bool a2dText::DoStartEdit(wxUint16 editmode, wxUint16 editstyle)
{
    if (!GetEditable())
        return false;
    m_textflags |= a2dTEXT_CARET;
    InvalidateBox();
    SetPending(true);
    m_selectionstart = m_selectionend = 0;
    m_caret = static_cast<int>(std::min<size_t>(m_firsteditable, m_text.length()));

    a2dText* edited = GetEditedText();
    wxASSERT_MSG(edited, "edit copy of a text without its original");
    if (edited)
    {
        PROPID_PreEditText->SetPropertyToObject(this, edited->GetText());
        if ((editstyle & 1) && edited->GetVisible())
        {
            edited->SetVisible(false);
            edited->SetPending(true);
        }
    }

    if (editmode != 1)
    {
        if (m_font.GetType() != a2dFONT_WXDC)
        {
            PROPID_IncludeChildren->SetPropertyToObject(this, false);
            PROPID_Allowrotation->SetPropertyToObject(this, true);
            PROPID_Allowskew->SetPropertyToObject(this, true);
            return a2dCanvasObject::DoStartEdit(editmode, editstyle);
        }
        // A device font is sized and turned by two handles of its own.
        SetVisiblechilds(true);
        SetChildrenOnSameLayer(true);
        const a2dBoundingBox plain = GetUnTransformedBbox(1);
        const a2dBoundingBox box =
            plain.GetValid() && (plain.GetWidth() == 0.0 || plain.GetHeight() == 0.0) ? GetUnTransformedBbox(3) : plain;
        const double W = box.GetValid() ? box.GetWidth() : 0.0;
        const double d = GetNextLineUp() ? 1.0 : -1.0;
        const double reach = (m_alignment & wxMAXX) ? -0.25 * W : 0.25 * W;
        a2dHandle* size = new a2dHandle(this, 0.0, d * m_font.GetSize(), fontSizeHandleName);
        size->SetLayer(m_layer);
        Append(size);
        a2dSLine* line = new a2dSLine(0.0, 0.0, reach, 0.0);
        line->SetStroke(a2dStroke(wxColour(255, 0, 0), 0, a2dSTROKE_SOLID));
        line->SetLayer(m_layer);
        line->SetPending(true);
        line->SetHitFlags(1);
        line->SetBin2(true);
        line->SetPrerenderaschild(false);
        Append(line);
        a2dHandle* rotate = new a2dHandle(this, reach, 0.0, rotateHandleName);
        rotate->SetLayer(m_layer);
        Append(rotate);
        GetChildObjectList()->SetSpecificFlags(false, a2dCanvasObjectFlags::PRERENDERASCHILD, "a2dHandle");
        GetChildObjectList()->SetSpecificFlags(true, a2dCanvasObjectFlags::BIN2, "a2dHandle");
    }
    else
    {
        SetVisiblechilds(true);
        SetChildrenOnSameLayer(true);
    }
    Update(3);
    SetPending(true);
    return true;
}

void a2dText::DoEndEdit()
{
    m_caret = -1;
    m_selectionstart = m_selectionend = 0;
    a2dText* edited = GetEditedText();
    if (!edited)
        return;
    edited->m_textflags &= ~wxUint32(a2dTEXT_CARET);
    edited->m_caret = 0;
    edited->InvalidateBox();
    edited->SetPending(true);
    if (!edited->GetVisible())
    {
        edited->SetVisible(true);
        edited->SetPending(true);
    }
}

// ----------------------------------------------------------------------------
// caret and selection
// ----------------------------------------------------------------------------

wxString a2dText::GetSelectedText() const
{
    const size_t length = m_text.length();
    const size_t s = std::min<size_t>(m_selectionstart, length), e = std::min<size_t>(m_selectionend, length);
    return e > s ? m_text.substr(s, e - s) : wxString();
}

void a2dText::SelectAll()
{
    ClampToText();
    m_selectionstart = m_firsteditable;
    m_selectionend = static_cast<unsigned int>(m_text.length());
    m_caret = static_cast<int>(m_text.length());
    SetPending(true);
}

void a2dText::ClearSelection()
{
    const unsigned int caret = m_caret < 0 ? 0u : static_cast<unsigned int>(m_caret);
    SetSelection(caret, caret);
    SetPending(true);
}

void a2dText::SetCaretFromPoint(double x, double y)
{
    size_t caret = 0;
    const double d = GetNextLineUp() ? 1.0 : -1.0;
    const double pitch = GetLinePitch();
    const double g = m_linespace * 0.5;
    const auto ranges = LineRanges();
    for (size_t i = 0; i < ranges.size(); ++i)
    {
        const wxString line = m_text.substr(ranges[i].first, ranges[i].second - ranges[i].first);
        const a2dBoundingBox box = LineBox(line, i);
        if (!box.GetValid())
            continue;
        bool taken = box.GetMinY() - g <= y && y < box.GetMaxY() + g;
        if (i == 0 && !taken)
            taken = d > 0 ? y < box.GetMaxY() + g : y >= box.GetMinY() - g;
        if (!taken)
            continue;
        caret = ranges[i].second;
        double left = box.GetMinX(), right = box.GetMinX();
        for (size_t k = 0; k < line.length(); ++k)
        {
            right += m_font.GetWidth(line[k]);
            const double kerning = k == 0 ? 0.0 : m_font.GetKerning(line[k - 1], line[k]);
            const double b = right + kerning / 2.0;
            if ((left + b) / 2.0 > x)
            {
                caret = ranges[i].first + k;
                break;
            }
            left = b;
            right = b + kerning / 2.0;
        }
        (void)pitch;
        break;
    }
    caret = std::max<size_t>(caret, std::min<size_t>(m_firsteditable, m_text.length()));
    m_caret = static_cast<int>(caret);
    InvalidateBox();
    SetPending(true);
}

bool a2dText::SetCaretFromWorldPoint(a2dIterC& ic, double x, double y)
{
    a2dAffineMatrix inverse = ic.GetInverseTransform();
    if (GetReadable())
    {
        a2dAffineMatrix readable = GetReadableMatrix(ic);
        if (readable.Invert())
            inverse = readable * inverse;
    }
    inverse.TransformPoint(x, y);
    SetCaretFromPoint(x, y);
    return true;
}

// ----------------------------------------------------------------------------
// changes
// ----------------------------------------------------------------------------

void a2dText::EraseText(size_t from, size_t to)
{
    const size_t length = m_text.length();
    from = std::min(from, length);
    to = std::min(std::max(to, from), length);
    m_text.erase(from, to - from);
    m_caret = static_cast<int>(from);
    m_selectionstart = m_selectionend = static_cast<unsigned int>(from);
    InvalidateBox();
    SetPending(true);
}

void a2dText::InsertText(const wxString& text)
{
    const size_t at = std::min<size_t>(m_caret < 0 ? m_text.length() : static_cast<size_t>(m_caret), m_text.length());
    m_text.insert(at, text);
    const size_t after = at + text.length();
    m_caret = static_cast<int>(after);
    m_selectionstart = m_selectionend = static_cast<unsigned int>(after);
    InvalidateBox();
    SetPending(true);
}

void a2dText::SubmitChange()
{
    a2dText* edited = GetEditedText();
    if (!edited)
        return;
    // Outside a drawing the change still reaches the object, without undo.
    a2dCanvasShared::SubmitOrDo(
        edited, new a2dCommand_ChangeText(edited, m_text, m_caret, m_font, m_linespace, m_textflags, m_alignment));
}

void a2dText::DeleteSelectedText()
{
    if (m_selectionstart == m_selectionend)
        return;
    EraseText(m_selectionstart, m_selectionend);
    SubmitChange();
}

void a2dText::DeleteCharacter()
{
    if (m_selectionstart != m_selectionend)
    {
        DeleteSelectedText();
        return;
    }
    const size_t caret = m_caret < 0 ? m_text.length() : static_cast<size_t>(m_caret);
    if (caret >= m_text.length())
        return;
    EraseText(caret, caret + 1);
    if (GetEditingRender())
        SubmitChange();
}

void a2dText::InsertAtCaret(const wxString& text)
{
    InsertText(text);
    if (GetEditingRender())
        SubmitChange();
}

void a2dText::ReplaceSelection(const wxString& text)
{
    if (m_selectionstart == m_selectionend)
    {
        InsertAtCaret(text);
        return;
    }
    const size_t start = m_selectionstart;
    EraseText(m_selectionstart, m_selectionend);
    m_caret = static_cast<int>(start);
    InsertText(text);
    if (GetEditingRender())
        SubmitChange();
}

// ----------------------------------------------------------------------------
// keys
// ----------------------------------------------------------------------------

void a2dText::OnChar(wxKeyEvent& event)
{
    if (!GetEditingRender())
        return;
    const int key = event.GetKeyCode();
    const bool ctrl = event.ControlDown(), shift = event.ShiftDown(), alt = event.AltDown();
    const size_t L = m_text.length();
    const size_t FE = std::min<size_t>(m_firsteditable, L);
    size_t c = m_caret < 0 ? L : std::min<size_t>(static_cast<size_t>(m_caret), L);
    c = std::max(c, FE);
    size_t s = std::min<size_t>(m_selectionstart, L), e = std::min<size_t>(m_selectionend, L);
    if (s > e)
        std::swap(s, e);
    const bool selected = s != e && !shift;
    const wxString& t = m_text;

    auto lineStart = [&](size_t p) {
        while (p > 0 && t[p - 1] != '\n')
            --p;
        return std::max(p, FE);
    };
    auto lineEnd = [&](size_t p) {
        while (p < L && t[p] != '\n')
            ++p;
        return p;
    };
    auto wordLeft = [&](size_t p) {
        while (p > FE && IsSeparator(t[p - 1]))
            --p;
        while (p > FE && !IsSeparator(t[p - 1]))
            --p;
        return p;
    };
    auto wordRight = [&](size_t p) {
        while (p < L && !IsSeparator(t[p]))
            ++p;
        while (p < L && IsSeparator(t[p]))
            ++p;
        return p;
    };
    // A caret key: the selection follows it with Shift, else collapses onto it.
    auto moveCaret = [&](size_t to) {
        to = std::min(std::max(to, FE), L);
        if (shift)
        {
            const size_t anchor = s == e ? c : (s == c ? e : s);
            m_selectionstart = static_cast<unsigned int>(std::min(anchor, to));
            m_selectionend = static_cast<unsigned int>(std::max(anchor, to));
        }
        else
            m_selectionstart = m_selectionend = static_cast<unsigned int>(to);
        m_caret = static_cast<int>(to);
        InvalidateBox();
    };
    auto removeSelection = [&]() { EraseText(s, e); };

    bool handled = true;
    if (key == WXK_TAB)
    {
        const wxUint16 mode = PROPID_Editmode->GetPropertyValue(this);
        if (GetProperty(PROPID_Editmode))
            ClearEditState(mode == 0 ? 1 : 0);
        return;
    }
    else if (key == WXK_ESCAPE)
        return;
    else if (ctrl && KeypadAlignment(key) != -1)
    {
        const int alignment = KeypadAlignment(key);
        if (alignment != m_alignment)
        {
            m_alignment = alignment;
            InvalidateBox();
        }
    }
    // --- clipboard
    else if ((ctrl && IsLetter(key, 'C')) || (ctrl && key == WXK_INSERT))
    {
        if (s != e)
            a2dCanvasGlobal::GetClipboard()->SetText(t.substr(s, e - s));
        return;
    }
    else if ((ctrl && IsLetter(key, 'X')) || (shift && key == WXK_DELETE) || (alt && shift && IsLetter(key, 'D')))
    {
        // Removed only once it is safely on the clipboard.
        if (s != e && a2dCanvasGlobal::GetClipboard()->SetText(t.substr(s, e - s)))
            removeSelection();
    }
    else if ((ctrl && IsLetter(key, 'V')) || (shift && key == WXK_INSERT))
    {
        wxString pasted;
        if (a2dCanvasGlobal::GetClipboard()->GetText(pasted))
        {
            m_caret = static_cast<int>(c);
            InsertText(InsertableText(pasted));
        }
    }
    // --- caret keys
    else if (key == WXK_LEFT && ctrl)
        moveCaret(wordLeft(selected ? s : c));
    else if (alt && IsLetter(key, 'B'))
        moveCaret(wordLeft(selected ? s : c));
    else if (key == WXK_LEFT || (ctrl && IsLetter(key, 'B')))
        moveCaret(selected ? s : (c > FE ? c - 1 : c));
    else if ((key == WXK_RIGHT && ctrl) || (alt && IsLetter(key, 'F')))
        moveCaret(wordRight(selected ? e : c));
    else if (key == WXK_RIGHT || (ctrl && IsLetter(key, 'F')))
        moveCaret(selected ? e : (c < L ? c + 1 : c));
    else if (key == WXK_HOME && ctrl)
        moveCaret(FE);
    else if (key == WXK_HOME)
        moveCaret(lineStart(selected ? s : c));
    else if (key == WXK_END && ctrl)
        moveCaret(L);
    else if (key == WXK_END || (ctrl && IsLetter(key, 'E')))
        moveCaret(lineEnd(selected ? e : c));
    else if (key == WXK_UP || key == WXK_DOWN)
    {
        const double d = GetNextLineUp() ? 1.0 : -1.0;
        const double step = (key == WXK_UP ? -1.0 : 1.0) * GetLinePitch() * d;
        const int before = m_caret;
        m_caret = static_cast<int>(c);
        PlaceCaret(DoGetUnTransformedBbox());
        SetCaretFromPoint(m_caretx, m_carety + m_font.GetLineHeight() / 2.0 + step);
        const size_t to = static_cast<size_t>(std::max(0, m_caret));
        m_caret = before;
        moveCaret(to);
    }
    else if (ctrl && IsLetter(key, 'N'))
    {
        const size_t end = lineEnd(c);
        moveCaret(end < L ? end + 1 : L);
    }
    else if (ctrl && IsLetter(key, 'P'))
    {
        const size_t start = lineStart(c);
        moveCaret(start > 0 && t[start - 1] == '\n' ? lineStart(start - 1) : start);
    }
    else if (ctrl && IsLetter(key, 'A'))
    {
        SelectAll();
        return;
    }
    // --- deleting keys
    else if (selected && !shift &&
             (key == WXK_BACK || key == WXK_DELETE || key == WXK_CLEAR ||
              (ctrl && (IsLetter(key, 'W') || IsLetter(key, 'D') || IsLetter(key, 'K') || IsLetter(key, 'U'))) ||
              (alt && IsLetter(key, 'D'))))
        removeSelection();
    else if ((key == WXK_BACK && ctrl) || (ctrl && IsLetter(key, 'W')))
    {
        if (c > FE)
            EraseText(wordLeft(c), c);
    }
    else if (key == WXK_BACK)
    {
        if (c > FE)
            EraseText(c - 1, c);
    }
    else if (key == WXK_DELETE && ctrl)
    {
        if (c < L && t[c] == ' ')
        {
            size_t to = c;
            while (to < L && t[to] == ' ')
                ++to;
            EraseText(c, to);
        }
        else if (c < L && t[c] != '\n')
        {
            size_t to = c;
            while (to < L && !IsSeparator(t[to]))
                ++to;
            while (to < L && t[to] == ' ')
                ++to;
            EraseText(c, to);
        }
    }
    else if (key == WXK_DELETE || (ctrl && IsLetter(key, 'D')))
    {
        if (c < L)
            EraseText(c, c + 1);
    }
    else if (alt && IsLetter(key, 'D'))
    {
        if (c < L)
            EraseText(c, wordRight(c));
    }
    else if (ctrl && IsLetter(key, 'K'))
        EraseText(c, lineEnd(c));
    else if ((ctrl && IsLetter(key, 'U')) || key == WXK_CLEAR)
    {
        const size_t start = lineStart(c), end = lineEnd(c);
        EraseText(start, end < L ? end + 1 : end);
    }
    // --- inserting keys
    else if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
    {
        if (!GetMultiLine())
        {
            a2dCanvasGlobal::GetClipboard()->Bell();
            return;
        }
        m_caret = static_cast<int>(c);
        InsertText("\n");
    }
    else if (!ctrl && !alt)
    {
        // Keys without a character, and control characters, insert nothing.
        const wxString typed = InsertableText(wxString(event.GetUnicodeKey()));
        const wxChar unicode = event.GetUnicodeKey();
        if (unicode == WXK_NONE || unicode < WXK_SPACE || unicode == WXK_DELETE || typed.empty())
            return;
        if (s != e)
            EraseText(s, e);
        else
            m_caret = static_cast<int>(c);
        InsertText(typed);
    }
    else
        handled = false;

    if (!handled)
    {
        event.Skip();
        return;
    }
    SetPending(true);
    a2dText* edited = GetEditedText();
    if (edited && (edited->GetText() != m_text || edited->GetAlignment() != m_alignment))
        SubmitChange();
}

// ----------------------------------------------------------------------------
// mouse and handles
// ----------------------------------------------------------------------------

void a2dText::OnMouseEventEntry(wxEvent& event)
{
    a2dCanvasShared::ForwardAs<a2dCanvasObjectMouseEvent>(event, [this](a2dCanvasObjectMouseEvent& e) { OnMouseEvent(e); });
}

void a2dText::OnHandleEventEntry(wxEvent& event)
{
    a2dCanvasShared::ForwardAs<a2dHandleMouseEvent>(event, [this](a2dHandleMouseEvent& e) { OnHandleEvent(e); });
}

void a2dText::OnMouseEvent(a2dCanvasObjectMouseEvent& event)
{
    const wxUint16 mode = PROPID_Editmode->GetPropertyValue(this);
    // Only edit copies carry the switch; texts in a drawing stay as they are.
    if (GetEditingRender())
        PROPID_SkipBase->SetPropertyToObject(this, false);
    if (mode != 1)
    {
        event.Skip();
        return;
    }
    a2dText* edited = GetEditedText();
    a2dIterC* ic = event.GetIterC();
    if (!edited || !ic)
        return;
    const double x = event.GetX(), y = event.GetY();
    const double m = ic->ConvertPixelsToWorld(5);
    // The box in world units through the context, which holds this object's frame.
    a2dBoundingBox box = DoGetUnTransformedBbox();
    if (!box.GetValid())
        return;
    // The object's own event comes with its parent's context (the level of the text
    // is left before its handlers run): the box is in the text's own frame.
    a2dAffineMatrix toText = ic->GetInverseTransform();
    a2dAffineMatrix inverseLocal = m_lworld;
    if (inverseLocal.Invert())
        toText = inverseLocal * toText;
    double lx = x, ly = y;
    toText.TransformPoint(lx, ly);
    const auto caretAt = [&] {
        a2dIterCUScope level(*ic, this);
        SetCaretFromWorldPoint(*ic, x, y);
    };
    const bool inside = box.GetMinX() - m <= lx && lx <= box.GetMaxX() + m && box.GetMinY() - m <= ly &&
                        ly <= box.GetMaxY() + m;
    const bool core = box.GetMinX() + m < lx && lx < box.GetMaxX() - m && box.GetMinY() + m < ly &&
                      ly < box.GetMaxY() - m;
    const bool border = inside && !core;
    const wxMouseEvent& mouse = event.GetMouseEvent();

    if (mouse.LeftDown())
    {
        if (border)
        {
            FrameDrag() = true;
            event.Skip();
            return;
        }
        if (mouse.ControlDown())
            return;
        if (inside)
        {
            caretAt();
            m_selectionstart = m_selectionend = static_cast<unsigned int>(std::max(0, m_caret));
            SubmitChange();
            SetPending(true);
        }
        else
            EndEdit();
        return;
    }
    if (mouse.LeftUp())
    {
        FrameDrag() = false;
        event.Skip();
        return;
    }
    if ((mouse.Dragging() || FrameDrag()) && mouse.GetEventType() == wxEVT_MOTION)
    {
        if (FrameDrag())
        {
            event.Skip();
            return;
        }
        if (!mouse.LeftIsDown() || mouse.ControlDown())
            return;
        a2dHitEvent hit(x, y);
        if (IsHitWorld(*ic, hit))
        {
            const size_t oldCaret = m_caret < 0 ? 0 : static_cast<size_t>(m_caret);
            const size_t anchor = m_selectionstart == m_selectionend
                                      ? oldCaret
                                      : (m_selectionstart == oldCaret ? m_selectionend : m_selectionstart);
            caretAt();
            const size_t to = static_cast<size_t>(std::max(0, m_caret));
            m_selectionstart = static_cast<unsigned int>(std::min(anchor, to));
            m_selectionend = static_cast<unsigned int>(std::max(anchor, to));
            SetPending(true);
        }
        return;
    }
    if (mouse.GetEventType() == wxEVT_MOTION)
    {
        if (a2dDrawingPart* part = ic->GetDrawingPart())
        {
            a2dArtProvider* art = a2dCanvasGlobals ? a2dCanvasGlobals->GetArtProvider() : nullptr;
            if (art)
                part->SetCursor(art->GetCursor(border ? a2dCursorId_Hand
                                                      : (inside ? a2dCursorId_Arrow : a2dCursorId_SizeWE)));
        }
        PROPID_SkipBase->SetPropertyToObject(this, true);
        event.Skip();
        return;
    }
    event.Skip();
}

void a2dText::OnHandleEvent(a2dHandleMouseEvent& event)
{
    a2dText* edited = GetEditedText();
    const wxUint16 mode = PROPID_Editmode->GetPropertyValue(this);
    a2dCanvasObject* handle = event.GetCanvasObject();
    a2dIterC* ic = event.GetIterC();
    if (!edited || mode != 0 || m_font.GetType() != a2dFONT_WXDC || !handle || !ic)
    {
        event.Skip();
        return;
    }
    const wxMouseEvent& mouse = event.GetMouseEvent();
    const wxString name = handle->GetName();
    if (mouse.LeftDown())
        return;
    if (mouse.LeftUp())
    {
        if (name == fontSizeHandleName)
        {
            a2dFont font = edited->GetFont();
            font.SetSize(m_font.GetSize());
            edited->m_font = font;
            SetBitOn(edited->m_textflags, a2dTEXT_NEXTLINEUP, GetNextLineUp());
            edited->InvalidateBox();
            edited->SetPending(true);
        }
        return;
    }
    if (mouse.GetEventType() != wxEVT_MOTION)
    {
        event.Skip();
        return;
    }
    if (!mouse.Dragging())
        return;
    if (name == fontSizeHandleName)
    {
        double u = event.GetX(), v = event.GetY();
        ic->GetInverseTransform().TransformPoint(u, v);
        m_font.SetSize(std::fabs(v));
        // The handle sits on the side the lines go to, as the start of the edit put it;
        // crossing the origin turns them round.
        SetBitOn(m_textflags, a2dTEXT_NEXTLINEUP, v > 0.0);
        InvalidateBox();
        handle->SetPosXY(0.0, v);
    }
    else if (name == rotateHandleName)
    {
        // The pointer in the text's frame, then in its parent's.
        double x = event.GetX(), y = event.GetY();
        ic->GetInverseTransform().TransformPoint(x, y);
        m_lworld.TransformPoint(x, y);
        if (a2dHabitat* habitat = GetHabitat())
            if (a2dRestrictionEngine* engine = habitat->GetRestrictionEngine())
                engine->RestrictPoint(x, y, 0x1C00000);
        const double ox = m_lworld.GetValue(2, 0), oy = m_lworld.GetValue(2, 1);
        double dx = x - ox, dy = y - oy;
        if (m_alignment & wxMAXX)
        {
            dx = -dx;
            dy = -dy;
        }
        const double angle = dx == 0.0 && dy == 0.0 ? 0.0 : std::atan2(dy, dx) * 180.0 / M_PI;
        a2dAffineMatrix matrix = m_lworld;
        matrix.Rotate(angle - m_lworld.GetRotation(), ox, oy);
        SetTransformMatrix(matrix);
    }
    else
    {
        event.Skip();
        return;
    }
    SetPending(true);
}
