#include "canvas/a2dDerivedObjects.h"

#include "a2dCanvasObjectShared.h"

#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/intl.h>

namespace a2dDerivedObjects
{
namespace
{
wxString IdText(int64_t id)
{
    return a2dIntegerToText(static_cast<long long>(id));
}
} // namespace

void SaveIds(a2dIOHandlerXmlSerOut& out, const a2dDerivedSlots& slots)
{
    for (const a2dDerivedSlot& slot : slots)
        if (*slot.m_object)
            out.WriteAttribute(slot.m_attribute, IdText((*slot.m_object)->GetId()));
}

void SaveObjects(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite,
                 const a2dDerivedSlots& slots)
{
    bool any = false;
    for (const a2dDerivedSlot& slot : slots)
        any = any || (*slot.m_object && !(*slot.m_object)->GetCheck());
    if (!any)
        return;
    out.WriteStartElement(L"derived", true);
    for (const a2dDerivedSlot& slot : slots)
    {
        a2dCanvasObject* object = slot.m_object->Get();
        // The same object in two slots is written once.
        if (!object || object->GetCheck())
            continue;
        out.SetWriteIdOnce();
        object->Save(parent, out, towrite);
        out.TakeWriteIdOnce();
    }
    out.WriteEndElement(true);
}

void LoadIds(a2dObject* owner, a2dIOHandlerXmlSerIn& parser, const a2dDerivedSlots& slots)
{
    for (const a2dDerivedSlot& slot : slots)
    {
        slot.m_readId->clear();
        if (!parser.HasAttribute(slot.m_attribute))
            continue;
        long long id = 0;
        if (!a2dTextToLongLong(parser.GetAttributeValue(slot.m_attribute, wxEmptyString), id) || id == 0)
            continue;
        *slot.m_readId = IdText(id);
        parser.ResolveOrAddLink(owner, *slot.m_readId);
    }
}

void LoadObjects(a2dObject* owner, a2dIOHandlerXmlSerIn& parser, const a2dDerivedSlots& slots)
{
    if (parser.GetEventType() != START_TAG || parser.GetTagName() != L"derived")
        return;
    parser.Require(START_TAG, L"derived");
    parser.Next();
    const a2dCanvasShared::LoadingContent loading(dynamic_cast<a2dCanvasObject*>(owner));
    bool anyNamed = false;
    for (const a2dDerivedSlot& slot : slots)
        anyNamed = anyNamed || !slot.m_readId->empty();
    size_t position = 0;
    while (parser.GetEventType() == START_TAG && parser.GetTagName() == L"o")
    {
        long long id = 0;
        const bool hasId = parser.HasAttribute(L"id") &&
                           a2dTextToLongLong(parser.GetAttributeValue(L"id", wxEmptyString), id) && id != 0;
        const wxString idText = hasId ? IdText(id) : wxString();
        a2dSmrtPtr<a2dObject> loaded(parser.LoadOneObject(owner));
        a2dCanvasObject* object = dynamic_cast<a2dCanvasObject*>(loaded.Get());
        if (!object || object->GetCheck())
        {
            // A reference placeholder or no canvas object: the ids in the attributes
            // bind what there is to bind.
            if (loaded && !object && a2dTheGeneralGlobal)
                a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_XMLparse,
                                                          _("derived object of class %s is no canvas object, line %d"),
                                                          loaded->GetClassInfo()->GetClassName(),
                                                          parser.GetCurrentLineNumber());
            continue;
        }
        const a2dDerivedSlot* target = nullptr;
        if (hasId)
            for (const a2dDerivedSlot& slot : slots)
                if (*slot.m_readId == idText)
                {
                    target = &slot;
                    break;
                }
        if (!target && anyNamed)
            for (const a2dDerivedSlot& slot : slots)
                if (!slot.m_readId->empty() && !*slot.m_object)
                {
                    target = &slot;
                    // Found again under the id the attribute gave it.
                    long long named = 0;
                    if (a2dTextToLongLong(*slot.m_readId, named))
                        object->SetId(named);
                    parser.RegisterObject(*slot.m_readId, object);
                    break;
                }
        if (!target && !anyNamed && position < slots.size())
            target = &slots[position];
        ++position;
        if (target)
            *target->m_object = object;
    }
    parser.Require(END_TAG, L"derived");
    parser.Next();
}

bool Link(const a2dDerivedSlots& slots, a2dObject* other)
{
    a2dCanvasObject* object = dynamic_cast<a2dCanvasObject*>(other);
    if (!object)
        return false;
    const wxString idText = IdText(object->GetId());
    bool linked = false;
    for (const a2dDerivedSlot& slot : slots)
        if (*slot.m_readId == idText)
        {
            *slot.m_object = object;
            linked = true;
        }
    return linked;
}
} // namespace a2dDerivedObjects
