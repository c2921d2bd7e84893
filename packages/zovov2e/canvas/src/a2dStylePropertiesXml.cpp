// The XML form of the fill and stroke properties: the style's own "o" element as
// content; older files hold a "fill" or "stroke" element instead.
#include "canvas/a2dStyleProperties.h"

#include "artbase/a2dStockStyles.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

namespace
{

// An older element whose "style" is "inherit" stands for the inherit sentinel.
bool ReadInheritElement(a2dIOHandlerXmlSerIn& parser, const wxString& tag)
{
    if (parser.GetAttributeValue(L"style", wxEmptyString) != L"inherit")
        return false;
    parser.Next();
    parser.Require(END_TAG, tag);
    parser.Next();
    return true;
}

bool IsStartTag(a2dIOHandlerXmlSerIn& parser, const wxString& name)
{
    return parser.GetEventType() == START_TAG && parser.GetTagName() == name;
}

// The style as content, when it has data.
template <class Style>
void SaveStyle(const Style& value, wxObject* owner, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
               a2dObjectList* towrite)
{
    if (xmlparts == a2dXmlSer_Content && value.GetRefData())
        value.Save(owner, out, towrite);
}

// The style's "o" element, or the older element named olderTag; inherit is the stock
// inherit style (null: the null style stands in for it).
template <class Style>
void LoadStyle(Style& value, wxObject* owner, a2dIOHandlerXmlSerIn& parser, const wxString& olderTag,
               const Style* inherit)
{
    if (IsStartTag(parser, olderTag))
    {
        if (ReadInheritElement(parser, olderTag))
            value = inherit ? *inherit : Style();
        else
            value.LoadElement(owner, parser, olderTag);
        return;
    }
    value.Load(owner, parser);
}

} // namespace

void a2dFillProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList* towrite)
{
    SaveStyle(m_value, this, out, xmlparts, towrite);
}

void a2dFillProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_Content)
        LoadStyle(m_value, this, parser, L"fill", a2dStockInheritFill);
}

void a2dStrokeProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                               a2dObjectList* towrite)
{
    SaveStyle(m_value, this, out, xmlparts, towrite);
}

void a2dStrokeProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_Content)
        LoadStyle(m_value, this, parser, L"stroke", a2dStockInheritStroke);
}
