// a2dWalker_RemoveProperty: removes the properties of given ids from every object of a
// tree; a2dWalker_RemovePropertyCandoc does so on the canvas objects passing a flag
// mask and can set them pending.
#pragma once

#include "canvas/a2dCanvasObjectFlags.h"
#include "canvas/a2dWalker_FilterCanvasObjects.h"

class a2dWalker_RemoveProperty : public a2dWalkerIOHandler
{
public:
    a2dWalker_RemoveProperty(const a2dPropertyId* id, bool all = true);
    a2dWalker_RemoveProperty(const a2dPropertyIdList& ids, bool all = true);
    explicit a2dWalker_RemoveProperty(bool all = true);

    void AddPropertyId(const a2dPropertyId* id);
    // Walks object; true when a property was removed.
    bool Start(a2dObject* object);
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    // False: only the first property of each id per object.
    bool m_all;
    a2dPropertyIdList m_propertyIds;

protected:
    // Removes the listed ids from object; whether one went.
    bool RemoveFrom(a2dObject* object);
    // The walks call this walker of exactly walkerClass only where content starts and ends.
    void LimitToContent(const std::type_info& walkerClass);
};

class a2dWalker_RemovePropertyCandoc : public a2dWalker_RemoveProperty
{
public:
    a2dWalker_RemovePropertyCandoc(const a2dPropertyId* id, a2dCanvasObjectFlagsMask mask, bool all = true);
    a2dWalker_RemovePropertyCandoc(const a2dPropertyIdList& ids, a2dCanvasObjectFlagsMask mask,
                                   bool all = true);
    explicit a2dWalker_RemovePropertyCandoc(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL,
                                            bool all = true);

    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    a2dCanvasObjectFlagsMask m_mask;
    // Objects that lost a property are set pending.
    bool m_setPending = false;
};
