// a2dToolContr: the tool controller of a drawing part. Its tool stack, menus and
// the editing tools it starts come later.
#pragma once

#include "general/a2dObject.h"
#include "general/a2dSmrtPtr.h"

class a2dCanvasObject;
class a2dDrawingPart;
class a2dIterC;

class a2dToolContr : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dToolContr);

public:
    explicit a2dToolContr(a2dDrawingPart* drawingPart = nullptr);
    ~a2dToolContr() override;

    a2dDrawingPart* GetDrawingPart() const { return m_drawingPart.Get(); }
    void SetDrawingPart(a2dDrawingPart* drawingPart);

    // Starts editing object (a label or a sub-edit child) reached through ic;
    // answers whether it did. The base has no editing tool and answers false.
    virtual bool StartEditingObject(a2dCanvasObject* object, a2dIterC& ic);

    // Every tool draws its own graphics into the part's drawer; the base has no tools.
    virtual void RenderTools() {}
    // Switches the controller's event handling off and forgets its drawing part;
    // popping the tools comes with the tool stack.
    virtual void DetachFromDrawingPart();
    // Shows a text in a status field; the base shows nothing.
    virtual void SetStatusText(const wxString&, int) {}

protected:
    // A controller belongs to its drawing part and is not cloned.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dSmrtPtr<a2dDrawingPart> m_drawingPart;
};
