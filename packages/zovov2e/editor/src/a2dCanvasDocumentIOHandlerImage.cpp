#include "editor/a2dCanvasDocumentIOHandlerImage.h"

#include <wx/mstream.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDcDrawer.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dImage.h"
#include "editor/a2dCanvasDocument.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dCanvasDocumentIOHandlerImageOut, a2dIOHandlerStrOut);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCanvasDocumentIOHandlerImageIn, a2dIOHandlerStrIn);

namespace
{
void Report(const a2dError& error, const wxString& text)
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportError(error, text);
}

// The box of object's children: its own box without its own placement.
a2dBoundingBox ChildArea(a2dCanvasObject* object)
{
    a2dBoundingBox box = object->GetBbox();
    a2dAffineMatrix inverse = object->GetTransformMatrix();
    if (!inverse.Invert())
        return box;
    box.MapBbox(inverse);
    return box;
}
} // namespace

// ----------------------------------------------------------------------------
// writing
// ----------------------------------------------------------------------------

a2dCanvasDocumentIOHandlerImageOut::a2dCanvasDocumentIOHandlerImageOut(wxBitmapType type)
    : m_imageType(type), m_fallbackType(type)
{
}

a2dCanvasDocumentIOHandlerImageOut::~a2dCanvasDocumentIOHandlerImageOut() = default;

a2dObject* a2dCanvasDocumentIOHandlerImageOut::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}

a2dMemDcDrawer* a2dCanvasDocumentIOHandlerImageOut::GetDrawer() const
{
    return m_drawer.Get();
}

void a2dCanvasDocumentIOHandlerImageOut::SetBorder(int border, bool percent)
{
    if (percent)
        wxASSERT_MSG(border >= 0 && border <= 100, "m_border >= 0 && m_border <= 100");
    m_border = border;
    m_borderInPercent = percent;
}

void a2dCanvasDocumentIOHandlerImageOut::SetViewRectangle(double minX, double minY, double maxX, double maxY)
{
    m_area = a2dBoundingBox(minX, minY, maxX, maxY);
}

bool a2dCanvasDocumentIOHandlerImageOut::CanSave(const a2dObject* document)
{
    if (!dynamic_cast<const a2dCanvasDocument*>(document))
        return false;
    const wxBitmapType type = m_imageType == wxBITMAP_TYPE_ANY ? m_fallbackType : m_imageType;
    if (type == wxBITMAP_TYPE_ANY || !wxImage::FindHandler(type))
        return false;
    m_fallbackType = type;
    return true;
}

bool a2dCanvasDocumentIOHandlerImageOut::RenderImage(a2dCanvasDocument* document, wxImage& image)
{
    wxCHECK_MSG(document, false, "no document to render");
    m_doc = document;
    a2dCanvasObject* show = m_showObject.Get();
    if (!show && document->GetDrawing())
        show = document->GetDrawing()->GetRootObject();
    if (!show || !show->GetRoot())
    {
        Report(a2dError_SaveFile, _("no object to render as image"));
        return false;
    }
    a2dBoundingBox area = m_area.GetValid() ? m_area : ChildArea(show);
    if (!area.GetValid())
        area = a2dBoundingBox(0.0, 0.0, 1000.0, 1000.0);
    double W = area.GetWidth();
    double H = area.GetHeight();
    if (W == 0.0)
        W = 1000.0;
    if (H == 0.0)
        H = 1000.0;

    int width = 0, height = 0;
    if (m_requestedWidth != 0 && m_requestedHeight != 0)
    {
        width = m_requestedWidth;
        height = m_requestedHeight;
    }
    else if (m_imageWidth != 0 && m_imageHeight != 0)
    {
        width = m_imageWidth;
        height = m_imageHeight;
    }
    else if (a2dCanvasGlobals && a2dCanvasGlobals->GetActiveDrawingPart() &&
             a2dCanvasGlobals->GetActiveDrawingPart()->GetDrawer2D())
    {
        const a2dDrawer2D* active = a2dCanvasGlobals->GetActiveDrawingPart()->GetDrawer2D();
        width = active->GetWidth();
        height = active->GetHeight();
    }
    // No size below one pixel reaches the drawer.
    if (width < 1 || height < 1)
    {
        Report(a2dError_SaveFile, _("no image size to render"));
        return false;
    }
    m_imageWidth = width;
    m_imageHeight = height;

    int border = m_border;
    if (m_borderInPercent)
        border = static_cast<int>(std::min(width, height) * double(m_border) / 100.0);
    const int usableWidth = width - border > 0 ? width - border : width;
    const int usableHeight = height - border > 0 ? height - border : height;
    const double scale = std::max(W / usableWidth, H / usableHeight);
    const double x0 = area.GetMinX() + W / 2.0 - width / 2.0 * scale;
    const double y0 = area.GetMinY() + H / 2.0 - height / 2.0 * scale;

    // A fresh drawer each time: a memory drawer drawn again through a new part kept
    // the pixels of its first picture.
    m_drawer = new a2dMemDcDrawer(width, height);
    m_drawer->SetMappingDeviceRect(0, 0, width, height);

    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(m_drawer.Get());
    part->SetEvtHandlerEnabled(false);
    part->SetShowOrigin(false);
    part->SetGrid(false);
    part->SetShowObjectSilent(show);
    part->UpdateAvailableLayers();
    m_drawer->SetYaxis(m_yAxis);
    m_drawer->SetMappingUpp(x0, y0, scale, scale);
    part->UpdateArea(0, 0, width, height, 0);
    const wxBitmap buffer = m_drawer->GetBuffer();
    part->SetDrawer(nullptr, true);
    part = nullptr;
    if (!buffer.IsOk())
    {
        Report(a2dError_SaveFile, _("image could not be rendered"));
        return false;
    }
    image = buffer.ConvertToImage();
    return image.IsOk();
}

