#include "artbase/a2dFill.h"

#include "artbase/a2dPatternFile.h"

#include <wx/debug.h>

wxIMPLEMENT_DYNAMIC_CLASS(a2dFill, wxObject);

namespace
{

// The colours answered without data; shared so that the hot getters do not allocate.
const wxColour& StockBlack()
{
    static const wxColour black(0, 0, 0, 255);
    return black;
}

const wxColour& ClearBlack()
{
    static const wxColour clear(0, 0, 0, 0);
    return clear;
}

// Exporters name gradient definitions after the stamp, so every gradient data gets its own.
int NextGradientStamp()
{
    static int stamp = 0;
    return ++stamp;
}

bool IsMaskedStyle(int style)
{
    return style == a2dFILL_STIPPLE_MASK_OPAQUE || style == a2dFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT;
}

// An unset colour has no channels to read; it counts as black without alpha to write.
wxColour WithAlpha(const wxColour& colour, unsigned char alpha)
{
    if (!colour.IsOk())
        return wxColour(0, 0, 0, alpha);
    return wxColour(colour.Red(), colour.Green(), colour.Blue(), alpha);
}

} // namespace

// ---------------------------------------------------------------------------------
// Reference data
// ---------------------------------------------------------------------------------

a2dOneColourFillData::a2dOneColourFillData() : m_style(a2dFILL_SOLID), m_colour(StockBlack()) {}

a2dOneColourFillData::a2dOneColourFillData(const wxColour& colour, a2dFillStyle style)
    : m_style(a2dFILL_SOLID), m_colour(colour)
{
    // Compared unsigned so that negative values are refused as well.
    if (static_cast<unsigned>(style) <= a2dFILL_VERTICAL_HATCH || style == a2dFILL_NULLFILL)
        m_style = style;
    else
        wxFAIL_MSG("invalid style for a2dOneColourFillData");
}

a2dOneColourFillData::a2dOneColourFillData(const a2dOneColourFillData& other)
    : a2dFillRefData(other), m_style(other.m_style), m_colour(other.m_colour)
{
}

a2dTwoColourFillData::a2dTwoColourFillData()
    : m_colour(StockBlack()), m_colour2(StockBlack()), m_style(a2dFILL_TRANSPARENT)
{
}

a2dTwoColourFillData::a2dTwoColourFillData(const wxColour& colour, const wxColour& colour2,
                                           a2dFillStyle style)
    : m_colour(colour), m_colour2(colour2), m_style(style)
{
}

a2dTwoColourFillData::a2dTwoColourFillData(const a2dTwoColourFillData& other)
    : a2dFillRefData(other), m_colour(other.m_colour), m_colour2(other.m_colour2), m_style(other.m_style)
{
}

a2dHatchFillData::a2dHatchFillData()
    : a2dTwoColourFillData(StockBlack(), StockBlack(), a2dFILL_TWOCOL_BDIAGONAL_HATCH)
{
}

a2dHatchFillData::a2dHatchFillData(const wxColour& colour, const wxColour& colour2, a2dFillStyle style)
    : a2dTwoColourFillData(colour, colour2, a2dFILL_TWOCOL_BDIAGONAL_HATCH)
{
    SetStyle(style);
}

void a2dHatchFillData::SetStyle(a2dFillStyle style)
{
    if ((style >= a2dFILL_TWOCOL_BDIAGONAL_HATCH && style <= a2dFILL_TWOCOL_VERTICAL_HATCH) ||
        style == a2dFILL_TRANSPARENT)
        m_style = style;
    else
        wxFAIL_MSG("invalid style for a2dHatchFillData");
}

a2dLinearGradientFillData::a2dLinearGradientFillData()
    : a2dTwoColourFillData(StockBlack(), StockBlack(), a2dFILL_GRADIENT_FILL_XY_LINEAR),
      m_x1(0), m_y1(0), m_x2(0), m_y2(0), m_stamp(NextGradientStamp())
{
}

a2dLinearGradientFillData::a2dLinearGradientFillData(const wxColour& colour, const wxColour& colour2,
                                                     double x1, double y1, double x2, double y2)
    : a2dTwoColourFillData(colour, colour2, a2dFILL_GRADIENT_FILL_XY_LINEAR),
      m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_stamp(NextGradientStamp())
{
}

