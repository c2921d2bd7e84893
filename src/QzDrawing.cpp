#include "QzDrawing.h"

#include <wx/datetime.h>
#include <wx/intl.h>

#include <algorithm>
#include <cmath>

#include "canvas/a2dCanvasGlobal.h"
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

} // namespace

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
    if (a2dDocument* document = processor ? processor->GetCurrentDocument() : nullptr)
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
