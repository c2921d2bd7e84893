#include "QzDrawing.h"

#include "Components/QZArrayString.h"

#include "QzDocument.h"

#include <wx/datetime.h>
#include <wx/intl.h>

#include <algorithm>
#include <cmath>

#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectFlags.h"
#include "canvas/a2dDrawingId.h"
#include "canvas/a2dLayers.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dWalker_SetProperty.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawingPart.h"
#include "docview/a2dDocument.h"
#include "docview/a2dDocumentCommandProcessor.h"
#include "docview/a2dDocviewGlobal.h"

wxIMPLEMENT_DYNAMIC_CLASS(QzDrawing, a2dDrawing);

double DefaultPageWidth = 210;
double DefaultPageHeight = 297;

const wxChar* const HeaderFooterUni_str[6] = {wxS("Seite"), wxS("Seiten"), wxS("Datum"),
                                              wxS("Zeit"),  wxS("Datei"),  wxS("Pfad")};
wxString HeaderFooter_str[6];

namespace
{

const size_t FieldCount = sizeof(HeaderFooterUni_str) / sizeof(*HeaderFooterUni_str);

// The GUI name of field i: its translation, the stored name before the language
// is set up.
wxString GuiName(size_t i)
{
    return HeaderFooter_str[i].empty() ? wxString(HeaderFooterUni_str[i]) : HeaderFooter_str[i];
}

// Splits text at the first c: before and after (after empty when there is none).
bool SplitAt(const wxString& text, wxUniChar c, wxString& before, wxString& after)
{
    const int pos = text.Find(c);
    if (pos == wxNOT_FOUND)
    {
        before = text;
        after.clear();
        return false;
    }
    before = text.Left(pos);
    after = text.Mid(pos + 1);
    return true;
}

wxString DoubleDollars(wxString text)
{
    text.Replace("$", "$$");
    return text;
}

bool& FlagCleanUp()
{
    static bool on = true;
    return on;
}

} // namespace

void HeaderFooterData::Save(a2dIOHandlerXMLWrite& out) const
{
    wxCHECK_RET(!m_name.empty(), "!m_name.empty()");
    out.WriteAttributeEnt(wxString::Format("%sL", m_name), m_left);
    out.WriteAttributeEnt(wxString::Format("%sM", m_name), m_middle);
    out.WriteAttributeEnt(wxString::Format("%sR", m_name), m_right);
}

void HeaderFooterData::Load(a2dIOHandlerXMLPull& parser)
{
    wxCHECK_RET(!m_name.empty(), "!m_name.empty()");
    m_left = parser.GetAttributeValue(wxString::Format("%sL", m_name), wxEmptyString);
    m_middle = parser.GetAttributeValue(wxString::Format("%sM", m_name), wxEmptyString);
    m_right = parser.GetAttributeValue(wxString::Format("%sR", m_name), wxEmptyString);
}

void TranslateHeaderFooterStrings()
{
    for (size_t i = 0; i < FieldCount; ++i)
        HeaderFooter_str[i] = wxGetTranslation(HeaderFooterUni_str[i]);
}

wxString GetFieldTextUni(size_t field)
{
    wxCHECK_MSG(field < (sizeof(HeaderFooterUni_str) / sizeof(*HeaderFooterUni_str)), wxString(),
                "field < ( sizeof(HeaderFooterUni_str) / sizeof(*HeaderFooterUni_str) )");
    return wxString("$[") + HeaderFooterUni_str[field] + "]";
}

void ToGUIFormat(wxString& s)
{
    wxString result;
    while (!s.empty())
    {
        wxString before, rest;
        SplitAt(s, '$', before, rest);
        result += before;
        if (rest.empty())
        {
            s.clear();
        }
        else if (rest[0] == '$')
        {
            // An escaped "$".
            wxString piece;
            SplitAt(rest.Mid(1), '$', piece, s);
            result += "$" + piece;
            if (!s.empty())
                s = "$" + s;
        }
        else
        {
            wxString piece;
            SplitAt(rest, '$', piece, s);
            if (!s.empty())
                s = "$" + s;
            wxString code, tail;
            if (SplitAt(piece, ']', code, tail))
                code += "]";
            for (size_t i = 0; i < FieldCount; ++i)
                code.Replace(wxString("[") + HeaderFooterUni_str[i] + "]", "&[" + GuiName(i) + "]");
            result += code + tail;
        }
    }
    s = result;
}

