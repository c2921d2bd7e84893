#include "QzDocument.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/wfstream.h>

#include <memory>

#include <set>

#include "CanDv6/CanDv6.h"
#include "CanGx8/CANGX8.h"
#include "CanHv4/CANHV4.h"
#include "CanPw5/CANPW5.h"
#include "CanPw7/CANPW7.h"
#include "Components/QZArrayString.h"
#include "Kvx200/KVX200.h"
#include "Kvx300/KVX300.h"
#include "Kvx500/KVX500.h"
#include "Mdk200/MDK200.h"
#include "QzModule.h"
#include "QzNewDocumentDialog.h"
#include "Regler.h"
#include "canvas/a2dAppear.h"
#include "QzDrawing.h"
#include "QzTempFileStream.h"
#include "a2dIOHandlerPelvo.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawingId.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dWalker_ConnectEvent.h"
#include "canvas/a2dWalker_FindCameleonInst.h"
#include "docview/a2dDocumentEvent.h"
#include "docview/a2dDocumentTemplate.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dUiRunner.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"
#include "general/a2dWalker_SetProperty.h"

wxIMPLEMENT_DYNAMIC_CLASS(QzDocument, a2dCanvasDocument);

namespace
{
typedef void (wxEvtHandler::*QzCommandProcessorEventFunction)(a2dCommandProcessorEvent&);
} // namespace

wxBEGIN_EVENT_TABLE(QzDocument, a2dCanvasDocument)
    EVT_IDLE(QzDocument::OnIdle)
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, wxEVENT_HANDLER_CAST(QzCommandProcessorEventFunction, QzDocument::OnDoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO, wxEVENT_HANDLER_CAST(QzCommandProcessorEventFunction, QzDocument::OnUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_REDO, wxEVENT_HANDLER_CAST(QzCommandProcessorEventFunction, QzDocument::OnRedoEvent))
    EVT_NEW_DOCUMENT(QzDocument::OnNewDocument)
    EVT_OPEN_DOCUMENT(QzDocument::OnOpenDocument)
    EVT_SAVE_DOCUMENT(QzDocument::OnSaveDocument)
    EVT_SAVEAS_DOCUMENT(QzDocument::OnSaveAsDocument)
wxEND_EVENT_TABLE()

namespace
{

void Report(const a2dError& error, const wxString& message = wxEmptyString)
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportError(error, message);
}

void Fail(a2dDocumentEvent& event, const a2dError& error)
{
    event.SetResult(false);
    event.SetError(error);
}

bool IsNoError(const a2dError& error)
{
    return error.GetErrorCode() == a2dError_NoError.GetErrorCode();
}

wxString NotSaved(const wxString& path)
{
    return wxString::Format(QZ_TR("Die Datei %s konnte nicht gespeichert werden."), path);
}

// The drawing template of the outside habitat, the one the canvas globals give for
// physical drawings (their own habitat where the start-up module did not run), as a
// QzDrawing.
a2dSmrtPtr<QzDrawing> NewRootDrawing(a2dHabitat*& habitat)
{
    habitat = a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat(a2dDrawingId_physical()) : nullptr;
    a2dSmrtPtr<QzDrawing> drawing;
    if (habitat && habitat->GetDrawingTemplate())
    {
        // Held at once: a template of another class gives a copy that is dropped.
        const a2dSmrtPtr<a2dObject> copy = habitat->GetDrawingTemplate()->Clone(a2dObject::clone_deep);
        drawing = dynamic_cast<QzDrawing*>(copy.Get());
    }
    if (!drawing)
        drawing = new QzDrawing(wxEmptyString, habitat);
    return drawing;
}

} // namespace