bool a2dCanvasDocumentIOHandlerImageOut::Save(wxOutputStream& stream, a2dObject* document)
{
    a2dCanvasDocument* canvasDocument = dynamic_cast<a2dCanvasDocument*>(document);
    wxCHECK_MSG(canvasDocument, false, "wxStaticCast() used incorrectly");
    m_streamo = &stream;
    InitializeSave();
    struct Reset
    {
        a2dCanvasDocumentIOHandlerImageOut& handler;
        ~Reset()
        {
            handler.ResetSave();
            handler.m_streamo = nullptr;
        }
    } reset{ *this };

    wxImage image;
    if (!RenderImage(canvasDocument, image))
        return false;
    const wxBitmapType type = m_imageType == wxBITMAP_TYPE_ANY ? m_fallbackType : m_imageType;
    if (type == wxBITMAP_TYPE_ANY || !wxImage::FindHandler(type))
        return false;
    wxMemoryOutputStream encoded;
    if (!image.SaveFile(encoded, type))
        return false;
    const size_t size = encoded.GetSize();
    if (size == 0)
        return false;
    std::vector<char> bytes(size);
    encoded.CopyTo(bytes.data(), size);
    stream.Write(bytes.data(), size);
    return stream.LastWrite() == size && stream.IsOk();
}

// ----------------------------------------------------------------------------
// reading
// ----------------------------------------------------------------------------

a2dCanvasDocumentIOHandlerImageIn::a2dCanvasDocumentIOHandlerImageIn(wxBitmapType type) : m_imageType(type)
{
}

a2dCanvasDocumentIOHandlerImageIn::~a2dCanvasDocumentIOHandlerImageIn() = default;

a2dObject* a2dCanvasDocumentIOHandlerImageIn::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}

void a2dCanvasDocumentIOHandlerImageIn::SetDrawingPart(a2dDrawingPart* part)
{
    m_drawingPart = part;
}

a2dDrawingPart* a2dCanvasDocumentIOHandlerImageIn::GetDrawingPart() const
{
    return m_drawingPart.get();
}

bool a2dCanvasDocumentIOHandlerImageIn::CanLoad(wxInputStream& stream, const a2dObject* document,
                                                const wxClassInfo* classInfo)
{
    if (document && !dynamic_cast<const a2dCanvasDocument*>(document))
        return false;
    if (classInfo && !classInfo->IsKindOf(wxCLASSINFO(a2dCanvasDocument)))
        return false;
    if (!stream.IsOk())
        return false;
    wxLogNull quiet;
    if (m_imageType != wxBITMAP_TYPE_ANY)
    {
        wxImageHandler* handler = wxImage::FindHandler(m_imageType);
        return handler && handler->CanRead(stream);
    }
    for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node; node = node->GetNext())
        if (static_cast<wxImageHandler*>(node->GetData())->CanRead(stream))
            return true;
    return false;
}

bool a2dCanvasDocumentIOHandlerImageIn::Load(wxInputStream& stream, a2dObject* document)
{
    a2dCanvasDocument* canvasDocument = dynamic_cast<a2dCanvasDocument*>(document);
    wxCHECK_MSG(canvasDocument, false, "wxStaticCast() used incorrectly");

    // The bytes first, bounded, so that the decoder's own limits apply.
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    while (stream.IsOk() && !stream.Eof())
    {
        stream.Read(chunk, sizeof(chunk));
        const size_t got = stream.LastRead();
        if (got == 0)
            break;
        if (bytes.size() + got > maxImageBytes)
        {
            Report(a2dError_ImportObject, _("image too large to import"));
            return false;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }

    wxImage image;
    if (bytes.empty() || !a2dImage::ReadImageBytes(bytes.data(), bytes.size(), m_imageType, image) ||
        !image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0)
    {
        Report(a2dError_ImportObject, _("image could not be read"));
        return false;
    }

    a2dCanvasObject* parent = nullptr;
    if (a2dDrawingPart* part = m_drawingPart.get())
        parent = part->GetShowObject();
    if (!parent && canvasDocument->GetDrawing())
        parent = canvasDocument->GetDrawing()->GetRootObject();
    if (!parent)
    {
        Report(a2dError_ImportObject, _("no object to import the image into"));
        return false;
    }

    const double dpi = m_dpi > 0.0 ? m_dpi : 72.0;
    const double width = image.GetWidth() * 25.4 / dpi;
    const double height = image.GetHeight() * 25.4 / dpi;
    // Its minimum corner at the origin.
    a2dSmrtPtr<a2dImage> picture = new a2dImage(image, width / 2.0, height / 2.0, width, height);
    a2dDrawing* drawing = parent->GetRoot();
    a2dCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (processor)
        return processor->Submit(new a2dCommand_AddObject(parent, picture.Get()));
    parent->Append(picture.Get());
    return true;
}
