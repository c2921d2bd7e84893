// QzDrawingEditor and QzDrawingEditorModal: the symbol editor, non-modal and modal.
// Its own tools, panes and page-number handling come with the diagram tools.
#pragma once

#include "canvas/a2dDrawingEditor.h"

class QzDrawingEditor : public a2dDrawingEditorFrame
{
public:
    QzDrawingEditor(a2dDrawing* drawing, wxWindow* parent, wxWindowID id, const wxString& title,
                    const wxPoint& pos, const wxSize& size, long style);
};

class QzDrawingEditorModal : public a2dDrawingEditorDialog
{
public:
    QzDrawingEditorModal(a2dDrawing* drawing, wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos, const wxSize& size, long style);
};
