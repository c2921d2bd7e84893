#include "artbase/a2dStroke.h"

#include "artbase/a2dPatternFile.h"

#include <wx/debug.h>

wxIMPLEMENT_DYNAMIC_CLASS(a2dStroke, wxObject);

namespace
{

// Shared so that the getters of a null stroke do not allocate.
const wxColour& StockBlack()
{
    static const wxColour black(0, 0, 0, 255);
    return black;
}

bool IsMaskedStyle(int style)
{
    return style == a2dSTROKE_STIPPLE_MASK_OPAQUE || style == a2dSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT;
}

// The stroke style of a pen style; false for pen styles that have none.
bool StrokeStyleOfPen(wxPenStyle penStyle, a2dStrokeStyle& style)
{
    switch (penStyle)
    {
    case wxPENSTYLE_SOLID: style = a2dSTROKE_SOLID; return true;
    case wxPENSTYLE_DOT: style = a2dSTROKE_DOT; return true;
    case wxPENSTYLE_LONG_DASH: style = a2dSTROKE_LONG_DASH; return true;
    case wxPENSTYLE_SHORT_DASH: style = a2dSTROKE_SHORT_DASH; return true;
    case wxPENSTYLE_DOT_DASH: style = a2dSTROKE_DOT_DASH; return true;
    case wxPENSTYLE_TRANSPARENT: style = a2dSTROKE_TRANSPARENT; return true;
    case wxPENSTYLE_BDIAGONAL_HATCH: style = a2dSTROKE_BDIAGONAL_HATCH; return true;
    case wxPENSTYLE_CROSSDIAG_HATCH: style = a2dSTROKE_CROSSDIAG_HATCH; return true;
    case wxPENSTYLE_FDIAGONAL_HATCH: style = a2dSTROKE_FDIAGONAL_HATCH; return true;
    case wxPENSTYLE_CROSS_HATCH: style = a2dSTROKE_CROSS_HATCH; return true;
    case wxPENSTYLE_HORIZONTAL_HATCH: style = a2dSTROKE_HORIZONTAL_HATCH; return true;
    case wxPENSTYLE_VERTICAL_HATCH: style = a2dSTROKE_VERTICAL_HATCH; return true;
    default: return false;
    }
}

// The stroke that a record of a transparent style stands for; shared by every answer.
// It becomes the standard transparent stroke once the standard styles exist.
const a2dStroke& TransparentStroke()
{
    static const a2dStroke transparent(wxColour(255, 255, 255, 255), a2dSTROKE_TRANSPARENT);
    return transparent;
}

} // namespace

// ---------------------------------------------------------------------------------
// Reference data
// ---------------------------------------------------------------------------------

a2dOneColourStrokeData::a2dOneColourStrokeData()
    : m_colour(StockBlack()), m_width(0), m_pixelStroke(false), m_join(wxJOIN_ROUND), m_cap(wxCAP_ROUND),
      m_style(a2dSTROKE_SOLID)
{
}

a2dOneColourStrokeData::a2dOneColourStrokeData(const a2dOneColourStrokeData& other)
    : a2dStrokeRefData(other), m_colour(other.m_colour), m_width(other.m_width),
      m_pixelStroke(other.m_pixelStroke), m_join(other.m_join), m_cap(other.m_cap), m_style(other.m_style)
{
}

a2dOneColourStrokeData::a2dOneColourStrokeData(const wxColour& colour, a2dStrokeStyle style)
    : a2dOneColourStrokeData()
{
    m_colour = colour;
    SetStyle(style);
}

a2dOneColourStrokeData::a2dOneColourStrokeData(const wxPen& pen) : a2dOneColourStrokeData()
{
    m_pixelStroke = true;
    // The null pen has no fields to ask for: it stays a black hairline.
    if (!pen.IsOk())
        return;

    m_join = pen.GetJoin();
    m_cap = pen.GetCap();
    m_colour = pen.GetColour();
    m_width = static_cast<float>(pen.GetWidth());
    a2dStrokeStyle style;
    if (StrokeStyleOfPen(pen.GetStyle(), style))
        m_style = style;
    else
        wxFAIL_MSG("invalid style for a2dOneColourStroke");
}