a2dLinearGradientFillData::a2dLinearGradientFillData(const a2dLinearGradientFillData& other)
    : a2dTwoColourFillData(other),
      m_x1(other.m_x1), m_y1(other.m_y1), m_x2(other.m_x2), m_y2(other.m_y2),
      m_stamp(NextGradientStamp())
{
}

a2dRadialGradientFillData::a2dRadialGradientFillData()
    : a2dTwoColourFillData(StockBlack(), StockBlack(), a2dFILL_GRADIENT_FILL_XY_RADIAL),
      m_radius(0), m_cx(0), m_cy(0), m_fx(0), m_fy(0), m_stamp(NextGradientStamp())
{
}

a2dRadialGradientFillData::a2dRadialGradientFillData(const wxColour& colour, const wxColour& colour2,
                                                     double fx, double fy, double cx, double cy,
                                                     double radius)
    : a2dTwoColourFillData(colour, colour2, a2dFILL_GRADIENT_FILL_XY_RADIAL),
      m_radius(radius), m_cx(cx), m_cy(cy), m_fx(fx), m_fy(fy), m_stamp(NextGradientStamp())
{
}

a2dRadialGradientFillData::a2dRadialGradientFillData(const a2dRadialGradientFillData& other)
    : a2dTwoColourFillData(other),
      m_radius(other.m_radius), m_cx(other.m_cx), m_cy(other.m_cy), m_fx(other.m_fx), m_fy(other.m_fy),
      m_stamp(NextGradientStamp())
{
}

a2dPatternFillData::a2dPatternFillData()
    : a2dTwoColourFillData(StockBlack(), StockBlack(), a2dFILL_STIPPLE)
{
}

a2dPatternFillData::a2dPatternFillData(const wxBitmap& stipple, a2dFillStyle style)
    : a2dTwoColourFillData(StockBlack(), StockBlack(), a2dFILL_STIPPLE), m_pattern(stipple)
{
    // A null bitmap is the placeholder of a kind change: it has nothing to mask.
    if (IsMaskedStyle(style) && m_pattern.m_stipple.IsOk())
        wxASSERT_MSG(m_pattern.m_stipple.GetMask(), "require a mask for a2dFILL_STIPPLE_MASK_OPAQUE or "
                                          "a2dFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT");
    // Goes on with a mask keyed on black, the colour at this point.
    SetStyle(style);
}

a2dPatternFillData::a2dPatternFillData(const wxFileName& filename, a2dFillStyle style)
    : a2dTwoColourFillData(StockBlack(), StockBlack(), a2dFILL_STIPPLE), m_pattern(filename, "a2dPatternFill")
{
    if (IsMaskedStyle(style))
        m_pattern.m_stipple.SetMask(new wxMask(m_pattern.m_stipple, StockBlack()));
    SetStyle(style);
}

a2dPatternFillData::a2dPatternFillData(const a2dPatternFillData& other)
    : a2dTwoColourFillData(other), m_pattern(other.m_pattern.m_stipple)
{
}

void a2dPatternFillData::LoadStippleFile(const wxString& filename)
{
    m_pattern.LoadFile(filename, "a2dPatternFillData");
}

bool a2dPatternFillData::SaveStippleFile(const wxString& folder, wxString& value)
{
    return m_pattern.SaveFile("a2dPatternFillData", folder, value);
}

void a2dPatternFillData::SetStyle(a2dFillStyle style)
{
    if (style == a2dFILL_TRANSPARENT || style == a2dFILL_STIPPLE)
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
        wxFAIL_MSG("invalid style for a2dPatternFillData");
    }
}

// ---------------------------------------------------------------------------------
// a2dFill
// ---------------------------------------------------------------------------------

a2dFill::a2dFill(const wxColour& colour, a2dFillStyle style)
{
    m_refData = new a2dOneColourFillData(colour, style);
}

