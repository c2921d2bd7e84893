// a2dLibraryReference: an image that stands for an object of a library: a square
// picture with the object's name as a label underneath, a counted reference to the
// object and optionally to a symbol. The label and the symbol are no children: the
// reference draws, hits and walks them itself. A reference read from a document is
// the default one.
#pragma once

#include "artbase/a2dFont.h"
#include "canvas/a2dImage.h"

class a2dText;

class a2dLibraryReference : public a2dImage
{
    wxDECLARE_DYNAMIC_CLASS(a2dLibraryReference);

public:
    // Named "libraryref" with that label, on the habitat's library-reference layer.
    a2dLibraryReference();
    // A cleared imagew by imageh picture size units square; with a name a label of
    // size / 5 under it. A null font is the default canvas font.
    a2dLibraryReference(double x, double y, a2dCanvasObject* object, const wxString& name, double size = 100.0,
                        a2dCanvasObject* symbol = nullptr, const a2dFont& font = a2dFont(), int imagew = 100,
                        int imageh = 100);
    // Object and symbol shared, the label copied.
    a2dLibraryReference(const a2dLibraryReference& other, CloneOptions options = clone_flat,
                        a2dRefMap* refs = nullptr);

    a2dCanvasObject* GetReferencedObject() const { return m_object.Get(); }
    void SetReferencedObject(a2dCanvasObject* object) { m_object = object; }
    a2dCanvasObject* GetSymbol() const { return m_symbol.Get(); }
    // The symbol joins the reference's drawing.
    void SetSymbol(a2dCanvasObject* symbol);
    a2dText* GetLabel() const;

    // The base walk, then the symbol and the label; not the referenced object.
    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // Reads nothing: the default reference stays.
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    // The picture's box grown by the label's extent around its origin.
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;

    // The label text at (x, y) in font, styled and layered as a reference's label.
    void MakeLabel(const wxString& text, double x, double y, const a2dFont& font);

    a2dCanvasObjectPtr m_symbol;
    a2dSmrtPtr<a2dCanvasObject> m_label;
    a2dCanvasObjectPtr m_object;
};
