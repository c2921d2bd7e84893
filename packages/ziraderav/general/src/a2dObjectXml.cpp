// The XML form of a2dObject: the "o" element, its reference form, the
// "properties" element, and the stand-alone "cvg" document.
#include "general/a2dObject.h"
#include "general/a2dNumberText.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNamedProperty.h"
#include "general/a2dObjectList.h"
#include "general/a2dPropertyId.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/intl.h>


// ----------------------------------------------------------------------------
// writing
// ----------------------------------------------------------------------------

void a2dObject::Save(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite)
{
    const wxChar* classname = GetClassInfo()->GetClassName();
    const bool writeId = out.TakeWriteIdOnce();
    if (m_check)
    {
        // Written before in this save: only a reference to it.
        out.WriteStartElementAttributes(L"o", true);
        out.WriteAttribute(L"classname", classname);
        out.WriteAttribute(L"refid", m_id);
        out.WriteEndAttributes(false);
        out.WriteEndElement(true);
        return;
    }
    if (IsTemporary())
        return;

    out.WriteStartElementAttributes(L"o", true);
    out.WriteAttribute(L"classname", classname);
    if (m_refcount > 1 || AlwaysWriteId() || writeId)
        out.WriteAttribute(L"id", m_id);
    if (!FindProperty(PROPID_Name, 0))
    {
        const wxString name = GetName();
        if (name != a2dIntegerToText(static_cast<long long>(m_id)))
            out.WriteAttributeEnt(L"name", name);
    }

    // Marked before the content, so that an object that reaches itself through its
    // content is written there as a reference instead of without end.
    m_check = true;
    DoSave(parent, out, a2dXmlSer_attrib, towrite);
    out.WriteEndAttributes(false);
    DoSave(parent, out, a2dXmlSer_Content, towrite);
    out.WriteEndElement(true);
}

void a2dObject::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList* towrite)
{
    if (xmlparts != a2dXmlSer_Content)
        return;
    bool anySaved = false;
    for (const auto& property : m_propertylist)
    {
        const a2dPropertyId* id = property->HasId() ? property->GetId() : nullptr;
        if (id && !id->IsTransient())
        {
            anySaved = true;
            break;
        }
    }
    if (!anySaved)
        return;

    out.WriteNewLine();
    out.WriteStartElement(L"properties", true);
    // A property's Save may reach back into this list: write the list as it was.
    const std::vector<a2dSmrtPtr<a2dNamedProperty>> properties(m_propertylist.begin(), m_propertylist.end());
    for (const auto& property : properties)
    {
        if (!property->HasId() || property->GetId()->IsTransient() || !property->NeedsSave())
            continue;
        property->Save(this, out, towrite);
    }
    out.WriteEndElement(true);
    out.WriteNewLine();
}

void a2dObject::WriteCvgDocument(a2dIOHandlerXmlSerOut& out)
{
    out.WriteStartDocument(L"1.0", L"UTF-8", true);
    out.WriteStartElementAttributes(L"cvg", true);
    out.WriteEndAttributes(false);

    // This object is written first, then what the writing queued, in order. It is
    // not itself put into the list: the list's reference would count as a second
    // owner, and giving it back could delete an object that nobody else owns.
    a2dObjectList towrite;
    Save(this, out, &towrite);
    while (!towrite.empty())
    {
        towrite.front()->Save(this, out, &towrite);
        towrite.pop_front();
    }

    out.WriteEndElement(true);
    out.WriteEndDocument();
}

// ----------------------------------------------------------------------------
// reading
// ----------------------------------------------------------------------------

void a2dObject::Load(wxObject* parent, a2dIOHandlerXmlSerIn& parser)
{
    parser.Require(START_TAG, L"o");
    if (!parser.GetLastObjectLoadedId().IsEmpty())
    {
        // A reference the file put where nothing binds it.
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportWarningFormatted(a2dError_XMLparse,
                                                        _("refid %s is not used, ignored line %d"),
                                                        parser.GetLastObjectLoadedId(), parser.GetCurrentLineNumber());
        parser.ClearLastObjectLoadedId();
    }
    a2dRefMap::LoadingScope loading(parser, this);

    if (parser.HasAttribute(L"refid"))
    {
        // A placeholder: the caller binds its pointer to the object referred to.
        const int64_t refid = parser.GetAttributeValueLongLong(L"refid", 0);
        if (refid != 0)
            parser.SetLastObjectLoadedId(a2dIntegerToText(static_cast<long long>(refid)));
        m_check = true;
        parser.Next();
        parser.Require(END_TAG, L"o");
    }
    else
    {
        if (parser.HasAttribute(L"id"))
        {
            const int64_t id = parser.GetAttributeValueLongLong(L"id", 0);
            if (id != 0)
            {
                m_id = id;
                parser.RegisterObject(a2dIntegerToText(static_cast<long long>(id)), this);
            }
            else if (a2dTheGeneralGlobal)
            {
                // No reference can name id 0 (refid 0 refers to nothing): the object
                // keeps its own id.
                a2dTheGeneralGlobal->ReportWarningFormatted(a2dError_XMLparse,
                                                            _("object id \"%s\" is not valid, ignored line %d"),
                                                            parser.GetAttributeValue(L"id", wxEmptyString),
                                                            parser.GetCurrentLineNumber());
            }
        }
        DoLoad(parent, parser, a2dXmlSer_attrib);
        parser.Next();
        DoLoad(parent, parser, a2dXmlSer_Content);
        parser.Require(END_TAG, L"o");
    }
    parser.Next();
}

void a2dObject::DoLoad(wxObject*, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    if (xmlparts != a2dXmlSer_Content)
        return;
    if (parser.GetEventType() != START_TAG || parser.GetTagName() != L"properties")
        return;

    parser.Next();
    while (parser.GetEventType() == START_TAG && parser.GetTagName() == L"o")
    {
        const wxString classname = parser.GetAttributeValue(L"classname", wxEmptyString);
        if (a2dSmrtPtr<a2dNamedProperty> property = parser.CreateObjectOf<a2dNamedProperty>(classname))
        {
            property->Load(this, parser);
            a2dNamedProperty* keeper = nullptr;
            if (property->HasId())
            {
                SetProperty(property);
                keeper = FindKeptProperty(property);
            }
            property->HandOverPendingReferences(parser, keeper);
            continue;
        }

        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorFormatted(
                a2dError_XMLparse, _("could not create a2dNamedProperty %s, will be skipped line %d"), classname,
                parser.GetCurrentLineNumber());
        parser.SkipSubTree();
        parser.Require(END_TAG, L"o");
        parser.Next();
    }
    parser.Require(END_TAG, L"properties");
    parser.Next();
}

void a2dObject::ReadCvgDocument(a2dIOHandlerXmlSerIn& parser)
{
    parser.Next();
    parser.Require(START_TAG, L"cvg");
    parser.Next();
    Load(this, parser);
    parser.Require(END_TAG, L"cvg");
}

a2dNamedProperty* a2dObject::FindKeptProperty(const a2dNamedProperty* read) const
{
    const a2dPropertyId* id = read->GetId();
    for (auto it = m_propertylist.end(); it != m_propertylist.begin();)
    {
        --it;
        if ((*it)->HasId() && (*it)->GetId() == id && (*it)->GetRefObjectOrNull() == read->GetRefObjectOrNull())
            return it->Get();
    }
    return nullptr;
}
