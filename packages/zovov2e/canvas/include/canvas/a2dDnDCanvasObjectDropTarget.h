// a2dDnDCanvasObjectDropTarget: the drop target that every display window of a
// drawing part gets: dropped canvas objects move to the drop point and are appended
// to the object the part shows.
#pragma once

#include <wx/dnd.h>

#include "canvas/a2dDnDCanvasObjectData.h"
#include "canvas/a2dIOHandlerCVG.h"

class a2dDrawingPart;

// The data object that drawing parts use.
typedef a2dDnDCanvasObjectData<a2dIOHandlerCVGIn, a2dIOHandlerCVGOut> a2dDnDCanvasObjectDataCVG;

class a2dDnDCanvasObjectDropTarget : public wxDropTarget
{
public:
    // Owns data; drawingPart is neither owned nor held and must outlive the target.
    a2dDnDCanvasObjectDropTarget(wxDataObject* data, a2dDrawingPart* drawingPart);

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override;
    void OnLeave() override;
    // A drop is no command: it is kept out of the undo history, but it does modify
    // the drawing of the shown object.
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override;

protected:
    a2dDrawingPart* m_drawingPart;
};
