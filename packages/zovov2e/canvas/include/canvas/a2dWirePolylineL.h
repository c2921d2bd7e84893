// a2dWirePolylineL: a wire, an open polyline whose end pins "begin" and "end" are
// joined to the pins of other objects. It grows pins where other wire ends touch it,
// keeps its end pins on its end vertices, carries the flags of the rerouting code and
// keeps its pin classes in its XML form. a2dWireEnd stands for the object at the far
// end of a wire while wires are rerouted.
#pragma once

#include "canvas/a2dPolylineL.h"

class a2dPin;
class a2dPinClass;
class a2dPolyHandleL;
class wxKeyEvent;

class a2dWirePolylineL : public a2dPolylineL
{
    wxDECLARE_DYNAMIC_CLASS(a2dWirePolylineL);

public:
    explicit a2dWirePolylineL(a2dVertexList* points = nullptr, bool spline = false);
    // Rerouting state (m_reroute, m_inRouteGrid, m_rerouteLevel) starts afresh.
    a2dWirePolylineL(const a2dWirePolylineL& other, CloneOptions options = clone_flat,
                     a2dRefMap* refs = nullptr);

    bool IsConnect() const override { return true; }
    // The wire is reshaped when the pins it joins move.
    bool IsWireFollowingPins() const override { return true; }

    // Called by the connection generators after they made the wire between two pins.
    void SetConnectionInfo(bool inverted, a2dPinClass* objBegin, a2dPinClass* objEnd);
    // Stored and saved; the wire itself does not interpret it.
    bool GetInverted() const { return m_inverted; }
    void SetInverted(bool inverted) { m_inverted = inverted; }
    // Pin classes of the object pins the ends were joined to when the wire was made.
    a2dPinClass* GetObjBeginClass() const { return m_objBeginClass; }
    void SetObjBeginClass(a2dPinClass* pinClass) { m_objBeginClass = pinClass; }
    a2dPinClass* GetObjEndClass() const { return m_objEndClass; }
    void SetObjEndClass(a2dPinClass* pinClass) { m_objEndClass = pinClass; }
    // Pin classes of the wire's own end pins.
    a2dPinClass* GetWireBeginClass() const { return m_wireBeginClass; }
    void SetWireBeginClass(a2dPinClass* pinClass) { m_wireBeginClass = pinClass; }
    a2dPinClass* GetWireEndClass() const { return m_wireEndClass; }
    void SetWireEndClass(a2dPinClass* pinClass) { m_wireEndClass = pinClass; }

    // --- rerouting state, set and read by the route methods and the routing grid
    // Rerouted as one straight segment by the grid route method.
    bool GetRouteStraight() const { return m_routeStraight; }
    void SetRouteStraight(bool value) { m_routeStraight = value; }
    // Waits to be rerouted in the present grid reroute.
    bool GetReroute() const { return m_reroute; }
    void SetReroute(bool value) { m_reroute = value; }
    // Laid out on the present routing grid.
    bool GetInRouteGrid() const { return m_inRouteGrid; }
    void SetInRouteGrid(bool value) { m_inRouteGrid = value; }
    // Order in which wires are grid-routed.
    wxUint8 GetRerouteLevel() const { return m_rerouteLevel; }
    void SetRerouteLevel(wxUint8 level) { m_rerouteLevel = level; }
    bool GetLastMoveVertical() const { return m_lastMoveVertical; }

