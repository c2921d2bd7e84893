// A document manager with a text document template, a view template whose
// connector gives every new document its first view, and a record of the
// manager's own events.
#pragma once

#include "a2dDocviewTestObjects.h"

#include "docview/a2dCommandEvent.h"

#include <wx/filename.h>

#include <memory>

struct ManagerEvent
{
    wxEventType type;
    a2dDocument* document;
};

inline int Code(const a2dError& error)
{
    return error.GetErrorCode();
}

#define EXPECT_ERROR(expression, kind) EXPECT_EQ(Code(expression), Code(kind)) << #expression

class ManagerFixture : public DocviewFixture
{
protected:
    ManagerFixture()
        : m_events(std::make_shared<std::vector<ManagerEvent>>())
    {
        m_in = new TestTextIn;
        m_out = new TestTextOut;
        m_connector = new a2dViewConnector;
        m_text = MakeTemplate("Text", "*.txt", "txt", "TextDoc");
        Manager()->AssociateDocTemplate(m_text);
        m_drawing = new a2dViewTemplate("Drawing view", "TextDoc", "Drawing", CLASSINFO(TestView),
                                        m_connector.Get());
        Manager()->AssociateViewTemplate(m_drawing);

        auto events = m_events;
        auto record = [events](a2dCommandEvent& event) {
            events->push_back(ManagerEvent{ event.GetEventType(), event.GetDocument() });
            event.Skip();
        };
        Manager()->Bind(wxEVT_DOCUMENT_ADDED, record);
        Manager()->Bind(wxEVT_DOCUMENT_REMOVED, record);
        Manager()->Bind(wxEVT_CURRENT_DOCUMENT_CHANGED, record);
        Manager()->Bind(wxEVT_DOCUMENT_LOAD_FAILED, record);
    }

    ~ManagerFixture() override
    {
        // Whatever is still open goes without questions.
        const a2dDocumentList docs = Manager()->GetDocuments();
        for (const auto& doc : docs)
            doc->Modify(false);
        Manager()->CloseDocuments(true);
    }

    a2dSmrtPtr<a2dDocumentTemplate> MakeTemplate(const wxString& description, const wxString& filter,
                                                 const wxString& extension, const wxString& type,
                                                 a2dTemplateFlagMask flags = a2dTemplateFlagSet::DEFAULT)
    {
        return new a2dDocumentTemplate(description, filter, m_dir.Path(), extension, type,
                                       CLASSINFO(TestDocument), m_connector.Get(), flags,
                                       m_in.Get(), m_out.Get());
    }

    // A readable text file in the test directory.
    wxString TextFile(const wxString& name, const std::string& text = "contents")
    {
        const wxString path = m_dir.File(name);
        WriteBytes(path, "TXT\n" + text);
        return path;
    }

    TestDocument* Current() const
    {
        return dynamic_cast<TestDocument*>(Manager()->GetCurrentDocument());
    }

    // Opens path without dialog; the document or null.
    a2dSmrtPtr<a2dDocument> OpenFile(const wxString& path)
    {
        a2dSmrtPtr<a2dDocument> document;
        EXPECT_ERROR(Manager()->FileOpen(document, wxFileName(path)), a2dError_NoError);
        return document;
    }

    // A file dialog answer that chooses paths with the given filter.
    void AnswerFileDialog(std::vector<wxString> paths, int filterIndex = -1)
    {
        ScriptedRunner::FileDialogAnswer answer;
        answer.paths = std::move(paths);
        answer.filterIndex = filterIndex;
        m_runner.m_fileDialogAnswers.push_back(answer);
    }
    void CancelFileDialog()
    {
        ScriptedRunner::FileDialogAnswer answer;
        answer.answer = wxID_CANCEL;
        m_runner.m_fileDialogAnswers.push_back(answer);
    }

    std::vector<wxEventType> EventTypes() const
    {
        std::vector<wxEventType> types;
        for (const ManagerEvent& event : *m_events)
            types.push_back(event.type);
        return types;
    }

    a2dSmrtPtr<TestTextIn> m_in;
    a2dSmrtPtr<TestTextOut> m_out;
    a2dSmrtPtr<a2dViewConnector> m_connector;
    a2dSmrtPtr<a2dDocumentTemplate> m_text;
    a2dSmrtPtr<a2dViewTemplate> m_drawing;
    std::shared_ptr<std::vector<ManagerEvent>> m_events;
};
