// Objects a canvas object owns outside its child list (line ends, referenced
// objects): written as ids in attributes and, when not written before in the same
// save, as whole objects inside one "derived" element.
#pragma once

#include "canvas/a2dCanvasObject.h"

#include <vector>

// One owned object: the attribute holding its id and the pointer holding it. readId
// keeps the id read for it until the load ends.
struct a2dDerivedSlot
{
    const wchar_t* m_attribute;
    a2dCanvasObjectPtr* m_object;
    wxString* m_readId;
};

typedef std::vector<a2dDerivedSlot> a2dDerivedSlots;

namespace a2dDerivedObjects
{
// Attribute pass: the id of every object present.
void SaveIds(a2dIOHandlerXmlSerOut& out, const a2dDerivedSlots& slots);
// Content pass: the objects not yet written in this save, each with its "id", in one
// "derived" element; nothing when all were written.
void SaveObjects(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite,
                 const a2dDerivedSlots& slots);
// Attribute pass: keeps each id read and asks the reader to link owner to it
// (owner's LinkReference then calls Link).
void LoadIds(a2dObject* owner, a2dIOHandlerXmlSerIn& parser, const a2dDerivedSlots& slots);
// Content pass: reads a "derived" element when it is the current one. An object takes
// the slot whose id it has; one without id (older files) the first slot with an id
// still empty, and it is registered under that id; without ids at all, the slots in
// order.
void LoadObjects(a2dObject* owner, a2dIOHandlerXmlSerIn& parser, const a2dDerivedSlots& slots);
// Puts other into the slot whose read id is other's id; false when none is.
bool Link(const a2dDerivedSlots& slots, a2dObject* other);
} // namespace a2dDerivedObjects
