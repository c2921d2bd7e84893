// a2dCanvasObjectReference: a canvas object at a position that shows another object,
// the referenced object, through its own matrix as if it were a child; the
// referenced object may be shared by several references and live elsewhere too.
// a2dCanvasObjectArrayReference shows it in a grid of rows and columns.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDerivedObjects.h"

class a2dCanvasObjectReference : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dCanvasObjectReference);

public:
    a2dCanvasObjectReference(double x = 0.0, double y = 0.0, a2dCanvasObject* object = nullptr);
    // The referenced object is shared with other, never cloned.
    a2dCanvasObjectReference(const a2dCanvasObjectReference& other,
                             CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    a2dCanvasObject* GetCanvasObject() const { return m_object.Get(); }
    // Refuses (with a report, keeping the old object) an object that is the reference
    // or contains it: drawing it would never end.
    void SetCanvasObject(a2dCanvasObject* object);

    // A reference id read from a file resolved: takes other when there is no object yet.
    bool LinkReference(a2dObject* other) override;
    bool IsRecursive() override { return true; }
    // A shared referenced object is replaced by a private plain clone.
    void MakeReferencesUnique() override;
    // The referenced object becomes a child, then the children's children move up.
    bool RemoveHierarchy() override;
    a2dCanvasObject* PushInTest(a2dCanvasObject* parent) override;
    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override;
    void DoWalkerWithContext(a2dIterC& ic, wxObject* parent,
                             a2dWalkerIOHandlerWithContext& handler) override;

    // Whether start holds target, or is it: through child lists, referenced objects,
    // the cameleons and appearances of instances and symbolic references, and the
    // drawings of cameleons and appearances. Objects met twice are walked once, so a
    // ring already there ends the walk too. With reader, an object that reader is
    // still reading around the current element counts as target: target will lie in it.
    static bool Reaches(a2dCanvasObject* start, const a2dCanvasObject* target, const a2dRefMap* reader = nullptr);
    // Whether holder may show object: false, with a load error reported, when object
    // is holder or contains it.
    static bool MayRefer(const a2dCanvasObject* holder, a2dCanvasObject* object);
    // Steps shared by the classes holding a referenced object in slot: the "object"
    // attribute (attribute pass) and the "derived" element (content pass).
    static void SaveReferenced(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                               a2dObjectList* towrite, const a2dDerivedSlots& slots);
    static void LoadReferenced(a2dCanvasObject* holder, a2dIOHandlerXmlSerIn& parser,
                               a2dXmlSer_flag xmlparts, const a2dDerivedSlots& slots);
    // LinkReference of those classes: other into an empty slot, check flag set.
    static bool LinkReferenced(a2dCanvasObject* holder, a2dCanvasObjectPtr& slot, a2dObject* other);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    void DoAddPending(a2dIterC& ic) override;
    // The referenced object's box, or the point (0, 0).
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;

    a2dDerivedSlots DerivedSlots() { return a2dDerivedSlots{ { L"object", &m_object, &m_objectId } }; }

    a2dCanvasObjectPtr m_object;
    // The "object" id read, until the load ends.
    wxString m_objectId;
};

class a2dCanvasObjectArrayReference : public a2dCanvasObjectReference
{
    wxDECLARE_DYNAMIC_CLASS(a2dCanvasObjectArrayReference);

public:
    // More cells than this are not made into children by RemoveHierarchy.
    static const long long sm_maxHierarchyCells = 1000000;

    // One cell without spacing.
    a2dCanvasObjectArrayReference();
    a2dCanvasObjectArrayReference(double x, double y, int rows, int columns, double horzSpace,
                                  double vertSpace, a2dCanvasObject* object);
    a2dCanvasObjectArrayReference(const a2dCanvasObjectArrayReference& other,
                                  CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    int GetRows() const { return m_rows; }
    int GetColumns() const { return m_columns; }
    double GetHorzSpace() const { return m_horzSpace; }
    double GetVertSpace() const { return m_vertSpace; }
    void SetRows(int rows);
    void SetColumns(int columns);
    void SetHorzSpace(double space);
    void SetVertSpace(double space);

    // One deep clone of the referenced object per cell becomes a child; refused with a
    // report above sm_maxHierarchyCells cells.
    bool RemoveHierarchy() override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    // The rectangle of the whole grid's box, with twice the hit margin.
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    // Only the cells whose box meets the visible area are drawn.
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;

    int m_rows = 1;
    int m_columns = 1;
    double m_horzSpace = 0.0;
    double m_vertSpace = 0.0;
};
