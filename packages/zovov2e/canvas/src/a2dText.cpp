#include "canvas/a2dText.h"

#include "canvas/a2dStyleProperties.h"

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
