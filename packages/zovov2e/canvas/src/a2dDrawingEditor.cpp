#include "canvas/a2dDrawingEditor.h"

#include "canvas/a2dCanvas.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dSelectTool.h"
#include "canvas/a2dStToolContr.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace
{
// The canvas on drawing, with a stack tool controller whose bottom tool selects.
a2dCanvas* NewEditorCanvas(wxWindow* parent, a2dDrawing* drawing, wxFrame* statusFrame)
{
    a2dCanvas* canvas = new a2dCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize);
    if (drawing)
        canvas->SetDrawing(drawing);
    a2dDrawingPart* part = canvas->GetDrawingPart();
    if (part)
    {
        a2dSmrtPtr<a2dStToolContr> controller = new a2dStToolContr(part, statusFrame);
        part->SetCanvasToolContr(controller.Get());
        controller->SetTopTool(new a2dSelectTool(controller.Get()));
    }
    return canvas;
}

// The drawing part and its controller hold each other.
void ReleaseEditorTools(a2dCanvas* canvas)
{
    if (a2dDrawingPart* part = canvas ? canvas->GetDrawingPart() : nullptr)
        part->SetCanvasToolContr(nullptr);
}
} // namespace

a2dDrawingEditorDialog::a2dDrawingEditorDialog(wxWindow* parent, a2dDrawing* drawing, wxWindowID id,
                                               const wxString& title, const wxPoint& pos, const wxSize& size,
                                               long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    m_canvas = NewEditorCanvas(this, drawing, nullptr);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_canvas, 1, wxEXPAND | wxALL, 2);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 4);
    SetSizer(sizer);
    Layout();
}

a2dDrawingEditorDialog::~a2dDrawingEditorDialog()
{
    ReleaseEditorTools(m_canvas);
}

a2dDrawing* a2dDrawingEditorDialog::GetDrawing() const
{
    return m_canvas ? m_canvas->GetDrawing() : nullptr;
}

a2dDrawingEditorFrame::a2dDrawingEditorFrame(wxWindow* parent, a2dDrawing* drawing, wxWindowID id,
                                             const wxString& title, const wxPoint& pos, const wxSize& size,
                                             long style)
    : wxFrame(parent, id, title, pos, size, style)
{
    m_canvas = NewEditorCanvas(this, drawing, this);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_canvas, 1, wxEXPAND);
    SetSizer(sizer);
}

a2dDrawingEditorFrame::~a2dDrawingEditorFrame()
{
    ReleaseEditorTools(m_canvas);
}

a2dDrawing* a2dDrawingEditorFrame::GetDrawing() const
{
    return m_canvas ? m_canvas->GetDrawing() : nullptr;
}

void a2dDrawingEditorFrame::ZoomToShowAll()
{
    if (m_canvas)
        m_canvas->ZoomToShowAll(true);
}