void FromGUIFormat(wxString& d)
{
    wxString result;
    do
    {
        wxString part, rest;
        const bool hadAmpersand = SplitAt(d, '&', part, rest);
        result += DoubleDollars(part);
        if (rest.length() > 1 && rest[0] == '[')
        {
            wxString name, after;
            const bool closed = SplitAt(rest.Mid(1), ']', name, after);
            int field = -1;
            for (size_t i = 0; closed && i < FieldCount && field < 0; ++i)
                if (name == GuiName(i))
                    field = static_cast<int>(i);
            if (field >= 0)
            {
                result += wxString("$[") + HeaderFooterUni_str[field] + "]";
                d = after;
                continue;
            }
            wxString t;
            SplitAt(rest, '&', t, d);
            result += "&" + DoubleDollars(t);
            if (!d.empty())
                d = "&" + d;
        }
        else if (rest == "[")
        {
            result += "&[";
            d.clear();
        }
        else
        {
            if (!rest.empty() || hadAmpersand)
                result += "&";
            d = rest;
        }
    } while (!d.empty());
    d = result;
}

void ExpandFields(wxString& text, int page)
{
    ToGUIFormat(text);
    text.Replace("&[" + GuiName(0) + "]", wxString::Format("%d", page));

    int pageCount = 1;
    a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    if (QzDrawing* drawing = part ? dynamic_cast<QzDrawing*>(part->GetDrawing()) : nullptr)
        pageCount = drawing->GetPageCount();
    text.Replace("&[" + GuiName(1) + "]", wxString::Format("%d", pageCount));

    const wxDateTime now = wxDateTime::Now();
    text.Replace("&[" + GuiName(2) + "]", now.Format("%x"));
    text.Replace("&[" + GuiName(3) + "]", now.Format("%X"));

    wxString name, path;
    a2dDocumentCommandProcessor* processor =
        a2dTheDocviewGlobal ? a2dTheDocviewGlobal->GetDocviewCommandProcessor() : nullptr;
    if (QzDocument* document = processor ? dynamic_cast<QzDocument*>(processor->GetCurrentDocument()) : nullptr)
    {
        name = document->GetFilename().GetName();
        path = document->GetFilename().GetFullPath();
    }
    text.Replace("&[" + GuiName(4) + "]", name);
    text.Replace("&[" + GuiName(5) + "]", path);
}

const a2dDrawingId& a2dDrawingId_Kvx300()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_Kvx300"));
    return id;
}

const a2dDrawingId& a2dDrawingId_Kvx500()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_Kvx500"));
    return id;
}

const a2dDrawingId& a2dDrawingId_Mdk200()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_Mdk200"));
    return id;
}

const a2dDrawingId& a2dDrawingId_Mdk200MBus()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_Mdk200MBus"));
    return id;
}

const a2dDrawingId& a2dDrawingId_CanGx8()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_CanGx8"));
    return id;
}

const a2dDrawingId& a2dDrawingId_CanPw5()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_CanPw5"));
    return id;
}

const a2dDrawingId& a2dDrawingId_CanHv4()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_CanHv4"));
    return id;
}

const a2dDrawingId& a2dDrawingId_CanHv4Modb()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_CanHv4Modb"));
    return id;
}

const a2dDrawingId& a2dDrawingId_CanHv4Knx()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_CanHv4Knx"));
    return id;
}

const a2dDrawingId& a2dDrawingId_Kvx200()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_Kvx200"));
    return id;
}

const a2dDrawingId& a2dDrawingId_Kvx200Modb()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_Kvx200Modb"));
    return id;
}

const a2dDrawingId& a2dDrawingId_CanPw7()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_CanPw7"));
    return id;
}

const a2dDrawingId& a2dDrawingId_CanDv6()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_CanDv6"));
    return id;
}

const a2dDrawingId& a2dDrawingId_NoDrawing()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_NoDrawing"));
    return id;
}

const a2dDrawingId& a2dDrawingId_textPropCanvas()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_textPropCanvas"));
    return id;
}

const a2dDrawingId& a2dDrawingId_previewCanvas()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_previewCanvas"));
    return id;
}

