// a2dCameleonSymbolicRef: a labelled box that refers to a cameleon and, optionally,
// one of its appearances without showing it; after loading it finds the appearance
// again by name.
#pragma once

#include "canvas/a2dCameleon.h"

class a2dCameleonSymbolicRef : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dCameleonSymbolicRef);

public:
    // The form read from a file: at (0, 0), no name.
    a2dCameleonSymbolicRef();
    a2dCameleonSymbolicRef(double x, double y, a2dCameleon* cameleon);
    a2dCameleonSymbolicRef(double x, double y, a2dSymbol* symbol);
    a2dCameleonSymbolicRef(double x, double y, a2dDiagram* diagram);
    a2dCameleonSymbolicRef(double x, double y, const wxString& appearanceName);
    // Shares cameleon and appearance; the name is not copied.
    a2dCameleonSymbolicRef(const a2dCameleonSymbolicRef& other, CloneOptions options, a2dRefMap* refs);
    ~a2dCameleonSymbolicRef() override;

    // Asserts when the appearance belongs to another cameleon.
    a2dCameleon* GetCameleon() const;
    a2dAppear* GetAppearance() const { return m_appearance.Get(); }
    const wxString& GetAppearanceName() const { return m_appearanceName; }
    // Drops the appearance; the cameleon stays.
    void SetAppearanceName(const wxString& name);

    bool LinkReference(a2dObject* other) override;
    a2dCanvasObject* PushInTest(a2dCanvasObject* child) override;

    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;

    double Scale() const;

    a2dSmrtPtr<a2dAppear> m_appearance;
    a2dSmrtPtr<a2dCameleon> m_cameleon;
    wxString m_appearanceName;
};
