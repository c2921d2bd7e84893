#include "canvas/a2dText.h"

#include "artbase/a2dStockStyles.h"
#include "artbase/a2dVpath.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dStyleProperties.h"
#include "canvas/a2dVectorPath.h"
#include "canvas/hittest.h"
#include "general/a2dNumberText.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(a2dText, a2dCanvasObject);
A2D_IMPLEMENT_PROPERTY_IDS(a2dText, a2dCanvasObject)

a2dPropertyIdFont* a2dText::PROPID_Font = nullptr;
a2dPropertyIdString* a2dText::PROPID_PreEditText = nullptr;

void a2dText::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The text's member-bound ids carry 0x42, its stored ones 0x01 (never saved).
    PROPID_Font = new a2dPropertyIdFont("Font", 0x42, &a2dText::m_font);
    AddPropertyId(PROPID_Font);
    PROPID_PreEditText = new a2dPropertyIdString("PreEditText", a2dPropertyId::transient, wxString());
    AddPropertyId(PROPID_PreEditText);
}

namespace
{
struct a2dTextIdsInit
{
    a2dTextIdsInit() { a2dText::InitializePropertyIds(); }
};
a2dTextIdsInit s_a2dTextIdsInit;

a2dFont DefaultCanvasFont()
{
    return a2dStockDefaultFont ? *a2dStockDefaultFont : a2dFont();
}

// The glyph colour on a selection box: black on light text colours, else white.
const a2dStroke& SelectionGlyphStroke(const wxColour& text)
{
    const bool light = text.Red() + text.Green() + text.Blue() > 576;
    const a2dStroke* stock = light ? a2dStockBlackStroke : a2dStockWhiteStroke;
    if (stock)
        return *stock;
    // Before the stock styles exist.
    static const a2dStroke black(wxColour(0, 0, 0), 0.0), white(wxColour(255, 255, 255), 0.0);
    return light ? black : white;
}

// Puts fill, stroke and draw style of the drawer back when it dies: what an object
// sets for a selection or a frame never reaches what is drawn after it.
class DrawerStyleKeeper
{
public:
    explicit DrawerStyleKeeper(a2dDrawer2D& drawer)
        : m_drawer(drawer), m_fill(drawer.GetDrawerFill()), m_stroke(drawer.GetDrawerStroke()),
          m_style(drawer.GetDrawStyle())
    {
    }
    ~DrawerStyleKeeper()
    {
        m_drawer.SetDrawStyle(m_style);
        m_drawer.SetDrawerFill(m_fill);
        m_drawer.SetDrawerStroke(m_stroke);
    }
    DrawerStyleKeeper(const DrawerStyleKeeper&) = delete;
    DrawerStyleKeeper& operator=(const DrawerStyleKeeper&) = delete;

private:
    a2dDrawer2D& m_drawer;
    a2dFill m_fill;
    a2dStroke m_stroke;
    a2dDrawStyle m_style;
};
} // namespace

// ----------------------------------------------------------------------------
// construction
// ----------------------------------------------------------------------------

a2dText::a2dText()
    : a2dText(wxString("not specified"))
{
}

a2dText::a2dText(const wxString& text)
    : m_font(DefaultCanvasFont()), m_text(text)
{
    m_linespace = m_font.GetExternalLeading();
}

a2dText::a2dText(const wxString& text, double x, double y, const a2dFont& font, double angle, bool up,
                 int alignment)
    : a2dCanvasObject(x, y), m_font(font), m_text(text), m_alignment(alignment)
{
    m_linespace = m_font.GetExternalLeading();
    if (!up)
        m_textflags &= ~wxUint32(a2dTEXT_NEXTLINEUP);
    SetPending(true);
    if (angle != 0.0)
        SetTransformMatrix(x, y, 1.0, 1.0, angle);
}

a2dText::a2dText(const a2dText& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs),
      m_font(other.m_font),
      m_fontinfo(other.m_fontinfo),
      m_fontnotfound(other.m_fontnotfound),
      m_linespace(other.m_linespace),
      m_text(other.m_text),
      m_textflags(other.m_textflags),
      m_untransbbox(other.m_untransbbox),
      m_utbboxinvalid(other.m_utbboxinvalid),
      m_firsteditable(other.m_firsteditable),
      m_alignment(other.m_alignment)
{
}

