#include "canvas/a2dImageTool.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <cmath>

#include "a2dShapeToolSteps.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dImage.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dStToolContr.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

wxIMPLEMENT_CLASS(a2dImageTool, a2dStDrawTool);

using namespace a2dShapeToolSteps;

a2dImageTool::a2dImageTool(a2dStToolContr* controller)
    : a2dStDrawTool(controller)
{
    if (controller)
        SetEventHandler(controller->GetDefaultToolEventHandlerFixedStyle());
    m_annotate = true;
    m_fill = a2dFill(wxColour(255, 255, 255), a2dFILL_TRANSPARENT);
    m_stroke = a2dStroke(wxColour(255, 0, 0), 1, a2dSTROKE_DOT);
    SetToolCursor(a2dCanvasCursor(a2dCursorId_Pencil));
    SetBusyCursor(a2dCanvasCursor(a2dCursorId_Cross));
}

wxString& a2dImageTool::LastDirectory()
{
    static wxString directory(wxS("."));
    return directory;
}

const wxString& a2dImageTool::FileFilter()
{
    static const wxString filter(wxS("All files (*.*)| *.*| BMP files (*.bmp)|*.bmp| GIF files (*.gif)|*.gif| "
                                     "JPEG files (*.jpg)|*.jpg;*.JPG| PNG files (*.png)| *.png"));
    return filter;
}

int a2dImageTool::TypeOfExtension(const wxString& extension)
{
    if (extension == wxS("bmp"))
        return wxBITMAP_TYPE_BMP;
    if (extension == wxS("gif"))
        return wxBITMAP_TYPE_GIF;
    if (extension == wxS("jpg"))
        return wxBITMAP_TYPE_JPEG;
    if (extension == wxS("png"))
        return wxBITMAP_TYPE_PNG;
    return wxBITMAP_TYPE_ANY;
}

void a2dImageTool::UpdateAnnotation()
{
    a2dRect* band = dynamic_cast<a2dRect*>(m_canvasobject.Get());
    AnnotateBesidePointer(band ? wxString::Format(wxS("w %6.3f h %6.3f"), band->GetWidth(), band->GetHeight())
                               : wxString());
}

wxBEGIN_EVENT_TABLE(a2dImageTool, a2dStDrawTool)
    EVT_CHAR(a2dImageTool::OnChar)
    EVT_MOUSE_EVENTS(a2dImageTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dImageTool::OnChar(wxKeyEvent& event)
{
    ZoomKeys(*this, event);
}

void a2dImageTool::OnMouseEvent(wxMouseEvent& event)
{
    double x = 0.0;
    double y = 0.0;
    if (!TakeDrawPoint(event, x, y))
        return;

    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DCLICK)
    {
        if (m_busy)
            event.Skip();
        return;
    }
    if (type == wxEVT_LEFT_DOWN && !m_busy)
    {
        StoreLastPosition(*this, x, y);
        a2dCanvasObjectPtr band = new a2dRect(x, y, 0.0, 0.0, 0.0, 0.0);
        if (a2dDrawing* drawing = GetDrawing())
            band->SetRoot(drawing, false);
        band->SetFill(m_fill);
        band->SetStroke(m_stroke);
        band->Update(a2dCanvasObject::updatemask_force);
        // Never added to the drawing: only the template of the rubber band.
        m_original = band;
        if (EnterBusyMode())
            event.Skip();
        else
            m_original = nullptr;
        return;
    }
    if (type == wxEVT_MOTION && m_busy)
    {
        if (a2dRect* copy = dynamic_cast<a2dRect*>(m_canvasobject.Get()))
        {
            copy->SetWidth(x - copy->GetPosX());
            copy->SetHeight(y - copy->GetPosY());
            copy->SetPending(true);
        }
        m_pending = true;
        return;
    }
    if (type == wxEVT_LEFT_DOWN && m_busy)
    {
        PlaceImage(x, y);
        return;
    }
    event.Skip();
}

void a2dImageTool::PlaceImage(double x, double y)
{
    StoreLastPosition(*this, x, y);
    // The band's geometry stays readable after it left the view.
    a2dSmrtPtr<a2dRect> band = dynamic_cast<a2dRect*>(m_canvasobject.Get());
    RemoveToolObjects();
    if (!band)
        return;

    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    const double sx = drawer ? drawer->GetScaleX() : 1.0;
    const double sy = drawer ? drawer->GetScaleY() : 1.0;
    const int dw = static_cast<int>(std::floor(sx * band->GetWidth() + 0.5));
    const int dh = static_cast<int>(std::floor(sy * band->GetHeight() + 0.5));

    int filterIndex = 0;
    wxArrayString paths;
    a2dUiRunner* runner = a2dGeneralGlobal::GetUiRunner();
    const int answer = runner ? runner->FileDialog(_("Select Image File"), LastDirectory(), wxEmptyString,
                                                   FileFilter(), wxFD_OPEN, part ? part->GetDisplayWindow() : nullptr,
                                                   wxDefaultPosition, filterIndex, paths)
                              : wxID_CANCEL;
    if (answer != wxID_OK || paths.IsEmpty())
        return;
    const wxFileName chosen(paths[0]);
    LastDirectory() = chosen.GetPath();
    const int imageType = TypeOfExtension(chosen.GetExt());
    const wxString path = LastDirectory() + wxS("/") + chosen.GetFullName();

    wxImage pixels;
    // A file that cannot be read is reported; nothing is placed and the tool stays
    // busy, as after a cancelled question.
    if (!a2dImage::ReadNamedImageFile(path, imageType, pixels) || !pixels.IsOk())
        return;

    // The band is an unturned rectangle: its box's minimum corner.
    const double mx = band->GetPosX() + std::min(0.0, band->GetWidth());
    const double my = band->GetPosY() + std::min(0.0, band->GetHeight());
    const double w = std::fabs(band->GetWidth());
    const double h = std::fabs(band->GetHeight());
    a2dSmrtPtr<a2dImage> image;
    if (std::abs(dw) < 3 && std::abs(dh) < 3)
        image = new a2dImage(pixels, mx + pixels.GetWidth() / 2.0, my + pixels.GetHeight() / 2.0, 0.0, 0.0);
    else
        image = new a2dImage(pixels, mx + w / 2.0, my + h / 2.0, w, h);
    image->SetFilename(m_embed ? wxString() : path, static_cast<wxBitmapType>(imageType), false);
    if (a2dDrawing* drawing = GetDrawing())
        image->SetRoot(drawing, false);
    image->SetFill(a2dFill(wxColour(255, 255, 255), a2dFILL_TRANSPARENT));
    image->SetStroke(a2dStroke(wxColour(0, 0, 0), 0, a2dSTROKE_TRANSPARENT));
    image->SetLayer(m_layer);
    image->SetPatternOnTop(m_drawPatternOnTop);

    m_original = image.Get();
    AddCurrent(image.Get());
    a2dSmrtPtr<a2dImageTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    FinishBusyMode(true);
    if (part)
        part->Update(41);
}
