#include "canvas/a2dTagVecProperty.h"

#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dTagVecProperty, a2dNamedProperty);

wxUint8 a2dTagVecProperty::PopTag()
{
    wxCHECK_MSG(!m_value.empty(), 0, "tag list is empty");
    const wxUint8 tag = m_value.back();
    m_value.pop_back();
    return tag;
}

wxUint8 a2dTagVecProperty::LastTag() const
{
    wxCHECK_MSG(!m_value.empty(), 0, "tag list is empty");
    return m_value.back();
}

wxUint8 a2dTagVecProperty::GetNewTag()
{
    static unsigned int counter = 0;
    counter = (counter + 1) % 255;
    return static_cast<wxUint8>(counter);
}

void a2dTagVecProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (xmlparts != a2dXmlSer_Content)
        return;
    for (wxUint8 tag : m_value)
    {
        out.WriteStartElementAttributes(L"tag");
        out.WriteAttribute(L"v", static_cast<int>(tag));
        out.WriteEndAttributes(true);
    }
}

void a2dTagVecProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_Content)
        return;
    while (parser.GetEventType() == START_TAG && parser.GetTagName() == L"tag")
    {
        // Only the low byte of what a file holds is a tag.
        m_value.push_back(static_cast<wxUint8>(parser.GetAttributeValueInt(L"v", 0) & 0xff));
        parser.Next();
        parser.Require(END_TAG, L"tag");
        parser.Next();
    }
}
