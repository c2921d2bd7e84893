// a2dVisibleParameter: a text that shows one parameter of an object with parameters
// as "name = value". The part before the value is not editable; ending an edit
// stores the edited value as the parent's parameter.
#pragma once

#include "canvas/a2dHasParameters.h"
#include "canvas/a2dText.h"

class a2dComEvent;

class a2dVisibleParameter : public a2dText
{
    wxDECLARE_DYNAMIC_CLASS(a2dVisibleParameter);

public:
    // "not specified", no parent, no id: the form read from a file.
    a2dVisibleParameter();
    a2dVisibleParameter(a2dHasParameters* parent, a2dPropertyId* propId, double x, double y, double angle = 0.0);
    a2dVisibleParameter(a2dHasParameters* parent, a2dPropertyId* propId, double x, double y, bool visible,
                        const a2dFont& font, double angle = 0.0);
    // Shares the id and the parent; no change handler.
    a2dVisibleParameter(const a2dVisibleParameter& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);
    ~a2dVisibleParameter() override;

    a2dHasParameters* GetParent() const override { return m_parent.Get(); }
    // Not owned; a parent that dies leaves the text as it is. Resolves an id read by
    // name from a file.
    void SetParentObject(a2dHasParameters* parent);
    a2dPropertyId* GetPropertyId() const { return m_propId.Get(); }
    // The id's name, or the name read from a file while no parent knows it.
    wxString GetPropertyIdName() const;
    bool GetShowName() const { return m_showName; }
    void SetShowName(bool show);

    // "showname" and "propertyId" after the text's attributes.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;
    void DoEndEdit() override;

    // Sets the text pending when its own parameter changed.
    void OnChange(a2dComEvent& event);
    // Binds the id of the name read from a file through the parent's table.
    void ResolvePropertyId();

    a2dAutoZeroPtr<a2dHasParameters> m_parent;
    a2dSmrtPtr<a2dPropertyId> m_propId;
    bool m_showName = true;
    // "propertyId" as read, kept while the id is not known.
    wxString m_propIdName;
    bool m_handlerConnected = false;
};
