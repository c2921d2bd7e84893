// a2dPin: a connection point of a canvas object, a child of it. Its connections are
// mutual. The pin class rules, drawing, hit test, render states and the searches for
// connectable pins come later.
#pragma once

#include <vector>

#include "canvas/a2dCanvasObject.h"

class a2dPinClass;

class a2dPin : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dPin);

public:
    a2dPin();
    a2dPin(a2dCanvasObject* parent, const wxString& name, a2dPinClass* pinClass, double x, double y,
           double angle = 0.0, double width = 0.0, double height = 0.0, double radius = 0.0);
    // A copy has the same parent and class but no connections.
    a2dPin(const a2dPin& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);
    // Connections are undone first: no pin keeps a pointer to a dead one.
    ~a2dPin() override;

    wxString GetName() const override { return m_name; }
    void SetName(const wxString& name) override { m_name = name; }

    void SetParent(a2dCanvasObject* parent) override { m_parent = parent; }
    a2dCanvasObject* GetParent() const override { return m_parent; }
    a2dPinClass* GetPinClass() const { return m_pinclass; }

    // Adds the mutual connection; never to null or to itself.
    void ConnectTo(a2dPin* other);
    // Removes the connection with other on both sides; all of them without other.
    void Disconnect(a2dPin* other = nullptr);
    // other when connected to it; without other any connected pin; else null.
    a2dPin* IsConnectedTo(a2dPin* other = nullptr) const;
    // Newest first.
    const std::vector<a2dPin*>& GetConnectedPins() const { return m_connections; }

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
};
