#include "canvas/a2dWH.h"

#include "artbase/a2dVpath.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dVectorPath.h"
#include "canvas/hittest.h"
#include "general/a2dNumberText.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <algorithm>

wxIMPLEMENT_ABSTRACT_CLASS(a2dWH, a2dCanvasObject);
A2D_IMPLEMENT_PROPERTY_IDS(a2dWH, a2dCanvasObject)

wxBEGIN_EVENT_TABLE(a2dWH, a2dCanvasObject)
    EVT_CUSTOM(a2dEVT_HANDLE_MOUSE, wxID_ANY, a2dWH::OnHandleEventEntry)
wxEND_EVENT_TABLE()

a2dPropertyIdDouble* a2dWH::PROPID_Width = nullptr;
a2dPropertyIdDouble* a2dWH::PROPID_Height = nullptr;

void a2dWH::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    PROPID_Width = new a2dPropertyIdDouble("Width", 0, &a2dWH::m_width);
    AddPropertyId(PROPID_Width);
    PROPID_Height = new a2dPropertyIdDouble("Height", 0, &a2dWH::m_height);
    AddPropertyId(PROPID_Height);
}

namespace
{
struct a2dWHIdsInit
{
    a2dWHIdsInit() { a2dWH::InitializePropertyIds(); }
};
a2dWHIdsInit s_a2dWHIdsInit;
} // namespace

a2dWH::a2dWH(double x, double y, double width, double height)
    : a2dCanvasObject(x, y), m_width(width), m_height(height)
{
}

a2dWH::a2dWH(const a2dWH& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_width(other.m_width), m_height(other.m_height)
{
}

void a2dWH::SetWidth(double width)
{
    m_width = width;
    m_bbox.SetValid(false);
    SetPending(true);
}

void a2dWH::SetHeight(double height)
{
    m_height = height;
    m_bbox.SetValid(false);
    SetPending(true);
}

a2dBoundingBox a2dWH::DoGetUnTransformedBbox(int) const
{
    return a2dBoundingBox(0.0, 0.0, m_width, m_height);
}

bool a2dWH::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double margin = std::max(0.0, ic.GetHitMarginWorld() + ic.GetTransformStrokeWidth());
    hitEvent.m_how = HitTestRectangle(hitEvent.m_x, hitEvent.m_y, std::min(0.0, m_width), std::min(0.0, m_height),
                                      std::max(0.0, m_width), std::max(0.0, m_height), margin);
    return hitEvent.m_how.IsHit();
}

bool a2dWH::RestrictToObject(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo, wxPoint2DDouble& bestPointSofar,
                             wxUint32 snapToWhat, double thresHoldWorld)
{
    if (!GetSnapTo())
        return false;
    return a2dCanvasObject::RestrictToObject(ic, pointToSnapTo, bestPointSofar, snapToWhat, thresHoldWorld);
}

a2dCanvasObjectList* a2dWH::PathList(a2dVpath* segments) const
{
    a2dVectorPath* path = new a2dVectorPath(segments);
    path->SetStroke(GetStroke());
    path->SetFill(GetFill());
    path->SetLayer(m_layer);
    a2dCanvasObjectList* list = new a2dCanvasObjectList;
    list->push_back(path);
    return list;
}

a2dCanvasObjectList* a2dWH::ConvertToVpaths(bool transform)
{
    a2dVpath* segments = new a2dVpath;
    segments->MoveTo(0.0, 0.0);
    segments->LineTo(0.0, m_height);
    segments->LineTo(m_width, m_height);
    segments->LineTo(m_width, 0.0);
    segments->Close();
    if (transform)
        segments->Transform(m_lworld);
    return PathList(segments);
}

void a2dWH::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList* towrite)
{
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const double scale = out.GetScale();
    out.WriteAttribute(L"width", a2dDoubleToText(m_width * scale));
    out.WriteAttribute(L"height", a2dDoubleToText(m_height * scale));
}

void a2dWH::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const double scale = parser.GetScale();
    m_width = parser.GetAttributeValueDouble(L"width") * scale;
    m_height = parser.GetAttributeValueDouble(L"height") * scale;
    m_bbox.SetValid(false);
}

bool a2dWH::DoStartEdit(wxUint16 editmode, wxUint16 editstyle)
{
    PROPID_IncludeChildren->SetPropertyToObject(this, false);
    PROPID_Allowrotation->SetPropertyToObject(this, true);
    PROPID_Allowskew->SetPropertyToObject(this, true);
    return a2dCanvasObject::DoStartEdit(editmode, editstyle);
}

void a2dWH::OnHandleEventEntry(wxEvent& event)
{
    a2dHandleMouseEvent* handle = dynamic_cast<a2dHandleMouseEvent*>(&event);
    if (!handle || !GetEditingRender() || PROPID_Editmode->GetPropertyValue(this) != 1)
    {
        event.Skip();
        return;
    }
    // The kit's matrix editing on the bare box: a side of extent 0 keeps its size and
    // a motion that would make a factor of 0 is left out.
    a2dCanvasObject::OnHandleEvent(*handle);
}
