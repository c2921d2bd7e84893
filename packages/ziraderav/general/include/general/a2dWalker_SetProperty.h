// a2dWalker_SetProperty: sets one typed property value on every object of class O that a
// walk visits; a2dWalker_SetCheck is the form for the check flag, run with false before
// a save so that every object is written once.
#pragma once

#include <vector>

#include "general/a2dObject.h"
#include "general/a2dPropertyId.h"
#include "general/a2dSmrtPtr.h"
#include "general/a2dValueProperties.h"
#include "general/a2dWalkerIOHandler.h"

template <class T, class Tid, class O>
class a2dWalker_SetProperty : public a2dWalkerIOHandler
{
public:
    a2dWalker_SetProperty(const Tid* id, const T& value) : m_value(value)
    {
        if (id)
            m_propertyIds.emplace_back(id);
    }
    a2dWalker_SetProperty(const std::vector<const Tid*>& ids, const T& value) : m_value(value)
    {
        for (const Tid* id : ids)
            if (id)
                m_propertyIds.emplace_back(id);
    }

    // Sets the value when an object of class O starts; every stage answers true, so
    // children are walked.
    bool WalkTask(wxObject*, wxObject* object, int event) override
    {
        if (event == a2dWalker_ObjectStart)
            if (O* target = dynamic_cast<O*>(object))
                for (const a2dSmrtPtr<const Tid>& id : m_propertyIds)
                    id->SetPropertyToObject(target, m_value);
        return event != a2dWalker_CanvasObjectAfterChildren;
    }

    T m_value;
    std::vector<a2dSmrtPtr<const Tid>> m_propertyIds;
};

class a2dWalker_SetCheck : public a2dWalker_SetProperty<bool, a2dPropertyIdBool, a2dObject>
{
    wxDECLARE_DYNAMIC_CLASS(a2dWalker_SetCheck);

public:
    explicit a2dWalker_SetCheck(bool value = false);
};