a2dObject* a2dText::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dText(*this, options, refs);
}

// ----------------------------------------------------------------------------
// members
// ----------------------------------------------------------------------------

void a2dText::ClampToText()
{
    const unsigned int length = static_cast<unsigned int>(m_text.length());
    m_firsteditable = std::min(m_firsteditable, length);
    if (m_caret > static_cast<int>(length))
        m_caret = static_cast<int>(length);
    m_selectionend = std::min(m_selectionend, length);
    m_selectionstart = std::min(m_selectionstart, m_selectionend);
}

void a2dText::SetText(const wxString& text)
{
    m_text = text;
    ClampToText();
    InvalidateBox();
    SetPending(true);
}

void a2dText::SetFont(const a2dFont& font, double lineSpaceFactor)
{
    m_font = font;
    m_fontnotfound = false;
    m_linespace = lineSpaceFactor * m_font.GetSize();
    InvalidateBox();
    SetPending(true);
}

void a2dText::SetLineSpacing(double linespace)
{
    m_linespace = linespace;
    InvalidateBox();
    SetPending(true);
}

void a2dText::SetAlignment(int alignment)
{
    m_alignment = alignment;
    InvalidateBox();
    SetPending(true);
}

void a2dText::SetTextFlags(wxUint32 flags)
{
    m_textflags = flags;
    InvalidateBox();
}

namespace
{
void SetBit(wxUint32& word, wxUint32 bit, bool on)
{
    if (on)
        word |= bit;
    else
        word &= ~bit;
}
} // namespace

void a2dText::SetMultiLine(bool on)
{
    SetBit(m_textflags, a2dTEXT_MULTILINE, on);
    InvalidateBox();
}

void a2dText::SetSpare(bool on)
{
    SetBit(m_textflags, a2dTEXT_SPARE, on);
}

void a2dText::SetCaretShow(bool on)
{
    SetBit(m_textflags, a2dTEXT_CARET, on);
    InvalidateBox();
    SetPending(true);
}

void a2dText::SetNextLineUp(bool on)
{
    SetBit(m_textflags, a2dTEXT_NEXTLINEUP, on);
    InvalidateBox();
    SetPending(true);
}

void a2dText::SetReadable(bool on)
{
    SetBit(m_textflags, a2dTEXT_READABLE, on);
    InvalidateBox();
    SetPending(true);
}

void a2dText::SetBackground(bool on)
{
    SetBit(m_textflags, a2dTEXT_BACKGROUND, on);
}

void a2dText::SetDrawFrame(bool on)
{
    SetBit(m_textflags, a2dTEXT_FRAME, on);
}

void a2dText::SetFirstEditable(unsigned int position)
{
    m_firsteditable = std::min(position, static_cast<unsigned int>(m_text.length()));
}

void a2dText::SetSelection(unsigned int start, unsigned int end)
{
    m_selectionstart = std::min(start, end);
    m_selectionend = std::max(start, end);
    ClampToText();
}

// ----------------------------------------------------------------------------
// lines and alignment
// ----------------------------------------------------------------------------

int a2dText::GetLineCount() const
{
    if (!GetMultiLine())
        return 1;
    return 1 + static_cast<int>(std::count(m_text.begin(), m_text.end(), wxUniChar('\n')));
}

int a2dText::GetLines(wxArrayString& lines) const
{
    if (!GetMultiLine())
    {
        lines.Add(m_text);
        return 1;
    }
    int added = 0;
    for (const auto& range : LineRanges())
    {
        const bool last = range.second == m_text.length();
        if (last && range.first == range.second)
            break;
        lines.Add(m_text.substr(range.first, range.second - range.first));
        ++added;
    }
    return added;
}

wxString a2dText::GetLine(int n) const
{
    const auto ranges = LineRanges();
    if (n < 0 || static_cast<size_t>(n) >= ranges.size())
        return wxString();
    return m_text.substr(ranges[n].first, ranges[n].second - ranges[n].first);
}

double a2dText::GetLinePitch() const
{
    return m_font.GetLineHeight() + m_linespace;
}

