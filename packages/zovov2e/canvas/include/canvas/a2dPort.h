// a2dPort, a2dParPin and a2dCommand_Port: a port is a named connection point on the
// boundary of a cameleon's diagram; its child pin "1" takes the diagram's wires. Every
// instance of the cameleon carries one parameter pin per port, which remembers the
// port it stands for. a2dCommand_Port renames a port undoably.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dPin.h"
#include "general/a2dCommand.h"

class a2dPinClass;

class a2dPort : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dPort);
    A2D_DECLARE_PROPERTY_IDS()

public:
    // Clone option: the copy keeps the source's name instead of its own id.
    enum : CloneOptions
    {
        clone_keepName = 0x08,
    };

    // Standard class, no parent and no pin: the form read from a file.
    a2dPort();
    // Pin "1" of innerClass at the origin; an empty name is the decimal id.
    a2dPort(a2dCanvasObject* parent, double x, double y, const wxString& name, a2dPinClass* innerClass,
            a2dPinClass* parPinClass);
    a2dPort(const a2dPort& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    wxString GetName() const override { return m_name; }
    void SetName(const wxString& name) override { m_name = name; }
    void SetParent(a2dCanvasObject* parent) override { m_parent = parent; }
    a2dCanvasObject* GetParent() const override { return m_parent; }

    // Class of the parameter pins made for this port on instances.
    a2dPinClass* GetParPinClass() const { return m_parPinClass; }
    void SetParPinClass(a2dPinClass* pinClass) { m_parPinClass = pinClass; }
    // Pin "1": the first child pin, or null.
    a2dPin* GetPin() const;

    // The outline factors of every port, in units of the habitat's cameleon scale.
    static void SetShape(double inner, double notch, double outer, double height);
    static double sm_inner;
    static double sm_notch;
    static double sm_outer;
    static double sm_height;
    // Ports are drawn only while on; hit tests do not look at it.
    static bool sm_RenderPorts;

    // The pin outside a selection to which the port's inner pin was joined when a
    // cameleon was made from the selection; never saved.
    static a2dPropertyIdCanvasObject* PROPID_wasConnectedTo;

    // "pinclass" after the canvas object's attributes; "name" is the writer's.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    // Asks for a new name through the UI runner and submits it as a2dCommand_Port.
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    // The closed outline, scaled by the cameleon scale of the port's habitat.
    a2dVertexList* MakeOutline() const;
    double Scale() const;

    wxString m_name;
    // Not owned.
    a2dPinClass* m_parPinClass;
    // Not owned.
    a2dCanvasObject* m_parent = nullptr;
};

class a2dParPin : public a2dPin
{
    wxDECLARE_DYNAMIC_CLASS(a2dParPin);

public:
    // Clone option of owners that clone a member drawing: the copy keeps the port.
    enum : CloneOptions
    {
        clone_memberDrawing = 0x80,
    };

    a2dParPin();
    // Named after port, at the port's position, turned as its pin "1", sized as the
    // class's parameter-pin template; bound to port.
    a2dParPin(a2dCanvasObject* parent, a2dPort* port, a2dPinClass* pinClass);
    // The template form: "unDefined", no parent, no port.
    a2dParPin(a2dPinClass* pinClass, double width, double height);
    // Shares the source's port; with clone_members (not clone_memberDrawing) the link
    // waits in refs for the port's copy.
    a2dParPin(const a2dParPin& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);
    ~a2dParPin() override;

    a2dPort* GetPort() const { return m_port.Get(); }
    void SetPort(a2dPort* port) { m_port = port; }

    // A pin connects as any pin; a port binds an unbound parameter pin.
    bool LinkReference(a2dObject* other) override;

    // "portid" after the pin's attributes.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dSmrtPtr<a2dPort> m_port;
};

// Do, Undo and Redo exchange the port's name with the one held.
class a2dCommand_Port : public a2dCommand
{
public:
    a2dCommand_Port(a2dPort* port, const wxString& name);
    ~a2dCommand_Port() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

protected:
    a2dSmrtPtr<a2dPort> m_port;
    wxString m_name;
};
