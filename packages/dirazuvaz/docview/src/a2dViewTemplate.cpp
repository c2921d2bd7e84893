#include "docview/a2dViewTemplate.h"
#include "docview/a2dView.h"
#include "docview/a2dViewConnector.h"

#include "a2dDocviewInternal.h"

#include <wx/cmndata.h>
#include <wx/intl.h>
#include <wx/log.h>

using namespace a2dDocviewInternal;

wxIMPLEMENT_CLASS(a2dViewTemplate, a2dObject);

a2dViewTemplate::a2dViewTemplate(const wxString& descr, const wxString& docTypeName,
                                 const wxString& viewTypeName, wxClassInfo* viewClassInfo,
                                 a2dViewConnector* connector, a2dTemplateFlagMask flags,
                                 const wxSize& size)
    : m_initialSize(size), m_flags(flags), m_description(descr), m_docTypeName(docTypeName),
      m_viewTypeName(viewTypeName), m_viewClassInfo(viewClassInfo), m_connector(connector)
{
    a2dDocumentCommandProcessor* manager = Manager();
    if (manager && manager->GetPageSetupData())
        m_pageSetupData = new wxPageSetupDialogData(*manager->GetPageSetupData());
}

a2dViewTemplate::~a2dViewTemplate()
{
    delete m_pageSetupData;
    m_pageSetupData = nullptr;
    m_connector = nullptr;
}

a2dObject* a2dViewTemplate::Own()
{
    ++m_refcount;
    return this;
}

bool a2dViewTemplate::Release()
{
    return ReleaseReporting("a2dViewTemplate::Release Negative reference count");
}

a2dObject* a2dViewTemplate::DoClone(CloneOptions, a2dRefMap*) const
{
    wxLogMessage("%s", _("Not implemented"));
    return nullptr;
}

void a2dViewTemplate::DoSave(wxObject*, a2dIOHandlerXmlSerOut&, a2dXmlSer_flag, a2dObjectList*)
{
    wxLogMessage("%s", _("Not implemented"));
}

void a2dViewTemplate::DoLoad(wxObject*, a2dIOHandlerXmlSerIn&, a2dXmlSer_flag)
{
    wxLogMessage("%s", _("Not implemented"));
}

void a2dViewTemplate::SetPageSetupData(wxPageSetupDialogData* data)
{
    if (data == m_pageSetupData)
        return;
    delete m_pageSetupData;
    m_pageSetupData = data;
}

a2dView* a2dViewTemplate::CreateView(a2dDocument* document, a2dDocumentFlagMask flags)
{
    if (!m_viewClassInfo || !m_viewClassInfo->IsDynamic())
        return nullptr;
    wxObject* object = m_viewClassInfo->CreateObject();
    a2dView* created = dynamic_cast<a2dView*>(object);
    if (!created)
    {
        delete object;
        return nullptr;
    }
    // The handlers below may close the view; it stays valid until it is returned.
    a2dSmrtPtr<a2dView> view(created);

    view->SetDocument(document);
    view->SetViewTypeName(m_viewTypeName);
    view->SetViewTemplate(this);

    a2dViewEvent createEvent(wxEVT_CREATE_VIEW, static_cast<unsigned int>(flags), view->GetId());
    createEvent.SetEventObject(this);
    view->ProcessEvent(createEvent);

    a2dTemplateEvent postEvent(wxEVT_POST_CREATE_VIEW, view.Get(), flags, 0);
    postEvent.SetEventObject(this);
    if (m_connector)
        m_connector->ProcessEvent(postEvent);

    view->Activate(true);
    // A view closed while it was being placed is gone with the last reference.
    if (view->IsClosed())
        return nullptr;
    return view.Get();
}
