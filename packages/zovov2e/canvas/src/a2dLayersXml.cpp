// The layer table's XML form and the layers file.
#include "canvas/a2dLayers.h"

#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dIOHandlerCVG.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dSafeFileWriter.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/file.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>

void a2dLayers::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                       a2dObjectList* towrite)
{
    if (xmlparts == a2dXmlSer_attrib && HasChildren())
    {
        // Layers in use are always written, whatever marked them temporary.
        for (const auto& child : *GetChildObjectList())
        {
            a2dLayerInfo* layer = dynamic_cast<a2dLayerInfo*>(child.Get());
            if (layer && layer->GetAvailable() && PROPID_TemporaryObject->GetPropertyValue(layer))
                PROPID_TemporaryObject->SetPropertyToObject(layer, false);
        }
    }
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);
}

void a2dLayers::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject::DoLoad(parent, parser, xmlparts);
    m_indexesValid = false;
    if (xmlparts != a2dXmlSer_Content || !HasChildren())
        return;
    a2dCanvasObjectList* children = GetChildObjectList();
    for (auto it = children->begin(); it != children->end();)
    {
        if (a2dLayerInfo* layer = dynamic_cast<a2dLayerInfo*>(it->Get()))
        {
            layer->SetParent(this);
            ++it;
            continue;
        }
        // Only layers belong in the table; the others of the file still load.
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_XMLparse,
                                              _("%s in a layer table is no layer, skipped near line %d"),
                                              (*it)->GetClassInfo()->GetClassName(), parser.GetCurrentLineNumber());
        it = children->erase(it);
    }
    FreeEmptyChildList();
}

bool a2dLayers::SaveLayers(const wxString& fileName)
{
    a2dSafeFileWriter writer(fileName);
    if (!writer.IsOk())
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_FileCouldNotOpen, _("Sorry, could not open file %s for saving"),
                                              fileName);
        return false;
    }
    // The written layers are the table's own, not shared ones. The table's indexes
    // are no other holders: they go first and are rebuilt after.
    m_layerIndex.clear();
    m_layerNames.clear();
    m_layerSort.clear();
    m_orderSort.clear();
    m_reverseOrderSort.clear();
    m_indexesValid = false;
    if (HasChildren())
        GetChildObjectList()->MakeUnique();
    UpdateIndexes();

    a2dSmrtPtr<a2dIOHandlerCVGOut> out = new a2dIOHandlerCVGOut;
    if (!out->SaveLayers(writer.GetStream(), this))
    {
        writer.Discard();
        return false;
    }
    // The old file stays when the new one cannot take its place.
    if (!writer.Commit())
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_FileCouldNotOpen, _("Sorry, could not open file %s for saving"),
                                              fileName);
        return false;
    }
    return true;
}

bool a2dLayers::LoadLayers(const wxString& fileName)
{
    ReleaseChildObjects(a2dCanvasObjectFlags::ALL);
    if (HasChildren())
        GetChildObjectList()->clear();
    FreeEmptyChildList();
    m_indexesValid = false;

    wxFile file;
    {
        // The failure is reported below, in the kit's own words.
        wxLogNull quiet;
        if (wxFileExists(fileName))
            file.Open(fileName, wxFile::read);
    }
    if (!file.IsOpened())
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_FileCouldNotOpen, _("Could not open layers settings file %s"),
                                              fileName);
        return false;
    }
    wxFileInputStream stream(file);

    a2dSmrtPtr<a2dIOHandlerCVGIn> in = new a2dIOHandlerCVGIn;
    if (!in->CanLoad(stream, this, nullptr))
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_LoadLayers, _("Cannot load layers from this file %s"), fileName);
        return false;
    }
    const bool loaded = in->LoadLayers(stream, this);
    SetPending(true);
    if (!loaded && a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorF(a2dError_LoadLayers, _("Cannot load layers from this file %s"), fileName);
    AddDefaultIfMissing();
    UpdateIndexes();
    return loaded;
}
