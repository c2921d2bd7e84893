#include "QzNotebookConnector.h"

#include "AuiNotebookRegelungen.h"
#include "FrameApp.h"
#include "Kvx500/KVXReglerZ7.h"
#include "QzDocument.h"
#include "QzDocumentViews.h"
#include "QzDrawing.h"
#include "QzDrawingPart.h"
#include "QzViewCanvas.h"
#include "Regler.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvas.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dToolContr.h"
#include "docview/a2dDocumentCommandProcessor.h"
#include "docview/a2dDocviewGlobal.h"
#include "editor/a2dCanvasView.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>

wxBEGIN_EVENT_TABLE(QzNotebookConnector, a2dViewConnector)
    EVT_POST_CREATE_DOCUMENT(QzNotebookConnector::OnPostCreateDocument)
    EVT_POST_CREATE_VIEW(QzNotebookConnector::OnPostCreateView)
    EVT_DISCONNECT_VIEW(QzNotebookConnector::OnDisconnectView)
wxEND_EVENT_TABLE()

namespace
{
a2dDocumentCommandProcessor* DocumentManager()
{
    return a2dTheDocviewGlobal ? a2dTheDocviewGlobal->GetDocviewCommandProcessor() : nullptr;
}

a2dCanvasObject* RootObjectOf(a2dDrawing* drawing)
{
    return drawing ? drawing->GetRootObject() : nullptr;
}
} // namespace

QzNotebookConnector::QzNotebookConnector() = default;

QzNotebookConnector::~QzNotebookConnector() = default;

void QzNotebookConnector::SetFrame(FrameApp* frame, AuiNotebookRegelungen* notebook)
{
    m_frame = frame;
    m_notebook = notebook;
}

FrameApp* QzNotebookConnector::GetFrame() const
{
    return m_frame.get();
}

AuiNotebookRegelungen* QzNotebookConnector::GetNotebook() const
{
    return m_notebook.get();
}

QzDrawing* QzNotebookConnector::GetOutsideDrawing(QzDocument* document)
{
    a2dCanvasObject* root = document ? RootObjectOf(document->GetDrawing()) : nullptr;
    a2dCanvasObjectList* children = root ? root->GetChildObjectList() : nullptr;
    if (!children || children == wxNullCanvasObjectList)
        return nullptr;
    for (const a2dCanvasObjectPtr& child : *children)
    {
        a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(child.Get());
        if (!cameleon || cameleon->GetName() != wxS("outsideKVX"))
            continue;
        a2dDiagram* diagram = cameleon->GetDiagram(false);
        return diagram ? dynamic_cast<QzDrawing*>(diagram->GetDrawing()) : nullptr;
    }
    return nullptr;
}

Regler* QzNotebookConnector::GetController(QzDocument* document)
{
    a2dCanvasObject* root = RootObjectOf(GetOutsideDrawing(document));
    a2dCanvasObjectList* children = root ? root->GetChildObjectList() : nullptr;
    if (!children || children == wxNullCanvasObjectList)
        return nullptr;
    for (const a2dCanvasObjectPtr& child : *children)
        if (child && !child->GetRelease())
            if (Regler* controller = dynamic_cast<Regler*>(child.Get()))
                return controller;
    return nullptr;
}

void QzNotebookConnector::OnPostCreateDocument(a2dTemplateEvent& event)
{
    a2dDocument* created = event.GetDocument();
    if (!created)
        return;
    created->SetTitle(created->GetFilename().GetName(), false);
    QzDocument* document = dynamic_cast<QzDocument*>(created);
    if (!document || document->IsLibrary())
        return;

    AuiNotebookRegelungen* notebook = m_notebook.get();
    wxCHECK_RET(notebook, "QzNotebookConnector has no notebook");
    QzDocumentViews* page = new QzDocumentViews(notebook, -1);
    m_documentViews = page;
    notebook->AddPage(page, document->GetPrintableName(), true);
    const int selected = notebook->GetSelection();
    if (selected != wxNOT_FOUND)
        notebook->SetPageToolTip(selected, document->GetFilename().GetFullPath());

    const wxString titles[] = { _("Hydraulik"), _("Programmierung") };
    for (const wxString& title : titles)
    {
        a2dDocumentCommandProcessor* manager = DocumentManager();
        a2dViewTemplate* viewTemplate = nullptr;
        if (manager)
        {
            // A copy: choosing may ask the user, during which the lists may change.
            const a2dViewTemplateList candidates =
                m_viewTemplates.empty() ? manager->GetViewTemplates() : m_viewTemplates;
            viewTemplate = manager->SelectViewType(document, candidates, wxEmptyString, true,
                                                   event.GetTemplateMaskFlags());
        }
        if (!viewTemplate)
        {
            wxLogMessage("%s", "No view available for this document in QzNotebookConnector");
            return;
        }
        m_viewTitle = title;
        a2dView* view = viewTemplate->CreateView(document, event.GetFlags());
        event.SetView(view);
        if (!view)
            wxLogMessage("%s", "QzNotebookConnector no view was created");
    }
}

