#include "QzCommandProcessor.h"

#include "docview/a2dFileHistory.h"

QzCommandProcessor::QzCommandProcessor(long flags, bool initialize, int maxCommands)
    : a2dCentralCanvasCommandProcessor(flags, initialize, maxCommands)
{
    // The base made its history while it was being constructed, when this class's
    // CreateFileHistory could not be called yet.
    m_fileHistory.reset(CreateFileHistory());
}

a2dFileHistory* QzCommandProcessor::CreateFileHistory()
{
    return new a2dFileHistory(6, wxID_FILE1);
}

void QzCommandProcessor::AddFileToHistory(const wxFileName& file, a2dDocumentTemplate* docTemplate,
                                          a2dViewTemplate* viewTemplate)
{
    if (!GetFileHistory() || file.GetExt() == "lib")
        return;
    a2dCentralCanvasCommandProcessor::AddFileToHistory(file, docTemplate, viewTemplate);
}
