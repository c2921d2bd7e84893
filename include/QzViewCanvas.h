// QzViewCanvas: the window of every document view ("Hydraulik", "Programmierung").
// The mouse wheel zooms about the mouse (with Alt it scrolls), a resize shows more or
// less of the drawing at the same scale, and every mapping change sets the scroll
// steps to a tenth of the visible area. The connector builds it with its display
// settings, tool controller and master tool (QzNotebookConnector::CreateViewCanvas).
//
// QzPreviewCanvas: the small canvas of the library panel showing one library
// element; a left click hands a copy of it to the main frame for placing. The wheel
// neither zooms nor scrolls it.
#pragma once

#include "canvas/a2dCanvas.h"
#include "canvas/a2dDrawingId.h"
#include "editor/a2dDocviewCanvas.h"

class a2dComEvent;

class QzViewCanvas : public a2dDocviewCanvas<a2dCanvas>
{
    wxDECLARE_EVENT_TABLE();

public:
    QzViewCanvas(a2dView* view, a2dDrawingPart* drawingPart, wxWindow* parent, wxWindowID id = wxID_ANY,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxHSCROLL | wxVSCROLL | wxWANTS_CHARS);
    ~QzViewCanvas() override;

    // Scrolling and panning stay inside the scroll maximum.
    void SetConfineToScrollMaximum(bool on) { m_keepInsideScrollArea = on; }
    bool GetConfineToScrollMaximum() const { return m_keepInsideScrollArea; }

    // The wheel's factors: towards the user zooms in.
    static constexpr double ZoomInFactor = 0.66;
    static constexpr double ZoomOutFactor = 1.5;

protected:
    void OnComEvent(wxEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
};

// Known by class name but not made by it: a canvas window needs its parent.
class QzPreviewCanvas : public a2dCanvas
{
    wxDECLARE_CLASS(QzPreviewCanvas);
    wxDECLARE_EVENT_TABLE();

public:
    QzPreviewCanvas(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxHSCROLL | wxVSCROLL);
    ~QzPreviewCanvas() override;

    a2dDrawingId m_drawingId;
    wxString m_elementName;
    a2dCanvasObjectPtr m_previewObject;

protected:
    void OnComEvent(wxEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
};
