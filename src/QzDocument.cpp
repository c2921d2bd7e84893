#include "QzDocument.h"

#include <wx/intl.h>

#include <set>

#include "QzDrawing.h"
#include "a2dIOHandlerPelvo.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawingId.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dWalker_ConnectEvent.h"
#include "canvas/a2dWalker_FindCameleonInst.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"
#include "general/a2dWalker_SetProperty.h"

wxIMPLEMENT_DYNAMIC_CLASS(QzDocument, a2dCanvasDocument);

namespace
{

// Binds the document's main or shown object to the object a file names by id, once
// the reference map knows it; an object of another kind is reported and left unbound.
class QzDocumentLink : public a2dObject
{
public:
    QzDocumentLink(QzDocument* document, void (a2dCanvasDocument::*set)(a2dCanvasObject*))
        : m_document(document), m_set(set)
    {
    }

    bool LinkReference(a2dObject* other) override
    {
        QzDocument* document = m_document.Get();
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
    a2dAutoZeroPtr<QzDocument> m_document;
    void (a2dCanvasDocument::*m_set)(a2dCanvasObject*);
};

void QueueLink(a2dIOHandlerXmlSerIn& parser, QzDocument* document, const wxString& id,
               void (a2dCanvasDocument::*set)(a2dCanvasObject*))
{
    long long value = 0;
    // An id that is no number names no object.
    if (id.empty() || !a2dTextToLongLong(id, value) || value == 0)
        return;
    a2dSmrtPtr<a2dObject> link = new QzDocumentLink(document, set);
    if (!parser.ResolveOrAddLink(link.Get(), a2dIntegerToText(value)))
        parser.KeepUntilLoaded(link.Get());
}

// The drawing template of the outside habitat, the one the canvas globals give for
// physical drawings (their own habitat where the start-up module did not run), as a
// QzDrawing.
a2dSmrtPtr<QzDrawing> NewRootDrawing(a2dHabitat*& habitat)
{
    habitat = a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat(a2dDrawingId_physical()) : nullptr;
    a2dSmrtPtr<QzDrawing> drawing;
    if (habitat && habitat->GetDrawingTemplate())
        drawing = dynamic_cast<QzDrawing*>(habitat->GetDrawingTemplate()->Clone(a2dObject::clone_deep));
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
    a2dLayers* layers = nullptr;
    if (habitat && habitat->GetLayerSetup())
        layers = dynamic_cast<a2dLayers*>(habitat->GetLayerSetup()->Clone(a2dObject::clone_deep));
    drawing->SetLayerSetup(layers);
    drawing->SetDrawingId(a2dDrawingId_cameleonrefs());
    SetDrawing(drawing.Get());
    if (m_layersetup)
        m_layersetup->SetRoot(nullptr, true);

    m_description.clear();
    m_libraryname = wxS("Not specified");
    SetDocumentTypeName(wxS("QzDocument"));
    m_version = PelvoFileVersion;
    a2dCameleon::SetCameleonRoot(drawing->GetRootObject());
}

QzDocument::~QzDocument() = default;

void QzDocument::ConnectEvents()
{
    a2dCanvasObject* root = m_drawing->GetRootObject();
    a2dWalker_ConnectEvent modified(this, a2dEVT_DRAWING_MODIFIED);
    modified.AddClassName(wxS("a2dCameleon"));
    // Controllers by class name until they carry class records of their own.
    modified.AddClassName(wxS("Regler"));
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
    QueueLink(parser, this, mainId, &a2dCanvasDocument::SetMainObject);
    QueueLink(parser, this, showId, &a2dCanvasDocument::SetShowObject);
    // The links resolve at the end of the load: tidy once the main object is known.
    parser.LinkReferences(true);
    TidyCameleons(false, true);
}
