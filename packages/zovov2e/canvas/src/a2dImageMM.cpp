#include "canvas/a2dImageMM.h"

#include "a2dBoxPins.h"
#include "a2dCanvasObjectShared.h"
#include "a2dShapeEditing.h"
#include "artbase/a2dStockStyles.h"
#include "artbase/a2dVpath.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dImage.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dVectorPath.h"
#include "canvas/hittest.h"
#include "general/a2dNumberText.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/filename.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(a2dRectMM, a2dCanvasObject);
wxIMPLEMENT_DYNAMIC_CLASS(a2dImageMM, a2dRectMM);
wxIMPLEMENT_DYNAMIC_CLASS(a2dRgbaImage, a2dRectMM);

wxBEGIN_EVENT_TABLE(a2dRectMM, a2dCanvasObject)
    EVT_CUSTOM(a2dEVT_HANDLE_MOUSE, wxID_ANY, a2dRectMM::OnHandleEventEntry)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(a2dRgbaImage, a2dRectMM)
wxEND_EVENT_TABLE()

namespace
{
const wxString roundingHandle = "__rounding__";
const char* const cornerHandles[] = { "handle1", "handle2", "handle3", "handle4" };
const char* const sideHandles[] = { "handle12", "handle23", "handle34", "handle41" };
} // namespace

// ----------------------------------------------------------------------------
// a2dRectMM
// ----------------------------------------------------------------------------

a2dRectMM::a2dRectMM(double x, double y, double w, double h, double radius, double contourwidth)
    : a2dCanvasObject(x, y), m_radius(radius), m_contourwidth(contourwidth), m_maxx(w), m_maxy(h)
{
}

a2dRectMM::a2dRectMM(const a2dRectMM& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs),
      m_radius(other.m_radius),
      m_contourwidth(other.m_contourwidth),
      m_minx(other.m_minx),
      m_miny(other.m_miny),
      m_maxx(other.m_maxx),
      m_maxy(other.m_maxy),
      m_border(other.m_border)
{
}

void a2dRectMM::SetCorners(double minx, double miny, double maxx, double maxy)
{
    m_minx = minx;
    m_miny = miny;
    m_maxx = maxx;
    m_maxy = maxy;
    SetPending(true);
}

void a2dRectMM::SetRadius(double radius)
{
    m_radius = radius;
    SetPending(true);
}

void a2dRectMM::SetContourWidth(double width)
{
    m_contourwidth = width;
    SetPending(true);
}

a2dBoundingBox a2dRectMM::DoGetUnTransformedBbox(int flags) const
{
    a2dBoundingBox box(m_minx, m_miny, m_maxx, m_maxy);
    if (!(flags & 1))
    {
        if (m_radius > 0.0)
            box.Enlarge(m_radius);
        if (m_contourwidth > 0.0)
            box.Enlarge(m_contourwidth / 2.0);
    }
    return box;
}

bool a2dRectMM::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double grow = std::max(0.0, m_radius);
    // A negative contour width read from a document gives no negative margin.
    const double margin = std::max(0.0, ic.GetHitMarginWorld() + ic.GetTransformStrokeWidth() + m_contourwidth);
    hitEvent.m_how = HitTestRectangle(hitEvent.m_x, hitEvent.m_y, std::min(m_minx, m_maxx) - grow,
                                      std::min(m_miny, m_maxy) - grow, std::max(m_minx, m_maxx) + grow,
                                      std::max(m_miny, m_maxy) + grow, margin);
    return hitEvent.m_how.IsHit();
}

bool a2dRectMM::HasVisibleStyle() const
{
    return !a2dCanvasShared::SharesData(GetStroke(), a2dStockTransparentStroke) ||
           !a2dCanvasShared::SharesData(GetFill(), a2dStockTransparentFill);
}

void a2dRectMM::DrawFrame(a2dDrawer2D& drawer) const
{
    drawer.DrawRoundedRectangle(m_minx, m_miny, m_maxx - m_minx, m_maxy - m_miny, 0.0);
}