QzDocument::QzDocument()
{
    a2dHabitat* habitat = nullptr;
    a2dSmrtPtr<QzDrawing> drawing = NewRootDrawing(habitat);
    drawing->SetName(wxS("top"));
    drawing->SetHabitat(habitat);
    a2dSmrtPtr<a2dObject> layers;
    if (habitat && habitat->GetLayerSetup())
        layers = habitat->GetLayerSetup()->Clone(a2dObject::clone_deep);
    drawing->SetLayerSetup(dynamic_cast<a2dLayers*>(layers.Get()));
    drawing->SetDrawingId(a2dDrawingId_cameleonrefs());
    SetDrawing(drawing.Get());
    if (m_layersetup)
        m_layersetup->SetRoot(nullptr, true);

    m_description.clear();
    m_libraryname = wxS("Not specified");
    SetDocumentTypeName(wxS("QzDocument"));
    m_version = PelvoFileVersion;
    a2dCameleon::SetCameleonRoot(drawing->GetRootObject());
    CreateCommandProcessor();
    drawing->ConnectEvent(a2dEVT_CAMELEON_ADDED, this);
}

void QzDocument::CreateCommandProcessor()
{
    // The document's own processor; the root drawing keeps the one it made itself.
    a2dDocument::CreateCommandProcessor();
}

Regler* QzDocument::CreateDeviceController(int32_t devType)
{
    switch (devType)
    {
    case 0:
        return new KVX300(0, 0, wxS("KVX300"), true);
    case 1:
        return new KVX500(0, 0, wxS("KVX500"), true);
    case 2:
        return new MDK200(0, 0, wxS("MDK200"), true, 0);
    case 3:
        return new MDK200(0, 0, wxS("MDK200"), true, 1);
    case 4:
        return new CANGX8(0, 0, wxS("CAN-GX8"), true);
    case 5:
        return new CANPW5(0, 0, wxS("CAN-PW5"), true);
    case 6:
        return new CANHV4(0, 0, wxS("CAN-HV4"), true, 0);
    case 7:
        return new CANHV4(0, 0, wxS("CAN-HV4"), true, 1);
    case 8:
        return new CANHV4(0, 0, wxS("CAN-HV4"), true, 2);
    case 9:
        return new KVX200(0, 0, wxS("KVX200"), true, 0);
    case 10:
        return new KVX200(0, 0, wxS("KVX200"), true, 1);
    case 11:
        return new CANPW7(0, 0, wxS("CAN-PW7"), true);
    case 12:
        return new CanDv6(0, 0, wxS("CAN-DV6"), true);
    default:
        wxFAIL_MSG("Assert failure");
        return nullptr;
    }
}

void QzDocument::OnNewDocument(a2dDocumentEvent& event)
{
    m_savedYet = false;
    m_isClosed = false;

    a2dHabitat* outside = a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat(a2dDrawingId_physical()) : nullptr;
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon(wxS("outsideKVX"), 10, 30, outside);
    a2dCanvasObject* root = a2dCameleon::GetCameleonRoot();
    if (!root)
        root = m_drawing->GetRootObject();
    root->Append(cameleon.Get());

    a2dSmrtPtr<a2dDiagram> diagram = new a2dDiagram(cameleon.Get(), 0, 0);
    diagram->SetName(wxS("The outside world"));
    diagram->SetPosXY(0, 50);
    cameleon->AddAppearance(diagram.Get());
    a2dDrawing* outsideDrawing = diagram->GetDrawing();
    outsideDrawing->SetDrawingId(a2dDrawingId_physical());
    outsideDrawing->ConnectEvent(a2dEVT_DRAWING_MODIFIED, this);

    if (!IsLibrary())
    {
        QzNewDocumentDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, 1);
        if (a2dGeneralGlobal::GetUiRunner()->ShowModal(dialog) != wxID_OK)
        {
            event.SetResult(false);
            return;
        }
        a2dSmrtPtr<Regler> controller = CreateDeviceController(dialog.GetSelDevType());
        // The dialog offers no other type; the drawing then stays without controller.
        if (controller)
        {
            outsideDrawing->GetRootObject()->Append(controller.Get());
            controller->ConnectEvent(a2dEVT_DRAWING_MODIFIED, this);
            if (controller->GetDrawing())
                SetShowObject(controller->GetDrawing()->GetRootObject());
        }
    }

    outsideDrawing->SetName(wxS("outsideKVX"));
    SetMainObject(cameleon.Get());

    a2dCanvasDocument::OnNewDocument(event);
    ConnectEvents();
}

QzDocument::~QzDocument() = default;

