// a2dCanvasObjectPtrProperty: a named property holding a counted reference to a
// canvas object, with a visible and a render switch.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "general/a2dNamedProperty.h"

class a2dCanvasObjectPtrProperty : public a2dNamedProperty
{
    wxDECLARE_DYNAMIC_CLASS(a2dCanvasObjectPtrProperty);

public:
    typedef a2dSmrtPtr<a2dCanvasObject> ValueType;

    // No object, visible and render off.
    a2dCanvasObjectPtrProperty();
    // object must be a canvas object (checked by class information).
    a2dCanvasObjectPtrProperty(const a2dPropertyId* id, a2dObject* object, bool visible = false,
                               bool render = false);
    // With clone option 2 and a deep-cloning id the object is cloned, else shared.
    a2dCanvasObjectPtrProperty(const a2dCanvasObjectPtrProperty& other,
                               a2dObject::CloneOptions options = a2dObject::clone_flat,
                               a2dRefMap* refs = nullptr);
    ~a2dCanvasObjectPtrProperty() override;

    void Assign(const a2dNamedProperty& other) override;

    // Holds object (a canvas object) or, with null, nothing.
    void SetObject(a2dObject* object);
    // The held object as a canvas object; none when there is none (or a reference
    // read from a file bound something else).
    a2dCanvasObject* GetCanvasObject() const { return dynamic_cast<a2dCanvasObject*>(m_object.Get()); }
    ValueType GetValue() const { return GetCanvasObject(); }
    a2dObject* GetRefObject() const override;
    a2dObject* GetRefObjectOrNull() const override;

    bool IsVisible() const override { return m_visible; }
    bool IsRenderable() const override { return m_render; }
    inline bool GetVisible() const { return IsVisible(); }
    inline bool GetCanRender() const { return IsRenderable(); }
    void SetVisible(bool visible) { m_visible = visible; }

    // Walks the held object when it is rendered with its owner.
    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override;

    // The object as its own "o" element; the switches are not written.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    void HandOverPendingReferences(a2dRefMap& refs, a2dNamedProperty* keeper) override;

    static a2dCanvasObjectPtrProperty* CreateFromText(const a2dPropertyId*, const wxString&)
    {
        return nullptr;
    }

protected:
    a2dNamedProperty* DoClone(a2dObject::CloneOptions options, a2dRefMap* refs) const override;

    bool m_visible = false;
    bool m_render = false;
    // Kept as an a2dObject pointer so that the reader can bind a reference to it.
    a2dSmrtPtr<a2dObject> m_object;
};