a2dFill::a2dFill(const wxColour& colour, const wxColour& colour2, a2dFillStyle style)
{
    switch (style)
    {
    case a2dFILL_GRADIENT_FILL_XY_LINEAR:
        m_refData = new a2dLinearGradientFillData(colour, colour2, 0, 0, 0, 0);
        break;
    case a2dFILL_GRADIENT_FILL_XY_RADIAL:
        m_refData = new a2dRadialGradientFillData(colour, colour2, 0, 0, 0, 0, 0);
        break;
    case a2dFILL_TWOCOL_BDIAGONAL_HATCH:
    case a2dFILL_TWOCOL_CROSSDIAG_HATCH:
    case a2dFILL_TWOCOL_FDIAGONAL_HATCH:
    case a2dFILL_TWOCOL_CROSS_HATCH:
    case a2dFILL_TWOCOL_HORIZONTAL_HATCH:
    case a2dFILL_TWOCOL_VERTICAL_HATCH:
        m_refData = new a2dHatchFillData(colour, colour2, style);
        break;
    case a2dFILL_STIPPLE:
    case a2dFILL_STIPPLE_MASK_OPAQUE:
    case a2dFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT:
        // The colours are not taken: pattern data starts black.
        m_refData = new a2dPatternFillData(wxNullBitmap, style);
        break;
    default:
        wxFAIL_MSG("invalid style for in a2dFill for two colours");
        break;
    }
}

a2dFill::a2dFill(const wxColour& colour, const wxColour& colour2, double x1, double y1, double x2,
                 double y2)
{
    m_refData = new a2dLinearGradientFillData(colour, colour2, x1, y1, x2, y2);
}

a2dFill::a2dFill(const wxColour& colour, const wxColour& colour2, double fx, double fy, double cx,
                 double cy, double radius)
{
    m_refData = new a2dRadialGradientFillData(colour, colour2, fx, fy, cx, cy, radius);
}

a2dFill::a2dFill(const wxBitmap& stipple, a2dFillStyle style)
{
    m_refData = new a2dPatternFillData(stipple, style);
}

a2dFill::a2dFill(const wxBitmap& stipple, const wxColour& colour, const wxColour& colour2,
                 a2dFillStyle style)
{
    m_refData = new a2dPatternFillData(stipple, style);
    SetColour(colour);
    SetColour2(colour2);
}

a2dFill::a2dFill(const wxFileName& filename, a2dFillStyle style)
{
    m_refData = new a2dPatternFillData(filename, style);
}

a2dFill::a2dFill(const wxFileName& filename, const wxColour& colour, const wxColour& colour2, a2dFillStyle style)
{
    m_refData = new a2dPatternFillData(filename, style);
    SetColour(colour);
    SetColour2(colour2);
}

a2dFill::a2dFill(const wxBrush& brush)
{
    // The null brush has no style to ask for.
    if (!brush.IsOk())
        return;

    switch (brush.GetStyle())
    {
    case wxBRUSHSTYLE_SOLID:
        m_refData = new a2dOneColourFillData(brush.GetColour(), a2dFILL_SOLID);
        break;
    case wxBRUSHSTYLE_TRANSPARENT:
        m_refData = new a2dOneColourFillData(wxColour(), a2dFILL_TRANSPARENT);
        break;
    case wxBRUSHSTYLE_BDIAGONAL_HATCH:
        m_refData = new a2dOneColourFillData(brush.GetColour(), a2dFILL_BDIAGONAL_HATCH);
        break;
    case wxBRUSHSTYLE_CROSSDIAG_HATCH:
        m_refData = new a2dOneColourFillData(brush.GetColour(), a2dFILL_CROSSDIAG_HATCH);
        break;
    case wxBRUSHSTYLE_FDIAGONAL_HATCH:
        m_refData = new a2dOneColourFillData(brush.GetColour(), a2dFILL_FDIAGONAL_HATCH);
        break;
    case wxBRUSHSTYLE_CROSS_HATCH:
        m_refData = new a2dOneColourFillData(brush.GetColour(), a2dFILL_CROSS_HATCH);
        break;
    case wxBRUSHSTYLE_HORIZONTAL_HATCH:
        m_refData = new a2dOneColourFillData(brush.GetColour(), a2dFILL_HORIZONTAL_HATCH);
        break;
    case wxBRUSHSTYLE_VERTICAL_HATCH:
        m_refData = new a2dOneColourFillData(brush.GetColour(), a2dFILL_VERTICAL_HATCH);
        break;
    case wxBRUSHSTYLE_STIPPLE:
    case wxBRUSHSTYLE_STIPPLE_MASK_OPAQUE:
    {
        const wxBitmap* stipple = brush.GetStipple();
        a2dPatternFillData* data = new a2dPatternFillData(
            stipple ? *stipple : wxNullBitmap,
            brush.GetStyle() == wxBRUSHSTYLE_STIPPLE ? a2dFILL_STIPPLE : a2dFILL_STIPPLE_MASK_OPAQUE);
        data->m_colour = brush.GetColour();
        m_refData = data;
        break;
    }
    default:
        break;
    }
}