void QzDocument::ConnectEvents()
{
    a2dCanvasObject* root = m_drawing->GetRootObject();
    a2dWalker_ConnectEvent modified(this, a2dEVT_DRAWING_MODIFIED);
    modified.AddClassName(wxS("a2dCameleon"));
    modified.AddClassInfo(wxCLASSINFO(Regler));
    modified.Start(root);
    a2dWalker_ConnectEvent cameleons(this, a2dEVT_CAMELEON_ADDED);
    cameleons.AddClassInfo(wxCLASSINFO(a2dDrawing));
    cameleons.Start(root);
}

void QzDocument::TidyCameleons(bool beforeSave, bool afterLoad)
{
    a2dCanvasObject* root = m_drawing->GetRootObject();
    a2dCanvasObjectList* children = root ? root->GetChildObjectList() : nullptr;
    if (!children || children->empty())
        return;

    std::set<const a2dCanvasObject*> seen;
    for (auto it = children->begin(); it != children->end();)
    {
        a2dCanvasObject* child = it->Get();
        if (child && child->GetClassInfo()->GetClassName() == wxString(wxS("a2dCameleon")) && !seen.insert(child).second)
            it = children->erase(it);
        else
            ++it;
    }

    if (!IsLibrary() && m_main)
    {
        for (const auto& entry : *children)
        {
            a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(entry.Get());
            if (!cameleon || cameleon == m_main.Get())
                continue;
            a2dWalker_FindCameleonInst find(cameleon);
            find.Start(root);
            if (find.m_found)
                continue;
            if (beforeSave)
                a2dCanvasObject::PROPID_TemporaryObject->SetPropertyToObject(cameleon, true);
            else
                a2dCanvasObject::PROPID_TemporaryObject->RemovePropertyFromObject(cameleon);
            if (afterLoad)
                cameleon->SetRelease(true);
        }
    }
    m_drawing->ArrangeCameleons(6);
}

void QzDocument::Save(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite)
{
    a2dIOHandlerPelvoOut* writer = dynamic_cast<a2dIOHandlerPelvoOut*>(&out);
    wxCHECK_RET(writer, "pelvoOutHandler");
    if (parent)
    {
        a2dCanvasDocument::Save(parent, out, towrite);
        return;
    }

    a2dWalker_SetCheck(false).Start(m_drawing.Get());
    if (m_layersetup)
        a2dWalker_SetCheck(false).Start(m_layersetup.Get());
    TidyCameleons(true, false);

    a2dCanvasObject* root = m_drawing->GetRootObject();
    // The main object must still be the cameleon at the top of the drawing.
    bool mainAtTop = false;
    if (root && root->GetChildObjectList())
        for (const auto& child : *root->GetChildObjectList())
            mainAtTop = mainAtTop || (child.Get() == m_main.Get() && !child->GetRelease());
    if (m_main && (!dynamic_cast<a2dCameleon*>(m_main.Get()) || !mainAtTop))
        m_main = nullptr;

    out.WriteStartDocument(wxS("1.0"), wxS("UTF-8"), true);
    out.WriteStartElementAttributes(wxS("pelvo"), true);
    out.WriteAttribute(wxS("classname"), wxString(GetClassInfo()->GetClassName()));
    if (m_main)
        out.WriteAttribute(wxS("main"), m_main->GetId());
    else if (root)
        out.WriteAttribute(wxS("main"), root->GetId());
    if (m_show)
        out.WriteAttribute(wxS("show"), m_show->GetId());
    out.WriteAttribute(wxS("mayEdit"), m_mayEdit);
    out.WriteEndAttributes(false);

    wxString title = GetTitle();
    if (title.empty())
        title = GetFilename().GetFullPath();
    if (title.empty())
        title = _("unnamed");
    out.WriteElement(wxS("title"), title);
    out.WriteElement(wxS("desc"), m_description);
    out.WriteElement(wxS("version"), PelvoFileVersion);
    out.WriteElement(wxS("purpose"), m_purpose == 2 ? wxS("lib") : m_purpose == 1 ? wxS("kvx") : wxS("none"));
    writer->SetLibrary(IsLibrary());
    if (IsLibrary())
        out.WriteElement(wxS("libraryname"), m_libraryname);

    m_drawing->SaveFrom(this, out, towrite, root);

    out.WriteEndElement(true);
    out.WriteEndDocument();
    TidyCameleons(false, false);
}

