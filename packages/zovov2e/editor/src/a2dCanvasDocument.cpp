#include "editor/a2dCanvasDocument.h"

#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawingId.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dIOHandlerCVG.h"
#include "canvas/a2dIOHandlerSVG.h"
#include "canvas/a2dIterC.h"
#include "docview/a2dDocumentTemplate.h"
#include "editor/a2dCanvasView.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"
#include "general/a2dObjectList.h"
#include "general/a2dRefMap.h"
#include "general/a2dSafeFileWriter.h"
#include "general/a2dWalker_SetProperty.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(a2dCanvasDocument, a2dDocument);

const int a2dCanvasDocument::sig_changedLayerSetup = wxNewId();

namespace
{
typedef void (wxEvtHandler::*a2dCommandProcessorEventFunction)(a2dCommandProcessorEvent&);
typedef void (wxEvtHandler::*a2dDrawingEventFunction)(a2dDrawingEvent&);
typedef void (wxEvtHandler::*a2dCameleonEventFunction)(a2dCameleonEvent&);
} // namespace

#define A2D_CANVASDOC_EVT(type, functype, func) \
    wx__DECLARE_EVT0(type, wxEVENT_HANDLER_CAST(functype, func))

wxBEGIN_EVENT_TABLE(a2dCanvasDocument, a2dDocument)
    EVT_IDLE(a2dCanvasDocument::OnIdle)
    EVT_OPEN_DOCUMENT(a2dCanvasDocument::OnOpenDocument)
    A2D_CANVASDOC_EVT(a2dEVT_COMMAND_DO, a2dCommandProcessorEventFunction, a2dCanvasDocument::OnDoEvent)
    A2D_CANVASDOC_EVT(a2dEVT_COMMAND_UNDO, a2dCommandProcessorEventFunction, a2dCanvasDocument::OnUndoEvent)
    A2D_CANVASDOC_EVT(a2dEVT_COMMAND_REDO, a2dCommandProcessorEventFunction, a2dCanvasDocument::OnRedoEvent)
    A2D_CANVASDOC_EVT(a2dEVT_DRAWING_MODIFIED, a2dDrawingEventFunction, a2dCanvasDocument::OnDrawingModified)
    A2D_CANVASDOC_EVT(a2dEVT_CAMELEON_ADDED, a2dCameleonEventFunction, a2dCanvasDocument::OnCameleonEvent)
wxEND_EVENT_TABLE()

namespace
{

void ReportError(const a2dError& code, const wxString& message)
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportError(code, message);
}

// A deep copy of object of the same class, or null (the copy is then dropped).
template <class T>
T* DeepCopy(const T* object, a2dRefMap* refs = nullptr)
{
    if (!object)
        return nullptr;
    a2dObject* clone = object->Clone(a2dObject::clone_deep, refs);
    T* copy = dynamic_cast<T*>(clone);
    if (!copy && clone && !refs)
        clone->DeleteIfUnowned();
    return copy;
}

// Binds the document's main, show or start object to the object a file or a clone
// names by id, once the reference map knows it. An object of another kind than a
// canvas object is reported and left unbound.
class DocumentLink : public a2dObject
{
public:
    DocumentLink(a2dCanvasDocument* document, void (a2dCanvasDocument::*set)(a2dCanvasObject*))
        : m_document(document), m_set(set)
    {
    }

    bool LinkReference(a2dObject* other) override
    {
        a2dCanvasDocument* document = m_document.Get();
        if (!document || !other)
            return false;
        a2dCanvasObject* found = dynamic_cast<a2dCanvasObject*>(other);
        if (!found)
        {
            if (a2dTheGeneralGlobal)
                a2dTheGeneralGlobal->ReportErrorF(a2dError_LinkRef,
                                                  _("object %s named by the document is no a2dCanvasObject, not linked"),
                                                  other->GetClassInfo()->GetClassName());
            return false;
        }
        (document->*m_set)(found);
        return true;
    }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }

private:
    a2dAutoZeroPtr<a2dCanvasDocument> m_document;
    void (a2dCanvasDocument::*m_set)(a2dCanvasObject*);
};

// The links of one document's three objects, kept until the map resolved them.
struct DocumentLinks
{
    a2dCanvasDocument* document;
    std::vector<a2dSmrtPtr<a2dObject>> links;

