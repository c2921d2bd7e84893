#include "QzDrawingEditor.h"

QzDrawingEditor::QzDrawingEditor(a2dDrawing* drawing, wxWindow* parent, wxWindowID id,
                                 const wxString& title, const wxPoint& pos, const wxSize& size,
                                 long style)
    : a2dDrawingEditorFrame(parent, drawing, id, title, pos, size, style)
{
}

QzDrawingEditorModal::QzDrawingEditorModal(a2dDrawing* drawing, wxWindow* parent, wxWindowID id,
                                           const wxString& title, const wxPoint& pos,
                                           const wxSize& size, long style)
    : a2dDrawingEditorDialog(parent, drawing, id, title, pos, size, style)
{
}