void a2dRectMM::DoRender(a2dIterC& ic, wxUint8)
{
    if (a2dDrawer2D* drawer = ic.GetDrawer2D())
        drawer->DrawRoundedRectangle(m_minx, m_miny, m_maxx - m_minx, m_maxy - m_miny, m_radius);
}

bool a2dRectMM::GeneratePins(a2dPinClass* pinClass, a2dConnectTask task, double, double, double)
{
    const double w = m_maxx - m_minx, h = m_maxy - m_miny;
    const a2dBoxPin around[8] = {
        { "pin1", m_minx, m_miny },         { "pin2", m_minx, m_miny + h / 2.0 }, { "pin3", m_minx, m_maxy },
        { "pin4", m_minx + w / 2.0, m_maxy }, { "pin5", m_maxx, m_maxy },        { "pin6", m_maxx, m_miny + h / 2.0 },
        { "pin7", m_maxx, m_miny },         { "pin8", m_minx + w / 2.0, m_miny },
    };
    return a2dGenerateBoxPins(*this, pinClass, task, m_minx + w / 2.0, m_miny + h / 2.0, around);
}

a2dCanvasObjectList* a2dRectMM::ConvertToVpaths(bool transform)
{
    a2dVpath* segments = new a2dVpath;
    segments->MoveTo(m_minx, m_miny);
    segments->LineTo(m_minx, m_maxy);
    segments->LineTo(m_maxx, m_maxy);
    segments->LineTo(m_maxx, m_miny);
    segments->Close();
    if (transform)
        segments->Transform(m_lworld);
    a2dVectorPath* path = new a2dVectorPath(segments);
    path->SetStroke(GetStroke());
    path->SetFill(GetFill());
    path->SetLayer(m_layer);
    a2dCanvasObjectList* list = new a2dCanvasObjectList;
    list->push_back(path);
    return list;
}

bool a2dRectMM::DoStartEdit(wxUint16 editmode, wxUint16 editstyle)
{
    if (!GetEditable())
        return false;
    if (editmode != 1)
    {
        PROPID_IncludeChildren->SetPropertyToObject(this, false);
        PROPID_Allowrotation->SetPropertyToObject(this, false);
        PROPID_Allowskew->SetPropertyToObject(this, false);
        return a2dCanvasObject::DoStartEdit(editmode, editstyle);
    }
    PROPID_Allowrotation->SetPropertyToObject(this, false);
    PROPID_Allowskew->SetPropertyToObject(this, false);

    a2dHandle* templ = GetHabitat() ? GetHabitat()->GetHandle() : nullptr;
    const double hw = std::floor(1.5 * (templ ? templ->GetWidth() : 0.0) + 0.5);
    const double hh = std::floor(1.5 * (templ ? templ->GetHeight() : 0.0) + 0.5);
    auto add = [&](const wxString& name, double x, double y) {
        a2dHandle* handle = new a2dHandle(this, x, y, name, hw, hh);
        handle->SetLayer(m_layer);
        Append(handle);
    };
    const double w = m_maxx - m_minx;
    add(roundingHandle, w >= 0.0 ? m_minx - std::fabs(m_radius) : m_minx + std::fabs(m_radius), m_miny);
    add(cornerHandles[0], m_minx, m_miny);
    add(cornerHandles[1], m_minx, m_maxy);
    add(cornerHandles[2], m_maxx, m_maxy);
    add(cornerHandles[3], m_maxx, m_miny);
    const double xm = (m_minx + m_maxx) / 2.0, ym = (m_miny + m_maxy) / 2.0;
    add(sideHandles[0], m_minx, ym);
    add(sideHandles[1], xm, m_maxy);
    add(sideHandles[2], m_maxx, ym);
    add(sideHandles[3], xm, m_miny);
    a2dShapeEditing::FinishHandles(*this);
    Update(3);
    SetPending(true);
    return true;
}

