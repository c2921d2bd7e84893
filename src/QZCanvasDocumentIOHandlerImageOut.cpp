#include "QZCanvasDocumentIOHandlerImageOut.h"

#include <wx/filename.h>
#include <wx/spinctrl.h>

#include "ImageResolutionDlg.h"
#include "QzUiRunner.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawingPart.h"
#include "editor/a2dCanvasDocument.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dSafeFileWriter.h"
#include "general/a2dUiRunner.h"

wxIMPLEMENT_DYNAMIC_CLASS(QZCanvasDocumentIOHandlerImageOut, a2dCanvasDocumentIOHandlerImageOut);

QZCanvasDocumentIOHandlerImageOut::QZCanvasDocumentIOHandlerImageOut(wxBitmapType type)
    : a2dCanvasDocumentIOHandlerImageOut(wxBITMAP_TYPE_ANY)
{
    m_imageType = type;
    m_fallbackType = type;
}

a2dObject* QZCanvasDocumentIOHandlerImageOut::DoClone(CloneOptions, a2dRefMap*) const
{
    QZCanvasDocumentIOHandlerImageOut* copy = new QZCanvasDocumentIOHandlerImageOut(m_imageType);
    copy->m_fallbackType = m_fallbackType;
    copy->m_requestedWidth = m_requestedWidth;
    copy->m_requestedHeight = m_requestedHeight;
    copy->m_imageWidth = m_imageWidth;
    copy->m_imageHeight = m_imageHeight;
    copy->m_showObject = m_showObject;
    copy->m_border = m_border;
    copy->m_borderInPercent = m_borderInPercent;
    copy->m_yAxis = m_yAxis;
    copy->m_area = m_area;
    copy->m_lastPromptedSize = m_lastPromptedSize;
    return copy;
}

wxBitmapType QZCanvasDocumentIOHandlerImageOut::TypeOfExtension(const wxString& extension)
{
    if (extension == "bmp")
        return wxBITMAP_TYPE_BMP;
    if (extension == "gif")
        return wxBITMAP_TYPE_GIF;
    if (extension == "jpg")
        return wxBITMAP_TYPE_JPEG;
    return wxBITMAP_TYPE_PNG;
}

bool QZCanvasDocumentIOHandlerImageOut::AskImageSize()
{
    double w = m_area.GetValid() ? m_area.GetWidth() : 0.0;
    double h = m_area.GetValid() ? m_area.GetHeight() : 0.0;
    if (w == 0.0)
        w = 1000.0;
    if (h == 0.0)
        h = 1000.0;
    ImageResolutionDlg dialog(nullptr, -1, _("Bildschirmausschnitt exportieren"));
    dialog.SetArea(w, h);
    if (a2dGeneralGlobal::GetUiRunner()->ShowModal(dialog) == wxID_CANCEL)
        return false;
    m_imageWidth = dialog.m_widthCtrl->GetValue();
    m_imageHeight = dialog.m_heightCtrl->GetValue();
    return true;
}