    // Queues id (a decimal object id) in refs for set; an id that is no number names
    // no object and is left unbound.
    bool Queue(a2dRefMap& refs, const wxString& id, void (a2dCanvasDocument::*set)(a2dCanvasObject*))
    {
        long long value = 0;
        if (id.empty() || !a2dTextToLongLong(id, value) || value == 0)
            return false;
        a2dSmrtPtr<a2dObject> link = new DocumentLink(document, set);
        const bool bound = refs.ResolveOrAddLink(link.Get(), a2dIntegerToText(value));
        if (!bound)
            links.push_back(link);
        return bound;
    }
};

} // namespace

// ----------------------------------------------------------------------------
// construction
// ----------------------------------------------------------------------------

a2dCanvasDocument::a2dCanvasDocument()
    : m_libraryname(wxS("Not specified")), m_description(wxS("a2dCanvasDocument generated by zoVov2E")),
      m_version(wxS("1"))
{
    a2dHabitat* habitat = a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
    if (habitat && habitat->GetLayerSetup())
        m_layersetup = DeepCopy(habitat->GetLayerSetup());

    a2dSmrtPtr<a2dDrawing> drawing = habitat ? DeepCopy(habitat->GetDrawingTemplate()) : nullptr;
    if (!drawing)
        drawing = new a2dDrawing(wxEmptyString, habitat);
    drawing->SetName(wxS("top"));
    drawing->SetDrawingId(a2dDrawingId_physical());
    SetDrawing(drawing.Get());

    if (m_layersetup)
        m_layersetup->SetRoot(nullptr, true);
    SetDocumentTypeName(wxS("a2dCanvasDocument"));
}

a2dCanvasDocument::a2dCanvasDocument(const a2dCanvasDocument& other)
    : a2dDocument(other), m_multiRoot(other.m_multiRoot), m_libraryname(other.m_libraryname),
      m_description(other.m_description), m_version(other.m_version), m_mayEdit(other.m_mayEdit),
      m_unitsScale(other.m_unitsScale)
{
    // The document's own processor is never shared: commands go to the drawing's.
    m_commandProcessor = nullptr;

    a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
    DocumentLinks links{ this, {} };
    const std::pair<const a2dSmrtPtr<a2dCanvasObject>*, void (a2dCanvasDocument::*)(a2dCanvasObject*)> objects[] = {
        { &other.m_show, &a2dCanvasDocument::SetShowObject },
        { &other.m_start, &a2dCanvasDocument::SetStartObject },
        { &other.m_main, &a2dCanvasDocument::SetMainObject },
    };
    for (const auto& object : objects)
    {
        const a2dCanvasObject* source = object.first->Get();
        if (!source)
            continue;
        wxASSERT_MSG(source->GetId() != 0, "id != 0");
        links.Queue(*refs, a2dIntegerToText(static_cast<long long>(source->GetId())), object.second);
    }

    a2dSmrtPtr<a2dDrawing> drawing = DeepCopy(other.m_drawing.Get(), refs.Get());
    if (!drawing)
        drawing = new a2dDrawing(wxEmptyString);
    SetDrawing(drawing.Get());
    m_layersetup = DeepCopy(other.m_layersetup.Get(), refs.Get());
    if (m_layersetup)
        m_layersetup->SetRoot(nullptr, true);

    refs->LinkReferences(false);
    SetDocumentTypeName(other.GetDocumentTypeName());
}

a2dCanvasDocument::~a2dCanvasDocument()
{
    if (a2dCanvasGlobals && m_drawing)
    {
        a2dDrawingPart* part = a2dCanvasGlobals->GetActiveDrawingPart();
        if (part && part->GetDrawing() == m_drawing.Get())
            a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    }
    // The kit's lookups of cameleons by name must not search a dead drawing.
    if (m_drawing && m_drawing->GetRootObject() && a2dCameleon::GetCameleonRoot() == m_drawing->GetRootObject())
        a2dCameleon::SetCameleonRoot(nullptr);
    if (m_drawing)
    {
        m_drawing->DisconnectEventAll(this);
        // The drawing may live on (a view holds it); it no longer reports to us.
        if (m_drawing->GetParent() == this)
            m_drawing->SetParent(nullptr);
    }
    m_layersetup = nullptr;
    m_show = nullptr;
    m_start = nullptr;
    m_main = nullptr;
    m_drawing = nullptr;
}