void a2dRectMM::OnHandleEventEntry(wxEvent& event)
{
    a2dCanvasShared::ForwardAs<a2dHandleMouseEvent>(event, [this](a2dHandleMouseEvent& e) { OnHandleEvent(e); });
}

void a2dRectMM::PlaceHandles(double w, double h)
{
    a2dShapeEditing::MoveChild(*this, roundingHandle, m_minx + m_radius, m_miny);
    a2dShapeEditing::MoveChild(*this, cornerHandles[0], m_minx, m_miny);
    a2dShapeEditing::MoveChild(*this, cornerHandles[1], m_minx, m_maxy);
    a2dShapeEditing::MoveChild(*this, cornerHandles[2], m_maxx, m_maxy);
    a2dShapeEditing::MoveChild(*this, cornerHandles[3], m_maxx, m_miny);
    a2dShapeEditing::MoveChild(*this, sideHandles[0], m_minx, m_miny + h / 2.0);
    a2dShapeEditing::MoveChild(*this, sideHandles[1], m_minx + w / 2.0, m_maxy);
    a2dShapeEditing::MoveChild(*this, sideHandles[2], m_maxx, m_miny + h / 2.0);
    a2dShapeEditing::MoveChild(*this, sideHandles[3], m_minx + w / 2.0, m_miny);
}

void a2dRectMM::OnHandleEvent(a2dHandleMouseEvent& event)
{
    a2dIterC* ic = event.GetIterC();
    a2dCanvasObject* handle = event.GetCanvasObject();
    if (!GetEditingRender() || PROPID_Editmode->GetPropertyValue(this) != 1 || !ic || !handle)
    {
        event.Skip();
        return;
    }
    a2dRectMM* original = wxDynamicCast(GetOriginal(), a2dRectMM);
    if (!original)
    {
        event.Skip();
        return;
    }
    const wxString name = handle->GetName();
    const wxMouseEvent& mouse = event.GetMouseEvent();
    if (mouse.LeftUp())
    {
        // Directly, without an undo step, as this editing always did.
        if (name == roundingHandle)
            original->SetRadius(m_radius);
        else
            original->SetCorners(m_minx, m_miny, m_maxx, m_maxy);
        return;
    }
    if (!mouse.Dragging())
        return;

    double px = event.GetX(), py = event.GetY();
    a2dShapeEditing::RestrictPoint(*this, px, py, a2dRestrictionEngine::snapToAllButRotation);
    double x, y;
    ic->GetInverseTransform().TransformPoint(px, py, x, y);
    const double w = m_maxx - m_minx, h = m_maxy - m_miny;
    if (name == cornerHandles[0])
        m_minx = x, m_miny = y;
    else if (name == cornerHandles[1])
        m_minx = x, m_maxy = y;
    else if (name == cornerHandles[2])
        m_maxx = x, m_maxy = y;
    else if (name == cornerHandles[3])
        m_maxx = x, m_miny = y;
    else if (name == sideHandles[0])
        m_minx = x;
    else if (name == sideHandles[1])
        m_maxy = y;
    else if (name == sideHandles[2])
        m_maxx = x;
    else if (name == sideHandles[3])
        m_miny = y;
    else if (name == roundingHandle)
    {
        const bool sameSign = (x < 0.0) == (w < 0.0);
        if (sameSign && std::fabs(x) < std::fabs(w) / 2.0 && std::fabs(x) < std::fabs(h) / 2.0)
            m_radius = -std::fabs(x);
        else if (!sameSign)
            m_radius = std::fabs(x);
    }
    else
    {
        event.Skip();
        return;
    }
    PlaceHandles(w, h);
    SetPending(true);
}

void a2dRectMM::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList* towrite)
{
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const double scale = out.GetScale();
    out.WriteAttribute(L"minx", a2dDoubleToText(m_minx));
    out.WriteAttribute(L"miny", a2dDoubleToText(m_miny));
    out.WriteAttribute(L"maxx", a2dDoubleToText(m_maxx));
    out.WriteAttribute(L"maxy", a2dDoubleToText(m_maxy));
    if (m_radius != 0.0)
        out.WriteAttribute(L"radius", a2dDoubleToText(m_radius * scale));
    // Written for itself: a contour width without rounding is kept too.
    if (m_contourwidth != 0.0)
        out.WriteAttribute(L"contourwidth", a2dDoubleToText(m_contourwidth * scale));
}

