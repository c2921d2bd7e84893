#include "QzNotebookConnector.h"

#include "AuiNotebookRegelungen.h"
#include "FrameApp.h"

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