a2dObject* a2dCanvasDocument::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCanvasDocument(*this);
}

// ----------------------------------------------------------------------------
// drawing and layers
// ----------------------------------------------------------------------------

void a2dCanvasDocument::SetDrawing(a2dDrawing* drawing)
{
    wxCHECK_RET(drawing, "a2dCanvasDocument its root object can not be NULL");
    if (m_drawing && m_drawing.Get() != drawing)
    {
        m_drawing->DisconnectEventAll(this);
        if (m_drawing->GetParent() == this)
            m_drawing->SetParent(nullptr);
    }
    m_drawing = drawing;
    drawing->SetParent(this);
}

void a2dCanvasDocument::SetLayerSetup(a2dLayers* layersetup)
{
    m_layersetup = layersetup;
    if (m_layersetup && m_drawing)
        m_layersetup->SetRoot(m_drawing.Get(), true);
    a2dComEvent event(this, static_cast<a2dObject*>(m_layersetup.Get()), sig_changedLayerSetup);
    ProcessEvent(event);
}

bool a2dCanvasDocument::LoadLayers(const wxString& filename)
{
    m_lastError = a2dError_NoError;
    std::unique_ptr<wxFileInputStream> stream;
    {
        wxLogNull noLog;
        stream = std::make_unique<wxFileInputStream>(filename);
    }
    if (!stream->IsOk())
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_LoadLayers, _("Sorry, could not open file %s for loading"),
                                              filename);
        m_lastError = a2dError_LoadLayers;
        return false;
    }
    if (!m_layersetup)
        m_layersetup = new a2dLayers;
    m_layersetup->SetFileName(wxFileName(filename));
    m_layersetup->ReleaseChildObjects(a2dCanvasObjectFlags::ALL);

    a2dSmrtPtr<a2dIOHandlerCVGIn> reader = new a2dIOHandlerCVGIn;
    if (reader->CanLoad(*stream, m_layersetup.Get(), nullptr) && reader->LoadLayers(*stream, m_layersetup.Get()))
        return true;
    ReportError(a2dError_LoadLayers, _("template I/O handler not capable of loading this format."));
    m_lastError = a2dError_LoadLayers;
    return false;
}

bool a2dCanvasDocument::SaveLayers(const wxString& filename)
{
    wxCHECK_MSG(m_layersetup, false, "no a2dLayers set for a2dCanvasDocument");
    return m_layersetup->SaveLayers(filename);
}

void a2dCanvasDocument::UpdateAfterLoad(int mode)
{
    if (m_layersetup)
    {
        m_layersetup->SetRoot(m_drawing.Get(), true);
        m_layersetup->SetAvailableAll(true);
        m_layersetup->AddDefaultIfMissing();
    }
    if (m_drawing)
        m_drawing->GetRootObject()->Update(mode);
    if (m_layersetup && m_drawing && m_drawing->GetLayerSetup())
        m_layersetup->SetAvailableFromDrawing(m_drawing.Get());
}

void a2dCanvasDocument::CreateCommandProcessor()
{
    if (m_drawing)
        m_drawing->CreateCommandProcessor();
    if (m_commandProcessor)
        m_commandProcessor->DisconnectEventAll(this);
    m_commandProcessor = nullptr;
}

void a2dCanvasDocument::DeleteContents()
{
    if (!m_drawing)
        return;
    // The processor stays, so that the emptied drawing can be edited again.
    if (a2dCanvasCommandProcessor* processor = m_drawing->GetCanvasCommandProcessor())
        processor->ClearCommands();
    m_drawing->GetRootObject()->ReleaseChildObjects(a2dCanvasObjectFlags::ALL);
}

bool a2dCanvasDocument::WriteSVG(a2dCanvasView* view, const wxString& filename, a2dCanvasObject* top,
                                 double width, double height, const wxString& unit)
{
    wxCHECK_MSG(view, false, "no a2dCanvasView set for a2dCanvasDocument");
    if (m_drawing)
        a2dWalker_SetCheck(false).Start(m_drawing.Get());
    if (m_layersetup)
        a2dWalker_SetCheck(false).Start(m_layersetup.Get());
    a2dSmrtPtr<a2dIOHandlerSVGOut> writer = new a2dIOHandlerSVGOut;
    if (a2dDrawingPart* part = view->GetDrawingPart())
    {
        a2dIterC ic(part);
        writer->SetIterC(ic);
    }
    writer->SetShowObject(top);
    writer->SetSize(width, height, unit);
    return SaveToFile(filename, writer.Get());
}