void a2dRectMM::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const double scale = parser.GetScale();
    m_minx = parser.GetAttributeValueDouble(L"minx", 0.0);
    m_miny = parser.GetAttributeValueDouble(L"miny", 0.0);
    m_maxx = parser.GetAttributeValueDouble(L"maxx", 0.0);
    m_maxy = parser.GetAttributeValueDouble(L"maxy", 0.0);
    // Scaled as they are written.
    m_radius = parser.GetAttributeValueDouble(L"radius", 0.0) * scale;
    m_contourwidth = parser.GetAttributeValueDouble(L"contourwidth", 0.0) * scale;
    SetPending(true);
}

// ----------------------------------------------------------------------------
// a2dImageMM
// ----------------------------------------------------------------------------

a2dImageMM::a2dImageMM()
    : a2dRectMM(0.0, 0.0, 10.0, 10.0), m_image(10, 10, true)
{
}

a2dImageMM::a2dImageMM(double x, double y, const wxImage& image)
    : a2dRectMM(x, y, image.IsOk() ? image.GetWidth() : 0, image.IsOk() ? image.GetHeight() : 0), m_image(image)
{
}

a2dImageMM::a2dImageMM(const wxImage& image, double x, double y, double w, double h)
    : a2dRectMM(x, y, w, h), m_image(image)
{
}

a2dImageMM::a2dImageMM(double x, double y, double w, double h)
    : a2dRectMM(x, y, w, h)
{
}

a2dImageMM::a2dImageMM(const wxString& filename, wxBitmapType type, double x, double y, double w, double h)
    : a2dRectMM(x, y, w, h), m_filename(filename), m_type(type)
{
    if (!wxFileExists(filename) || !a2dImage::ReadImageFile(filename, m_type, m_image))
    {
        a2dImage::ReportCouldNotOpen(wxString::Format(_("could not open file %s image file"), filename));
        m_image = wxImage(100, 100, true);
    }
}

a2dImageMM::a2dImageMM(const a2dImageMM& other, CloneOptions options, a2dRefMap* refs)
    : a2dRectMM(other, options, refs),
      m_image(other.m_image),
      m_filename(other.m_filename),
      m_type(other.m_type),
      m_patternontop(other.m_patternontop)
{
}

a2dObject* a2dImageMM::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dImageMM(*this, options, refs);
}

void a2dImageMM::SetImage(const wxImage& image)
{
    m_image = image;
    SetPending(true);
}

void a2dImageMM::SetFilename(const wxString& filename, wxBitmapType type, bool doread)
{
    m_filename = filename;
    m_type = type;
    SetPending(true);
    if (!doread)
        return;
    a2dImage::ReadNamedImageFile(filename, m_type, m_image);
}

void a2dImageMM::SetPatternOnTop(bool ontop)
{
    if (m_patternontop == ontop)
        return;
    m_patternontop = ontop;
    SetPending(true);
}

bool a2dImageMM::DoIsHitWorld(a2dIterC&, a2dHitEvent& hitEvent)
{
    // The box test before this one decided already.
    hitEvent.m_how = a2dHitResult::stock_fill;
    return true;
}

void a2dImageMM::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    const double w = m_maxx - m_minx, h = m_maxy - m_miny;
    const bool frame = GetSelected() || HasVisibleStyle();
    if (!m_patternontop && frame)
        DrawFrame(*drawer);
    if (drawer->GetDrawStyle() == a2dWIREFRAME_INVERT)
        DrawFrame(*drawer);
    else
        drawer->DrawImage(m_image, m_minx + w / 2.0, m_miny + h / 2.0, w, h, 255);
    if (m_patternontop && frame)
        DrawFrame(*drawer);
}

