#include "docview/a2dViewConnector.h"
#include "docview/a2dDocument.h"
#include "docview/a2dView.h"

#include "a2dDocviewInternal.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <algorithm>

using namespace a2dDocviewInternal;

wxIMPLEMENT_CLASS(a2dViewConnector, a2dObject);

wxBEGIN_EVENT_TABLE(a2dViewConnector, a2dObject)
    EVT_POST_CREATE_DOCUMENT(a2dViewConnector::OnPostCreateDocument)
    EVT_DISCONNECT_VIEW(a2dViewConnector::OnDisconnectView)
    EVT_CLOSE_VIEW(a2dViewConnector::OnCloseView)
wxEND_EVENT_TABLE()

a2dViewConnector::a2dViewConnector()
    : m_initialPosition(0, 0), m_initialSize(300, 400), m_initialStyle(wxDEFAULT_FRAME_STYLE)
{
}

a2dViewConnector::a2dViewConnector(const a2dViewConnector& other)
    : a2dObject(), m_initialPosition(other.m_initialPosition), m_initialSize(other.m_initialSize),
      m_initialStyle(other.m_initialStyle), m_onlyDisconnect(other.m_onlyDisconnect)
{
}

a2dViewConnector::~a2dViewConnector()
{
    wxASSERT_MSG(m_refcount == 0 || m_refcount == refcount_nondynamic,
                 "deleting a2dViewConnector while referenced");
    DisassociateViewTemplates();
}

a2dObject* a2dViewConnector::DoClone(CloneOptions, a2dRefMap*) const
{
    wxFAIL_MSG("a2dViewConnector can not be cloned");
    return nullptr;
}

void a2dViewConnector::AddViewTemplate(a2dViewTemplate* viewTemplate)
{
    if (!viewTemplate)
        return;
    for (const auto& held : m_viewTemplates)
        if (held.Get() == viewTemplate)
            return;
    m_viewTemplates.push_back(viewTemplate);
}

void a2dViewConnector::RemoveViewTemplate(a2dViewTemplate* viewTemplate)
{
    auto found = std::find_if(m_viewTemplates.begin(), m_viewTemplates.end(),
                              [viewTemplate](const a2dSmrtPtr<a2dViewTemplate>& held) {
                                  return held.Get() == viewTemplate;
                              });
    if (found != m_viewTemplates.end())
        m_viewTemplates.erase(found);
}

void a2dViewConnector::DisassociateViewTemplates()
{
    // Released after the list is empty, so that a template's destruction sees a
    // consistent connector.
    a2dViewTemplateList released;
    released.swap(m_viewTemplates);
}

a2dView* a2dViewConnector::CreateView(a2dDocument* document, const wxString& viewTypeName,
                                      a2dDocumentFlagMask flags, a2dTemplateFlagMask mask)
{
    a2dDocumentCommandProcessor* manager = Manager();
    a2dViewTemplate* viewTemplate = nullptr;
    if (manager)
    {
        // A copy: choosing may run a dialog, during which the lists may change.
        const a2dViewTemplateList candidates =
            m_viewTemplates.empty() ? manager->GetViewTemplates() : m_viewTemplates;
        viewTemplate = manager->SelectViewType(document, candidates, viewTypeName, true, mask);
    }
    if (!viewTemplate)
    {
        wxLogMessage("%s", _("No view available for this document in a2dViewConnector"));
        return nullptr;
    }
    a2dView* view = viewTemplate->CreateView(document, flags);
    if (!view)
    {
        wxLogMessage("%s", _("a2dViewConnector no view was created"));
        return nullptr;
    }
    return view;
}

void a2dViewConnector::OnPostCreateDocument(a2dTemplateEvent& event)
{
    event.SetView(CreateView(event.GetDocument(), wxEmptyString, event.GetFlags(),
                             event.GetTemplateMaskFlags()));
}

void a2dViewConnector::OnDisconnectView(a2dTemplateEvent& event)
{
    a2dView* target = dynamic_cast<a2dView*>(event.GetEventObject());
    if (!target)
        return;
    a2dSmrtPtr<a2dView> view(target);
    if (m_onlyDisconnect)
    {
        view->Activate(false);
        if (a2dDocument* document = view->GetDocument())
        {
            a2dDocumentEvent removeEvent(wxEVT_REMOVE_VIEW, view.Get(), true, view->GetId());
            removeEvent.SetEventObject(document);
            document->ProcessEvent(removeEvent);
        }
        view->SetDocument(nullptr);
    }
    else
        view->Close(true);
}

void a2dViewConnector::OnCloseView(a2dCloseViewEvent& event)
{
    a2dView* target = dynamic_cast<a2dView*>(event.GetEventObject());
    if (!target)
        return;
    a2dSmrtPtr<a2dView> view(target);
    wxWindow* window = view->GetDisplayWindow();
    if (!window)
        return;
    const bool old = view->GetEvtHandlerEnabled();
    view->SetEvtHandlerEnabled(false);
    const int propagation = event.StopPropagation();
    event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    window->GetEventHandler()->ProcessEvent(event);
    event.ResumePropagation(propagation);
    view->SetEvtHandlerEnabled(old);
}
