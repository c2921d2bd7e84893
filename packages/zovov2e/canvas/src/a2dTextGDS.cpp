#include "canvas/a2dTextGDS.h"

#include "artbase/a2dStockStyles.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dTextGDS, a2dText);

namespace
{
const wxString glyphFile = wxS("nen.chr");

// Pen weight (percent of the font height) and device family of font numbers 0 to 3.
double PenWeight(unsigned font)
{
    switch (font)
    {
    case 1:
        return 4.0;
    case 2:
        return 8.0;
    case 3:
        return 12.0;
    default:
        return 2.0;
    }
}

wxFontFamily DeviceFamily(unsigned font)
{
    static const wxFontFamily families[] = { wxFONTFAMILY_DEFAULT, wxFONTFAMILY_ROMAN, wxFONTFAMILY_SWISS,
                                             wxFONTFAMILY_DECORATIVE };
    return font < 4 ? families[font] : wxFONTFAMILY_MODERN;
}

// The alignment bits the horizontal field adds: right, centre or left (0 and 3).
int HorizontalBits(int horizontal)
{
    return horizontal == 1 ? 0 : horizontal == 2 ? (wxMAXX | wxMAXY) : (wxMINX | wxMINY);
}
} // namespace

a2dTextGDS::a2dTextGDS()
    : a2dTextGDS(fontkind_stroke, wxS("not specified"), 1.0, 0)
{
}

a2dTextGDS::a2dTextGDS(int fontkind, const wxString& text, double size, wxUint16 presentation)
    : a2dText(text, 0.0, 0.0, a2dStockDefaultFont ? *a2dStockDefaultFont : a2dFont(), 0.0, false, wxMINX | wxMAXY),
      m_fontkind(fontkind),
      m_presentation(presentation)
{
    m_fontnotfound = false;
    m_alignment = 0;
    if (GetHorizontal() != 1)
        m_alignment = HorizontalBits(GetHorizontal());
    const unsigned font = GetFontGDS();
    if (fontkind == fontkind_stroke)
        SetFont(a2dFont(glyphFile, size, m_monoSpaced, PenWeight(font)), 0.1);
    else if (fontkind == fontkind_device)
        SetFont(a2dFont(size, DeviceFamily(font)), 0.1);
    m_textflags &= ~wxUint32(a2dTEXT_BACKGROUND);
}

a2dTextGDS::a2dTextGDS(const a2dTextGDS& other, CloneOptions options, a2dRefMap* refs)
    : a2dText(other, options, refs),
      m_texttype(other.m_texttype),
      m_fontkind(other.m_fontkind),
      m_pathtype(other.m_pathtype),
      m_extra(other.m_extra),
      m_monoSpaced(other.m_monoSpaced),
      m_presentation(other.m_presentation)
{
}

a2dObject* a2dTextGDS::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dTextGDS(*this, options, refs);
}

void a2dTextGDS::SetPresentationFlags(wxUint16 presentation)
{
    m_presentation = presentation;
    if (GetHorizontal() != 1)
        m_alignment |= HorizontalBits(GetHorizontal());
    SetFontGDS(static_cast<wxUint8>(GetFontGDS()));
}

void a2dTextGDS::SetHorizontal(int horizontal)
{
    horizontal &= 0x3;
    m_presentation = static_cast<wxUint16>((m_presentation & ~0x3) | horizontal);
    if (horizontal == 2)
        m_alignment |= wxMAXX;
    else if (horizontal != 1)
        m_alignment |= wxMINX;
}

void a2dTextGDS::SetVertical(int vertical)
{
    vertical &= 0x3;
    m_presentation = static_cast<wxUint16>((m_presentation & ~0xC) | (vertical << 2));
    if (vertical == 2)
        m_alignment |= wxMINY;
    else if (vertical != 1)
        m_alignment |= wxMAXY;
}

void a2dTextGDS::SetFontGDS(wxUint8 font)
{
    if (m_fontkind != fontkind_stroke && m_fontkind != fontkind_device)
        return;
    const double size = m_font.GetSize();
    if (m_fontkind == fontkind_stroke)
    {
        m_font = a2dFont(glyphFile, 0.0, m_monoSpaced, 0.0);
        m_font.SetWeight(PenWeight(font));
    }
    else
        SetFont(a2dFont(1.0, DeviceFamily(font)), 0.1);
    m_presentation = static_cast<wxUint16>((m_presentation & ~0x30) | ((font & 0x3) << 4));
    m_font.SetSize(size);
    InvalidateBox();
    SetPending(true);
}

void a2dTextGDS::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                        a2dObjectList* towrite)
{
    a2dText::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    out.WriteAttribute(L"texttype", static_cast<unsigned int>(m_texttype));
    out.WriteAttribute(L"pathtype", m_pathtype);
    if (m_presentation == 0)
        return;
    if (GetHorizontal())
        out.WriteAttribute(L"horizontal", GetHorizontal());
    if (GetVertical())
        out.WriteAttribute(L"vertical", GetVertical());
    if (GetFontGDS())
        out.WriteAttribute(L"fontgds", GetFontGDS());
}

void a2dTextGDS::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dText::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    InvalidateBox();
    m_texttype = static_cast<wxUint16>(parser.GetAttributeValueInt(L"texttype", 0));
    m_pathtype = parser.GetAttributeValueInt(L"pathtype", 0);
    // The saved alignment already holds the justification in force: only the fields
    // are taken, so that a reload never moves the text.
    const int vertical = parser.GetAttributeValueInt(L"vertical", 0) & 0x3;
    const int horizontal = parser.GetAttributeValueInt(L"horizontal", 0) & 0x3;
    m_presentation = static_cast<wxUint16>(horizontal | (vertical << 2));
    SetFontGDS(static_cast<wxUint8>(parser.GetAttributeValueInt(L"fontgds", 0)));
}