wxObjectRefData* a2dFill::CreateRefData() const
{
    return new a2dOneColourFillData();
}

wxObjectRefData* a2dFill::CloneRefData(const wxObjectRefData* data) const
{
    const a2dFillRefData* fillData = static_cast<const a2dFillRefData*>(data);
    switch (fillData->GetType())
    {
    case a2dFILL_ONE_COLOUR:
        return new a2dOneColourFillData(*static_cast<const a2dOneColourFillData*>(fillData));
    case a2dFILL_HATCH_TWO_COLOUR:
        return new a2dHatchFillData(*static_cast<const a2dHatchFillData*>(fillData));
    case a2dFILL_GRADIENT_FILL_LINEAR:
        return new a2dLinearGradientFillData(*static_cast<const a2dLinearGradientFillData*>(fillData));
    case a2dFILL_GRADIENT_FILL_RADIAL:
        return new a2dRadialGradientFillData(*static_cast<const a2dRadialGradientFillData*>(fillData));
    case a2dFILL_BITMAP:
        return new a2dPatternFillData(*static_cast<const a2dPatternFillData*>(fillData));
    default:
        return nullptr;
    }
}

a2dOneColourFillData* a2dFill::OneColour() const
{
    if (m_refData && Data()->GetType() == a2dFILL_ONE_COLOUR)
        return static_cast<a2dOneColourFillData*>(m_refData);
    return nullptr;
}

a2dTwoColourFillData* a2dFill::TwoColour() const
{
    if (!m_refData)
        return nullptr;
    const a2dFillType type = Data()->GetType();
    if (type >= a2dFILL_HATCH_TWO_COLOUR && type <= a2dFILL_BITMAP)
        return static_cast<a2dTwoColourFillData*>(m_refData);
    return nullptr;
}

void a2dFill::Install(a2dFillRefData* data)
{
    UnRef();
    m_refData = data;
}

a2dFillType a2dFill::GetType() const
{
    return m_refData ? Data()->GetType() : a2dFILL_NULL;
}

a2dFillStyle a2dFill::GetStyle() const
{
    switch (GetType())
    {
    case a2dFILL_NULL:
        return a2dFILL_NULLFILL;
    case a2dFILL_ONE_COLOUR:
        return static_cast<a2dFillStyle>(static_cast<const a2dOneColourFillData*>(m_refData)->m_style);
    default:
        return static_cast<a2dFillStyle>(static_cast<const a2dTwoColourFillData*>(m_refData)->m_style);
    }
}

wxColour a2dFill::GetColour() const
{
    switch (GetType())
    {
    case a2dFILL_NULL:
        return StockBlack();
    case a2dFILL_ONE_COLOUR:
        return static_cast<const a2dOneColourFillData*>(m_refData)->m_colour;
    default:
        return static_cast<const a2dTwoColourFillData*>(m_refData)->m_colour;
    }
}

wxColour a2dFill::GetColour2() const
{
    if (const a2dTwoColourFillData* two = TwoColour())
        return two->m_colour2;
    return ClearBlack();
}

unsigned char a2dFill::GetAlpha() const
{
    const wxColour colour = GetColour();
    return colour.IsOk() ? colour.Alpha() : 255;
}

wxBitmap a2dFill::GetStipple() const
{
    if (GetType() == a2dFILL_BITMAP)
        return static_cast<const a2dPatternFillData*>(m_refData)->m_pattern.m_stipple;
    return wxNullBitmap;
}

bool a2dFill::GetFillEnabled() const
{
    return GetType() != a2dFILL_NULL && Data()->m_fillEnabled;
}

wxPoint2DDouble a2dFill::GetStart() const
{
    wxCHECK_MSG(GetType() == a2dFILL_GRADIENT_FILL_LINEAR, wxPoint2DDouble(0, 0), "No ref data");
    const a2dLinearGradientFillData* data = static_cast<const a2dLinearGradientFillData*>(m_refData);
    return wxPoint2DDouble(data->m_x1, data->m_y1);
}

wxPoint2DDouble a2dFill::GetStop() const
{
    wxCHECK_MSG(GetType() == a2dFILL_GRADIENT_FILL_LINEAR, wxPoint2DDouble(0, 0), "No ref data");
    const a2dLinearGradientFillData* data = static_cast<const a2dLinearGradientFillData*>(m_refData);
    return wxPoint2DDouble(data->m_x2, data->m_y2);
}