    // --- pins
    // Task 5 asks the generator of the begin class, task 6 that of the end class; any
    // other task answers false.
    bool GeneratePinsPossibleConnections(a2dPinClass* pinClass, a2dConnectTask task, double x, double y,
                                         double margin = 0.0) override;
    // For a class to use that is the wire's begin or end class: "begin" and "end" at
    // the end vertices, and a pin at the wire's point nearest to (x, y) (snapped along
    // a horizontal or vertical segment): a temporary dynamic pin there moves, else a
    // "dynamic" pin is made. False when the point lies farther than margin from a
    // vertex or an oblique segment.
    bool GeneratePins(a2dPinClass* pinClass, a2dConnectTask task, double x, double y,
                      double margin = 0.0) override;
    // Turns and places "begin" and "end" along the end segments, pointing out of the
    // wire.
    void AlignEndPins();
    // "begin" becomes "end" and the other way round, and the vertices are reversed.
    void ReverseDirection();
    // Whether a partner of "begin" or "end" lies beyond the habitat's accuracy.
    bool HasMisplacedEndPin();
    // Puts dynamic pins back onto the line and "begin" and "end" on the first and last
    // vertex, with undo through commands of the drawing; true when a pin moved.
    bool AdjustPinsToShape(bool undo = true);
    // Edits of the vertices take the pins along.
    bool AdjustAfterChange(bool final) override;

    // --- topology, without undo (the wire commands record what reverses them)
    // Splits the wire at splitPin, an inner pin of this wire: the part after it goes to
    // a new wire (newWire, emptied, or a copy of this one) appended to parent, whose
    // first pin (newPin or a copy of splitPin) is joined to splitPin and its partners.
    // The new pin; null, nothing changed, for an end pin, a pin off the wire or a pin
    // of another object.
    a2dPin* SplitAtPin(a2dCanvasObject* parent, a2dPin* splitPin, a2dPin* newPin, a2dWirePolylineL* newWire,
                       double margin);
    // Undoes a split: the wire of pin2 (the new pin) is joined back onto this one and
    // leaves parent; pin becomes "dynamic" again.
    bool JoinAtPin(a2dCanvasObject* parent, a2dPin* pin, a2dPin* pin2);
    // Merges the wire of pin2, an end pin joined to the end pin pin of this wire, into
    // this one; the other wire is released and leaves parent. atBegin: it was put in
    // front; reversed: its vertices were taken backwards.
    bool MergAtPin(a2dCanvasObject* parent, a2dPin* pin, a2dPin* pin2, bool* atBegin, bool* reversed);
    // Tidies the wire after rerouting or deleting: unconnected inner pins go, a wire of
    // zero length between two pins goes (removeZeroLength), wires of the same stroke
    // meeting end to begin are merged (joinReversed: also begin to begin and end to
    // end), and the matrix goes into the vertices. With undo every change is its own
    // command of the wire's drawing.
    void OptimizeRerouteWires(a2dCanvasObject* parent, bool removeZeroLength, bool joinReversed, bool undo);

    // --- editing
    // Moves vertex index to (x, y) (the parent's frame) and drags vertex neighbour
    // along, so that the segment between them stays horizontal or vertical.
    void MoveVertexKeepOrthogonal(int index, int neighbour, double x, double y, bool final);
    // The polygon's vertex handles; the handles on the edited wire's end pins carry
    // those pins.
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;

    // --- XML form: "invert", "pcobjbegin", "pcwirebegin", "pcwireend", all required
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // The Delete key leaves the end vertices of the edited wire: their pins join it.
    bool MayDeleteVertex(const a2dPolyHandleL& handle) override;

    // Not owned: pin classes live as long as the program.
    a2dPinClass* m_objBeginClass = nullptr;
    a2dPinClass* m_objEndClass = nullptr;
    a2dPinClass* m_wireBeginClass = nullptr;
    a2dPinClass* m_wireEndClass = nullptr;
    bool m_lastMoveVertical = false;
    bool m_inverted = false;
    bool m_routeStraight = false;
    bool m_reroute = false;
    bool m_inRouteGrid = false;
    wxUint8 m_rerouteLevel = 0;
};

// Placeholder for the object at the far end of a wire while wires are rerouted; its
// "Original" property holds that object.
class a2dWireEnd : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dWireEnd);

public:
    explicit a2dWireEnd(double x = 0.0, double y = 0.0);
    a2dWireEnd(const a2dWireEnd& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
};
