// a2dDocumentEvent: requests to a document (open, save, export, ...) and its
// notifications to the views; a2dCloseDocumentEvent: the vetoable close request.
// A document sends both to itself; requests answer through the result flag and
// the error record of the event.
#pragma once

#include <wx/event.h>
#include <wx/filename.h>

#include <vector>

#include "general/a2dComEvent.h"
#include "general/a2dError.h"
#include "general/a2dSmrtPtr.h"

class a2dView;
class a2dDocument;
class a2dDocumentTemplate;
class a2dDocumentEvent;
class a2dCloseDocumentEvent;

// The views of a document, as collected by a2dDocument::ReportViews.
typedef std::vector<a2dSmrtPtr<a2dView>> a2dViewList;

wxDECLARE_EVENT(wxEVT_DISCONNECT_ALL_VIEWS, a2dDocumentEvent);
wxDECLARE_EVENT(wxEVT_SAVE_DOCUMENT, a2dDocumentEvent);
wxDECLARE_EVENT(wxEVT_SAVE_AS_DOCUMENT, a2dDocumentEvent);
wxDECLARE_EVENT(wxEVT_EXPORT_DOCUMENT, a2dDocumentEvent);
wxDECLARE_EVENT(wxEVT_IMPORT_DOCUMENT, a2dDocumentEvent);
wxDECLARE_EVENT(wxEVT_CLOSE_DOCUMENT, a2dCloseDocumentEvent);
wxDECLARE_EVENT(wxEVT_OPEN_DOCUMENT, a2dDocumentEvent);
wxDECLARE_EVENT(wxEVT_NEW_DOCUMENT, a2dDocumentEvent);
wxDECLARE_EVENT(wxEVT_CREATE_DOCUMENT, a2dDocumentEvent);
wxDECLARE_EVENT(wxEVT_ADD_VIEW, a2dDocumentEvent);
wxDECLARE_EVENT(wxEVT_REMOVE_VIEW, a2dDocumentEvent);
wxDECLARE_EVENT(wxEVT_UPDATE_VIEWS, a2dDocumentEvent);
wxDECLARE_EVENT(wxEVT_ENABLE_VIEWS, a2dDocumentEvent);
wxDECLARE_EVENT(wxEVT_REPORT_VIEWS, a2dDocumentEvent);
wxDECLARE_EVENT(wxEVT_DOCUMENT_FILENAME_CHANGED, a2dDocumentEvent);
wxDECLARE_EVENT(wxEVT_DOCUMENT_TITLE_CHANGED, a2dDocumentEvent);
wxDECLARE_EVENT(wxEVT_DOCUMENT_MODIFIED_CHANGED, a2dDocumentEvent);
wxDECLARE_EVENT(wxEVT_POST_LOAD_DOCUMENT, a2dDocumentEvent);

class a2dDocumentEvent : public a2dEvent
{
    wxDECLARE_DYNAMIC_CLASS(a2dDocumentEvent);

public:
    // View form: no file name, flags 0.
    a2dDocumentEvent(wxEventType type = wxEVT_NULL, a2dView* view = nullptr, bool enable = true,
                     int id = 0);
    // File form.
    a2dDocumentEvent(wxEventType type, const wxFileName& filename, unsigned int flags = 0,
                     int id = 0);
    // Report form: wxEVT_REPORT_VIEWS, each view appends itself to list.
    explicit a2dDocumentEvent(a2dViewList* list);
    a2dDocumentEvent(const a2dDocumentEvent& other) = default;

    wxEvent* Clone() const override { return new a2dDocumentEvent(*this); }

    a2dViewList* GetReportList() const { return m_reportViewList; }

    // Cleared by a request handler that failed.
    bool GetResult() const { return m_result; }
    void SetResult(bool result) { m_result = result; }

    bool GetEnable() const { return m_enable; }
    void SetEnable(bool enable) { m_enable = enable; }

    unsigned int GetFlags() const { return m_flags; }
    void SetFlags(unsigned int flags) { m_flags = flags; }

    a2dView* GetView() const { return m_view; }
    void SetView(a2dView* view) { m_view = view; }

    const wxFileName& GetFileName() const { return m_filename; }
    void SetFileName(const wxFileName& filename) { m_filename = filename; }

    a2dDocumentTemplate* GetDocumentTemplate() const { return m_doctemplate; }
    void SetDocumentTemplate(a2dDocumentTemplate* doctemplate) { m_doctemplate = doctemplate; }

    const a2dError& GetError() const { return m_error; }
    void SetError(const a2dError& error) { m_error = error; }

    unsigned int GetUpdateHint() const { return m_updateHint; }
    void SetUpdateHint(unsigned int hint) { m_updateHint = hint; }