wxPoint2DDouble a2dFill::GetCenter() const
{
    wxCHECK_MSG(GetType() == a2dFILL_GRADIENT_FILL_RADIAL, wxPoint2DDouble(0, 0), "No ref data");
    const a2dRadialGradientFillData* data = static_cast<const a2dRadialGradientFillData*>(m_refData);
    return wxPoint2DDouble(data->m_cx, data->m_cy);
}

wxPoint2DDouble a2dFill::GetFocal() const
{
    wxCHECK_MSG(GetType() == a2dFILL_GRADIENT_FILL_RADIAL, wxPoint2DDouble(0, 0), "No ref data");
    const a2dRadialGradientFillData* data = static_cast<const a2dRadialGradientFillData*>(m_refData);
    return wxPoint2DDouble(data->m_fx, data->m_fy);
}

double a2dFill::GetRadius() const
{
    wxCHECK_MSG(GetType() == a2dFILL_GRADIENT_FILL_RADIAL, 0.0, "No ref data");
    return static_cast<const a2dRadialGradientFillData*>(m_refData)->m_radius;
}

int a2dFill::GetStamp() const
{
    switch (GetType())
    {
    case a2dFILL_GRADIENT_FILL_LINEAR:
        return static_cast<const a2dLinearGradientFillData*>(m_refData)->m_stamp;
    case a2dFILL_GRADIENT_FILL_RADIAL:
        return static_cast<const a2dRadialGradientFillData*>(m_refData)->m_stamp;
    default:
        wxFAIL_MSG("Not a gradient fill");
        return 0;
    }
}

a2dFillType a2dFill::GetTypeForStyle(a2dFillStyle style) const
{
    switch (style)
    {
    case a2dFILL_TRANSPARENT:
    {
        const a2dFillType type = GetType();
        return type == a2dFILL_NULL ? a2dFILL_ONE_COLOUR : type;
    }
    case a2dFILL_SOLID:
    case a2dFILL_BDIAGONAL_HATCH:
    case a2dFILL_CROSSDIAG_HATCH:
    case a2dFILL_FDIAGONAL_HATCH:
    case a2dFILL_CROSS_HATCH:
    case a2dFILL_HORIZONTAL_HATCH:
    case a2dFILL_VERTICAL_HATCH:
        return a2dFILL_ONE_COLOUR;
    case a2dFILL_TWOCOL_BDIAGONAL_HATCH:
    case a2dFILL_TWOCOL_CROSSDIAG_HATCH:
    case a2dFILL_TWOCOL_FDIAGONAL_HATCH:
    case a2dFILL_TWOCOL_CROSS_HATCH:
    case a2dFILL_TWOCOL_HORIZONTAL_HATCH:
    case a2dFILL_TWOCOL_VERTICAL_HATCH:
        return a2dFILL_HATCH_TWO_COLOUR;
    case a2dFILL_STIPPLE:
    case a2dFILL_STIPPLE_MASK_OPAQUE:
    case a2dFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT:
        return a2dFILL_BITMAP;
    case a2dFILL_GRADIENT_FILL_XY_LINEAR:
        return a2dFILL_GRADIENT_FILL_LINEAR;
    case a2dFILL_GRADIENT_FILL_XY_RADIAL:
        return a2dFILL_GRADIENT_FILL_RADIAL;
    case a2dFILL_INHERIT:
    case a2dFILL_LAYER:
    case a2dFILL_NULLFILL:
        return a2dFILL_NULL;
    default:
        wxFAIL_MSG("invalid style for in a2dFill");
        return a2dFILL_NULL;
    }
}

void a2dFill::SetColour(const wxColour& colour)
{
    AllocExclusive();
    wxCHECK_RET(m_refData, "No ref data");
    if (a2dOneColourFillData* one = OneColour())
        one->m_colour = colour;
    else if (a2dTwoColourFillData* two = TwoColour())
        two->m_colour = colour;
    else
        UnRef();
}

void a2dFill::SetColour2(const wxColour& colour)
{
    AllocExclusive();
    wxCHECK_RET(m_refData, "No ref data");
    if (a2dTwoColourFillData* two = TwoColour())
        two->m_colour2 = colour;
    else if (!OneColour())
        UnRef();
}

