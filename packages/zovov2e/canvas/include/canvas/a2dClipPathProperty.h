// a2dClipPathProperty: a named property holding a polygon by which its owner and the
// owner's children are clipped while drawn.
#pragma once

#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dPolygonL.h"
#include "general/a2dNamedProperty.h"

class a2dDrawingPart;

class a2dClipPathProperty : public a2dNamedProperty
{
    wxDECLARE_DYNAMIC_CLASS(a2dClipPathProperty);

public:
    // No polygon, not visible, rendered.
    a2dClipPathProperty();
    a2dClipPathProperty(const a2dPropertyId* id, a2dPolygonL* clip);
    // With clone option 1 a held polygon is cloned, else shared.
    a2dClipPathProperty(const a2dClipPathProperty& other, a2dObject::CloneOptions options = a2dObject::clone_flat);
    ~a2dClipPathProperty() override;

    // Shares the other's polygon and copies its flags.
    void Assign(const a2dNamedProperty& other) override;

    a2dPolygonL* GetClipObject() const { return m_clip.Get(); }
    void SetClipObject(a2dPolygonL* clip) { m_clip = clip; }
    a2dObject* GetRefObject() const override { return m_clip.Get(); }
    a2dObject* GetRefObjectOrNull() const override { return m_clip.Get(); }

    bool IsVisible() const override { return m_visible; }
    bool IsRenderable() const override { return m_render; }
    inline bool GetVisible() const { return IsVisible(); }
    inline bool GetCanRender() const { return IsRenderable(); }
    void SetVisible(bool visible) { m_visible = visible; }

    // Combines the drawer's clipping region of part with the polygon; nothing
    // without a polygon. Every push is matched by one PopClip.
    void PushClip(a2dDrawingPart* part, a2dBooleanClip clipoperation = a2dCLIP_AND);
    void PopClip(a2dDrawingPart* part);

    // Walks the polygon when it is rendered with its owner.
    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override;

    // Without a polygon there is nothing to write.
    bool NeedsSave() const override { return m_clip.Get() != nullptr; }
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    a2dNamedProperty* DoClone(a2dObject::CloneOptions options, a2dRefMap* refs) const override;

    a2dSmrtPtr<a2dPolygonL> m_clip;
    bool m_visible = false;
    bool m_render = true;
};
