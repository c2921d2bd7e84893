// a2dView: abstract base of every view, presenting one document in one display
// window. A view keeps itself alive from construction until it is closed, listens
// to its document's broadcasts and runs the close protocol in which the document,
// the connector or display window, and the view itself may veto.
#pragma once

#include <wx/string.h>

#include "general/a2dObject.h"
#include "docview/a2dDocumentEvent.h"
#include "docview/a2dTemplateEvent.h"
#include "docview/a2dViewEvent.h"

class wxDC;
class wxPageSetupDialogData;
class wxPrintout;
class wxWindow;
class a2dDocument;
class a2dViewTemplate;

class a2dView : public a2dObject
{
    wxDECLARE_ABSTRACT_CLASS(a2dView);
    wxDECLARE_EVENT_TABLE();

public:
    a2dView();
    // Shares document and template; the copy is open, not attached to the document's
    // events and does not keep itself alive.
    a2dView(const a2dView& other);
    ~a2dView() override;

    a2dObject* Own() override;
    bool Release() override;

    // Deactivates when the window changes; a view with a window is activated.
    // Ignored while the view's event handling is off.
    virtual void SetDisplayWindow(wxWindow* display);
    // Sends wxEVT_UPDATE_VIEWS with the hints through the view itself.
    virtual void Update(unsigned int hint = 0, wxObject* objecthint = nullptr);
    // True when the view closed (or was closed already), false when vetoed.
    virtual bool Close(bool force = false);
    virtual void OnDraw(wxDC* dc) = 0;
    // A new printout (the caller owns it) of this view titled "Printout"; the base
    // ignores the print kind and the page settings, derived views use them.
    virtual wxPrintout* OnCreatePrintout(int printKind, wxPageSetupDialogData* pageSetupData);
    // Printing draws as the view does.
    virtual void OnPrint(wxDC* dc, wxObject* info);

    bool ProcessEvent(wxEvent& event) override;

    // Attaches the view to document, or detaches it with null.
    void SetDocument(a2dDocument* document);
    a2dDocument* GetDocument() const { return m_document.Get(); }
    wxWindow* GetDisplayWindow() const { return m_displayWindow; }
    const wxString& GetViewTypeName() const { return m_viewTypeName; }
    void SetViewTypeName(const wxString& name) { m_viewTypeName = name; }
    a2dViewTemplate* GetViewTemplate() const { return m_viewTemplate.Get(); }
    void SetViewTemplate(a2dViewTemplate* viewTemplate);
    // The id of every event the view sends (not the object id).
    int GetId() const { return m_id; }
    bool IsClosed() const { return m_isClosed; }
    bool GetActive() const { return m_active; }

    // Tells the document manager, the display window chain and the view itself.
    // Deactivating an inactive view does nothing; activating is never skipped.
    void Activate(bool activate);
    // False when the state does not change.
    bool SetViewEnabled(bool enable);
    bool GetViewEnabled() const { return m_viewEnabled; }

    // Detaches without any event: closed, no document, no longer kept alive.
    void SetClosed();

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    // With the view's own event handling off and maximum propagation, so that the
    // event climbs the window chain without coming back to the view.
    bool ProcessEventInDisplayWindow(wxEvent& event);

    void OnCloseView(a2dCloseViewEvent& event);
    void OnChangeFilename(a2dDocumentEvent& event);
    void OnChangeTitle(a2dDocumentEvent& event);
    void OnEnable(a2dViewEvent& event);
    void OnUpdate(a2dDocumentEvent& event);
    void OnEnableViews(a2dDocumentEvent& event);
    void OnReport(a2dDocumentEvent& event);
    void OnDisConnectView(a2dDocumentEvent& event);

    bool m_isClosed = false;
    a2dSmrtPtr<a2dDocument> m_document;
    wxString m_viewTypeName;
    a2dSmrtPtr<a2dViewTemplate> m_viewTemplate;
    bool m_active = false;
    bool m_viewEnabled = true;
    wxWindow* m_displayWindow = nullptr;
    int m_id;
    a2dSmrtPtr<a2dView> m_keepalive;
};