QzDrawing::QzDrawing(const wxString& name, a2dHabitat* habitat)
    : a2dDrawing(name, habitat), m_pageWidth(DefaultPageWidth), m_pageHeight(DefaultPageHeight)
{
    a2dDrawingId_Kvx300();
    a2dDrawingId_Kvx500();
    a2dDrawingId_Mdk200();
    a2dDrawingId_Mdk200MBus();
    a2dDrawingId_CanGx8();
    a2dDrawingId_CanPw5();
    a2dDrawingId_CanHv4();
    a2dDrawingId_CanHv4Modb();
    a2dDrawingId_CanHv4Knx();
    a2dDrawingId_Kvx200();
    a2dDrawingId_Kvx200Modb();
    a2dDrawingId_CanPw7();
    a2dDrawingId_CanDv6();
    a2dDrawingId_NoDrawing();
    a2dDrawingId_textPropCanvas();
    a2dDrawingId_previewCanvas();
    m_header.m_middle = GetFieldTextUni(4);
    m_footer.m_middle = GetFieldTextUni(0) + " / " + GetFieldTextUni(1);
}

QzDrawing::QzDrawing(const QzDrawing& other, CloneOptions options, a2dRefMap* refs)
    : a2dDrawing(other, options, refs)
{
    CopyPageSetup(other);
}

a2dObject* QzDrawing::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new QzDrawing(*this, options, refs);
}

void QzDrawing::CopyPageSetup(const QzDrawing& other)
{
    m_header = other.m_header;
    m_footer = other.m_footer;
    m_pageWidth = other.m_pageWidth;
    m_pageHeight = other.m_pageHeight;
    m_pagesX = other.m_pagesX;
    m_pagesY = other.m_pagesY;
    m_orientation = other.m_orientation;
    m_marginTopLeft = other.m_marginTopLeft;
    m_marginBottomRight = other.m_marginBottomRight;
    m_headerPosition = other.m_headerPosition;
    m_footerPosition = other.m_footerPosition;
}

void QzDrawing::Assign(const a2dDrawing& other)
{
    a2dDrawing::Assign(other);
    if (const QzDrawing* drawing = dynamic_cast<const QzDrawing*>(&other))
        CopyPageSetup(*drawing);
}

void QzDrawing::SetFlagCleanUp(bool on)
{
    FlagCleanUp() = on;
}

bool QzDrawing::GetFlagCleanUp()
{
    return FlagCleanUp();
}

void QzDrawing::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                       a2dObjectList* towrite)
{
    if (xmlparts == a2dXmlSer_Content)
    {
        out.WriteStartElementAttributes(wxS("pagesetup"), true);
        m_header.Save(out);
        m_footer.Save(out);
        out.WriteAttribute(wxS("pageWidth"), m_pageWidth);
        out.WriteAttribute(wxS("pageHeight"), m_pageHeight);
        out.WriteAttribute(wxS("pagesx"), m_pagesX);
        out.WriteAttribute(wxS("pagesy"), m_pagesY);
        out.WriteAttribute(wxS("orientation"), m_orientation);
        out.WriteAttribute(wxS("MarginTopLeftx"), m_marginTopLeft.x);
        out.WriteAttribute(wxS("MarginTopLefty"), m_marginTopLeft.y);
        out.WriteAttribute(wxS("MarginBottomRightx"), m_marginBottomRight.x);
        out.WriteAttribute(wxS("MarginBottomRighty"), m_marginBottomRight.y);
        out.WriteAttribute(wxS("headerPosition"), m_headerPosition);
        out.WriteAttribute(wxS("footerPosition"), m_footerPosition);
        out.WriteEndAttributes(true);
    }
    a2dDrawing::DoSave(parent, out, xmlparts, towrite);
}