void QzDocument::Load(wxObject* parent, a2dIOHandlerXmlSerIn& parser)
{
    a2dIOHandlerPelvoIn* reader = dynamic_cast<a2dIOHandlerPelvoIn*>(&parser);
    wxCHECK_RET(reader, "pelvoInHandler");
    if (parent)
    {
        a2dCanvasDocument::Load(parent, parser);
        return;
    }

    a2dWalker_SetCheck(false).Start(m_drawing.Get());
    if (m_layersetup)
        a2dWalker_SetCheck(false).Start(m_layersetup.Get());

    parser.Next();
    parser.Require(START_TAG, wxS("pelvo"));
    const wxString mainId = parser.GetAttributeValue(wxS("main"), wxEmptyString);
    const wxString showId = parser.GetAttributeValue(wxS("show"), wxEmptyString);
    m_mayEdit = parser.GetAttributeValueBool(wxS("mayEdit"), true);
    parser.Next();

    wxString title = GetTitle();
    wxString version;
    bool versionRead = false;
    const std::pair<const wchar_t*, wxString*> texts[] = {
        {L"title", &title}, {L"desc", &m_description}, {L"version", &version}};
    for (const auto& text : texts)
    {
        if (parser.GetEventType() != START_TAG || parser.GetTagName() != text.first)
            continue;
        *text.second = parser.GetContent();
        versionRead = versionRead || text.second == &version;
        parser.Next();
        parser.Require(END_TAG, text.first);
        parser.Next();
    }
    SetTitle(title);

    if (!versionRead)
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportError(a2dError_XMLparse, _("File does not have a version set."));
        version = PelvoFileVersion;
    }
    else
    {
        // The head may not have held the version (a long description): the rules
        // apply to the element itself.
        wxString message;
        if (!a2dIOHandlerPelvoIn::CheckVersion(version, GetFilename().GetFullName(), GetFilename().GetExt(),
                                               message))
        {
            if (!message.empty() && a2dTheGeneralGlobal)
                a2dTheGeneralGlobal->ReportError(a2dError_FileVersion, message);
            m_lastError = a2dError_FileVersion;
            reader->SetVersionRefused(true);
            return;
        }
    }
    m_version = version;
    reader->SetFileVersion(version);

    if (parser.GetEventType() == START_TAG && parser.GetTagName() == wxS("purpose"))
    {
        const wxString purpose = parser.GetContent();
        if (purpose == wxS("lib"))
            m_purpose = 2;
        else if (purpose == wxS("kvx"))
            m_purpose = 1;
        else if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportWarningF(a2dError_XMLparse, _("Unbekannter Dateizweck '%s'."), purpose);
        parser.Next();
        parser.Require(END_TAG, wxS("purpose"));
        parser.Next();
    }
    else
        m_purpose = 1;

    reader->SetLibrary(IsLibrary());
    m_modbusChoice = -1;
    m_modbusAdded = false;

    if (parser.GetEventType() == START_TAG && parser.GetTagName() == wxS("libraryname"))
    {
        m_libraryname = parser.GetContent();
        parser.Next();
        parser.Require(END_TAG, wxS("libraryname"));
        parser.Next();
    }
    if (parser.GetEventType() == START_TAG && parser.GetTagName() == wxS("pagesetup"))
    {
        // The page setup of earlier files stood here; it has no content.
        parser.Next();
        parser.Require(END_TAG, wxS("pagesetup"));
        parser.Next();
    }

    LoadLayerSetup(parser);

    if (parser.GetEventType() == START_TAG && parser.GetTagName() == wxS("o"))
    {
        if (parser.GetAttributeText(wxS("classname")) == wxS("QzDrawing"))
            m_drawing->Load(this, parser);
        else
        {
            // A file from before drawings: its object is the root of a new drawing.
            a2dHabitat* habitat = nullptr;
            a2dSmrtPtr<QzDrawing> drawing = NewRootDrawing(habitat);
            SetDrawing(drawing.Get());
            drawing->GetRootObject()->Load(this, parser);
            drawing->SetRootRecursive();
        }
    }
    m_drawing->SetDrawingId(a2dDrawingId_cameleonrefs());
    parser.Require(END_TAG, wxS("pelvo"));

    m_version = PelvoFileVersion;
    ConnectEvents();
    for (const a2dSmrtPtr<a2dObject>& link : { LinkObjectById(parser, mainId, &a2dCanvasDocument::SetMainObject),
                                               LinkObjectById(parser, showId, &a2dCanvasDocument::SetShowObject) })
        if (link)
            parser.KeepUntilLoaded(link.Get());
    // The links resolve at the end of the load: tidy once the main object is known.
    parser.LinkReferences(true);
    TidyCameleons(false, true);
}