bool a2dOneColourStrokeData::AcceptsStyle(int style)
{
    return (style >= a2dSTROKE_TRANSPARENT && style <= a2dSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT) ||
           style == a2dSTROKE_NULLSTROKE;
}

void a2dOneColourStrokeData::SetStyle(a2dStrokeStyle style)
{
    if (AcceptsStyle(style))
        m_style = style;
    else
        wxFAIL_MSG("invalid style for a2dStroke");
}

a2dPatternStrokeData::a2dPatternStrokeData()
{
    m_style = a2dSTROKE_STIPPLE;
}

a2dPatternStrokeData::a2dPatternStrokeData(const wxBitmap& stipple, a2dStrokeStyle style)
    : m_pattern(stipple)
{
    m_style = a2dSTROKE_STIPPLE;
    wxASSERT_MSG(m_pattern.m_stipple.IsOk(), "Stipple Bitmap not oke");
    if (IsMaskedStyle(style) && m_pattern.m_stipple.IsOk())
        wxASSERT_MSG(m_pattern.m_stipple.GetMask(), "require a mask for a2dSTROKE_STIPPLE_MASK_OPAQUE or "
                                          "a2dSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT");
    // Goes on with a mask keyed on black, the colour at this point.
    SetStyle(style);
}

a2dPatternStrokeData::a2dPatternStrokeData(const wxFileName& filename, a2dStrokeStyle style)
    : m_pattern(filename, "a2dPatternStroke")
{
    m_style = a2dSTROKE_STIPPLE;
    if (IsMaskedStyle(style))
        m_pattern.m_stipple.SetMask(new wxMask(m_pattern.m_stipple, StockBlack()));
    SetStyle(style);
}

a2dPatternStrokeData::a2dPatternStrokeData(const a2dPatternStrokeData& other)
    : a2dOneColourStrokeData(other), m_pattern(other.m_pattern.m_stipple)
{
}

void a2dPatternStrokeData::LoadStippleFile(const wxString& filename)
{
    m_pattern.LoadFile(filename, "a2dPatternStrokeData");
}

bool a2dPatternStrokeData::SaveStippleFile(const wxString& folder, wxString& value)
{
    return m_pattern.SaveFile("a2dPatternStrokeData", folder, value);
}

void a2dPatternStrokeData::SetStyle(a2dStrokeStyle style)
{
    if (style == a2dSTROKE_TRANSPARENT || style == a2dSTROKE_STIPPLE)
    {
        m_style = style;
    }
    else if (IsMaskedStyle(style))
    {
        a2dMaskPattern(m_pattern.m_stipple, m_colour);
        m_style = style;
    }
    else
    {
        wxFAIL_MSG("invalid style for a2dPatternStrokeData");
    }
}

// ---------------------------------------------------------------------------------
// a2dStroke
// ---------------------------------------------------------------------------------

a2dStroke::a2dStroke(const wxColour& colour, a2dStrokeStyle style)
{
    m_refData = new a2dOneColourStrokeData(colour, style);
}

a2dStroke::a2dStroke(const wxColour& colour, double width, a2dStrokeStyle style)
{
    a2dOneColourStrokeData* data = new a2dOneColourStrokeData(colour, style);
    data->m_width = static_cast<float>(width);
    m_refData = data;
}

a2dStroke::a2dStroke(const wxColour& colour, int width, a2dStrokeStyle style)
{
    a2dOneColourStrokeData* data = new a2dOneColourStrokeData(colour, style);
    data->m_width = static_cast<float>(width);
    data->m_pixelStroke = true;
    m_refData = data;
}

a2dStroke::a2dStroke(const wxPen& pen)
{
    m_refData = new a2dOneColourStrokeData(pen);
}

a2dStroke::a2dStroke(const wxBitmap& stipple, a2dStrokeStyle style)
{
    m_refData = new a2dPatternStrokeData(stipple, style);
}

