// The update cycle of a drawing: pending objects become update events for the
// drawing parts, at idle time or when a caller needs the screen current.
#include "canvas/a2dDrawing.h"

#include <wx/log.h>

#include <ctime>
#include <typeinfo>

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dStyleProperties.h"
#include "canvas/a2dWirePolylineL.h"
#include "canvas/a2dWalker_CallMemberFunc.h"
#include "canvas/a2dWalker_FilterCanvasObjects.h"
#include "canvas/a2dWalker_RemoveProperty.h"

namespace
{
a2dDrawing::Clock& IdleClock()
{
    static a2dDrawing::Clock clock;
    return clock;
}
// Whether object, whose class information is info, is of exactly class T: the class
// information first, which is only a pointer, then the language's exact type, so
// that a subclass that gives no class information of its own never passes.
template <class T>
bool IsExactly(const wxObject* object, const wxClassInfo* info)
{
    return info == wxCLASSINFO(T) && typeid(*object) == typeid(T);
}

// Whether the dependency walk (propertiesWalked) or the walk that ends a pass would
// enter object for nothing. Such an object is of exactly one of the classes below,
// none of which overrides DependencyPending or walks more than its properties and
// children, and a polyline its begin and end objects (a subclass may do more, so it
// never passes). It is neither pending nor select pending and has no begin or end
// object. Where the walk enters properties, it carries only fill and stroke and
// object links that are not rendered (the walk of all three reaches nothing); where
// it does not, it carries no old box. When children are allowed, its children pass
// the same test without children of their own. Entering such an object gives only
// a2dCanvasObject::DependencyPending calls, which return at once for objects that
// are not pending, and finds no flag to reset and no box to remove: nothing of the
// visit outlasts it. During a drag most objects of a drawing and nearly all pins are
// such objects.
bool IsQuiet(const a2dCanvasObject* object, bool propertiesWalked, bool withChildren)
{
    const wxClassInfo* info = object->GetClassInfo();
    const bool line = IsExactly<a2dWirePolylineL>(object, info) || IsExactly<a2dPolylineL>(object, info);
    if (!line && !IsExactly<a2dPin>(object, info) && !IsExactly<a2dRect>(object, info) &&
        !IsExactly<a2dCanvasObject>(object, info))
        return false;
    if (object->GetPending() || object->GetSelectPending())
        return false;
    if (line)
    {
        const a2dPolylineL* polyline = static_cast<const a2dPolylineL*>(object);
        if (polyline->GetBeginObject() || polyline->GetEndObject())
            return false;
    }
    for (const auto& property : object->GetPropertyList())
    {
        if (!property)
            return false;
        if (!propertiesWalked)
        {
            if (property->GetId() == a2dCanvasObject::PROPID_BoundingBox)
                return false;
            continue;
        }
        const wxClassInfo* propertyInfo = property->GetClassInfo();
        if (IsExactly<a2dStrokeProperty>(property.Get(), propertyInfo) ||
            IsExactly<a2dFillProperty>(property.Get(), propertyInfo))
            continue;
        if (IsExactly<a2dCanvasObjectPtrProperty>(property.Get(), propertyInfo) &&
            (!property->IsRenderable() || !property->GetRefObjectOrNull()))
            continue;
        return false;
    }
    if (!object->HasChildren())
        return true;
    if (!withChildren)
        return false;
    for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
        if (child && !child->GetRelease() && !IsQuiet(child.Get(), propertiesWalked, false))
            return false;
    return true;
}

// The walkers' tests for a child they may pass over (children of canvas objects are
// canvas objects).
bool QuietForDependencies(const a2dObject* child)
{
    return IsQuiet(static_cast<const a2dCanvasObject*>(child), true, true);
}
bool QuietAtTheEnd(const a2dObject* child)
{
    return IsQuiet(static_cast<const a2dCanvasObject*>(child), false, true);
}

// The walk that ends a pass: clears Pending and select pending where set, as
// a2dWalker_ResetPendingFlags, and drops the boxes kept for redrawing the old area, as
// a2dWalker_RemovePropertyCandoc. Both walks visit the same objects in the same order,
// and neither effect touches the other (the box id announces no change), so one walk
// does both.
class ResetPendingAndRemoveBoxes : public a2dWalker_RemovePropertyCandoc
{
public:
    // The task acts only where an object starts and where its content starts and ends.
    ResetPendingAndRemoveBoxes()
        : a2dWalker_RemovePropertyCandoc(a2dCanvasObject::PROPID_BoundingBox, a2dCanvasObjectFlags::ALL)
    {
        LimitSignals(typeid(ResetPendingAndRemoveBoxes),
                     { a2dWalker_CanvasObjectStart, a2dWalker_ObjectContentStart, a2dWalker_ObjectContentEnd });
        m_passOverChild = &QuietAtTheEnd;
    }

