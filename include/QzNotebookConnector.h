// QzNotebookConnector: the view connector of all document templates; places the
// views of every drawing in a page of the controller notebook. The views and pages
// come with the document templates; now it knows the frame and the notebook.
#pragma once

#include <wx/weakref.h>

#include "docview/a2dViewConnector.h"

class AuiNotebookRegelungen;
class FrameApp;

class QzNotebookConnector : public a2dViewConnector
{
public:
    QzNotebookConnector() = default;

    void SetFrame(FrameApp* frame, AuiNotebookRegelungen* notebook);
    FrameApp* GetFrame() const;
    AuiNotebookRegelungen* GetNotebook() const;

private:
    wxWeakRef<FrameApp> m_frame;
    wxWeakRef<AuiNotebookRegelungen> m_notebook;
};
