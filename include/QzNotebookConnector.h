// QzNotebookConnector: the view connector of all document templates. Every drawing
// that is created or opened gets a page in the controller notebook with its two
// views, "Hydraulik" (the outside scheme) and "Programmierung" (the controller's
// program); element libraries get none. Closing a page stops the views' tools and
// closes the views.
#pragma once

#include <wx/weakref.h>
#include <wx/window.h>

#include "docview/a2dViewConnector.h"

class AuiNotebookRegelungen;
class FrameApp;
class QzDocument;
class QzDocumentViews;
class QzDrawing;
class a2dDrawingPart;
class QzViewCanvas;
class Regler;
class a2dCanvasObject;
class a2dCanvasView;

class QzNotebookConnector : public a2dViewConnector
{
    wxDECLARE_EVENT_TABLE();

public:
    QzNotebookConnector();
    ~QzNotebookConnector() override;

    void SetFrame(FrameApp* frame, AuiNotebookRegelungen* notebook);
    FrameApp* GetFrame() const;
    AuiNotebookRegelungen* GetNotebook() const;

    // The drawing of the diagram of the root's cameleon "outsideKVX", or null.
    static QzDrawing* GetOutsideDrawing(QzDocument* document);
    // The first controller, not released, in the outside drawing's root, or null.
    static Regler* GetController(QzDocument* document);

    // The canvas of view as a child of parent, on drawingPart showing showObject,
    // with the views' display settings, tool controller and master tool.
    QzViewCanvas* CreateViewCanvas(a2dCanvasView* view, a2dDrawingPart* drawingPart, a2dCanvasObject* showObject,
                                   wxWindow* parent);

    void OnPostCreateDocument(a2dTemplateEvent& event);
    void OnPostCreateView(a2dTemplateEvent& event);
    void OnDisconnectView(a2dTemplateEvent& event);

    // Title of the view being created, its sub-page caption.
    wxString m_viewTitle = wxS("Not set");
    // The page of the document whose views are being created (a QzDocumentViews);
    // null once the notebook closed it.
    wxWeakRef<wxWindow> m_documentViews;
    // The object the next view shows; null chooses by m_viewTitle. Not owned.
    a2dCanvasObject* m_showObject = nullptr;

private:
    // Both windows belong to the frame; a closed one reads as null.
    wxWeakRef<FrameApp> m_frame;
    wxWeakRef<AuiNotebookRegelungen> m_notebook;
};