bool QZCanvasDocumentIOHandlerImageOut::RenderImage(a2dCanvasDocument* document, wxImage& image)
{
    wxCHECK_MSG(document, false, "no document to render");
    const bool requested = m_requestedWidth != 0 && m_requestedHeight != 0;
    const bool sized = m_imageWidth != 0 && m_imageHeight != 0;
    if (!requested && !sized)
    {
        a2dCanvasObject* show = m_showObject.Get();
        if (!show && document->GetDrawing())
            show = document->GetDrawing()->GetRootObject();
        a2dBoundingBox area = m_area;
        if (!area.GetValid() && show)
        {
            area = show->GetBbox();
            a2dAffineMatrix inverse = show->GetTransformMatrix();
            if (inverse.Invert())
                area.MapBbox(inverse);
        }
        double W = area.GetValid() ? area.GetWidth() : 0.0;
        double H = area.GetValid() ? area.GetHeight() : 0.0;
        if (W == 0.0)
            W = 1000.0;
        if (H == 0.0)
            H = 1000.0;
        const long n = QzNumberFromUser("Give Maximum pixel size in width and height:", "Pixels:", "Pixel",
                                        m_lastPromptedSize, 0, 50000, nullptr);
        if (n >= 0)
            m_lastPromptedSize = static_cast<int>(n);
        int width = static_cast<int>(n), height = static_cast<int>(n);
        if (n > 0)
        {
            if (W / n > H / n)
                height = static_cast<int>(H / (W / n));
            else
                width = static_cast<int>(W / (H / n));
        }
        // Cancelled, 0, or a side that came out below one pixel: nothing to render.
        if (width < 1 || height < 1)
        {
            if (a2dTheGeneralGlobal)
                a2dTheGeneralGlobal->ReportError(a2dError_SaveFile, _("no image size to render"));
            return false;
        }
        m_imageWidth = width;
        m_imageHeight = height;
    }
    return a2dCanvasDocumentIOHandlerImageOut::RenderImage(document, image);
}

bool QZCanvasDocumentIOHandlerImageOut::Save(wxOutputStream& stream, a2dObject* document)
{
    a2dBusyCursor busy;
    m_saved = a2dCanvasDocumentIOHandlerImageOut::Save(stream, document);
    return m_saved;
}

namespace
{

void ReportNotSaved(const wxString& path)
{
    wxString message = _("Die Datei %s konnte nicht gespeichert werden.");
    message.Replace("%s", path, false);
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportError(a2dError_SaveFile, message);
}

} // namespace

bool QzExportViewArea(a2dCanvasDocument* document, a2dCanvasObject* object, wxWindow* parent)
{
    if (!document)
        return false;
    a2dSmrtPtr<QZCanvasDocumentIOHandlerImageOut> handler =
        new QZCanvasDocumentIOHandlerImageOut(wxBITMAP_TYPE_ANY);
    handler->SetBorder(0, true);
    handler->SetShowObject(object);

    a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    if (!part || !part->GetDrawer2D())
        return false;
    const a2dDrawer2D* drawer = part->GetDrawer2D();
    handler->SetYaxis(drawer->GetYaxis());
    handler->SetArea(a2dBoundingBox(drawer->GetVisibleMinX(), drawer->GetVisibleMinY(),
                                    drawer->GetVisibleMinX() + drawer->GetVisibleWidth(),
                                    drawer->GetVisibleMinY() + drawer->GetVisibleHeight()));
    if (!handler->AskImageSize())
        return false;

    wxString wildcard = _("JPEG %s (*.jpg)|*.jpg;*.JPG|PNG %s (*.png)| *.png");
    wildcard.Replace("%s", _("Datei"));
    const wxString path = a2dGeneralGlobal::GetUiRunner()->FileSelector(
        _("Bildschirmausschnitt exportieren"), wxEmptyString,
        document->GetFilename().GetName() + ".png", "*.png", wildcard,
        wxFD_SAVE | wxFD_OVERWRITE_PROMPT, parent);
    if (path.empty())
        return false;
    handler->SetImageType(QZCanvasDocumentIOHandlerImageOut::TypeOfExtension(wxFileName(path).GetExt()));

    // The name is taken as chosen: "$" is part of file names. Nothing is opened
    // before the format can be written, and the file is replaced only once the
    // whole image is written.
    if (!handler->CanSave(document))
    {
        ReportNotSaved(path);
        return false;
    }
    a2dSafeFileWriter writer(path);
    if (!writer.IsOk())
    {
        ReportNotSaved(path);
        return false;
    }
    document->DoSaveDocument(writer.GetStream(), handler.Get());
    if (!handler->GetSaved() || !writer.GetStream().IsOk() || !writer.Commit())
    {
        ReportNotSaved(path);
        return false;
    }
    return true;
}
