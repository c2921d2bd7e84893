// a2dViewConnector: decides where new views go. Every view template names one; it
// receives the template events, creates the first view of each new document,
// releases views when their document lets go of them and passes a view's close
// on to its display window.
#pragma once

#include <wx/defs.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "general/a2dObject.h"
#include "docview/a2dTemplateEvent.h"
#include "docview/a2dViewEvent.h"
#include "docview/a2dViewTemplate.h"

class a2dDocument;
class a2dView;

class a2dViewConnector : public a2dObject
{
    wxDECLARE_CLASS(a2dViewConnector);
    wxDECLARE_EVENT_TABLE();

public:
    a2dViewConnector();
    // Position, size, style and the disconnect mode; the template list starts empty.
    a2dViewConnector(const a2dViewConnector& other);
    ~a2dViewConnector() override;

    // A view of document through a view template chosen by the document manager
    // among the connector's templates (all the manager's when it has none); null
    // with a logged message when there is no template or no view.
    virtual a2dView* CreateView(a2dDocument* document, const wxString& viewTypeName = wxEmptyString,
                                a2dDocumentFlagMask flags = 0,
                                a2dTemplateFlagMask mask = a2dTemplateFlagSet::VISIBLE);

    // Appends viewTemplate unless the list holds it already.
    void AddViewTemplate(a2dViewTemplate* viewTemplate);
    void AssociateViewTemplate(a2dViewTemplate* viewTemplate) { AddViewTemplate(viewTemplate); }
    void RemoveViewTemplate(a2dViewTemplate* viewTemplate);
    // Empties the list, releasing every template.
    void DisassociateViewTemplates();
    const a2dViewTemplateList& GetViewTemplates() const { return m_viewTemplates; }

    void SetInitialPosition(const wxPoint& position) { m_initialPosition = position; }
    const wxPoint& GetInitialPosition() const { return m_initialPosition; }
    void SetInitialSize(const wxSize& size) { m_initialSize = size; }
    const wxSize& GetInitialSize() const { return m_initialSize; }
    void SetInitialStyle(long style) { m_initialStyle = style; }
    long GetInitialStyle() const { return m_initialStyle; }

    // When set, a view whose document lets go of its views is only detached from the
    // document and stays open; otherwise it is closed.
    void SetOnlyDisconnect(bool onlyDisconnect) { m_onlyDisconnect = onlyDisconnect; }
    bool GetOnlyDisconnect() const { return m_onlyDisconnect; }

    // The first view of a new document; stored in the event.
    void OnPostCreateDocument(a2dTemplateEvent& event);
    void OnDisconnectView(a2dTemplateEvent& event);
    // Hands the close to the view's display window, whose vetoes stay in the event.
    void OnCloseView(a2dCloseViewEvent& event);

protected:
    // Connectors are not cloned.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    wxPoint m_initialPosition;
    wxSize m_initialSize;
    long m_initialStyle;
    a2dViewTemplateList m_viewTemplates;
    bool m_onlyDisconnect = false;
};