// ----------------------------------------------------------------------------
// CVG form
// ----------------------------------------------------------------------------

void a2dCanvasDocument::Save(wxObject*, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite)
{
    WriteDocument(out, towrite, true, nullptr);
}

void a2dCanvasDocument::SaveFrom(a2dIOHandlerXmlSerOut& out, a2dCanvasObject* start)
{
    WriteDocument(out, nullptr, false, start);
}

void a2dCanvasDocument::WriteDocument(a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite, bool withMultiRoot,
                                      a2dCanvasObject* start)
{
    if (m_drawing)
        a2dWalker_SetCheck(false).Start(m_drawing.Get());
    if (m_layersetup)
        a2dWalker_SetCheck(false).Start(m_layersetup.Get());

    out.WriteStartDocument(wxS("1.0"), wxS("UTF-8"), true);
    out.WriteStartElementAttributes(wxS("cvg"), true);
    out.WriteAttribute(wxS("classname"), wxString(GetClassInfo()->GetClassName()));
    if (m_main)
        out.WriteAttribute(wxS("main"), m_main->GetId());
    if (m_show)
        out.WriteAttribute(wxS("show"), m_show->GetId());
    if (m_start)
        out.WriteAttribute(wxS("start"), m_start->GetId());
    if (withMultiRoot)
        out.WriteAttribute(wxS("multiroot"), m_multiRoot);
    out.WriteAttribute(wxS("mayEdit"), m_mayEdit);
    out.WriteEndAttributes(false);

    // The printable name without a path: a file never carries where it was kept.
    wxString title = GetTitle();
    if (title.empty())
        title = GetFilename().GetFullName();
    if (title.empty())
        title = _("unnamed");
    out.WriteElement(wxS("title"), title);
    out.WriteElement(wxS("desc"), m_description);
    out.WriteElement(wxS("libraryname"), m_libraryname);
    out.WriteElement(wxS("version"), m_version);

    a2dObjectList pending;
    if (!towrite)
        towrite = &pending;
    if (m_layersetup)
        m_layersetup->Save(nullptr, out, towrite);
    if (m_drawing)
        m_drawing->SaveFrom(this, out, nullptr, start);

    out.WriteEndElement(true);
    out.WriteEndDocument();
}

void a2dCanvasDocument::Load(wxObject*, a2dIOHandlerXmlSerIn& parser)
{
    if (m_drawing)
        a2dWalker_SetCheck(false).Start(m_drawing.Get());
    if (m_layersetup)
        a2dWalker_SetCheck(false).Start(m_layersetup.Get());

    parser.Next();
    parser.Require(START_TAG, wxS("cvg"));
    const wxString mainId = parser.GetAttributeValue(wxS("main"), wxEmptyString);
    const wxString showId = parser.GetAttributeValue(wxS("show"), wxEmptyString);
    const wxString startId = parser.GetAttributeValue(wxS("start"), wxEmptyString);
    if (parser.HasAttribute(wxS("multiroot")))
        m_multiRoot = parser.GetAttributeValueBool(wxS("multiroot"), false);
    m_mayEdit = parser.GetAttributeValueBool(wxS("mayEdit"), true);
    parser.Next();

    wxString title = GetTitle();
    const std::pair<const wchar_t*, wxString*> texts[] = {
        { L"title", &title }, { L"desc", &m_description }, { L"libraryname", &m_libraryname }, { L"version", nullptr }
    };
    bool versionRead = false;
    for (const auto& text : texts)
    {
        if (parser.GetEventType() != START_TAG || parser.GetTagName() != text.first)
            continue;
        const wxString content = parser.GetContent();
        if (text.second)
            *text.second = content;
        else
        {
            m_version = content;
            versionRead = true;
        }
        parser.Next();
        parser.Require(END_TAG, text.first);
        parser.Next();
    }
    if (!versionRead)
        m_version = wxS("1");
    SetTitle(title);
    parser.SetVersion(m_version);

    if (parser.GetEventType() == START_TAG && parser.GetTagName() == wxS("o") &&
        parser.GetAttributeText(wxS("classname")) == wxS("a2dLayers"))
    {
        if (m_layersetup)
            m_layersetup->ReleaseChildObjects(a2dCanvasObjectFlags::ALL);
        else
            m_layersetup = new a2dLayers;
        m_layersetup->Load(nullptr, parser);
        m_layersetup->GetLayerIndex();
    }
    OnLayersLoaded();

    if (parser.GetEventType() == START_TAG && parser.GetTagName() == wxS("o"))
    {
        if (parser.GetAttributeText(wxS("classname")) == wxS("a2dDrawing"))
            m_drawing->Load(this, parser);
        else
        {
            // A file from before drawings: its object is the root of a new drawing.
            a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing(wxEmptyString);
            if (m_layersetup)
                drawing->SetLayerSetup(m_layersetup.Get());
            SetDrawing(drawing.Get());
            drawing->GetRootObject()->Load(this, parser);
            drawing->SetRootRecursive();
        }
    }
    parser.Require(END_TAG, wxS("cvg"));

    DocumentLinks links{ this, {} };
    links.Queue(parser, mainId, &a2dCanvasDocument::SetMainObject);
    links.Queue(parser, showId, &a2dCanvasDocument::SetShowObject);
    links.Queue(parser, startId, &a2dCanvasDocument::SetStartObject);
    for (const a2dSmrtPtr<a2dObject>& link : links.links)
        parser.KeepUntilLoaded(link.Get());
}

