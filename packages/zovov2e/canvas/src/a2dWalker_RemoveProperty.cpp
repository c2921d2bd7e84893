#include "canvas/a2dWalker_RemoveProperty.h"

#include "canvas/a2dCanvasObject.h"

a2dWalker_RemoveProperty::a2dWalker_RemoveProperty(const a2dPropertyId* id, bool all)
    : m_all(all)
{
    LimitToContent(typeid(a2dWalker_RemoveProperty));
    AddPropertyId(id);
}

a2dWalker_RemoveProperty::a2dWalker_RemoveProperty(const a2dPropertyIdList& ids, bool all)
    : m_all(all), m_propertyIds(ids)
{
    LimitToContent(typeid(a2dWalker_RemoveProperty));
}

a2dWalker_RemoveProperty::a2dWalker_RemoveProperty(bool all)
    : m_all(all)
{
    LimitToContent(typeid(a2dWalker_RemoveProperty));
}

void a2dWalker_RemoveProperty::LimitToContent(const std::type_info& walkerClass)
{
    // Both kinds act only where an object's content starts and ends; a kind derived
    // from them may act at more signals, which ApplySignalLimit sees.
    LimitSignals(walkerClass, { a2dWalker_ObjectContentStart, a2dWalker_ObjectContentEnd });
}

void a2dWalker_RemoveProperty::AddPropertyId(const a2dPropertyId* id)
{
    wxCHECK_RET(id, "no property id");
    m_propertyIds.emplace_back(id);
}

bool a2dWalker_RemoveProperty::Start(a2dObject* object)
{
    ApplySignalLimit();
    if (object)
        object->Walker(nullptr, *this);
    return m_result;
}

bool a2dWalker_RemoveProperty::RemoveFrom(a2dObject* object)
{
    bool removed = false;
    for (const a2dSmrtPtr<const a2dPropertyId>& id : m_propertyIds)
        removed = object->RemoveProperty(id.Get(), m_all) || removed;
    m_result = m_result || removed;
    return removed;
}

bool a2dWalker_RemoveProperty::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event == a2dWalker_ObjectContentStart)
    {
        // The properties are not walked: the list changes here.
        m_stopWalking = true;
        // The toolkit's class test: the language's cast compares type names across
        // libraries, at every object of every idle pass.
        if (object && object->IsKindOf(wxCLASSINFO(a2dObject)))
            RemoveFrom(static_cast<a2dObject*>(object));
    }
    else if (event == a2dWalker_ObjectContentEnd)
        m_stopWalking = false;
    return event != a2dWalker_CanvasObjectAfterChildren;
}

a2dWalker_RemovePropertyCandoc::a2dWalker_RemovePropertyCandoc(const a2dPropertyId* id,
                                                               a2dCanvasObjectFlagsMask mask, bool all)
    : a2dWalker_RemoveProperty(id, all), m_mask(mask)
{
    LimitToContent(typeid(a2dWalker_RemovePropertyCandoc));
}

a2dWalker_RemovePropertyCandoc::a2dWalker_RemovePropertyCandoc(const a2dPropertyIdList& ids,
                                                               a2dCanvasObjectFlagsMask mask, bool all)
    : a2dWalker_RemoveProperty(ids, all), m_mask(mask)
{
    LimitToContent(typeid(a2dWalker_RemovePropertyCandoc));
}

a2dWalker_RemovePropertyCandoc::a2dWalker_RemovePropertyCandoc(a2dCanvasObjectFlagsMask mask, bool all)
    : a2dWalker_RemoveProperty(all), m_mask(mask)
{
    LimitToContent(typeid(a2dWalker_RemovePropertyCandoc));
}

bool a2dWalker_RemovePropertyCandoc::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event == a2dWalker_ObjectContentStart)
    {
        m_stopWalking = true;
        a2dCanvasObject* canvasObject = object && object->IsKindOf(wxCLASSINFO(a2dCanvasObject))
                                            ? static_cast<a2dCanvasObject*>(object)
                                            : nullptr;
        if (canvasObject && canvasObject->CheckMask(m_mask) && RemoveFrom(canvasObject) && m_setPending)
            canvasObject->SetPending(true);
    }
    else if (event == a2dWalker_ObjectContentEnd)
        m_stopWalking = false;
    return event != a2dWalker_CanvasObjectAfterChildren;
}
