#include "canvas/a2dDerivedObjects.h"

#include "a2dCanvasObjectShared.h"

#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"
#include "general/a2dWalkerIOHandler.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/intl.h>

#include <cmath>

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
        // The owner itself, or an object around it, would come to hold itself.
        parser.ResolveOrAddHoldingLink(owner, *slot.m_readId);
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

a2dAffineMatrix EndPlacement(double anchorx, double anchory, double dx, double dy, double xscale, double yscale)
{
    const double pi = 3.141592653589793;
    const double degrees = (dx == 0.0 && dy == 0.0) ? 0.0 : std::atan2(dy, dx) * 180.0 / pi;
    a2dAffineMatrix placement;
    placement.Scale(xscale, yscale, 0.0, 0.0);
    placement.Rotate(degrees, 0.0, 0.0);
    placement.Translate(anchorx, anchory);
    return placement;
}

void RenderEnd(a2dIterC& ic, a2dCanvasObject* object, const a2dAffineMatrix& placement, wxUint8 clipparent)
{
    if (!object)
        return;
    a2dIterCUScope level(ic, placement, clipparent);
    const bool sameLayer = object->GetChildrenOnSameLayer();
    object->SetPending(true);
    object->SetChildrenOnSameLayer(true);
    object->Render(ic, clipparent);
    object->SetPending(true);
    object->SetChildrenOnSameLayer(sameLayer);
}

bool HitEnd(a2dIterC& ic, a2dCanvasObject* object, const a2dAffineMatrix& placement, a2dHitEvent& hitEvent)
{
    a2dAffineMatrix inverse = placement;
    if (!object || inverse.GetDeterminant() == 0.0 || !inverse.Invert())
        return false;
    const double keepX = hitEvent.m_x, keepY = hitEvent.m_y;
    a2dIterCUScope level(ic, placement, a2dBoundingBox::_HIT);
    const bool hit = object->IsHitWorld(ic, hitEvent) != nullptr;
    hitEvent.m_x = keepX;
    hitEvent.m_y = keepY;
    return hit;
}
} // namespace a2dDerivedObjects

// ----------------------------------------------------------------------------
// a2dEndObjects
// ----------------------------------------------------------------------------

void a2dEndObjects::CopyFrom(const a2dEndObjects& other, a2dObject::CloneOptions options)
{
    m_xscale = other.m_xscale;
    m_yscale = other.m_yscale;
    if (!(options & a2dObject::clone_members))
    {
        m_begin = other.m_begin;
        m_end = other.m_end;
        return;
    }
    m_begin = other.m_begin ? wxStaticCast(other.m_begin->Clone(options), a2dCanvasObject) : nullptr;
    m_end = other.m_end ? wxStaticCast(other.m_end->Clone(options), a2dCanvasObject) : nullptr;
}

void a2dEndObjects::Clear()
{
    m_end = nullptr;
    m_begin = nullptr;
}

void a2dEndObjects::Set(a2dCanvasObject& owner, a2dCanvasObjectPtr& slot, a2dCanvasObject* object)
{
    owner.SetPending(true);
    slot = object;
    if (object && owner.GetRoot())
        object->SetRoot(owner.GetRoot(), true);
}

bool a2dEndObjects::Update(int mode)
{
    bool changed = false;
    if (m_begin)
        changed = m_begin->Update(mode) || changed;
    if (m_end)
        changed = m_end->Update(mode) || changed;
    return changed;
}

a2dBoundingBox a2dEndObjects::Box(const a2dAffineMatrix& beginPlacement, const a2dAffineMatrix& endPlacement) const
{
    a2dBoundingBox box;
    if (m_begin)
        box.Expand(m_begin->GetMappedBbox(beginPlacement));
    if (m_end)
        box.Expand(m_end->GetMappedBbox(endPlacement));
    return box;
}

void a2dEndObjects::Render(a2dIterC& ic, const a2dAffineMatrix& beginPlacement,
                           const a2dAffineMatrix& endPlacement, wxUint8 clipparent) const
{
    a2dDerivedObjects::RenderEnd(ic, m_begin.Get(), beginPlacement, clipparent);
    a2dDerivedObjects::RenderEnd(ic, m_end.Get(), endPlacement, clipparent);
}

bool a2dEndObjects::Hit(a2dIterC& ic, const a2dAffineMatrix& beginPlacement, const a2dAffineMatrix& endPlacement,
                        a2dHitEvent& hitEvent) const
{
    return a2dDerivedObjects::HitEnd(ic, m_begin.Get(), beginPlacement, hitEvent) ||
           a2dDerivedObjects::HitEnd(ic, m_end.Get(), endPlacement, hitEvent);
}

void a2dEndObjects::Walk(a2dCanvasObject& owner, wxObject* parent, a2dWalkerIOHandler& handler) const
{
    handler.WalkTask(parent, &owner, a2dWalker_AttachedStart);
    owner.a2dCanvasObject::DoWalker(parent, handler);
    if (m_begin)
        m_begin->Walker(&owner, handler);
    if (m_end)
        m_end->Walker(&owner, handler);
    handler.WalkTask(parent, &owner, a2dWalker_AttachedEnd);
}

a2dDerivedSlots a2dEndObjects::Slots()
{
    return a2dDerivedSlots{ { m_beginAttribute, &m_begin, &m_beginId }, { m_endAttribute, &m_end, &m_endId } };
}

void a2dEndObjects::Save(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                         a2dObjectList* towrite)
{
    if (xmlparts != a2dXmlSer_attrib)
    {
        a2dDerivedObjects::SaveObjects(parent, out, towrite, Slots());
        return;
    }
    if (m_begin || m_end)
    {
        out.WriteAttribute(L"xscale", a2dDoubleToText(m_xscale * out.GetScale()));
        out.WriteAttribute(L"yscale", a2dDoubleToText(m_yscale * out.GetScale()));
    }
    a2dDerivedObjects::SaveIds(out, Slots());
}

void a2dEndObjects::Load(a2dObject* owner, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    if (xmlparts != a2dXmlSer_attrib)
    {
        a2dDerivedObjects::LoadObjects(owner, parser, Slots());
        return;
    }
    m_xscale = parser.GetAttributeValueDouble(L"xscale", 0.0) * parser.GetScale();
    m_yscale = parser.GetAttributeValueDouble(L"yscale", 0.0) * parser.GetScale();
    a2dDerivedObjects::LoadIds(owner, parser, Slots());
}

bool a2dEndObjects::Link(a2dObject* other)
{
    return a2dDerivedObjects::Link(Slots(), other);
}
