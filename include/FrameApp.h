// FrameApp: the main frame with the controller notebook, the drop target for
// drawings and the "&Datei" menu. The other menus, tool bars, the library pane and
// the status bar come with the main frame subsystem.
#pragma once

#include <wx/dnd.h>

#include "docview/a2dDocumentFrame.h"
#include "general/a2dSmrtPtr.h"

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawingId.h"

class AuiNotebookRegelungen;

class FrameApp : public a2dDocumentFrame
{
public:
    FrameApp();
    ~FrameApp() override;

    AuiNotebookRegelungen* GetNotebook() const { return m_notebook; }
    // The "Zuletzt geöffnete Dateien" submenu that shows the file history.
    wxMenu* GetRecentFilesMenu() const { return m_recentFilesMenu; }

    // Whether the frame follows changes of the active drawing part.
    void SetFollowActiveDrawingPart(bool follow) { m_followActiveDrawingPart = follow; }
    bool GetFollowActiveDrawingPart() const { return m_followActiveDrawingPart; }

    // The element picked in a preview and waiting to be inserted.
    a2dSmrtPtr<a2dCanvasObject> m_pendingElement;
    a2dDrawingId m_pendingDrawingId;
    wxString m_pendingName;

private:
    void CreateMenuBar();

    AuiNotebookRegelungen* m_notebook = nullptr;
    wxMenu* m_recentFilesMenu = nullptr;
    bool m_followActiveDrawingPart = true;
};

// Drops of drawings on the main frame: refused while a modal dialog is open, else
// queued for opening.
class FrameAppDropTarget : public wxFileDropTarget
{
public:
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;
};
