// Steps that the XML forms of fills and strokes have in common: the "o" element around
// the data's attributes, style numbers of older files, and the mask of a pattern read.
#pragma once

#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"
#include "general/a2dObject.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/intl.h>

#include <climits>

namespace a2dStyleXml
{

inline const wxColour& Black()
{
    static const wxColour black(0, 0, 0, 255);
    return black;
}

// Older files hold the style as a decimal number; it is kept as read.
inline bool StyleNumber(const wxString& text, int& style)
{
    long long number = 0;
    if (text.empty() || text.find_first_not_of(L"+-0123456789") != wxString::npos ||
        !a2dTextToLongLong(text, number) || number < INT_MIN || number > INT_MAX)
        return false;
    style = static_cast<int>(number);
    return true;
}

// A style number without a name.
inline void ReportUnnamedStyle()
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportError(a2dError_XMLparse, _("CVG : invalid style"));
}

// A style text that is neither a name nor a number.
inline void ReportInvalidStyle(const wxString& text)
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_XMLparse, _("CVG : invalid style %s"), text);
}

// A pattern read from a file is masked on black, whatever its colours.
inline void MaskReadPattern(wxBitmap& stipple, bool maskedStyle)
{
    if (maskedStyle && stipple.IsOk())
        stipple.SetMask(new wxMask(stipple, Black()));
}

// One "o" element: "classname", "type" (when there is one), the data's attributes and content.
template <class Data>
void SaveObject(const wxObject& style, const wxChar* type, Data* data, wxObject* parent,
                a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite)
{
    out.WriteStartElementAttributes(L"o", true);
    out.WriteAttribute(L"classname", style.GetClassInfo()->GetClassName());
    if (data && type)
        out.WriteAttribute(L"type", type);
    if (data)
        data->DoSave(parent, out, a2dXmlSer_attrib, towrite);
    out.WriteEndAttributes(false);
    if (data)
        data->DoSave(parent, out, a2dXmlSer_Content, towrite);
    out.WriteEndElement(true);
}

// The rest of an element once its data is in place (null: the element is skipped);
// ends after its end tag.
template <class Data>
void LoadObjectBody(Data* data, wxObject* parent, a2dIOHandlerXmlSerIn& parser, const wxString& elementName)
{
    if (data)
    {
        data->DoLoad(parent, parser, a2dXmlSer_attrib);
        parser.Next();
        data->DoLoad(parent, parser, a2dXmlSer_Content);
    }
    else
    {
        parser.Next();
    }
    parser.Require(END_TAG, elementName);
    parser.Next();
}

} // namespace a2dStyleXml