a2dStroke::a2dStroke(const wxBitmap& stipple, const wxColour& colour, a2dStrokeStyle style)
{
    m_refData = new a2dPatternStrokeData(stipple, style);
    SetColour(colour);
}

a2dStroke::a2dStroke(const wxFileName& filename, a2dStrokeStyle style)
{
    m_refData = new a2dPatternStrokeData(filename, style);
}

a2dStroke::a2dStroke(const wxFileName& filename, const wxColour& colour, a2dStrokeStyle style)
{
    m_refData = new a2dPatternStrokeData(filename, style);
    SetColour(colour);
}

wxObjectRefData* a2dStroke::CreateRefData() const
{
    return new a2dOneColourStrokeData();
}

wxObjectRefData* a2dStroke::CloneRefData(const wxObjectRefData* data) const
{
    const a2dStrokeRefData* strokeData = static_cast<const a2dStrokeRefData*>(data);
    switch (strokeData->GetType())
    {
    case a2dSTROKE_ONE_COLOUR:
        return new a2dOneColourStrokeData(*static_cast<const a2dOneColourStrokeData*>(strokeData));
    case a2dSTROKE_BITMAP:
        return new a2dPatternStrokeData(*static_cast<const a2dPatternStrokeData*>(strokeData));
    default:
        return nullptr;
    }
}

a2dOneColourStrokeData* a2dStroke::OneColour() const
{
    const a2dStrokeType type = GetType();
    if (type == a2dSTROKE_ONE_COLOUR || type == a2dSTROKE_BITMAP)
        return static_cast<a2dOneColourStrokeData*>(m_refData);
    return nullptr;
}

a2dPatternStrokeData* a2dStroke::Pattern() const
{
    return GetType() == a2dSTROKE_BITMAP ? static_cast<a2dPatternStrokeData*>(m_refData) : nullptr;
}

a2dOneColourStrokeData* a2dStroke::Exclusive()
{
    AllocExclusive();
    a2dOneColourStrokeData* data = OneColour();
    wxCHECK_MSG(data, nullptr, "No ref data");
    return data;
}

void a2dStroke::Install(a2dStrokeRefData* data)
{
    UnRef();
    m_refData = data;
}

a2dStrokeStyle a2dStroke::GetStyle() const
{
    const a2dOneColourStrokeData* data = OneColour();
    return data ? data->m_style : a2dSTROKE_NULLSTROKE;
}

wxColour a2dStroke::GetColour() const
{
    const a2dOneColourStrokeData* data = OneColour();
    return data ? data->m_colour : StockBlack();
}

wxColour a2dStroke::GetColour2() const
{
    const a2dPatternStrokeData* data = Pattern();
    return data ? data->m_colour : StockBlack();
}

unsigned char a2dStroke::GetAlpha() const
{
    const a2dOneColourStrokeData* data = OneColour();
    if (!data || !data->m_colour.IsOk())
        return 255;
    return data->m_colour.Alpha();
}

bool a2dStroke::GetPixelStroke() const
{
    const a2dOneColourStrokeData* data = OneColour();
    return data ? data->m_pixelStroke : false;
}

wxPenJoin a2dStroke::GetJoin() const
{
    const a2dOneColourStrokeData* data = OneColour();
    return data ? data->m_join : wxJOIN_ROUND;
}

wxPenCap a2dStroke::GetCap() const
{
    const a2dOneColourStrokeData* data = OneColour();
    return data ? data->m_cap : wxCAP_ROUND;
}

wxBitmap a2dStroke::GetStipple() const
{
    const a2dPatternStrokeData* data = Pattern();
    return data ? data->m_pattern.m_stipple : wxNullBitmap;
}