// ----------------------------------------------------------------------------
// streams and files
// ----------------------------------------------------------------------------

bool a2dCanvasDocument::HandlerCanLoad(a2dIOHandlerStrIn& handler, wxInputStream& stream)
{
    // The kit's CVG reader accepts only drawings and layer tables as targets: it is
    // asked about the stream alone and then reads the whole document.
    if (handler.GetClassInfo() == wxCLASSINFO(a2dIOHandlerCVGIn))
        return handler.CanLoad(stream, nullptr, nullptr);
    const wxClassInfo* classInfo = m_documentTemplate ? m_documentTemplate->GetDocumentClassInfo() : nullptr;
    return handler.CanLoad(stream, this, classInfo);
}

wxInputStream& a2dCanvasDocument::DoLoadDocument(wxInputStream& stream, a2dIOHandlerStrIn* handler)
{
    a2dSmrtPtr<a2dIOHandlerStrIn> own;
    if (!handler)
    {
        own = new a2dIOHandlerCVGIn;
        handler = own.Get();
    }
    if (!stream.IsOk())
    {
        ReportError(a2dError_CouldNotLoad, _("bad stream"));
        m_lastError = a2dError_CouldNotLoad;
        return stream;
    }
    if (!HandlerCanLoad(*handler, stream))
    {
        ReportError(a2dError_IOHandler, _("I/O handler not capable of loading in this format."));
        m_lastError = a2dError_IOHandler;
        return stream;
    }
    if (!handler->Load(stream, this))
    {
        ReportError(a2dError_CouldNotLoad, _("I/O handler error during loading this format."));
        m_lastError = a2dError_CouldNotLoad;
        return stream;
    }
    UpdateAfterLoad(7);
    a2dDocumentEvent event(wxEVT_POST_LOAD_DOCUMENT, static_cast<a2dView*>(nullptr), true, 0);
    event.SetError(a2dError_NoError);
    event.SetEventObject(this);
    ProcessEvent(event);
    return stream;
}

wxOutputStream& a2dCanvasDocument::DoSaveDocument(wxOutputStream& stream, a2dIOHandlerStrOut* handler)
{
    if (m_layersetup && m_drawing)
        m_layersetup->SetAvailableFromDrawing(m_drawing.Get());
    a2dSmrtPtr<a2dIOHandlerStrOut> own;
    if (!handler)
    {
        own = new a2dIOHandlerCVGOut;
        handler = own.Get();
    }
    if (!stream.IsOk())
    {
        ReportError(a2dError_SaveObject, _("bad stream"));
        m_lastError = a2dError_SaveObject;
        return stream;
    }
    if (!handler->CanSave(this))
    {
        ReportError(a2dError_IOHandler, _("template I/O handler not capable of saving in this format."));
        m_lastError = a2dError_IOHandler;
        return stream;
    }
    if (!handler->Save(stream, this))
    {
        ReportError(a2dError_IOHandler, _("template I/O handler error during saving in this format"));
        m_lastError = a2dError_IOHandler;
    }
    return stream;
}

