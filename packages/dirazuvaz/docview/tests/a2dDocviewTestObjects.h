// Small documents, views, IO handlers and a scripted dialog runner for the
// document/view tests, and a fixture that gives every test a fresh document
// manager.
#pragma once

#include "testsupport/a2dTestSupport.h"

#include "docview/a2dDocument.h"
#include "docview/a2dDocumentCommandProcessor.h"
#include "docview/a2dDocumentTemplate.h"
#include "docview/a2dDocviewGlobal.h"
#include "docview/a2dView.h"
#include "docview/a2dViewConnector.h"
#include "docview/a2dViewTemplate.h"
#include "general/a2dCommand.h"
#include "general/a2dIOHandler.h"
#include "general/a2dUiRunner.h"

#include <wx/arrstr.h>
#include <wx/cmndata.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// A command that does nothing but succeed.
class NopCommand : public a2dCommand
{
public:
    bool Do() override { return true; }
    bool Undo() override { return true; }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new NopCommand(*this); }
};

// A document with a line of text as its contents.
class TestDocument : public a2dDocument
{
    wxDECLARE_DYNAMIC_CLASS(TestDocument);

public:
    TestDocument() = default;
    TestDocument(const TestDocument& other)
        : a2dDocument(other), m_text(other.m_text)
    {
    }
    ~TestDocument() override { ++Destroyed(); }

    void DeleteContents() override
    {
        ++m_deleteContentsCalls;
        m_text.clear();
    }
    void SetAskSaveOnViewClose(bool ask) { m_askSaveWhenOwned = ask; }

    static int& Destroyed()
    {
        static int count = 0;
        return count;
    }

    wxString m_text;
    int m_deleteContentsCalls = 0;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new TestDocument(*this); }
};

// Reads "TXT\n" followed by the document's text.
class TestTextIn : public a2dIOHandlerStrIn
{
public:
    bool CanLoad(wxInputStream& stream, const a2dObject* object, const wxClassInfo*) override;
    bool Load(wxInputStream& stream, a2dObject* object) override;

    bool m_failLoad = false;
    int m_loads = 0;
};

// Writes "TXT\n" followed by the document's text; can refuse or fail half way.
class TestTextOut : public a2dIOHandlerStrOut
{
public:
    bool CanSave(const a2dObject* object) override;
    bool Save(wxOutputStream& stream, a2dObject* object) override;

    bool m_refuse = false;
    // >= 0: write this many bytes, then answer failure.
    int m_failAfter = -1;
    int m_saves = 0;
    // Runs once the document is written, before the file is committed.
    std::function<void()> m_afterWriting;
};

// A view that counts its drawing and destruction and may veto its own close.
class TestView : public a2dView
{
    wxDECLARE_DYNAMIC_CLASS(TestView);
    wxDECLARE_EVENT_TABLE();

public:
    TestView() = default;
    ~TestView() override { ++Destroyed(); }

    void OnDraw(wxDC*) override { ++m_draws; }

    static int& Destroyed()
    {
        static int count = 0;
        return count;
    }

    bool m_vetoOwnClose = false;
    int m_draws = 0;
    int m_ownCloseEvents = 0;
    bool m_lastCloseCanVeto = true;
    // What the view saw of its creation event.
    int m_createEvents = 0;
    unsigned int m_createFlags = 0;
    wxObject* m_createObject = nullptr;

private:
    void OnOwnClose(a2dCloseViewEvent& event);
    void OnCreate(a2dViewEvent& event);
};

// Answers the modal dialogs from queues and records what was asked.
class ScriptedRunner : public a2dUiRunner
{
public:
    struct FileRequest
    {
        wxString message, dir, file, extension, wildcard;
        int flags = 0;
    };
    struct FileDialogRequest
    {
        wxString message, dir, file, wildcard;
        int flags = 0;
        int filterIndex = -1;
    };
    // What a file dialog answers: the return code, the chosen paths and filter.
    struct FileDialogAnswer
    {
        int answer = wxID_OK;
        std::vector<wxString> paths;
        int filterIndex = -1;
    };
    // What a print or preview was asked to show.
    struct PrintRequest
    {
        wxString printoutClass;
        a2dView* printoutView = nullptr;
        wxWindow* parent = nullptr;
        bool prompt = false;
        wxString title;
        int copies = 0;
    };

    int MessageBox(const wxString& message, const wxString& caption, long style,
                   wxWindow* parent) override;
    wxString FileSelector(const wxString& message, const wxString& defaultDir,
                          const wxString& defaultFile, const wxString& defaultExtension,
                          const wxString& wildcard, int flags, wxWindow* parent) override;
    int FileDialog(const wxString& message, const wxString& defaultDir, const wxString& defaultFile,
                   const wxString& wildcard, int flags, wxWindow* parent, const wxPoint& position,
                   int& filterIndex, wxArrayString& paths) override;
    int SingleChoiceIndex(const wxString& message, const wxString& caption,
                          const wxArrayString& choices, wxWindow* parent, int width, int height,
                          int initialSelection) override;
    // A successful print sets the printer's number of copies to m_printCopies.
    bool Print(wxPrintout& printout, wxPrintDialogData& data, wxWindow* parent,
               bool prompt) override;
    // Deletes both printouts after recording them.
    bool PrintPreview(wxPrintout* preview, wxPrintout* printing, wxPrintDialogData& data,
                      const wxString& title, wxWindow* parent) override;
    // Sets the top left margin to m_pageSetupMargin.
    int PageSetup(wxPageSetupDialogData& data, wxWindow* parent) override;
    void BeginBusyCursor() override;
    void EndBusyCursor() override;

    std::deque<int> m_messageAnswers;
    std::vector<wxString> m_messages;
    std::vector<wxString> m_captions;
    std::vector<long> m_styles;

    std::deque<wxString> m_fileAnswers;
    std::vector<FileRequest> m_fileRequests;

    std::deque<FileDialogAnswer> m_fileDialogAnswers;
    std::vector<FileDialogRequest> m_fileDialogRequests;

    std::deque<bool> m_printAnswers;
    std::vector<PrintRequest> m_printRequests;
    int m_printCopies = 3;
    std::deque<bool> m_previewAnswers;
    std::vector<PrintRequest> m_previewRequests;
    std::vector<wxPageSetupDialogData*> m_pageSetups;
    std::vector<bool> m_pageSetupDefaultInfo;
    wxPoint m_pageSetupMargin = wxPoint(7, 9);

    std::deque<int> m_choiceAnswers;
    std::vector<wxString> m_choiceMessages;
    std::vector<wxArrayString> m_choices;

    int m_busyDepth = 0;
    int m_busyCalls = 0;
};

// A fresh document manager and a scripted runner for every test; the docview
// globals are made when the program has none.
class DocviewFixture : public ::testing::Test
{
protected:
    DocviewFixture();
    ~DocviewFixture() override;

    a2dDocumentCommandProcessor* Manager() const
    {
        return a2dTheDocviewGlobal->GetDocviewCommandProcessor();
    }
    // The code of the newest queued report (that of a2dError_NoError when none).
    int LastReportedCode() const;
    size_t ReportCount() const;

    ScriptedRunner m_runner;
    a2dTest::TempDir m_dir;

private:
    a2dUiRunner* m_previousRunner = nullptr;
};

using a2dTest::ReadBytes;
using a2dTest::WriteBytes;

// Names of the entries of directory (no "." or "..").
std::vector<wxString> DirectoryEntries(const wxString& directory);
