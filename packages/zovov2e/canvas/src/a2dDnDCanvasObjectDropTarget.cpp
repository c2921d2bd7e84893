#include "canvas/a2dDnDCanvasObjectDropTarget.h"

#include <wx/intl.h>
#include <wx/log.h>

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"

namespace
{
// Reaches the drawing's processor slot, which has no setter of its own.
struct DrawingProcessorSlot : a2dDrawing
{
    static a2dSmrtPtr<a2dCanvasCommandProcessor>& Of(a2dDrawing& drawing)
    {
        return drawing.*(&DrawingProcessorSlot::m_commandProcessor);
    }
};
} // namespace

void a2dReleaseCommandProcessor(a2dDrawing* drawing)
{
    wxCHECK_RET(drawing, "no drawing");
    a2dSmrtPtr<a2dCanvasCommandProcessor>& processor = DrawingProcessorSlot::Of(*drawing);
    if (processor)
        processor->DisconnectEventAll(drawing);
    processor = nullptr;
}

a2dDnDCanvasObjectDropTarget::a2dDnDCanvasObjectDropTarget(wxDataObject* data, a2dDrawingPart* drawingPart)
    : wxDropTarget(data), m_drawingPart(drawingPart)
{
}

wxDragResult a2dDnDCanvasObjectDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult def)
{
    return OnDragOver(x, y, def);
}

void a2dDnDCanvasObjectDropTarget::OnLeave()
{
}

wxDragResult a2dDnDCanvasObjectDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult def)
{
    // The toolkit may take the bytes even where the data object refused them.
    a2dDnDCanvasObjectDataCVG* data = dynamic_cast<a2dDnDCanvasObjectDataCVG*>(GetDataObject());
    if (!GetData() || (data && data->GetRefused()))
    {
        wxLogError(_("Failed to get drag and drop data"));
        return wxDragNone;
    }
    if (!m_drawingPart || !m_drawingPart->GetDisplayWindow() || !data)
        return def;
    a2dCanvasObject* top = m_drawingPart->GetShowObject();
    a2dCanvasObject* root = data->GetDrawing()->GetRootObject();
    if (!top || !root || !root->HasChildren())
        return def;
    m_drawingPart->AddObjectsAt(x, y, data->GetDrawing());
    // Not undoable, but closing must still ask to save it.
    if (a2dDrawing* drawing = top->GetRoot())
        drawing->Modify(true);
    return def;
}