void QzDrawing::ReadPageSetup(a2dIOHandlerXmlSerIn& parser, const a2dVersion& version)
{
    if (version >= a2dVersion(1, 0, 3))
    {
        m_header.Load(parser);
        m_footer.Load(parser);
    }
    const double width = parser.GetAttributeValueDouble(wxS("pageWidth"), 0);
    const double height = parser.GetAttributeValueDouble(wxS("pageHeight"), 0);
    // A paper without size would make pages without size: the default paper instead.
    if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1)
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportWarningF(a2dError_XMLparse,
                                                QZ_TR("Papiergröße %s x %s mm ungültig, A4 (210 x 297 mm) wird verwendet."),
                                                parser.GetAttributeValue(wxS("pageWidth"), wxEmptyString),
                                                parser.GetAttributeValue(wxS("pageHeight"), wxEmptyString));
        m_pageWidth = 210;
        m_pageHeight = 297;
    }
    else
    {
        m_pageWidth = width;
        m_pageHeight = height;
    }
    // Page counts are divisors and loop bounds: kept to what the dialog allows.
    m_pagesX = std::clamp(parser.GetAttributeValueInt(wxS("pagesx"), 0), 1, 15);
    m_pagesY = std::clamp(parser.GetAttributeValueInt(wxS("pagesy"), 0), 1, 15);
    m_orientation = parser.GetAttributeValueInt(wxS("orientation"), 0);
    m_marginTopLeft.x = parser.GetAttributeValueInt(wxS("MarginTopLeftx"), 0);
    m_marginTopLeft.y = parser.GetAttributeValueInt(wxS("MarginTopLefty"), 0);
    m_marginBottomRight.x = parser.GetAttributeValueInt(wxS("MarginBottomRightx"), 0);
    m_marginBottomRight.y = parser.GetAttributeValueInt(wxS("MarginBottomRighty"), 0);
    m_headerPosition = parser.GetAttributeValueInt(wxS("headerPosition"), 0);
    m_footerPosition = parser.GetAttributeValueInt(wxS("footerPosition"), 0);
    parser.Next();
    parser.Require(END_TAG, wxS("pagesetup"));
    parser.Next();
}

void QzDrawing::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    const a2dVersion version(parser.GetVersion());
    if (xmlparts == a2dXmlSer_Content && parser.GetEventType() == START_TAG && parser.GetTagName() == wxS("pagesetup"))
        ReadPageSetup(parser, version);
    a2dDrawing::DoLoad(parent, parser, xmlparts);

    if (FlagCleanUp())
        SetSpecificFlags(false, a2dCanvasObjectFlags::SELECTED | a2dCanvasObjectFlags::SELECTED2);
    if (version < a2dVersion(1, 0, 6) && GetName() == wxS("outsideKVX") && dynamic_cast<a2dDiagram*>(parent))
    {
        SetDrawingId(a2dDrawingId_physical());
        if (a2dCanvasGlobals)
            SetHabitat(a2dCanvasGlobals->GetHabitat(a2dDrawingId_physical()));
    }
    if (version < a2dVersion(1, 0, 13))
    {
        SetUnits(wxS("mm"));
        SetUnitsMeasure(wxS("mm"));
    }
}

void QzDrawing::Load(wxObject* parent, a2dIOHandlerXmlSerIn& parser)
{
    if (parent)
    {
        a2dObject::Load(parent, parser);
        return;
    }
    a2dWalker_SetCheck(false).Start(GetRootObject());
    if (GetLayerSetup())
        a2dWalker_SetCheck(false).Start(GetLayerSetup());
    parser.Next();
    parser.Require(START_TAG, wxS("cvg"));
    parser.Next();
    a2dObject::Load(nullptr, parser);
    parser.Require(END_TAG, wxS("cvg"));
}

double QzDrawing::GetUsableWidth() const
{
    const double paper = m_orientation == 2 ? m_pageHeight : m_pageWidth;
    return std::max(1.0, paper - m_marginBottomRight.x / 10.0 - m_marginTopLeft.x / 10.0);
}

double QzDrawing::GetUsableHeight() const
{
    const double paper = m_orientation == 2 ? m_pageWidth : m_pageHeight;
    return std::max(1.0, paper - m_marginBottomRight.y / 10.0 - m_marginTopLeft.y / 10.0);
}

bool QzDrawing::HasObjectsOnPage(int page)
{
    a2dCanvasObject* root = GetRootObject();
    if (!root || page < 1 || !root->GetChildObjectList())
        return false;
    // Page counts outside 1..15 (an older or damaged file) count as their bounds.
    const int across = std::clamp(m_pagesX, 1, 15);
    const double units = GetUnitsScale() > 0 ? GetUnitsScale() : 1.0;
    const double w = GetUsableWidth() / units;
    const double h = GetUsableHeight() / units;
    const int column = (page - 1) % across;
    const int row = (page - 1) / across;
    const a2dBoundingBox box(column * w, row * h, column * w + w, row * h + h);
    for (const auto& child : *root->GetChildObjectList())
    {
        if (!child || child->GetRelease())
            continue;
        if (child->GetCalculatedBoundingBox(0).Intersect(box) != a2dBoundingBox::_OUT)
            return true;
    }
    return false;
}

int QzDrawing::GetPageCount()
{
    int count = std::clamp(m_pagesX, 1, 15) * std::clamp(m_pagesY, 1, 15);
    while (count > 1 && !HasObjectsOnPage(count))
        --count;
    return count;
}