std::vector<std::pair<size_t, size_t>> a2dText::LineRanges() const
{
    std::vector<std::pair<size_t, size_t>> ranges;
    size_t start = 0;
    for (;;)
    {
        const size_t end = m_text.find('\n', start);
        if (end == wxString::npos)
        {
            ranges.emplace_back(start, m_text.length());
            return ranges;
        }
        ranges.emplace_back(start, end);
        start = end + 1;
    }
}

a2dBoundingBox a2dText::LineBox(const wxString& line, size_t i) const
{
    a2dBoundingBox box = m_font.GetTextExtent(line, m_alignment);
    const double direction = GetNextLineUp() ? 1.0 : -1.0;
    box.Translate(0.0, static_cast<double>(i) * GetLinePitch() * direction);
    return box;
}

wxString a2dText::AlignmentToString(int alignment)
{
    static const std::pair<int, const char*> names[] = {
        { wxMINX, "wxMINX" }, { wxMAXY, "wxMAXY" },         { wxMAXX, "wxMAXX" },
        { wxMINY, "wxMINY" }, { wxBASELINE, "wxBASELINE" }, { wxBASELINE_CONTRA, "wxBASELINE_CONTRA" },
    };
    wxString text;
    for (const auto& name : names)
        if (alignment & name.first)
        {
            if (!text.empty())
                text += "|";
            text += name.second;
        }
    return text;
}

int a2dText::AlignmentFromString(const wxString& text)
{
    int alignment = 0;
    if (text.Contains("wxMINX"))
        alignment |= wxMINX;
    if (text.Contains("wxMAXX"))
        alignment |= wxMAXX;
    if (text.Contains("wxMINY"))
        alignment |= wxMINY;
    if (text.Contains("wxMAXY"))
        alignment |= wxMAXY;
    if (text.Contains("wxBASELINE_CONTRA"))
        return alignment | wxBASELINE_CONTRA;
    if (text.Contains("wxBASELINE"))
        alignment |= wxBASELINE;
    return alignment;
}

// ----------------------------------------------------------------------------
// box, caret and update
// ----------------------------------------------------------------------------

a2dBoundingBox a2dText::DoGetUnTransformedBbox(int) const
{
    if (!m_utbboxinvalid && GetCaretShow())
        return m_untransbbox;
    a2dBoundingBox box;
    if (m_text.empty())
        // Still visible and clickable.
        box = m_font.GetTextExtent("|", m_alignment);
    else
    {
        const auto ranges = LineRanges();
        for (size_t i = 0; i < ranges.size(); ++i)
            box.Expand(LineBox(m_text.substr(ranges[i].first, ranges[i].second - ranges[i].first), i));
    }
    m_untransbbox = box;
    m_utbboxinvalid = false;
    return box;
}

void a2dText::PlaceCaret(const a2dBoundingBox& box)
{
    if (m_text.empty())
    {
        if (box.GetValid())
        {
            m_caretx = box.GetMinX();
            m_carety = box.GetMinY();
        }
        return;
    }
    if (m_caret < 0)
        return;
    const size_t caret = static_cast<size_t>(m_caret);
    const auto ranges = LineRanges();
    for (size_t i = 0; i < ranges.size(); ++i)
    {
        const size_t start = ranges[i].first, end = ranges[i].second;
        if (caret < start || caret > end)
            continue;
        const wxString line = m_text.substr(start, end - start);
        const a2dBoundingBox linebox = LineBox(line, i);
        const size_t k = caret - start;
        double width = 0.0;
        m_font.GetTextExtent(line.substr(0, k), m_alignment, &width);
        double x = linebox.GetMinX() + width;
        if (k >= 2 && k <= line.length())
            x += m_font.GetKerning(line[k - 2], line[k - 1]) / 2.0;
        m_caretx = x;
        m_carety = linebox.GetMinY();
        return;
    }
}