a2dStrokeType a2dStroke::GetTypeForStyle(a2dStrokeStyle style) const
{
    switch (static_cast<int>(style))
    {
    case a2dSTROKE_INHERIT:
    case a2dSTROKE_LAYER:
    case a2dSTROKE_NULLSTROKE:
        return a2dSTROKE_NULL;
    case a2dSTROKE_TRANSPARENT:
    {
        const a2dStrokeType type = GetType();
        return type != a2dSTROKE_NULL ? type : a2dSTROKE_ONE_COLOUR;
    }
    case a2dSTROKE_STIPPLE:
    case a2dSTROKE_STIPPLE_MASK_OPAQUE:
    case a2dSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT:
        return a2dSTROKE_BITMAP;
    default:
        if (style >= a2dSTROKE_SOLID && style <= a2dSTROKE_VERTICAL_HATCH)
            return a2dSTROKE_ONE_COLOUR;
        wxFAIL_MSG("invalid style for in a2dStroke");
        return a2dSTROKE_NULL;
    }
}

bool a2dStroke::IsVisibleStyle(a2dStrokeStyle style)
{
    return style != a2dSTROKE_TRANSPARENT && style != a2dSTROKE_INHERIT && style != a2dSTROKE_LAYER &&
           style != a2dSTROKE_NULLSTROKE;
}

void a2dStroke::SetColour(const wxColour& colour)
{
    if (a2dOneColourStrokeData* data = Exclusive())
        data->m_colour = colour;
}

void a2dStroke::SetColour2(const wxColour& colour)
{
    Exclusive();
    // Pattern data has one colour under both names; one-colour data has no second one.
    if (a2dPatternStrokeData* data = Pattern())
        data->m_colour = colour;
}

void a2dStroke::SetAlpha(unsigned char alpha)
{
    if (a2dOneColourStrokeData* data = Exclusive())
    {
        const wxColour& old = data->m_colour;
        data->m_colour = old.IsOk() ? wxColour(old.Red(), old.Green(), old.Blue(), alpha)
                                    : wxColour(0, 0, 0, alpha);
    }
}

void a2dStroke::SetWidth(float width)
{
    if (a2dOneColourStrokeData* data = Exclusive())
        data->m_width = width;
}

void a2dStroke::SetPixelStroke(bool pixelStroke)
{
    if (a2dOneColourStrokeData* data = Exclusive())
        data->m_pixelStroke = pixelStroke;
}

void a2dStroke::SetJoin(wxPenJoin join)
{
    if (a2dOneColourStrokeData* data = Exclusive())
        data->m_join = join;
}

void a2dStroke::SetCap(wxPenCap cap)
{
    if (a2dOneColourStrokeData* data = Exclusive())
        data->m_cap = cap;
}

void a2dStroke::SetStyle(a2dStrokeStyle style)
{
    if (style == GetStyle())
        return;
    if (!Exclusive())
        return;

    const a2dStrokeType type = GetTypeForStyle(style);
    if (type == GetType())
    {
        if (a2dPatternStrokeData* pattern = Pattern())
            pattern->SetStyle(style);
        else
            OneColour()->SetStyle(style);
        return;
    }

    // Another kind: the common fields carry over, a stipple bitmap does not.
    a2dOneColourStrokeData* data = nullptr;
    if (type == a2dSTROKE_ONE_COLOUR)
    {
        data = new a2dOneColourStrokeData(GetColour(), style);
    }
    else if (type == a2dSTROKE_BITMAP)
    {
        a2dPatternStrokeData* pattern = new a2dPatternStrokeData();
        pattern->SetStyle(style);
        data = pattern;
    }
    if (data)
    {
        data->m_colour = GetColour();
        data->m_width = GetWidth();
        data->m_join = GetJoin();
        data->m_cap = GetCap();
        data->m_pixelStroke = GetPixelStroke();
    }
    Install(data);
}

void a2dStroke::SetStipple(const wxBitmap& stipple)
{
    Exclusive();
    if (a2dPatternStrokeData* data = Pattern())
        data->m_pattern.m_stipple = stipple;
    else
        Install(new a2dPatternStrokeData(stipple, a2dSTROKE_STIPPLE));
}

a2dStroke& a2dStroke::MakeExclusive()
{
    AllocExclusive();
    return *this;
}

// ---------------------------------------------------------------------------------
// a2dExtStroke
// ---------------------------------------------------------------------------------