void QzNotebookConnector::OnPostCreateView(a2dTemplateEvent& event)
{
    a2dCanvasView* view = dynamic_cast<a2dCanvasView*>(event.GetView());
    if (!view)
    {
        wxLogWarning("%s", "document was created, but no view available");
        return;
    }
    a2dSmrtPtr<a2dCanvasView> holdView = view;
    QzDocument* document = dynamic_cast<QzDocument*>(view->GetDocument());
    wxCHECK_RET(document, "QzNotebookConnector places views of drawing documents only");
    Regler* controller = GetController(document);

    a2dCanvasObject* show = m_showObject;
    if (!show)
    {
        show = RootObjectOf(document->GetDrawing());
        if (document->GetShowObject())
            show = document->GetShowObject();
        // A drawing without the outside scheme or without a controller keeps the
        // object above rather than showing nothing.
        if (m_viewTitle == _("Hydraulik"))
        {
            if (a2dCanvasObject* outside = RootObjectOf(GetOutsideDrawing(document)))
                show = outside;
        }
        else if (m_viewTitle == _("Programmierung"))
        {
            if (a2dCanvasObject* program = controller ? RootObjectOf(controller->GetDrawing()) : nullptr)
                show = program;
        }
    }
    m_showObject = nullptr;
    QzDocumentViews* page = static_cast<QzDocumentViews*>(m_documentViews.get());
    wxCHECK_RET(show && page, "QzNotebookConnector has nothing to show or no page");

    FrameApp* frame = m_frame.get();
    const wxSize size = frame ? frame->GetClientSize() : wxSize(1000, 1000);
    a2dSmrtPtr<QzDrawingPart> part = new QzDrawingPart(size.GetWidth(), size.GetHeight());
    part->SetShowOrigin(false);
    part->Update(4);
    if (frame)
        part->ConnectEvent(wxEVT_COM_EVENT, frame);

    ReglerZ7* newer = dynamic_cast<ReglerZ7*>(controller);
    if (newer && m_viewTitle == _("Programmierung"))
    {
        wxPanel* panel =
            new wxPanel(page, -1, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, wxS("panel"));
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        panel->SetSizer(sizer);
        sizer->Add(CreateViewCanvas(view, part.Get(), show, panel), 1, wxEXPAND);
        if (wxWindow* bar = newer->m_Simulation.CreateSimToolbar(panel))
            sizer->Add(bar, 0, wxEXPAND);
        panel->Layout();
        sizer->Fit(panel);
        page->AddPage(panel, m_viewTitle, true);
    }
    else
        page->AddPage(CreateViewCanvas(view, part.Get(), show, page), m_viewTitle, true);

    if (QzDrawing* drawing = dynamic_cast<QzDrawing*>(part->GetDrawing()))
        if (a2dCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor())
            processor->SetMenuStrings();
    view->Update(0, nullptr);
}

void QzNotebookConnector::OnDisconnectView(a2dTemplateEvent& event)
{
    a2dView* target = event.GetView() ? event.GetView() : dynamic_cast<a2dView*>(event.GetEventObject());
    if (!target)
        return;
    a2dSmrtPtr<a2dView> view = target;
    a2dCanvasView* canvasView = dynamic_cast<a2dCanvasView*>(target);
    a2dDrawingPart* part = canvasView ? canvasView->GetDrawingPart() : nullptr;
    if (a2dToolContr* controller = part ? part->GetCanvasToolContr() : nullptr)
    {
        a2dSmrtPtr<a2dToolContr> holdController = controller;
        controller->PopAllTools(true);
    }
    a2dDocumentCommandProcessor* manager = DocumentManager();
    AuiNotebookRegelungen* notebook = m_notebook.get();
    if (manager && manager->GetBusyExit())
    {
        if (part)
            part->SetShowObject(nullptr);
    }
    else if (notebook && notebook->m_closingPage)
    {
        if (a2dCanvas* canvas = dynamic_cast<a2dCanvas*>(view->GetDisplayWindow()))
            canvas->SetDrawing(nullptr);
        view->SetDisplayWindow(nullptr);
    }
    view->Close(true);
}