bool a2dText::DoUpdate(int, const a2dBoundingBox&, const a2dBoundingBox&, const a2dBoundingBox&)
{
    if (m_bbox.GetValid())
        return false;
    const a2dBoundingBox box = DoGetUnTransformedBbox();
    if (GetCaretShow())
        PlaceCaret(box);
    else if (m_text.empty() && box.GetValid())
    {
        m_caretx = box.GetMinX();
        m_carety = box.GetMinY();
    }
    if (GetEditingRender())
        m_pixelExtend = std::max<wxUint16>(m_pixelExtend, 2);
    m_bbox = box;
    if (m_bbox.GetValid())
        m_bbox.MapBbox(m_lworld);
    return true;
}

// ----------------------------------------------------------------------------
// rendering and hits
// ----------------------------------------------------------------------------

a2dAffineMatrix a2dText::GetReadableMatrix(a2dIterC& ic)
{
    a2dAffineMatrix matrix = ic.GetTransform();
    const a2dBoundingBox box = DoGetUnTransformedBbox();
    a2dAffineMatrix readable;
    if (!box.GetValid())
        return readable;
    if (matrix.GetDeterminant() < 0.0)
    {
        // Mirrored in y about the box, which maps the box onto itself.
        readable.Set(1.0, 0.0, 0.0, -1.0, 0.0, box.GetMinY() + box.GetMaxY());
        matrix = matrix * readable;
    }
    const double m00 = matrix.GetValue(0, 0), m01 = matrix.GetValue(0, 1);
    // cos and sin of 10 degrees: texts within 10 degrees beyond the vertical keep their way.
    const double cos10 = 0.984807753, sin10 = 0.1736481776;
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    const bool yup = drawer && drawer->GetYaxis();
    const bool turn = yup ? -sin10 * m01 > cos10 * m00 : sin10 * m01 > cos10 * m00;
    if (turn)
    {
        const a2dAffineMatrix half(-1.0, 0.0, 0.0, -1.0, box.GetMinX() + box.GetMaxX(),
                                   box.GetMinY() + box.GetMaxY());
        readable = half * readable;
    }
    return readable;
}

void a2dText::RenderLines(a2dDrawer2D& drawer)
{
    const bool background = GetBackground() && !GetDrawFrame();
    const double direction = GetNextLineUp() ? 1.0 : -1.0;
    const double pitch = GetLinePitch();
    const size_t s = m_selectionstart, e = m_selectionend;
    const auto ranges = LineRanges();
    for (size_t i = 0; i < ranges.size(); ++i)
    {
        const size_t a = ranges[i].first, b = ranges[i].second;
        const wxString line = m_text.substr(a, b - a);
        const double y = static_cast<double>(i) * pitch * direction;
        if (e < a || s == e || b < s)
        {
            drawer.DrawText(line, 0.0, y, m_alignment, background);
            continue;
        }

        DrawerStyleKeeper keeper(drawer);
        const wxColour textColour = drawer.GetDrawerStroke().GetColour();
        const a2dFill selectionFill(textColour);
        const a2dStroke& glyphs = SelectionGlyphStroke(textColour);
        drawer.OverRuleFixedStyle();
        if (s < a && b < e)
        {
            drawer.SetDrawerFill(selectionFill);
            drawer.SetDrawerStroke(glyphs);
            drawer.DrawText(line, 0.0, y, m_alignment, true);
            drawer.ReStoreFixedStyle();
            continue;
        }

        const a2dBoundingBox box = m_font.GetTextExtent(line, m_alignment);
        double x = box.GetMinX();
        const double top = y + box.GetMaxY();
        const int topLeft = wxMINX | wxMAXY;
        const size_t first = std::max(s, a), last = std::min(e, b);
        if (s > a)
        {
            const wxString prefix = m_text.substr(a, s - a);
            drawer.DrawText(prefix, x, top, topLeft, background);
            double width = 0.0;
            m_font.GetTextExtent(prefix, topLeft, &width);
            x += width;
            if (last > first)
                x += m_font.GetKerning(m_text[s - 1], m_text[first]);
        }
        const wxString selected = m_text.substr(first, last - first);
        {
            DrawerStyleKeeper selection(drawer);
            drawer.SetDrawStyle(a2dFILLED);
            drawer.SetDrawerFill(selectionFill);
            drawer.SetDrawerStroke(glyphs);
            if (!selected.empty())
                drawer.DrawText(selected, x, top, topLeft, true);
        }
        drawer.ReStoreFixedStyle();
        if (e < b)
        {
            double width = 0.0;
            m_font.GetTextExtent(selected, topLeft, &width);
            x += width;
            if (last > first)
                x += m_font.GetKerning(m_text[last - 1], m_text[last]);
            drawer.DrawText(m_text.substr(last, b - last), x, top, topLeft, background);
        }
    }
}

