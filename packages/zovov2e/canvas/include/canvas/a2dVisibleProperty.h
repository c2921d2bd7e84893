// a2dVisibleProperty: a text child of a canvas object that shows one property of that
// object (its parent): "name = value", or the value alone. The text is rebuilt from
// the parent's property at every update; an edit of the value part is written back
// to the parent through an undoable command of the drawing.
#pragma once

#include "canvas/a2dText.h"

class a2dComEvent;

class a2dVisibleProperty : public a2dText
{
    wxDECLARE_DYNAMIC_CLASS(a2dVisibleProperty);
    wxDECLARE_EVENT_TABLE();

public:
    // The text "not specified", no parent and no id.
    a2dVisibleProperty();
    // An empty text at (x, y) in the standard default font.
    a2dVisibleProperty(a2dCanvasObject* parent, const a2dPropertyId* propertyId, double x, double y,
                       double angle = 0.0);
    a2dVisibleProperty(a2dCanvasObject* parent, const a2dPropertyId* propertyId, double x, double y,
                       bool visible, const a2dFont& font, double angle = 0.0);
    // The copy is not refreshed by change events; it is still rebuilt at every update.
    a2dVisibleProperty(const a2dVisibleProperty& other, CloneOptions options = clone_flat,
                       a2dRefMap* refs = nullptr);
    ~a2dVisibleProperty() override;

    void SetParent(a2dCanvasObject* parent) override;
    a2dCanvasObject* GetParent() const override { return m_parent.Get(); }
    // The id of the shown property.
    const a2dPropertyId* GetShownPropertyId() const { return m_propId; }
    void SetShowName(bool showname);
    bool GetShowName() const { return m_showname; }

    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    // The object loaded into is the parent; "propertyId" names the id as it knows it.
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;
    // Submits the edited value to the parent, then ends the text edit.
    void DoEndEdit() override;

    // Mouse events always go on to the next handler.
    void OnMouseEvent(wxEvent& event);
    // Redraws when the shown property changed.
    void OnChangedProperty(a2dComEvent& event);

    // Not counted; cleared when the parent dies.
    a2dAutoZeroPtr<a2dCanvasObject> m_parent;
    const a2dPropertyId* m_propId = nullptr;
    bool m_showname = true;
    // Only the constructors with a parent listen to change events.
    bool m_listening = false;
};
