#include "canvas/a2dText.h"

#include "canvas/a2dStyleProperties.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(a2dText, a2dCanvasObject);
A2D_IMPLEMENT_PROPERTY_IDS(a2dText, a2dCanvasObject)

a2dPropertyIdFont* a2dText::PROPID_Font = nullptr;

void a2dText::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    PROPID_Font = new a2dPropertyIdFont("Font", 0, &a2dText::GetFont, &a2dText::SetFont);
    AddPropertyId(PROPID_Font);
}

namespace
{
struct a2dTextIdsInit
{
    a2dTextIdsInit() { a2dText::InitializePropertyIds(); }
};
a2dTextIdsInit s_a2dTextIdsInit;
} // namespace

a2dText::a2dText(const wxString& text)
    : m_text(text)
{
}

a2dText::a2dText(const wxString& text, double x, double y, const a2dFont& font, double angle, bool up,
                 int alignment)
    : a2dCanvasObject(x, y), m_text(text), m_font(font), m_alignment(alignment), m_up(up)
{
    if (angle != 0.0)
        SetTransformMatrix(x, y, 1.0, 1.0, angle);
}

a2dText::a2dText(const a2dText& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs),
      m_text(other.m_text),
      m_font(other.m_font),
      m_alignment(other.m_alignment),
      m_up(other.m_up),
      m_caret(other.m_caret),
      m_firsteditable(other.m_firsteditable)
{
}

a2dObject* a2dText::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dText(*this, options, refs);
}

void a2dText::SetText(const wxString& text)
{
    m_text = text;
    m_changed = true;
    SetPending(true);
}

void a2dText::SetFont(const a2dFont& font)
{
    m_font = font;
    m_changed = true;
    SetPending(true);
}

wxBEGIN_EVENT_TABLE(a2dText, a2dCanvasObject)
    EVT_CHAR(a2dText::OnChar)
wxEND_EVENT_TABLE()

a2dBoundingBox a2dText::DoGetUnTransformedBbox(int) const
{
    if (!m_font.Ok())
        return a2dBoundingBox();
    return m_font.GetTextExtent(m_text, m_alignment);
}

bool a2dText::DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                       const a2dBoundingBox& propbox)
{
    if (m_changed)
    {
        m_bbox.SetValid(false);
        m_changed = false;
    }
    return a2dCanvasObject::DoUpdate(mode, childbox, clipbox, propbox);
}

void a2dText::DoEndEdit()
{
    m_caret = npos;
}

void a2dText::OnChar(wxKeyEvent& event)
{
    const size_t length = m_text.length();
    const size_t first = std::min(m_firsteditable, length);
    // Without a caret typing goes to the end; the caret never enters the fixed part.
    size_t caret = m_caret == npos ? length : std::min(m_caret, length);
    if (caret < first)
        caret = first;

    bool changed = false;
    switch (event.GetKeyCode())
    {
    case WXK_LEFT:
        if (caret > first)
            --caret;
        break;
    case WXK_RIGHT:
        if (caret < length)
            ++caret;
        break;
    case WXK_HOME:
        caret = first;
        break;
    case WXK_END:
        caret = length;
        break;
    case WXK_BACK:
        if (caret > first)
        {
            m_text.erase(caret - 1, 1);
            --caret;
            changed = true;
        }
        break;
    case WXK_DELETE:
        if (caret < length)
        {
            m_text.erase(caret, 1);
            changed = true;
        }
        break;
    default:
    {
        const wxChar key = event.GetUnicodeKey();
        if (key == WXK_NONE || key < WXK_SPACE || key == WXK_DELETE)
        {
            event.Skip();
            return;
        }
        m_text.insert(caret, 1, key);
        ++caret;
        changed = true;
    }
    }
    m_caret = caret;
    if (changed)
        m_changed = true;
    SetPending(true);
}
