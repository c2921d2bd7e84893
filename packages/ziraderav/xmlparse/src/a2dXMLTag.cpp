#include "xmlparse/a2dXMLTag.h"

wxIMPLEMENT_ABSTRACT_CLASS(a2dXMLTag, a2dObject);

const wxString& a2dXMLEventTypeText(int type)
{
    static const wxString texts[] = {
        wxString(), wxString("START_DOCUMENT"), wxString("END_DOCUMENT"),
        wxString("START_TAG"), wxString("END_TAG"), wxString("CONTENT"),
    };
    if (type < 0 || type >= static_cast<int>(sizeof(texts) / sizeof(texts[0])))
        return texts[0];
    return texts[type];
}

a2dXMLTag::a2dXMLTag(a2dXMLEventType type, const wxString& name)
    : m_tag(name), m_type(type)
{
}

a2dXMLTag::a2dXMLTag(const a2dXMLTag& other)
    : a2dObject(), m_tag(other.m_tag), m_type(other.m_type), m_attributes(other.m_attributes)
{
}

a2dXMLTag::~a2dXMLTag() = default;

void a2dXMLTag::Reset(a2dXMLEventType type)
{
    m_type = type;
    m_tag.clear();
    // A long text is not worth keeping for the next tag.
    if (m_text.capacity() > 1024)
        wxString().swap(m_text);
    else
        m_text.clear();
    m_line = 0;
    m_column = 0;
    m_hascontent = false;
    m_hasattributes = false;
    m_attributes.clear();
}

bool a2dXMLTag::SetAttribute(const wxString& name, const wxString& value)
{
    auto result = m_attributes.insert_or_assign(name, value);
    return !result.second;
}

const wxString* a2dXMLTag::GetAttribute(const a2dXMLName& name) const
{
    // A tag holds a handful of attributes: walking them beats hashing the name.
    for (const a2dXMLAttributeHash::value_type& attribute : m_attributes)
        if (name.Is(attribute.first))
            return &attribute.second;
    return nullptr;
}

a2dObject* a2dXMLTag::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}

void a2dXMLTag::DoSave(wxObject*, a2dIOHandlerXmlSerOut&, a2dXmlSer_flag, a2dObjectList*)
{
    wxFAIL_MSG("cannot Save a2dXMLTag");
}

void a2dXMLTag::DoLoad(wxObject*, a2dIOHandlerXmlSerIn&, a2dXmlSer_flag)
{
    wxFAIL_MSG("cannot Load a2dXMLTag");
}