// ----------------------------------------------------------------------------
// streams and files
// ----------------------------------------------------------------------------

wxInputStream& QzDocument::DoLoadDocument(wxInputStream& stream, a2dIOHandlerStrIn* handler)
{
    if (!stream.IsOk())
        Report(a2dError_ImportObject, _("bad stream"));
    else if (!handler)
    {
        Report(a2dError_IOHandler,
               _("I/O handler must be != NULL, maybe template I/O handler not available in document template."));
        m_lastError = a2dError_IOHandler;
    }
    else if (handler->Load(stream, this))
    {
        UpdateAfterLoad(3);
        a2dDocumentEvent event(wxEVT_POST_LOAD_DOCUMENT, wxFileName(), 0, 0);
        event.SetEventObject(this);
        ProcessEvent(event);
        return stream;
    }
    else
    {
        Report(a2dError_CouldNotLoad, _("I/O handler error during loading this format."));
        m_lastError = a2dError_CouldNotLoad;
    }
    Report(a2dError_CouldNotLoad, _("bad stream"));
    m_lastError = a2dError_CouldNotLoad;
    return stream;
}

wxOutputStream& QzDocument::DoSaveDocument(wxOutputStream& stream, a2dIOHandlerStrOut* handler)
{
    a2dSmrtPtr<a2dIOHandlerStrOut> own;
    if (!handler)
    {
        own = new a2dIOHandlerPelvoOut;
        handler = own.Get();
    }
    if (!stream.IsOk())
    {
        Report(a2dError_SaveObject, _("bad stream"));
        m_lastError = a2dError_SaveObject;
    }
    else if (!handler->CanSave(this))
    {
        Report(a2dError_IOHandler, _("template I/O handler not capable of saving in this format."));
        m_lastError = a2dError_IOHandler;
    }
    // A stream that failed on the way holds an incomplete document.
    else if (!handler->Save(stream, this) || !stream.IsOk())
    {
        Report(a2dError_IOHandler, _("template I/O handler error during saving in this format"));
        m_lastError = a2dError_IOHandler;
    }
    return stream;
}

void QzDocument::OnIdle(wxIdleEvent& event)
{
    event.Skip();
}

void QzDocument::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void QzDocument::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void QzDocument::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void QzDocument::OnOpenDocument(a2dDocumentEvent& event)
{
    const wxString path = event.GetFileName().GetFullPath();
    if (SaveModifiedDialog(true) == wxCANCEL)
    {
        Fail(event, a2dError_Canceled);
        return;
    }
    std::unique_ptr<wxFileInputStream> stream;
    {
        wxLogNull noLog;
        stream = std::make_unique<wxFileInputStream>(path);
    }
    if (!stream->IsOk())
    {
        Report(a2dError_FileCouldNotOpen, wxString::Format(_("Sorry, could not open file %s for loading"), path));
        Fail(event, a2dError_FileCouldNotOpen);
        return;
    }
    if (!m_documentTemplate)
    {
        Report(a2dError_NoDocTemplateRef);
        Fail(event, a2dError_NoDocTemplateRef);
        return;
    }
    a2dIOHandlerStrIn* handler = m_documentTemplate->GetDocumentIOHandlerForLoad(*stream, this);
    if (!handler)
    {
        Fail(event, m_lastError);
        return;
    }

    bool loaded = true;
    {
        a2dBusyCursor busy;
        m_lastError = a2dError_NoError;
        handler->SetFileName(event.GetFileName());
        DoLoadDocument(*stream, handler);
        const wxStreamError state = stream->GetLastError();
        if (!IsNoError(m_lastError) || (state != wxSTREAM_NO_ERROR && state != wxSTREAM_EOF))
        {
            Report(a2dError_FileCouldNotOpen, wxString::Format(_("Sorry, could not Load file %s"), path));
            Fail(event, m_lastError);
            loaded = false;
        }
    }
    SetFilename(event.GetFileName(), true);
    Modify(false);
    // A file that could not be read is not this document's saved state: a later Save
    // asks for a name instead of overwriting it.
    m_savedYet = loaded;
    m_isClosed = false;
    UpdateAllViews(nullptr, 4, nullptr);
}

