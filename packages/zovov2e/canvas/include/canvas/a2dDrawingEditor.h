// a2dDrawingEditorDialog, a2dDrawingEditorFrame: the kit's drawing editors, a modal
// dialog and a non-modal frame that show one drawing in an a2dCanvas, edited through
// a stack tool controller with the select tool at the bottom. The habitat's symbol
// editor opens them on a cameleon's appearance.
#pragma once

#include <wx/dialog.h>
#include <wx/frame.h>

#include "general/a2dSmrtPtr.h"

class a2dCanvas;
class a2dDrawing;

// Ends with wxID_OK (the button "OK") or wxID_CANCEL.
class a2dDrawingEditorDialog : public wxDialog
{
public:
    a2dDrawingEditorDialog(wxWindow* parent, a2dDrawing* drawing, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style);
    ~a2dDrawingEditorDialog() override;

    a2dCanvas* GetCanvas() const { return m_canvas; }
    a2dDrawing* GetDrawing() const;

private:
    a2dCanvas* m_canvas = nullptr;
};

class a2dDrawingEditorFrame : public wxFrame
{
public:
    a2dDrawingEditorFrame(wxWindow* parent, a2dDrawing* drawing, wxWindowID id, const wxString& title,
                          const wxPoint& pos, const wxSize& size, long style);
    ~a2dDrawingEditorFrame() override;

    a2dCanvas* GetCanvas() const { return m_canvas; }
    a2dDrawing* GetDrawing() const;
    // Fits the drawing part's view to the whole drawing.
    void ZoomToShowAll();

private:
    a2dCanvas* m_canvas = nullptr;
};