a2dExtStroke::a2dExtStroke()
    : m_style(a2dSTROKE_TRANSPARENT), m_colour(), m_width(0), m_cap(static_cast<wxPenCap>(0)),
      m_join(static_cast<wxPenJoin>(0)), m_styleSet(false), m_recorded(false), m_draws(false),
      m_colourSet(false), m_widthSet(false), m_capSet(false), m_joinSet(false)
{
}

a2dExtStroke::a2dExtStroke(const a2dStroke& stroke) : a2dExtStroke()
{
    Set(stroke);
}

void a2dExtStroke::Record(const a2dStroke& stroke)
{
    m_colour = stroke.GetColour();
    m_width = stroke.GetWidth();
    m_cap = stroke.GetCap();
    m_join = stroke.GetJoin();
    m_recorded = true;
    m_draws = true;
    m_colourSet = true;
    m_widthSet = true;
    m_capSet = true;
    m_joinSet = true;
}

void a2dExtStroke::Set(const a2dStroke& stroke)
{
    // A null stroke answers a2dSTROKE_NULLSTROKE.
    m_style = stroke.GetStyle();
    m_styleSet = true;
    if (stroke.GetType() != a2dSTROKE_NULL && a2dStroke::IsVisibleStyle(m_style))
        Record(stroke);
}

void a2dExtStroke::Mask(const a2dStroke& stroke)
{
    const a2dStrokeStyle style = stroke.GetStyle();
    if (m_styleSet && style != m_style)
        m_styleSet = false;

    if (stroke.GetType() == a2dSTROKE_NULL || !a2dStroke::IsVisibleStyle(style))
        return;

    if (!m_recorded)
    {
        Record(stroke);
        return;
    }
    if (m_colourSet && stroke.GetColour() != m_colour)
        m_colourSet = false;
    if (m_widthSet && stroke.GetWidth() != m_width)
        m_widthSet = false;
    if (m_capSet && stroke.GetCap() != m_cap)
        m_capSet = false;
    if (m_joinSet && stroke.GetJoin() != m_join)
        m_joinSet = false;
}

a2dStroke a2dExtStroke::Get(const a2dStroke& defaultStroke) const
{
    if (m_styleSet)
    {
        if (m_style == a2dSTROKE_TRANSPARENT)
            return TransparentStroke();
        if (m_style == a2dSTROKE_LAYER || m_style == a2dSTROKE_NULLSTROKE)
            return a2dStroke();
    }

    a2dStroke stroke = defaultStroke;
    if (stroke.GetType() == a2dSTROKE_NULL || !a2dStroke::IsVisibleStyle(stroke.GetStyle()))
    {
        if (!m_styleSet)
            return stroke;
        stroke = m_stroke;
    }

    // Compare before setting, so that a stroke that already fits keeps sharing its data.
    if (m_colourSet && stroke.GetColour() != m_colour)
        stroke.SetColour(m_colour);
    if (m_widthSet && stroke.GetWidth() != m_width)
        stroke.SetWidth(m_width);
    if (m_capSet && stroke.GetCap() != m_cap)
        stroke.SetCap(m_cap);
    if (m_joinSet && stroke.GetJoin() != m_join)
        stroke.SetJoin(m_join);
    if (m_styleSet && stroke.GetStyle() != m_style)
        stroke.SetStyle(m_style);
    return stroke;
}

void a2dExtStroke::SetStyle(a2dStrokeStyle style)
{
    m_style = style;
    m_styleSet = true;
    m_draws = a2dStroke::IsVisibleStyle(style);
}

void a2dExtStroke::SetColour(const wxColour& colour)
{
    m_colour = colour;
    m_colourSet = true;
}

void a2dExtStroke::SetWidth(float width)
{
    m_width = width;
    m_widthSet = true;
}

void a2dExtStroke::SetCap(wxPenCap cap)
{
    m_cap = cap;
    m_capSet = true;
}

void a2dExtStroke::SetJoin(wxPenJoin join)
{
    m_join = join;
    m_joinSet = true;
}
