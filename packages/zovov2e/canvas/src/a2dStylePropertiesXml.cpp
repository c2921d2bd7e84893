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

} // namespace

void a2dFillProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList* towrite)
{
    if (xmlparts == a2dXmlSer_Content && m_value.GetRefData())
        m_value.Save(this, out, towrite);
}

void a2dFillProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_Content)
        return;
    if (IsStartTag(parser, L"fill"))
    {
        if (ReadInheritElement(parser, L"fill"))
            m_value = a2dStockInheritFill ? *a2dStockInheritFill : a2dFill();
        else
            m_value.LoadElement(this, parser, L"fill");
        return;
    }
    m_value.Load(this, parser);
}

void a2dStrokeProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                               a2dObjectList* towrite)
{
    if (xmlparts == a2dXmlSer_Content && m_value.GetRefData())
        m_value.Save(this, out, towrite);
}

void a2dStrokeProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_Content)
        return;
    if (IsStartTag(parser, L"stroke"))
    {
        if (ReadInheritElement(parser, L"stroke"))
            m_value = a2dStockInheritStroke ? *a2dStockInheritStroke : a2dStroke();
        else
            m_value.LoadElement(this, parser, L"stroke");
        return;
    }
    m_value.Load(this, parser);
}
