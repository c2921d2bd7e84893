// a2dWires: a connection object that joins pins of other objects by straight lines,
// each of its own pins to each other one. Saved as a plain canvas object with its
// pins (and any line children) as children.
#pragma once

#include "canvas/a2dCanvasObject.h"

#include <vector>

class a2dWires : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dWires);

public:
    a2dWires();
    // A pin "pin1" partnering every pin of object named pinname.
    a2dWires(a2dCanvasObject* object, const wxString& pinname);
    // A pin "pin1" partnering pin, a child of object.
    a2dWires(a2dCanvasObject* object, a2dPin* pin);

    bool IsConnect() const override { return true; }
    // Updated when an object it is connected to changes.
    bool IsWireFollowingPins() const override { return true; }
    inline bool NeedsUpdateWhenConnected() const { return IsWireFollowingPins(); }

    // Directly, whatever undo says: pins of toConnect (named pinname, any when empty)
    // within margin of a pin of this object are connected; without any, a new pin is
    // added at each pin named pinname and connected.
    bool ConnectWith(a2dCanvasObject* parent, a2dCanvasObject* toConnect, const wxString& pinname = wxEmptyString,
                     double margin = 1.0, bool undo = false) override;
    // pin joins the own pins within margin (strictly), else a new own pin at its place.
    bool ConnectWith(a2dCanvasObject* parent, a2dPin* pin, double margin = 1.0, bool undo = false) override;
    // A line child from every pin to every other one (two per pair).
    virtual void CreateLines();

protected:
    // A new empty wires object: nothing of this one is copied.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // A line from every pin to every other one.
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;

    // The own pins not flagged for release.
    std::vector<a2dPin*> Pins() const;
    // The name of a pin added now: "pin" and the count of pins plus one.
    wxString NewPinName() const;
    // A new own pin partnering other, connected to it.
    void AddPartner(a2dPin* other, const wxString& name);
};