    wxObject* GetUpdateObject() const { return m_objectHint; }
    void SetUpdateObject(wxObject* object) { m_objectHint = object; }

private:
    a2dViewList* m_reportViewList = nullptr;
    bool m_result = true;
    bool m_enable = true;
    unsigned int m_flags = 0;
    a2dView* m_view = nullptr;
    wxFileName m_filename;
    a2dDocumentTemplate* m_doctemplate = nullptr;
    a2dError m_error;
    unsigned int m_updateHint = 0;
    wxObject* m_objectHint = nullptr;
};

// Type wxEVT_CLOSE_DOCUMENT; logging-off, veto and can-veto as in the toolkit's
// close event.
class a2dCloseDocumentEvent : public wxCloseEvent
{
    wxDECLARE_DYNAMIC_CLASS(a2dCloseDocumentEvent);

public:
    explicit a2dCloseDocumentEvent(int id = 0);
    a2dCloseDocumentEvent(const a2dCloseDocumentEvent& other) = default;

    wxEvent* Clone() const override { return new a2dCloseDocumentEvent(*this); }
};

typedef void (wxEvtHandler::*a2dDocumentEventFunction)(a2dDocumentEvent&);
typedef void (wxEvtHandler::*a2dCloseDocumentEventFunction)(a2dCloseDocumentEvent&);

#define a2dDocumentEventHandler(func) wxEVENT_HANDLER_CAST(a2dDocumentEventFunction, func)
#define a2dCloseDocumentEventHandler(func) \
    wxEVENT_HANDLER_CAST(a2dCloseDocumentEventFunction, func)

#define EVT_DISCONNECT_ALL_VIEWS(func) \
    wx__DECLARE_EVT0(wxEVT_DISCONNECT_ALL_VIEWS, a2dDocumentEventHandler(func))
#define EVT_SAVE_DOCUMENT(func) wx__DECLARE_EVT0(wxEVT_SAVE_DOCUMENT, a2dDocumentEventHandler(func))
#define EVT_SAVEAS_DOCUMENT(func) \
    wx__DECLARE_EVT0(wxEVT_SAVE_AS_DOCUMENT, a2dDocumentEventHandler(func))
#define EVT_EXPORT_DOCUMENT(func) \
    wx__DECLARE_EVT0(wxEVT_EXPORT_DOCUMENT, a2dDocumentEventHandler(func))
#define EVT_IMPORT_DOCUMENT(func) \
    wx__DECLARE_EVT0(wxEVT_IMPORT_DOCUMENT, a2dDocumentEventHandler(func))
#define EVT_CLOSE_DOCUMENT(func) \
    wx__DECLARE_EVT0(wxEVT_CLOSE_DOCUMENT, a2dCloseDocumentEventHandler(func))
#define EVT_OPEN_DOCUMENT(func) wx__DECLARE_EVT0(wxEVT_OPEN_DOCUMENT, a2dDocumentEventHandler(func))
#define EVT_NEW_DOCUMENT(func) wx__DECLARE_EVT0(wxEVT_NEW_DOCUMENT, a2dDocumentEventHandler(func))
#define EVT_CREATE_DOCUMENT(func) \
    wx__DECLARE_EVT0(wxEVT_CREATE_DOCUMENT, a2dDocumentEventHandler(func))
#define EVT_ADD_VIEW(func) wx__DECLARE_EVT0(wxEVT_ADD_VIEW, a2dDocumentEventHandler(func))
#define EVT_REMOVE_VIEW(func) wx__DECLARE_EVT0(wxEVT_REMOVE_VIEW, a2dDocumentEventHandler(func))
#define EVT_UPDATE_VIEWS(func) wx__DECLARE_EVT0(wxEVT_UPDATE_VIEWS, a2dDocumentEventHandler(func))
#define EVT_ENABLE_VIEWS(func) wx__DECLARE_EVT0(wxEVT_ENABLE_VIEWS, a2dDocumentEventHandler(func))
#define EVT_REPORT_VIEWS(func) wx__DECLARE_EVT0(wxEVT_REPORT_VIEWS, a2dDocumentEventHandler(func))
#define EVT_CHANGEDFILENAME_DOCUMENT(func) \
    wx__DECLARE_EVT0(wxEVT_DOCUMENT_FILENAME_CHANGED, a2dDocumentEventHandler(func))
#define EVT_CHANGEDTITLE_DOCUMENT(func) \
    wx__DECLARE_EVT0(wxEVT_DOCUMENT_TITLE_CHANGED, a2dDocumentEventHandler(func))
#define EVT_CHANGEDMODIFY_DOCUMENT(func) \
    wx__DECLARE_EVT0(wxEVT_DOCUMENT_MODIFIED_CHANGED, a2dDocumentEventHandler(func))
#define EVT_POST_LOAD_DOCUMENT(func) \
    wx__DECLARE_EVT0(wxEVT_POST_LOAD_DOCUMENT, a2dDocumentEventHandler(func))