bool a2dImageMM::DoStartEdit(wxUint16 editmode, wxUint16 editstyle)
{
    if (!GetEditable())
        return false;
    PROPID_IncludeChildren->SetPropertyToObject(this, false);
    PROPID_Allowrotation->SetPropertyToObject(this, true);
    PROPID_Allowskew->SetPropertyToObject(this, false);
    PROPID_preserveAspectRatio->SetPropertyToObject(this, true);
    return a2dRectMM::DoStartEdit(editmode, editstyle);
}

a2dCanvasObjectList* a2dImageMM::ColourRangeToRectangles(const wxColour& low, const wxColour& high, bool transform)
{
    return a2dImage::ColourRangeRectangles(m_image, low, high, transform ? m_lworld : a2dAffineMatrix(), m_minx,
                                           m_maxy, m_maxx - m_minx, m_maxy - m_miny, *this);
}

void a2dImageMM::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                        a2dObjectList* towrite)
{
    a2dRectMM::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    if (!m_filename.empty())
        out.WriteAttribute(L"filename", m_filename);
    else
    {
        // The pixels beside the document under the object's name; only a plain file
        // name is written, never one that reaches into other folders.
        const wxString name = GetName();
        if (!name.empty() && wxFileName(name).GetFullName() == name && name != "." && name != "..")
            a2dImage::WriteBesideDocument(name, m_image, m_type, out);
        out.WriteAttribute(L"filename", name);
    }
    out.WriteAttribute(L"type", wxString::Format("%u", static_cast<unsigned int>(m_type)));
    out.WriteAttribute(L"patternontop", m_patternontop);
}

void a2dImageMM::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dRectMM::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    m_filename = parser.GetAttributeValue(L"filename", wxEmptyString);
    // Kept as read, so that the document round-trips whatever code it holds.
    m_type = static_cast<int>(parser.GetAttributeValueUint(L"type", 0));
    m_patternontop = parser.GetAttributeValueBool(L"patternontop", false);
    if (!m_filename.empty())
        a2dImage::LoadBesideDocument(m_filename, m_type, parser.GetFileName(), m_image);
    else
        m_image = a2dImage::BlankImage(m_maxx - m_minx, m_maxy - m_miny);
}

// ----------------------------------------------------------------------------
// a2dRgbaImage
// ----------------------------------------------------------------------------

a2dRgbaImage::a2dRgbaImage(double x, double y, const wxImage& image, wxUint8 alpha)
    : a2dRectMM(x, y, image.IsOk() ? image.GetWidth() : 0, image.IsOk() ? image.GetHeight() : 0),
      m_pixels(image, alpha),
      m_opacity(alpha)
{
}

a2dRgbaImage::a2dRgbaImage(const a2dRgbaImage& other, CloneOptions options, a2dRefMap* refs)
    : a2dRectMM(other, options, refs),
      m_pixels(other.m_pixels),
      m_patternontop(other.m_patternontop),
      m_opacity(other.m_opacity)
{
}

a2dObject* a2dRgbaImage::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dRgbaImage(*this, options, refs);
}

void a2dRgbaImage::SetPixels(const a2dImageRGBA& pixels)
{
    m_pixels = pixels;
    SetPending(true);
}

void a2dRgbaImage::SetPatternOnTop(bool ontop)
{
    m_patternontop = ontop;
    SetPending(true);
}

void a2dRgbaImage::SetOpacity(wxUint8 opacity)
{
    m_opacity = opacity;
    SetPending(true);
}

void a2dRgbaImage::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    const bool styled = HasVisibleStyle();
    if (!m_patternontop && styled)
        DrawFrame(*drawer);
    if (drawer->GetDrawStyle() == a2dWIREFRAME_INVERT)
        DrawFrame(*drawer);
    else
        drawer->DrawImage(m_pixels, m_minx, m_miny, m_maxx - m_minx, m_maxy - m_miny, m_opacity);
    if (m_patternontop && styled)
        DrawFrame(*drawer);
    if (GetSelected())
        DrawFrame(*drawer);
}