bool QzDocument::WriteToFile(a2dDocumentEvent& event, const wxString& path, bool notifyViews)
{
    QzTempFileStream file(path);
    if (!file.IsOk())
    {
        Report(a2dError_FileCouldNotOpen, NotSaved(path));
        Fail(event, a2dError_FileCouldNotOpen);
        return false;
    }
    if (!m_documentTemplate)
    {
        Report(a2dError_NoDocTemplateRef);
        Fail(event, a2dError_NoDocTemplateRef);
        return false;
    }
    a2dBusyCursor busy;
    m_lastError = a2dError_NoError;
    a2dIOHandlerStrOut* handler = m_documentTemplate->GetDocumentIOHandlerForSave(path, this);
    if (handler)
        handler->SetFileName(wxFileName(path));
    DoSaveDocument(file.GetStream(), handler);
    if (!IsNoError(m_lastError))
    {
        Report(a2dError_SaveFile, NotSaved(path));
        Fail(event, m_lastError);
        return false;
    }
    if (!file.Commit())
    {
        Report(a2dError_SaveFile, NotSaved(path));
        Fail(event, a2dError_SaveFile);
        return false;
    }
    Modify(false);
    SetFilename(wxFileName(path), notifyViews);
    m_savedYet = true;
    return true;
}

void QzDocument::OnSaveDocument(a2dDocumentEvent& event)
{
    const wxString path = event.GetFileName().GetFullPath();
    if (IsModified() && !path.empty() && m_savedYet)
    {
        WriteToFile(event, path, false);
        return;
    }
    if (!IsModified() && m_savedYet)
    {
        event.SetResult(false);
        return;
    }
    if (!SaveAsDocument(wxFileName(), 0))
        event.SetResult(false);
}

void QzDocument::OnSaveAsDocument(a2dDocumentEvent& event)
{
    if (!m_documentTemplate)
    {
        Report(a2dError_NoDocTemplateRef);
        Fail(event, a2dError_NoDocTemplateRef);
        return;
    }
    const wxString name = event.GetFileName().GetFullName();
    wxString directory = event.GetFileName().GetPathWithSep().empty() ? wxString()
                                                                      : event.GetFileName().GetPath(wxPATH_GET_VOLUME);
    if (directory.empty())
        directory = m_documentTemplate->GetDirectory();
    const wxString filter = m_documentTemplate->GetDescription() + " (" + m_documentTemplate->GetFileFilter() +
                            ") |" + m_documentTemplate->GetFileFilter();

    wxString path = event.GetFileName().GetFullPath();
    if (!(event.GetFlags() & 0x02))
    {
        path = a2dGeneralGlobal::GetUiRunner()->FileSelector(
            QZ_TR("Speichern unter"), directory, name, m_documentTemplate->GetDefaultExtension(), filter,
            wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
        if (path.empty())
        {
            event.SetResult(false);
            return;
        }
    }
    // Without a name there is nothing to write to.
    if (path.empty())
    {
        Fail(event, a2dError_CouldNotEvaluatePath);
        return;
    }
    const wxFileName chosen(path);
    if (!chosen.HasExt())
        path += "." + m_documentTemplate->GetDefaultExtension();
    SetTitle(chosen.GetName(), false);
    WriteToFile(event, path, true);
}
