// Further references that hold a counted reference to another canvas object without
// drawing it: a2dNameReference, a text naming the object it refers to (saved, walked
// and updated with it); a2dExternalReference, a text referring to an object of
// another document (kept in memory only); a2dSymbolicReference, a plain canvas object
// holding the object.
#pragma once

#include "canvas/a2dDerivedObjects.h"
#include "canvas/a2dText.h"

class a2dNameReference : public a2dText
{
    wxDECLARE_DYNAMIC_CLASS(a2dNameReference);

public:
    // Shows "nameref", without object.
    a2dNameReference();
    // An empty text with an object shows the object's name. A null font is the
    // default canvas font.
    a2dNameReference(double x, double y, a2dCanvasObject* object, const wxString& text = wxEmptyString,
                     double angle = 0.0, const a2dFont& font = a2dFont());
    // The referenced object is shared, never cloned.
    a2dNameReference(const a2dNameReference& other, CloneOptions options = clone_flat,
                     a2dRefMap* refs = nullptr);

    a2dCanvasObject* GetCanvasObject() const { return m_object.Get(); }
    // Refuses (with a report) an object that is the reference or contains it.
    void SetCanvasObject(a2dCanvasObject* object);

    bool LinkReference(a2dObject* other) override;
    a2dCanvasObject* PushInTest(a2dCanvasObject* parent) override;
    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    void DoAddPending(a2dIterC& ic) override;
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;

    a2dDerivedSlots DerivedSlots() { return a2dDerivedSlots{ { L"object", &m_object, &m_objectId } }; }

    a2dCanvasObjectPtr m_object;
    wxString m_objectId;
};

class a2dExternalReference : public a2dText
{
    wxDECLARE_DYNAMIC_CLASS(a2dExternalReference);

public:
    a2dExternalReference();
    a2dExternalReference(double x, double y, a2dCanvasObject* object, const wxString& text = wxEmptyString,
                         double angle = 0.0, const a2dFont& font = a2dFont());
    a2dExternalReference(const a2dExternalReference& other, CloneOptions options = clone_flat,
                         a2dRefMap* refs = nullptr);

    a2dCanvasObject* GetCanvasObject() const { return m_object.Get(); }
    void SetCanvasObject(a2dCanvasObject* object) { m_object = object; }

    // The object of the other document is not walked.
    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dCanvasObjectPtr m_object;
};

class a2dSymbolicReference : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dSymbolicReference);

public:
    a2dSymbolicReference(double x = 0.0, double y = 0.0, a2dCanvasObject* object = nullptr);
    a2dSymbolicReference(const a2dSymbolicReference& other, CloneOptions options = clone_flat,
                         a2dRefMap* refs = nullptr);

    a2dCanvasObject* GetCanvasObject() const { return m_object.Get(); }
    void SetCanvasObject(a2dCanvasObject* object) { m_object = object; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dCanvasObjectPtr m_object;
};