void a2dText::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    const a2dBoundingBox box = DoGetUnTransformedBbox();
    const bool editcopy = GetEditingRender();
    const bool glyphsWere = drawer->GetFontGlyphs();
    drawer->SetFont(m_font);
    if (editcopy)
        drawer->SetFontGlyphs(true);

    const bool boxValid = box.GetValid();
    if (GetDrawFrame() && boxValid)
    {
        if (GetBackground())
            drawer->DrawRoundedRectangle(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0.0);
        else
        {
            const a2dFill saved = drawer->GetDrawerFill();
            if (a2dStockTransparentFill)
                drawer->SetDrawerFill(*a2dStockTransparentFill);
            drawer->DrawRoundedRectangle(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0.0);
            drawer->SetDrawerFill(saved);
        }
    }

    const bool readable = GetReadable();
    if (readable)
        drawer->PushTransform(GetReadableMatrix(ic));

    const bool invert = drawer->GetDrawStyle() == a2dWIREFRAME_INVERT;
    if (invert)
    {
        // The box only, outlined in the current stroke.
        if (boxValid)
        {
            DrawerStyleKeeper keeper(*drawer);
            if (a2dStockTransparentFill)
                drawer->SetDrawerFill(*a2dStockTransparentFill);
            drawer->DrawRoundedRectangle(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0.0);
        }
    }
    else if (m_text.empty())
    {
        if (!GetDrawFrame() && boxValid)
            drawer->DrawRoundedRectangle(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0.0);
    }
    else
        RenderLines(*drawer);

    if (editcopy)
    {
        if (GetCaretShow() && !m_text.empty())
            PlaceCaret(box);
        else if (m_text.empty())
        {
            const a2dBoundingBox corner = GetCaretShow() ? box : m_bbox;
            if (corner.GetValid())
            {
                m_caretx = corner.GetMinX();
                m_carety = corner.GetMinY();
            }
        }
    }

    if (!invert && GetCaretShow() && m_caret != -1 && m_selectionstart == m_selectionend)
    {
        drawer->OverRuleFixedStyle();
        drawer->SetDrawerStroke(a2dStroke(wxColour(0, 0, 0), 2, a2dSTROKE_SOLID));
        drawer->DrawLine(m_caretx, m_carety, m_caretx, m_carety + m_font.GetLineHeight());
        if (a2dStockBlackStroke)
            drawer->SetDrawerStroke(*a2dStockBlackStroke);
        drawer->ReStoreFixedStyle();
    }

    drawer->SetFont(a2dStockNullFont ? *a2dStockNullFont : a2dFont());

    if (editcopy && boxValid)
    {
        drawer->OverRuleFixedStyle();
        {
            DrawerStyleKeeper keeper(*drawer);
            drawer->SetDrawerStroke(a2dStroke(wxColour(192, 192, 192, 255), 5, a2dSTROKE_CROSSDIAG_HATCH));
            if (a2dStockTransparentFill)
                drawer->SetDrawerFill(*a2dStockTransparentFill);
            drawer->DrawRoundedRectangle(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0.0);
        }
        if (a2dStockBlackStroke)
            drawer->SetDrawerStroke(*a2dStockBlackStroke);
        drawer->ReStoreFixedStyle();
    }

    if (readable)
        drawer->PopTransform();
    if (editcopy)
        drawer->SetFontGlyphs(glyphsWere);
}

bool a2dText::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const a2dBoundingBox box = DoGetUnTransformedBbox();
    if (!box.GetValid())
    {
        hitEvent.m_how = a2dHitResult::stock_nohit;
        return false;
    }
    const double margin = std::max(0.0, ic.GetExtraHitMarginWorld() + ic.GetHitMarginWorld());
    hitEvent.m_how = HitTestRectangle(hitEvent.m_x, hitEvent.m_y, box.GetMinX(), box.GetMinY(), box.GetMaxX(),
                                      box.GetMaxY(), margin);
    return hitEvent.m_how.IsHit();
}

