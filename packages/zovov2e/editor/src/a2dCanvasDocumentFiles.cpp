// Layer files and bitmaps of a canvas document, as the central menu commands save
// and load them.
#include "editor/a2dCanvasDocument.h"

#include <wx/log.h>
#include <wx/wfstream.h>

#include <memory>

#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dIOHandlerCVG.h"
#include "editor/a2dCanvasDocumentIOHandlerImage.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dPathList.h"
#include "general/a2dSafeFileWriter.h"

namespace
{
// name expanded against a search list of "."; a name that cannot be expanded or
// comes out empty (a cancelled file selector) is reported.
bool ResolveFileName(const wxString& name, wxString& expanded, bool imageMessage, bool expand)
{
    a2dPathList paths;
    paths.Add(wxS("."));
    expanded = name;
    if (expand && !paths.ExpandPath(expanded))
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_CouldNotEvaluatePath, _("Could not expand %s resulted in %s"),
                                              name, expanded);
        return false;
    }
    if (expanded.empty())
    {
        if (a2dTheGeneralGlobal)
        {
            if (imageMessage)
                a2dTheGeneralGlobal->ReportErrorF(a2dError_NotSpecified, _("file name %s not in %s"), expanded,
                                                  paths.GetAsString());
            else
                a2dTheGeneralGlobal->ReportErrorF(a2dError_NotSpecified, _("Filename %s not in %s"), expanded,
                                                  paths.GetAsString());
        }
        return false;
    }
    return true;
}
} // namespace

bool a2dCanvasDocument::SaveLayers(a2dDocument* document, const wxFileName& file, bool expand)
{
    a2dCanvasDocument* canvasDocument = dynamic_cast<a2dCanvasDocument*>(document);
    if (!canvasDocument)
        return false;
    wxString expanded;
    if (!ResolveFileName(file.GetFullPath(wxPATH_NATIVE), expanded, false, expand))
        return false;
    a2dLayers* layers = canvasDocument->GetLayerSetup();
    if (!layers)
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportError(a2dError_NotSpecified, _("Document does not have layer setup"));
        return false;
    }
    // Reports a file it cannot write.
    return layers->SaveLayers(expanded);
}

bool a2dCanvasDocument::LoadLayers(a2dDocument* document, const wxFileName& file, bool expand)
{
    a2dCanvasDocument* canvasDocument = dynamic_cast<a2dCanvasDocument*>(document);
    if (!canvasDocument)
        return false;
    const wxString name = file.GetFullPath(wxPATH_NATIVE);
    wxString expanded;
    if (!ResolveFileName(name, expanded, false, expand))
        return false;

    std::unique_ptr<wxFileInputStream> stream;
    {
        wxLogNull quiet;
        stream = std::make_unique<wxFileInputStream>(expanded);
    }
    if (!stream->IsOk())
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_FileCouldNotOpen, _("Sorry, could not open file %s for import"),
                                              expanded);
        return false;
    }
    // The new table replaces the setup only once it has been read.
    a2dSmrtPtr<a2dLayers> layers = new a2dLayers;
    layers->SetFileName(wxFileName(expanded));
    a2dSmrtPtr<a2dIOHandlerCVGIn> reader = new a2dIOHandlerCVGIn;
    if (!reader->LoadLayers(*stream, layers.Get()))
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_LoadLayers, _("Could not load layers from file %s"), expanded);
        return false;
    }
    reader = nullptr;
    canvasDocument->SetLayerSetup(layers.Get());
    return true;
}

bool a2dCanvasDocument::SaveViewAsImage(a2dCanvasDocument* document, const wxString& file, wxBitmapType type,
                                        a2dCanvasObject* top, bool expand)
{
    wxCHECK_MSG(document, false, "no document to save as image");
    wxString expanded;
    if (!ResolveFileName(file, expanded, true, expand))
        return false;

    a2dSmrtPtr<a2dCanvasDocumentIOHandlerImageOut> handler = new a2dCanvasDocumentIOHandlerImageOut(type);
    handler->SetBorder(10, true);
    handler->SetShowObject(top);

    a2dDrawingPart* active = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    if (!active)
        return false;
    if (a2dDrawer2D* drawer = active->GetDrawer2D())
    {
        handler->SetYaxis(drawer->GetYaxis());
        const double minX = drawer->GetVisibleMinX();
        const double minY = drawer->GetVisibleMinY();
        handler->SetViewRectangle(minX, minY, minX + drawer->GetWidth() * drawer->GetUppX(),
                                  minY + drawer->GetHeight() * drawer->GetUppY());
    }

    // Written beside the target and renamed over it: a failed export keeps the old file.
    a2dSafeFileWriter writer(expanded);
    if (!writer.IsOk())
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_FileCouldNotOpen, _("Sorry, could not open file %s for saving"),
                                              expanded);
        return false;
    }
    document->m_lastError = a2dError_NoError;
    wxOutputStream& stream = document->DoSaveDocument(writer.GetStream(), handler.Get());
    if (!stream.IsOk() || document->m_lastError != a2dError_NoError || !writer.Commit())
    {
        writer.Discard();
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_SaveFile, _("Sorry, could not save document to file %s"), file);
        return false;
    }
    return true;
}