    bool WalkTask(wxObject* parent, wxObject* object, int event) override
    {
        if (event == a2dWalker_CanvasObjectStart && object && object->IsKindOf(wxCLASSINFO(a2dCanvasObject)))
        {
            a2dCanvasObject* canvasObject = static_cast<a2dCanvasObject*>(object);
            if (canvasObject->GetPending() || canvasObject->GetSelectPending())
            {
                canvasObject->SetPending(false);
                canvasObject->SetSelectPending(false);
            }
        }
        else if (event == a2dWalker_ObjectContentStart && object &&
                 object->IsKindOf(wxCLASSINFO(a2dCanvasObject)) &&
                 !static_cast<a2dCanvasObject*>(object)->HasProperties())
        {
            // Nothing to remove (RemoveProperty is a2dObject's own and finds nothing in
            // an empty list): only the stop the base would set here.
            m_stopWalking = true;
            return true;
        }
        return a2dWalker_RemovePropertyCandoc::WalkTask(parent, object, event);
    }
};
} // namespace

wxDateTime a2dDrawing::ClockNow()
{
    // The same whole second as wxDateTime::Now(), without its round trip through the
    // broken-down local time (drawings are made by the thousand when a library loads).
    return IdleClock() ? IdleClock()() : wxDateTime(std::time(nullptr));
}

void a2dDrawing::SetClock(const Clock& clock)
{
    IdleClock() = clock;
}

void a2dDrawing::SetUpdatesPending(bool pending)
{
    if (m_ignorePendingObjects)
        return;
    if (!pending)
    {
        a2dWalker_ResetPendingFlags reset;
        if (m_rootObject)
            reset.Start(m_rootObject, false);
        if (m_layersetup)
            reset.Start(m_layersetup, false);
    }
    m_updatesPending = pending;
}

void a2dDrawing::CheckDependencies()
{
    if (m_ignorePendingObjects || !m_updatesPending)
        return;
    // Objects that depend on a pending object become pending during a pass, which
    // sets the flag again; repeat until a pass changes nothing.
    int passes = 0;
    do
    {
        if (passes == maxDependencyPasses)
        {
            wxLogWarning("dependency check of drawing %s stopped after %d passes: objects depend on "
                         "each other in a cycle",
                         GetName(), passes);
            break;
        }
        ++passes;
        m_updatesPending = false;
        a2dWalker_CallMemberFuncW walker;
        walker.m_passOverChild = &QuietForDependencies;
        walker.Start(m_rootObject, &a2dCanvasObject::DependencyPending);
    } while (m_updatesPending);
    m_updatesPending = true;
}

void a2dDrawing::SendUpdate(unsigned int flags)
{
    a2dDrawingEvent event(flags, a2dEVT_DRAWING_UPDATE, this);
    ProcessEvent(event);
}

void a2dDrawing::ProcessLayerChange(bool announceSetup)
{
    if (announceSetup)
    {
        a2dComEvent event(this, static_cast<a2dObject*>(m_layersetup.Get()), sm_changedLayerSetup);
        ProcessEvent(event);
    }
    SendUpdate(a2dUPDATE_PENDING_START | a2dUPDATE_LAYERS);
    CheckDependencies();
    m_rootObject->Update(a2dCanvasObject::updatemask_include_boundingbox);
    SetUpdatesPending(false);
    UpdateAllViews(a2dUPDATE_ALL);
}

