// a2dPin: a connection point of a canvas object, a child of it. Its connections are
// mutual. It draws itself from its render state and the templates of its class, and
// keeps its connections in its XML form by the ids of its partners.
#pragma once

#include <vector>

#include "canvas/a2dCanvasObject.h"

class a2dPinClass;

// How a pin is drawn: unconnected, connected, or offered to or refused for a
// connection the user is making.
enum a2dPinState
{
    a2dPinStateUnconnected,
    a2dPinStateConnected,
    a2dPinStateConnectable,
    a2dPinStateCannotConnect,
    a2dPinStateCanConnect,
};

class a2dPin : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dPin);
    wxDECLARE_EVENT_TABLE();

public:
    // Mode bits as GetFlags and SetFlags report and take them.
    enum : wxUint32
    {
        flag_dynamic = 0x1,   // the object may move the pin along its outline
        flag_temporary = 0x2, // exists only during an editing operation
        flag_value4 = 0x4,    // set by every constructor; no pin operation reads it
        flag_internal = 0x8,  // internal to its object
    };

    // Class "standard", sized by its template.
    a2dPin();
    // A width or height of 0 takes that of the class's template pin.
    a2dPin(a2dCanvasObject* parent, const wxString& name, a2dPinClass* pinClass, double x, double y,
           double angle = 0.0, double width = 0.0, double height = 0.0, double radius = 0.0);
    // A copy has the same parent, class and mode bits but no connections; with refs it
    // connects to the copies of the partners made in the same run.
    a2dPin(const a2dPin& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);
    // Connections are undone (softly on the partners' side): no pin keeps a pointer to
    // a dead one.
    ~a2dPin() override;

    wxString GetName() const override { return m_name; }
    void SetName(const wxString& name) override { m_name = name; }

    // Sets the parent's HasPins; the render state follows the connections.
    void SetParent(a2dCanvasObject* parent) override;
    a2dCanvasObject* GetParent() const override { return m_parent; }
    a2dPinClass* GetPinClass() const { return m_pinclass; }
    void SetPinClass(a2dPinClass* pinClass) { m_pinclass = pinClass; }

    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
    double GetRadius() const { return m_radius; }
    void SetWidth(double width) { m_width = width; }
    void SetHeight(double height) { m_height = height; }
    void SetRadius(double radius) { m_radius = radius; }

    // --- drawing
    // Pins are drawn only while on.
    static bool sm_RenderPins;
    // On: width, height and radius are world units; off: pixels.
    static bool sm_WorldSizes;
    virtual void SetRenderState(a2dPinState state);
    virtual a2dPinState GetRenderState() const { return m_renderState; }
    void DrawHighLighted(a2dIterC& ic) override;

    // --- mode bits
    wxUint32 GetFlags() const;
    // The four bits become those of mask; with on false all four are cleared.
    void SetFlags(wxUint32 mask, bool on = true);
    bool GetDynamicPin() const { return m_dynamicPin; }
    inline bool IsDynamicPin() const { return GetDynamicPin(); }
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
    // Rotation in degrees of the same product.
    double GetAbsAngle() const;
    // Moves the pin to an absolute point (no snapping).
    void SetAbsXY(double x, double y);
    void SetAbsXY(const wxPoint2DDouble& point) { SetAbsXY(point.m_x, point.m_y); }
    // New matrix (rotate by angle, then translate), the dynamic bit, and the name when
    // one is given.
    void Set(double x, double y, double angle = 0.0, const wxString& name = wxEmptyString,
             bool dynamic = false);
    // Both distances below margin; margin 0 stands for the habitat's accuracy.
    bool IsSameLocation(a2dPin* other, double margin = 0.0) const;

    // --- connections
    // Adds the mutual connection, newest first, without duplicate check; never to null
    // or to itself.
    void ConnectTo(a2dPin* other);
    // Undoes the connection with other (with all pins without other) on both sides;
    // without removeEntries the entries become null, so lists may be walked meanwhile.
    // Whether a connection was undone.
    bool Disconnect(a2dPin* other = nullptr, bool removeEntries = true);
    // other when connected to it; without other the first partner; else null.
    a2dPin* IsConnectedTo(a2dPin* other = nullptr) const;
    // Newest first; null entries wait for the next update.
    const std::vector<a2dPin*>& GetConnectedPins() const { return m_connections; }
    // The non-null entries.
    size_t GetConnectedPinsNr() const;
    // Erases the null entries.
    void RemoveNullConnections();
    // The partner farthest beyond the habitat's accuracy from this pin; null when all
    // lie within it.
    a2dPin* FindMisplacedPin() const;
    // Asked of the connection generator of this pin's class (connect task 10); false
    // without one.
    virtual bool MayConnectTo(a2dPin* connectto);
    // Joins every two partners of this pin that are not joined yet.
    void ConnectLinkedPins(bool undoable = false);
    // Joins this pin to every partner of pin.
    void ConnectPinsOf(a2dPin* pin, bool undoable = false);
    // Softly undoes the connections this pin shares with the partners of pin.
    void DisconnectCommonPins(a2dPin* pin);
    // The first partner whose parent is not (is) a wire and passes mask.
    a2dPin* FindNonWirePin(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL) const
    {
        return FindPartner(mask, false);
    }
    a2dPin* FindWirePin(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL) const
    {
        return FindPartner(mask, true);
    }
    // Depth-first search for a chain of wires from this pin to pinTo, with Bin as
    // visited flag (left set); the wires found are appended to wires when given.
    bool FindWiresToPin(a2dPin* pinTo, a2dCanvasObjectList* wires);
    // Unless connected and in place, joins the pin to the first pin of root's children
    // within margin that it may connect to.
    void AutoConnect(a2dCanvasObject* root, double margin);

    // --- XML form
    // Partners refer to each other by id.
    bool AlwaysWriteId() const override { return true; }
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    // Connects to other, a partner read by id; false for none or for a non-pin.
    bool LinkReference(a2dObject* other) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    // The origin only: the visible size enters through the extension.
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;
    // Table entry: entering and leaving a pin have no effect.
    void OnEnterLeavePin(wxEvent& event);
    // The render state that the connections give.
    void UpdateConnectedState();
    a2dPin* FindPartner(a2dCanvasObjectFlagsMask mask, bool wire) const;

    wxString m_name;
    double m_width;
    double m_height;
    double m_radius;
    a2dPinState m_renderState = a2dPinStateUnconnected;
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
