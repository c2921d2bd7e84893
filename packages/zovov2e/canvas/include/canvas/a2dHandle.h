// a2dHandle: a grip that an object being edited places as its child, named after the
// point it moves (a corner, a vertex, a radius). It draws itself in the habitat's
// handle style, lights up under the mouse, captures the mouse while dragged and hands
// every mouse action on it to its parent as an a2dHandleMouseEvent. Handles exist only
// while editing and are never saved in a document.
#pragma once

#include "canvas/a2dCanvasObject.h"

// How a handle is drawn: a rounded rectangle, or a plus sign while under the mouse;
// any other value draws a circle.
enum a2dHandleState : int
{
    HandleStateNormal,
    HandleStateHighlight,
};

class a2dHandle : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dHandle);
    wxDECLARE_EVENT_TABLE();
    A2D_DECLARE_PROPERTY_IDS()

public:
    // The habitat's handle size and its template handle's radius.
    a2dHandle();
    // A width or height of 0 takes the habitat's handle size (the parent's habitat when
    // the parent lies in a drawing, else the global one). Turned by angle (degrees),
    // then placed at (x, y).
    a2dHandle(a2dCanvasObject* parent, double x, double y, const wxString& name,
              double width = 0.0, double height = 0.0, double angle = 0.0, double radius = 0.0);
    a2dHandle(const a2dHandle& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    wxString GetName() const override { return m_name; }
    void SetName(const wxString& name) override { m_name = name; }

    // Pixels, or world units with sm_WorldSizes.
    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
    double GetRadius() const { return m_radius; }
    void SetWidth(double width) { m_width = width; }
    void SetHeight(double height) { m_height = height; }
    void SetRadius(double radius) { m_radius = radius; }

    // A new matrix (turned, then placed) and sizes.
    void Set(double x, double y, double width, double height, double angle = 0.0, double radius = 0.0);
    // A new place; the name when one is given.
    void Set(double x, double y, const wxString& name = wxEmptyString);

    virtual void SetRenderState(a2dHandleState state);
    virtual a2dHandleState GetRenderState() const { return m_renderState; }

    void SetParent(a2dCanvasObject* parent) override { m_parent = parent; }
    a2dCanvasObject* GetParent() const override { return m_parent; }

    // Handles are never saved.
    bool IsTemporary() const override { return true; }
    // Written with their id when copied or dumped.
    bool AlwaysWriteId() const override { return true; }

    a2dSmrtPtr<a2dNamedProperty> FindPropertyByName(const wxString& name) override;

    // True: width, height and radius are world units; false (the default): pixels.
    static bool sm_WorldSizes;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    // The point (0, 0).
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;

    // Mouse processing (a2dHandleEvents.cpp): press, motion and release, entering and
    // leaving, sent on to the parent as handle events.
    void OnHandleMouseEntry(wxEvent& event);
    void OnHandleEnterEntry(wxEvent& event);
    void OnHandleLeaveEntry(wxEvent& event);

    wxString m_name;
    double m_width;
    double m_height;
    double m_radius;
    a2dHandleState m_renderState = HandleStateNormal;
    // Not owned: the object being edited.
    a2dCanvasObject* m_parent;

    // Set while a dragged handle holds the drag cursor pushed: one drag at a time.
    static bool sm_cursorPushed;
};