bool a2dDrawing::ProcessPendingObjects()
{
    if (!GetUpdatesPending())
        return false;

    // Layer changes first: the views rebuild everything.
    if (m_layersetup)
    {
        if (m_layersetup->GetPending())
        {
            ProcessLayerChange(true);
            return true;
        }
        for (const auto& entry : m_layersetup->GetLayerIndex())
            if (entry.second->GetPending())
            {
                ProcessLayerChange(false);
                return true;
            }
    }

    CheckDependencies();
    if (m_layersetup)
        for (const auto& entry : m_layersetup->GetLayerIndex())
            entry.second->SetObjectCount(0);
    SendUpdate(a2dUPDATE_PENDING_START | a2dUPDATE_LAYERS);
    SendUpdate(a2dUPDATE_LAYERS | a2dUPDATE_LAYERS_COUNT);
    if (m_layersetup)
        for (const auto& entry : m_layersetup->GetLayerIndex())
            entry.second->SetPreviousObjectCount(entry.second->GetObjectCount());
    m_rootObject->Update(a2dCanvasObject::updatemask_include_boundingbox);
    SendUpdate(a2dUPDATE_LAYERS | a2dUPDATE_LAYERS_AVAILABLE);

    if (m_layersetup)
    {
        for (const auto& entry : m_layersetup->GetLayerIndex())
            entry.second->SetAvailable(entry.second->GetObjectCount() != 0);
        for (const auto& entry : m_layersetup->GetLayerIndex())
        {
            const a2dLayerInfo* info = entry.second.Get();
            if ((info->GetPreviousObjectCount() == 0) != (info->GetObjectCount() == 0))
            {
                a2dComEvent event(this, static_cast<uint16_t>(entry.first), sm_changedLayerAvailability);
                ProcessEvent(event);
            }
        }
    }

    if (m_ignorePendingObjects)
    {
        a2dWalker_RemovePropertyCandoc removeBoxes(a2dCanvasObject::PROPID_BoundingBox,
                                                   a2dCanvasObjectFlags::ALL);
        removeBoxes.Start(m_rootObject);
        return true;
    }
    // As SetUpdatesPending(false) followed by the removal of the old boxes, in one walk
    // over the objects instead of two.
    ResetPendingAndRemoveBoxes resetAndRemove;
    resetAndRemove.Start(m_rootObject);
    if (m_layersetup)
    {
        a2dWalker_ResetPendingFlags reset;
        reset.Start(m_layersetup, false);
    }
    m_updatesPending = false;
    return true;
}

void a2dDrawing::UpdateAllViews(unsigned int flags)
{
    if ((flags & a2dUPDATE_ALL) && GetUpdatesPending())
    {
        SendUpdate(a2dUPDATE_VIEWDEPENDENT);
        m_rootObject->Update(a2dCanvasObject::updatemask_include_boundingbox);
        SetUpdatesPending(false);
    }
    SendUpdate(flags);
}

void a2dDrawing::AddPendingUpdates(a2dIterC& ic)
{
    if (m_rootObject)
        m_rootObject->AddPending(ic);
}

void a2dDrawing::OnIdle(wxIdleEvent& event)
{
    const wxDateTime now = ClockNow();
    if (!m_lastDependencyCheck.IsValid())
    {
        wxFAIL_MSG("invalid wxDateTime");
        CheckDependencies();
        m_lastDependencyCheck = now;
    }
    else if (now > m_lastDependencyCheck + wxTimeSpan::Milliseconds(4000))
    {
        CheckDependencies();
        m_lastDependencyCheck = now;
    }
    if (ProcessPendingObjects())
        UpdateAllViews(a2dUPDATE_AREAS_KEEP | a2dUPDATE_BLIT);
    event.Skip();
}
