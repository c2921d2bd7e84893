// Every event type of the document/view framework, defined in one unit so that
// they are allocated in one fixed order at program start.
#include "docview/a2dDocumentEvent.h"
#include "docview/a2dViewEvent.h"
#include "docview/a2dTemplateEvent.h"

wxDEFINE_EVENT(wxEVT_DISCONNECT_ALL_VIEWS, a2dDocumentEvent);
wxDEFINE_EVENT(wxEVT_SAVE_DOCUMENT, a2dDocumentEvent);
wxDEFINE_EVENT(wxEVT_SAVE_AS_DOCUMENT, a2dDocumentEvent);
wxDEFINE_EVENT(wxEVT_EXPORT_DOCUMENT, a2dDocumentEvent);
wxDEFINE_EVENT(wxEVT_IMPORT_DOCUMENT, a2dDocumentEvent);
wxDEFINE_EVENT(wxEVT_CLOSE_DOCUMENT, a2dCloseDocumentEvent);
wxDEFINE_EVENT(wxEVT_OPEN_DOCUMENT, a2dDocumentEvent);
wxDEFINE_EVENT(wxEVT_NEW_DOCUMENT, a2dDocumentEvent);
wxDEFINE_EVENT(wxEVT_CREATE_DOCUMENT, a2dDocumentEvent);
wxDEFINE_EVENT(wxEVT_ADD_VIEW, a2dDocumentEvent);
wxDEFINE_EVENT(wxEVT_REMOVE_VIEW, a2dDocumentEvent);
wxDEFINE_EVENT(wxEVT_UPDATE_VIEWS, a2dDocumentEvent);
wxDEFINE_EVENT(wxEVT_ENABLE_VIEWS, a2dDocumentEvent);
wxDEFINE_EVENT(wxEVT_DISCONNECT_VIEW, a2dTemplateEvent);
wxDEFINE_EVENT(wxEVT_REPORT_VIEWS, a2dDocumentEvent);
wxDEFINE_EVENT(wxEVT_DOCUMENT_FILENAME_CHANGED, a2dDocumentEvent);
wxDEFINE_EVENT(wxEVT_DOCUMENT_TITLE_CHANGED, a2dDocumentEvent);
wxDEFINE_EVENT(wxEVT_DOCUMENT_MODIFIED_CHANGED, a2dDocumentEvent);
wxDEFINE_EVENT(wxEVT_POST_LOAD_DOCUMENT, a2dDocumentEvent);
wxDEFINE_EVENT(wxEVT_CLOSE_VIEW, a2dCloseViewEvent);
wxDEFINE_EVENT(wxEVT_CREATE_VIEW, a2dViewEvent);
wxDEFINE_EVENT(wxEVT_SET_DOCUMENT, a2dViewEvent);
wxDEFINE_EVENT(wxEVT_ACTIVATE_VIEW, a2dViewEvent);
wxDEFINE_EVENT(wxEVT_ACTIVATE_VIEW_WINDOW, a2dViewEvent);
wxDEFINE_EVENT(wxEVT_ENABLE_VIEW, a2dViewEvent);
wxDEFINE_EVENT(wxEVT_VIEW_FILENAME_CHANGED, a2dViewEvent);
wxDEFINE_EVENT(wxEVT_VIEW_TITLE_CHANGED, a2dViewEvent);
wxDEFINE_EVENT(wxEVT_PRE_ADD_DOCUMENT, a2dTemplateEvent);
wxDEFINE_EVENT(wxEVT_POST_CREATE_DOCUMENT, a2dTemplateEvent);
wxDEFINE_EVENT(wxEVT_POST_CREATE_VIEW, a2dTemplateEvent);
