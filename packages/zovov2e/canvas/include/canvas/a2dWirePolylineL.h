// a2dWirePolylineL: a wire, an open polyline whose end pins "begin" and "end" are
// joined to the pins of other objects. Pin generation along the wire, rerouting,
// vertex editing and the XML form come later.
#pragma once

#include "canvas/a2dPolylineL.h"

class a2dPin;
class a2dPinClass;

class a2dWirePolylineL : public a2dPolylineL
{
    wxDECLARE_DYNAMIC_CLASS(a2dWirePolylineL);

public:
    explicit a2dWirePolylineL(a2dVertexList* points = nullptr, bool spline = false);
    a2dWirePolylineL(const a2dWirePolylineL& other, CloneOptions options = clone_flat,
                     a2dRefMap* refs = nullptr);

    bool IsConnect() const override { return true; }
    // The wire is reshaped when the pins it joins move.
    bool IsWireFollowingPins() const override { return true; }

    void SetConnectionInfo(bool inverted, a2dPinClass* objBegin, a2dPinClass* objEnd);
    bool GetInverted() const { return m_inverted; }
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

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    // Not owned: pin classes live as long as the program.
    a2dPinClass* m_objBeginClass = nullptr;
    a2dPinClass* m_objEndClass = nullptr;
    a2dPinClass* m_wireBeginClass = nullptr;
    a2dPinClass* m_wireEndClass = nullptr;
    bool m_inverted = false;
};
