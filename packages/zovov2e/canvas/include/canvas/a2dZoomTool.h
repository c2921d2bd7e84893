// a2dZoomTool: zooms its view to a rectangle dragged with the left button; a double
// click or Return shows the whole drawing, the subtract key goes back to the area
// shown before. The rectangle's size is annotated beside the pointer meanwhile.
#pragma once

#include "canvas/a2dStTool.h"

class a2dZoomTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dZoomTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dZoomTool(a2dStToolContr* controller);
    // Takes the other's handler, annotate flag, cursors, check-editable flag and style.
    a2dZoomTool(const a2dZoomTool& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    bool IsInterruptible() const override { return true; }
    // "w %6.3f h %6.3f" of the rectangle, below right of the pointer.
    void UpdateAnnotation() override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    // Shows the rectangle in this tool's own view and remembers the area shown before.
    void ZoomToRectangle();
};
