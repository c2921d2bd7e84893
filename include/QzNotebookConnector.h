// QzNotebookConnector: the view connector of all document templates; places the
// views of every drawing in a page of the controller notebook. The views and pages
// come with the document templates; now it knows the frame and the notebook.
#pragma once

#include <wx/weakref.h>

#include "docview/a2dViewConnector.h"

class AuiNotebookRegelungen;
class FrameApp;
class QzViewCanvas;
class a2dCanvasObject;
class a2dCanvasView;
class a2dDrawingPart;
class wxWindow;

class QzNotebookConnector : public a2dViewConnector
{
public:
    QzNotebookConnector() = default;

    void SetFrame(FrameApp* frame, AuiNotebookRegelungen* notebook);
    FrameApp* GetFrame() const;
    AuiNotebookRegelungen* GetNotebook() const;

    // The canvas of view as a child of parent, on drawingPart showing showObject,
    // with the views' display settings, tool controller and master tool.
    QzViewCanvas* CreateViewCanvas(a2dCanvasView* view, a2dDrawingPart* drawingPart, a2dCanvasObject* showObject,
                                   wxWindow* parent);

private:
    wxWeakRef<FrameApp> m_frame;
    wxWeakRef<AuiNotebookRegelungen> m_notebook;
};