void a2dFill::SetAlpha(unsigned char alpha)
{
    AllocExclusive();
    wxCHECK_RET(m_refData, "No ref data");
    if (a2dOneColourFillData* one = OneColour())
        one->m_colour = WithAlpha(one->m_colour, alpha);
    else if (a2dTwoColourFillData* two = TwoColour())
        two->m_colour = WithAlpha(two->m_colour, alpha);
    else
        UnRef();
}

void a2dFill::SetStyle(a2dFillStyle style)
{
    if (style == GetStyle())
        return;

    AllocExclusive();
    wxCHECK_RET(m_refData, "No ref data");

    const a2dFillType type = GetTypeForStyle(style);
    if (type == Data()->GetType())
    {
        switch (type)
        {
        case a2dFILL_ONE_COLOUR:
            OneColour()->m_style = style;
            break;
        case a2dFILL_HATCH_TWO_COLOUR:
            static_cast<a2dHatchFillData*>(m_refData)->SetStyle(style);
            break;
        case a2dFILL_GRADIENT_FILL_LINEAR:
        case a2dFILL_GRADIENT_FILL_RADIAL:
            TwoColour()->m_style = style;
            break;
        case a2dFILL_BITMAP:
            static_cast<a2dPatternFillData*>(m_refData)->SetStyle(style);
            break;
        default:
            UnRef();
            break;
        }
        return;
    }

    // Another kind: only the colours carry over, coordinates and images do not.
    a2dFillRefData* data = nullptr;
    switch (type)
    {
    case a2dFILL_ONE_COLOUR:
        data = new a2dOneColourFillData(GetColour(), style);
        break;
    case a2dFILL_HATCH_TWO_COLOUR:
        data = new a2dHatchFillData(GetColour(), GetColour2(), style);
        break;
    case a2dFILL_GRADIENT_FILL_LINEAR:
        data = new a2dLinearGradientFillData(GetColour(), GetColour2(), 0, 0, 0, 0);
        break;
    case a2dFILL_GRADIENT_FILL_RADIAL:
        data = new a2dRadialGradientFillData(GetColour(), GetColour2(), 0, 0, 0, 0, 0);
        break;
    case a2dFILL_BITMAP:
        data = new a2dPatternFillData(wxNullBitmap, style);
        break;
    default:
        break;
    }
    Install(data);
}

void a2dFill::SetStipple(const wxBitmap& stipple)
{
    AllocExclusive();
    wxCHECK_RET(m_refData, "No ref data");
    if (GetType() == a2dFILL_BITMAP)
        static_cast<a2dPatternFillData*>(m_refData)->m_pattern.m_stipple = stipple;
    else
        Install(new a2dPatternFillData(stipple, a2dFILL_STIPPLE));
}

void a2dFill::SetFillEnabled(bool enabled)
{
    if (enabled == GetFillEnabled())
        return;
    // A null fill has no flag to set; making it a black fill would paint what was not there.
    wxCHECK_RET(GetType() != a2dFILL_NULL, "No ref data");
    AllocExclusive();
    wxCHECK_RET(m_refData, "No ref data");
    Data()->m_fillEnabled = enabled;
}

a2dFill& a2dFill::MakeExclusive()
{
    AllocExclusive();
    return *this;
}

// ---------------------------------------------------------------------------------
// a2dExtFill
// ---------------------------------------------------------------------------------

bool a2dExtFill::Accepts(const a2dFill& fill)
{
    const a2dFillStyle style = fill.GetStyle();
    return style == a2dFILL_SOLID || style == a2dFILL_TRANSPARENT || style == a2dFILL_LAYER ||
           style == a2dFILL_NULLFILL;
}

a2dExtFill::a2dExtFill(const a2dFill& fill) : m_isSet(false)
{
    Set(fill);
}

void a2dExtFill::Set(const a2dFill& fill)
{
    if (Accepts(fill))
    {
        m_fill = fill;
        m_isSet = true;
    }
    else
    {
        m_isSet = false;
    }
}

void a2dExtFill::Accumulate(const a2dFill& fill)
{
    if (!m_isSet)
        return;
    const a2dFillStyle mine = m_fill.GetStyle();
    const a2dFillStyle other = fill.GetStyle();
    if (mine == a2dFILL_TRANSPARENT && other == a2dFILL_TRANSPARENT)
        return;
    if (mine == a2dFILL_SOLID && other == a2dFILL_SOLID && m_fill.GetColour() == fill.GetColour())
        return;
    m_isSet = false;
}
