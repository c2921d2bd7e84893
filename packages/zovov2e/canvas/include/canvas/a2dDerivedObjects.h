// Objects a canvas object owns outside its child list (line ends, referenced
// objects): written as ids in attributes and, when not written before in the same
// save, as whole objects inside one "derived" element.
#pragma once

#include "canvas/a2dCanvasObject.h"

#include <vector>

class a2dHitEvent;
class a2dIterC;
class a2dWalkerIOHandler;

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

// --- end objects drawn at the ends of a line or an arc
// Scaled by (xscale, yscale) about the origin, turned so that its x axis points along
// (dx, dy) (not turned for a zero direction), then moved to the anchor.
a2dAffineMatrix EndPlacement(double anchorx, double anchory, double dx, double dy, double xscale, double yscale);
// Renders an end object under its placement; meanwhile its children are drawn on its
// layer, and it is set pending before and after.
void RenderEnd(a2dIterC& ic, a2dCanvasObject* object, const a2dAffineMatrix& placement, wxUint8 clipparent);
// Hit test of an end object under its placement; the event's point is kept. A
// placement without an inverse (a scale of 0) is never hit.
bool HitEnd(a2dIterC& ic, a2dCanvasObject* object, const a2dAffineMatrix& placement, a2dHitEvent& hitEvent);
} // namespace a2dDerivedObjects

// The begin and end object that a line or an arc owns (not as children) with their
// common scales, and what the owner does with them.
struct a2dEndObjects
{
    a2dEndObjects(const wchar_t* beginAttribute, const wchar_t* endAttribute)
        : m_beginAttribute(beginAttribute), m_endAttribute(endAttribute)
    {
    }
    // Copies the scales; with the member-cloning bit the objects are copied, otherwise
    // shared.
    void CopyFrom(const a2dEndObjects& other, a2dObject::CloneOptions options);
    // The end points and scales stay; the objects are released, end object first.
    void Clear();
    // Sets owner pending, replaces the object (null removes it) and gives a new one the
    // owner's drawing.
    void Set(a2dCanvasObject& owner, a2dCanvasObjectPtr& slot, a2dCanvasObject* object);
    // Updates both; true when either changed.
    bool Update(int mode);
    // The boxes of both under their placements.
    a2dBoundingBox Box(const a2dAffineMatrix& beginPlacement, const a2dAffineMatrix& endPlacement) const;
    void Render(a2dIterC& ic, const a2dAffineMatrix& beginPlacement, const a2dAffineMatrix& endPlacement,
                wxUint8 clipparent) const;
    // Whether the begin or the end object is hit under its placement.
    bool Hit(a2dIterC& ic, const a2dAffineMatrix& beginPlacement, const a2dAffineMatrix& endPlacement,
             a2dHitEvent& hitEvent) const;
    // The owner's walk with both objects inside the derived-object events.
    void Walk(a2dCanvasObject& owner, wxObject* parent, a2dWalkerIOHandler& handler) const;
    // Attribute pass: "xscale", "yscale" and the ids when an object is present. Content
    // pass: the objects not yet written, inside "derived".
    void Save(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList* towrite);
    // Scales default to 0 when absent.
    void Load(a2dObject* owner, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts);
    // Puts other into the slot whose id was read; true when it fitted.
    bool Link(a2dObject* other);
    a2dDerivedSlots Slots();

    a2dCanvasObjectPtr m_begin;
    a2dCanvasObjectPtr m_end;
    double m_xscale = 1.0;
    double m_yscale = 1.0;
    const wchar_t* m_beginAttribute;
    const wchar_t* m_endAttribute;
    // The ids read while a load resolves them.
    wxString m_beginId;
    wxString m_endId;
};