bool a2dCanvasDocument::LoadFromFile(const wxString& filename, a2dIOHandlerStrIn* handler)
{
    m_lastError = a2dError_NoError;
    std::unique_ptr<wxFileInputStream> stream;
    {
        wxLogNull noLog;
        stream = std::make_unique<wxFileInputStream>(filename);
    }
    if (!stream->IsOk())
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_FileCouldNotOpen, _("Sorry, could not open file %s for loading"),
                                              filename);
        return false;
    }
    if (!handler)
    {
        ReportError(a2dError_LoadObject, _("I/O handler not set in document template."));
        m_lastError = a2dError_NoDocTemplateRef;
        return false;
    }
    if (!HandlerCanLoad(*handler, *stream))
    {
        ReportError(a2dError_IOHandler, _("template I/O handler not capable of loading this format."));
        m_lastError = a2dError_IOHandler;
        return false;
    }
    if (!handler->Load(*stream, this))
    {
        ReportError(a2dError_IOHandler, _("template I/O handler failed loading from stream."));
        m_lastError = a2dError_CouldNotLoad;
        return false;
    }
    UpdateAllViews(nullptr, 4, nullptr);
    return true;
}

bool a2dCanvasDocument::SaveToFile(const wxString& filename, a2dIOHandlerStrOut* handler)
{
    // Written beside the target and renamed over it: a failed save keeps the old file.
    a2dSafeFileWriter writer(filename);
    if (!writer.IsOk())
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_SaveFile, _("Sorry, could not open file %s for saving"), filename);
        return false;
    }
    if (!handler)
    {
        ReportError(a2dError_IOHandler, _("template I/O handler not set in document template"));
        return false;
    }
    if (!handler->CanSave(this))
    {
        ReportError(a2dError_IOHandler, _("template I/O handler not capable of saving in this format."));
        return false;
    }
    if (!handler->Save(writer.GetStream(), this) || !writer.Commit())
    {
        writer.Discard();
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_SaveFile,
                                              _("template I/O handler not succeeded to save in this format to file %s"),
                                              filename);
        return false;
    }
    return true;
}

// ----------------------------------------------------------------------------
// events
// ----------------------------------------------------------------------------

void a2dCanvasDocument::OnIdle(wxIdleEvent& event)
{
    event.Skip();
}

void a2dCanvasDocument::OnOpenDocument(a2dDocumentEvent& event)
{
    a2dDocument::OnOpenDocument(event);
    UpdateAllViews(nullptr, 4, nullptr);
}

void a2dCanvasDocument::CountCommand(const a2dCommandProcessorEvent& event, int delta)
{
    a2dCommand* command = event.GetCommand();
    // A group's children announce themselves.
    if (!command || !command->GetModifies() || command->IsCommandGroup())
        return;
    // The drawing counts its own processor's commands and reports them as its
    // modified event; counting them here too would count each change twice.
    if (m_drawing && event.GetEventObject() &&
        event.GetEventObject() == static_cast<wxObject*>(m_drawing->GetCanvasCommandProcessor()))
        return;
    m_documentModified += delta;
}

void a2dCanvasDocument::OnDoEvent(a2dCommandProcessorEvent& event)
{
    CountCommand(event, +1);
    event.Skip();
}

void a2dCanvasDocument::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    CountCommand(event, -1);
    event.Skip();
}

void a2dCanvasDocument::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    CountCommand(event, +1);
    event.Skip();
}

void a2dCanvasDocument::OnDrawingModified(a2dDrawingEvent& event)
{
    m_documentModified += event.GetModificationDelta();
    event.Skip();
}

void a2dCanvasDocument::OnCameleonEvent(a2dCameleonEvent& event)
{
    event.Skip();
    a2dCameleon* cameleon = event.GetCameleon();
    if (!cameleon || !m_drawing)
        return;
    a2dCanvasObject* root = m_drawing->GetRootObject();
    if (!root->FindChild(cameleon))
        root->Append(cameleon);
}