a2dCanvasObjectList* a2dText::ConvertToVpaths(bool transform)
{
    const a2dAffineMatrix matrix = transform ? m_lworld : a2dAffineMatrix();
    const double direction = GetNextLineUp() ? 1.0 : -1.0;
    const double pitch = GetLinePitch();
    a2dCanvasObjectList* list = new a2dCanvasObjectList;
    const auto ranges = LineRanges();
    for (size_t i = 0; i < ranges.size(); ++i)
    {
        a2dVpath* segments = new a2dVpath;
        m_font.GetVpath(m_text.substr(ranges[i].first, ranges[i].second - ranges[i].first), *segments, 0.0,
                        static_cast<double>(i) * pitch * direction, m_alignment, true, matrix);
        a2dVectorPath* path = new a2dVectorPath(segments);
        path->SetStroke(GetStroke());
        path->SetFill(GetFill());
        path->SetLayer(m_layer);
        if (m_font.GetType() == a2dFONT_STROKED)
        {
            path->SetContourWidth(m_font.GetStrokeWidth());
            path->SetPathType(1);
        }
        list->push_back(path);
    }
    return list;
}

// ----------------------------------------------------------------------------
// XML
// ----------------------------------------------------------------------------

void a2dText::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                     a2dObjectList* towrite)
{
    if (xmlparts == a2dXmlSer_attrib && GetEditing())
        SetVisible(true);
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    out.WriteAttribute(L"linespace", a2dDoubleToText(m_linespace * out.GetScale()));
    // Line feeds as "\n"; a backslash doubled, so that a typed "\n" reads back as typed.
    wxString text = m_text;
    text.Replace("\\", "\\\\");
    text.Replace("\n", "\\n");
    out.WriteAttribute(L"text", text);
    out.WriteAttribute(L"textflags", wxString::Format("%u", static_cast<unsigned int>(m_textflags)));
    out.WriteAttribute(L"font", m_fontnotfound ? m_fontinfo.CreateString() : m_font.GetDescription());
    out.WriteAttribute(L"firsteditable", wxString::Format("%u", m_firsteditable));
    out.WriteAttribute(L"alignment", AlignmentToString(m_alignment));
}

void a2dText::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    InvalidateBox();
    const double scale = parser.GetScale();
    m_linespace = parser.GetAttributeValueDouble(L"linespace") * scale;
    // "\n" is a line feed and "\\" one backslash; any other backslash stays, as older
    // files wrote them.
    const wxString written = parser.GetAttributeValue(L"text");
    wxString text;
    text.reserve(written.length());
    for (size_t i = 0; i < written.length(); ++i)
    {
        if (written[i] == '\\' && i + 1 < written.length() && (written[i + 1] == 'n' || written[i + 1] == '\\'))
        {
            text += written[i + 1] == 'n' ? wxUniChar('\n') : wxUniChar('\\');
            ++i;
            continue;
        }
        text += written[i];
    }
    m_text = text;
    m_textflags = parser.GetAttributeValueUint(L"textflags", 26);

    m_fontinfo.ParseString(parser.GetAttributeValue(L"font"));
    if (scale != 1.0)
        m_fontinfo.SetSize(m_fontinfo.GetSize() * scale);
    m_font = a2dFont::CreateFont(m_fontinfo);
    m_fontnotfound = !m_font.Ok();
    if (m_fontnotfound)
    {
        // Drawn in the default font; the document keeps the font it named.
        m_font = DefaultCanvasFont();
        if (m_font.GetFontData())
            m_font.SetSize(m_fontinfo.GetSize());
    }

    m_firsteditable = parser.GetAttributeValueUint(L"firsteditable", 0);
    m_alignment = AlignmentFromString(parser.GetAttributeValue(L"alignment", "wxMINX|wxMINY"));
    m_caret = -1;
    m_selectionstart = m_selectionend = 0;
    // Caret and edit keys index the text from here.
    ClampToText();
}
