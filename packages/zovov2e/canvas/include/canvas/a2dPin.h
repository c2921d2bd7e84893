// a2dPin: a connection point of a canvas object, a child of it. Its connections are
// mutual. Drawing, hit test, render states, the XML form and the searches for
// connectable pins come later.
#pragma once

#include <vector>

#include "canvas/a2dCanvasObject.h"

class a2dPinClass;

class a2dPin : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dPin);

public:
    // Mode bits as GetFlags and SetFlags report and take them.
    enum : wxUint32
    {
        flag_dynamic = 0x1,   // the object may move the pin along its outline
        flag_temporary = 0x2, // exists only during an editing operation
        flag_value4 = 0x4,    // set by every constructor; no pin operation reads it
        flag_internal = 0x8,  // internal to its object
    };

    a2dPin();
    a2dPin(a2dCanvasObject* parent, const wxString& name, a2dPinClass* pinClass, double x, double y,
           double angle = 0.0, double width = 0.0, double height = 0.0, double radius = 0.0);
    // A copy has the same parent, class and mode bits but no connections.
    a2dPin(const a2dPin& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);
    // Connections are undone first: no pin keeps a pointer to a dead one.
    ~a2dPin() override;

    wxString GetName() const override { return m_name; }
    void SetName(const wxString& name) override { m_name = name; }

    void SetParent(a2dCanvasObject* parent) override { m_parent = parent; }
    a2dCanvasObject* GetParent() const override { return m_parent; }
    a2dPinClass* GetPinClass() const { return m_pinclass; }
    void SetPinClass(a2dPinClass* pinClass) { m_pinclass = pinClass; }

    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
    double GetRadius() const { return m_radius; }

    // --- mode bits
    wxUint32 GetFlags() const;
    // The four bits become those of mask; with on false all four are cleared.
    void SetFlags(wxUint32 mask, bool on = true);
    bool GetDynamicPin() const { return m_dynamicPin; }
    void SetDynamicPin(bool value) { m_dynamicPin = value; }
    bool GetTemporaryPin() const { return m_temporaryPin; }
    void SetTemporaryPin(bool value) { m_temporaryPin = value; }
    bool GetInternal() const { return m_internal; }
    void SetInternal(bool value) { m_internal = value; }
    // Drawn with the transparent fill; not one of the four mode bits.
    bool GetRenderConnected() const { return m_renderConnected; }
    void SetRenderConnected(bool value) { m_renderConnected = value; }

    // --- position: the parent's local matrix times the pin's own
    double GetAbsX() const;
    double GetAbsY() const;
    wxPoint2DDouble GetAbsXY() const;
    // Both distances below margin; margin 0 stands for the habitat's accuracy.
    bool IsSameLocation(a2dPin* other, double margin = 0.0) const;

    // --- connections
    // Adds the mutual connection; never to null or to itself.
    void ConnectTo(a2dPin* other);
    // Removes the connection with other on both sides; all of them without other.
    void Disconnect(a2dPin* other = nullptr);
    // other when connected to it; without other any connected pin; else null.
    a2dPin* IsConnectedTo(a2dPin* other = nullptr) const;
    // Newest first.
    const std::vector<a2dPin*>& GetConnectedPins() const { return m_connections; }
    size_t GetConnectedPinsNr() const { return m_connections.size(); }
    // Asked of the connection generator of this pin's class; false without one.
    virtual bool MayConnectTo(a2dPin* connectto);
    // Depth-first search for a chain of wires from this pin to pinTo, with Bin as
    // visited flag (left set); the wires found are appended to wires when given.
    bool FindWiresToPin(a2dPin* pinTo, a2dCanvasObjectList* wires);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    wxString m_name;
    double m_width;
    double m_height;
    double m_radius;
    // Not owned.
    a2dCanvasObject* m_parent;
    // Not owned.
    a2dPinClass* m_pinclass;
    // Not owned; each connection is mirrored in the other pin.
    std::vector<a2dPin*> m_connections;
    bool m_dynamicPin = false;
    bool m_temporaryPin = false;
    bool m_flagValue4 = true;
    bool m_internal = false;
    bool m_renderConnected = false;
};

typedef a2dSmrtPtr<a2dPin> a2dPinPtr;
