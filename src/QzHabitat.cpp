#include "QzHabitat.h"

#include <wx/app.h>

#include "AuiNotebookRegelungen.h"
#include "FrameApp.h"
#include "QzDrawing.h"
#include "QzDrawingEditor.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawingPart.h"
#include "general/a2dGeneralGlobal.h"

namespace
{

const wxWindowID SymbolEditorId = 10002;
const long SymbolEditorStyle = wxCAPTION | wxSYSTEM_MENU | wxMAXIMIZE_BOX | wxCLOSE_BOX | wxRESIZE_BORDER;

// The four template drawings into the five slots; the fifth is the first again.
// They get no habitat: the habitat holds them, and a reference back would keep both
// alive for ever; the clones made from them get theirs.
void MakeQzTemplates(a2dHabitat& habitat, bool physical)
{
    a2dSmrtPtr<QzDrawing> drawings[4];
    for (auto& drawing : drawings)
    {
        drawing = new QzDrawing(wxEmptyString, nullptr);
        // Made without the habitat, so its units are taken over here: one world
        // unit is 0.01 mm in every drawing cloned from them.
        drawing->SetUnitsAccuracy(habitat.GetUnitsAccuracy());
        drawing->SetUnitsScale(habitat.GetUnitsScale());
        drawing->SetNormalizeScale(habitat.GetNormalizeScale());
        drawing->SetUnits(habitat.GetUnits());
        drawing->SetUnitsMeasure(habitat.GetUnitsMeasure());
        if (physical)
            drawing->SetDrawingId(a2dDrawingId_physical());
    }
    drawings[1]->m_pagesX = 1;
    drawings[1]->m_pagesY = 1;
    habitat.SetDrawingTemplate(drawings[0].Get());
    habitat.SetSymbolDrawingTemplate(drawings[1].Get());
    habitat.SetDiagramDrawingTemplate(drawings[2].Get());
    habitat.SetBuildInDrawingTemplate(drawings[3].Get());
    habitat.SetFifthDrawingTemplate(drawings[0].Get());
}

void Configure(a2dHabitat& habitat)
{
    habitat.LoadLayers("pelvo2layers.cvg");
    // The pin connection margin (0.11) and the appearance size unit (100) are not
    // habitat settings of the kit.
    habitat.SetUnitsScale(0.01);
    habitat.SetUnits("mm");
    habitat.SetUnitsMeasure("mm");
}

void OpenDiagramEditor(a2dObject* edited)
{
    a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(edited);
    a2dCameleon* cameleon = instance ? instance->GetCameleon() : nullptr;
    a2dDiagram* diagram = cameleon ? cameleon->GetDiagram() : nullptr;
    if (!diagram)
        return;
    QzDrawingEditor* editor =
        new QzDrawingEditor(diagram->GetDrawing(), wxTheApp ? wxTheApp->GetTopWindow() : nullptr,
                            SymbolEditorId, _("Symboleditor"), wxDefaultPosition, wxDefaultSize,
                            SymbolEditorStyle);
    editor->Show(true);
    editor->Layout();
    editor->ZoomToShowAll();
}

} // namespace

QzHabitatKvx::QzHabitatKvx()
{
    Configure(*this);
    SetCameleonRowSpacing(300);
    SetCameleonColumnSpacing(1000);
    MakeQzTemplates(*this, false);
    SetEndSegmentMode(1);
}

QzHabitatKvx::~QzHabitatKvx() = default;

bool QzHabitatKvx::EditCanvasObject(a2dObject* object, a2dCanvasObject* instance)
{
    a2dCameleonInst* copy = dynamic_cast<a2dCameleonInst*>(instance);
    if (!copy)
        return false;
    wxFAIL_MSG("not fully implemented yet, every call is caused by a possible problem");
    a2dCameleon* cameleon = copy->GetCameleon();
    if (cameleon && cameleon->GetDiagram() && !cameleon->GetSymbol())
        OpenDiagramEditor(object);
    return false;
}

QzHabitatOutKvx::QzHabitatOutKvx()
{
    Configure(*this);
    MakeQzTemplates(*this, true);
    SetEndSegmentMode(1);
}

QzHabitatOutKvx::~QzHabitatOutKvx() = default;

bool QzHabitatOutKvx::EditCanvasObject(a2dObject* object, a2dCanvasObject* instance)
{
    a2dCameleonInst* copy = dynamic_cast<a2dCameleonInst*>(instance);
    if (!copy)
        return false;
    a2dCameleon* cameleon = copy->GetCameleon();
    a2dSymbol* symbol = cameleon ? cameleon->GetSymbol() : nullptr;
    a2dDiagram* diagram = cameleon ? cameleon->GetDiagram() : nullptr;
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    FrameApp* frame = dynamic_cast<FrameApp*>(top);
    if (symbol)
    {
        a2dSmrtPtr<a2dDrawing> drawing = symbol->GetDrawing();
        if (top)
            top->SetEvtHandlerEnabled(false);
        a2dSmrtPtr<a2dDrawingPart> active =
            a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
        if (frame)
            frame->SetFollowActiveDrawingPart(false);
        int answer = wxID_CANCEL;
        {
            QzDrawingEditorModal editor(drawing.Get(), top, SymbolEditorId, _("Symboleditor"),
                                        wxDefaultPosition, wxDefaultSize, SymbolEditorStyle);
            answer = a2dGeneralGlobal::GetUiRunner()->ShowModal(editor);
        }
        if (top)
            top->SetEvtHandlerEnabled(true);
        if (a2dCanvasGlobals)
            a2dCanvasGlobals->SetActiveDrawingPart(active.Get());
        if (frame)
        {
            frame->GetNotebook()->SetFocus();
            frame->SetFollowActiveDrawingPart(true);
        }
        return answer == wxID_OK;
    }
    if (diagram)
        OpenDiagramEditor(object);
    return false;
}
