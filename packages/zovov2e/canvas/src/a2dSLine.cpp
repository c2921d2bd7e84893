#include "canvas/a2dSLine.h"

#include "a2dCanvasObjectShared.h"
#include "artbase/a2dLine.h"
#include "artbase/a2dVpath.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectFlags.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dVectorPath.h"
#include "general/a2dNumberText.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <algorithm>
#include <cmath>
#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(a2dSLine, a2dCanvasObject);
A2D_IMPLEMENT_PROPERTY_IDS(a2dSLine, a2dCanvasObject)

wxBEGIN_EVENT_TABLE(a2dSLine, a2dCanvasObject)
    EVT_CUSTOM(a2dEVT_HANDLE_MOUSE, wxID_ANY, a2dSLine::OnHandleEventEntry)
    EVT_CHAR(a2dSLine::OnChar)
wxEND_EVENT_TABLE()

a2dPropertyIdDouble* a2dSLine::PROPID_X1 = nullptr;
a2dPropertyIdDouble* a2dSLine::PROPID_X2 = nullptr;
a2dPropertyIdDouble* a2dSLine::PROPID_Y1 = nullptr;
a2dPropertyIdDouble* a2dSLine::PROPID_Y2 = nullptr;

void a2dSLine::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    PROPID_X1 = new a2dPropertyIdDouble("X1", 0, &a2dSLine::m_x1);
    AddPropertyId(PROPID_X1);
    PROPID_X2 = new a2dPropertyIdDouble("X2", 0, &a2dSLine::m_x2);
    AddPropertyId(PROPID_X2);
    PROPID_Y1 = new a2dPropertyIdDouble("Y1", 0, &a2dSLine::m_y1);
    AddPropertyId(PROPID_Y1);
    PROPID_Y2 = new a2dPropertyIdDouble("Y2", 0, &a2dSLine::m_y2);
    AddPropertyId(PROPID_Y2);
}

namespace
{
struct a2dSLineIdsInit
{
    a2dSLineIdsInit() { a2dSLine::InitializePropertyIds(); }
};
a2dSLineIdsInit s_a2dSLineIdsInit;
} // namespace

a2dSLine::a2dSLine() = default;

a2dSLine::a2dSLine(double x1, double y1, double x2, double y2, double contourwidth)
    : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_contourwidth(contourwidth)
{
}

a2dSLine::a2dSLine(const a2dSLine& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_x1(other.m_x1), m_y1(other.m_y1), m_x2(other.m_x2),
      m_y2(other.m_y2), m_contourwidth(other.m_contourwidth)
{
}

a2dObject* a2dSLine::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dSLine(*this, options, refs);
}

void a2dSLine::SetPoints(double x1, double y1, double x2, double y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    m_bbox.SetValid(false);
    SetPending(true);
}

double a2dSLine::GetPosX1(bool transform) const
{
    return transform ? m_lworld.GetValue(0, 0) * m_x1 + m_lworld.GetValue(1, 0) * m_y1 + m_lworld.GetValue(2, 0) : m_x1;
}

double a2dSLine::GetPosY1(bool transform) const
{
    return transform ? m_lworld.GetValue(0, 1) * m_x1 + m_lworld.GetValue(1, 1) * m_y1 + m_lworld.GetValue(2, 1) : m_y1;
}

double a2dSLine::GetPosX2(bool transform) const
{
    return transform ? m_lworld.GetValue(0, 0) * m_x2 + m_lworld.GetValue(1, 0) * m_y2 + m_lworld.GetValue(2, 0) : m_x2;
}

double a2dSLine::GetPosY2(bool transform) const
{
    return transform ? m_lworld.GetValue(0, 1) * m_x2 + m_lworld.GetValue(1, 1) * m_y2 + m_lworld.GetValue(2, 1) : m_y2;
}

double a2dSLine::GetLength() const
{
    return std::hypot(GetPosX2() - GetPosX1(), GetPosY2() - GetPosY1());
}

namespace
{
void ToLocal(const a2dAffineMatrix& lworld, double& x, double& y)
{
    a2dAffineMatrix inverse = lworld;
    if (inverse.Invert())
        inverse.TransformPoint(x, y);
}
} // namespace

void a2dSLine::SetPosXY1(double x, double y, bool world)
{
    if (world)
        ToLocal(m_lworld, x, y);
    SetPoints(x, y, m_x2, m_y2);
}

void a2dSLine::SetPosXY2(double x, double y, bool world)
{
    if (world)
        ToLocal(m_lworld, x, y);
    SetPoints(m_x1, m_y1, x, y);
}

void a2dSLine::SetPosXY12(double x1, double y1, double x2, double y2, bool world)
{
    if (world)
    {
        ToLocal(m_lworld, x1, y1);
        ToLocal(m_lworld, x2, y2);
    }
    SetPoints(x1, y1, x2, y2);
}

void a2dSLine::SetContourWidth(double width)
{
    m_contourwidth = width;
    m_bbox.SetValid(false);
    SetPending(true);
}

a2dBoundingBox a2dSLine::DoGetUnTransformedBbox(int flags) const
{
    a2dBoundingBox box(m_x1, m_y1, m_x2, m_y2);
    if (!(flags & 1) && m_contourwidth > 0.0)
        box.Enlarge(m_contourwidth / 2.0);
    return box;
}

void a2dSLine::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    const double w = GetContourWidth();
    if (w == 0.0)
    {
        drawer->DrawLine(m_x1, m_y1, m_x2, m_y2);
        return;
    }
    const a2dLine line(m_x1, m_y1, m_x2, m_y2);
    const double nx = line.GetNormalX() * w / 2.0, ny = line.GetNormalY() * w / 2.0;
    drawer->DrawPolygon(a2dVertexArray{ { m_x1 + nx, m_y1 + ny },
                                        { m_x2 + nx, m_y2 + ny },
                                        { m_x2 - nx, m_y2 - ny },
                                        { m_x1 - nx, m_y1 - ny } },
                        false, wxODDEVEN_RULE);
}

bool a2dSLine::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double x = hitEvent.m_x, y = hitEvent.m_y;
    const double margin = ic.GetHitMarginWorld() + ic.GetTransformStrokeWidth();
    if (m_x1 == m_x2 && m_y1 == m_y2)
        // A point: the square of the margin around it; the hit record stays as it was.
        return std::fabs(x - m_x1) < margin && std::fabs(y - m_y1) < margin;
    if (a2dLine(m_x1, m_y1, m_x2, m_y2).PointOnSegment(x, y, margin + m_contourwidth / 2.0))
    {
        hitEvent.m_how = a2dHitResult::stock_strokeoutside;
        return true;
    }
    hitEvent.m_how = a2dHitResult::stock_nohit;
    return false;
}

bool a2dSLine::RestrictToObject(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo, wxPoint2DDouble& bestPointSofar,
                                wxUint32 snapToWhat, double thresHoldWorld)
{
    if (!GetSnapTo())
        return false;
    bool snapped = false;
    if (snapToWhat & 0x100)
        snapped |= RestrictPointToPoint(pointToSnapTo, wxPoint2DDouble(GetPosX1(), GetPosY1()), bestPointSofar,
                                        thresHoldWorld);
    if (snapToWhat & 0x200)
        snapped |= RestrictPointToPoint(pointToSnapTo, wxPoint2DDouble(GetPosX2(), GetPosY2()), bestPointSofar,
                                        thresHoldWorld);
    snapped |= a2dCanvasObject::RestrictToObject(ic, pointToSnapTo, bestPointSofar, snapToWhat, thresHoldWorld);
    return snapped;
}

bool a2dSLine::EliminateMatrix()
{
    m_lworld.TransformPoint(m_x1, m_y1);
    m_lworld.TransformPoint(m_x2, m_y2);
    return a2dCanvasObject::EliminateMatrix();
}

a2dCanvasObjectList* a2dSLine::ConvertToVpaths(bool transform)
{
    a2dVpath* segments = new a2dVpath;
    segments->MoveTo(m_x1, m_y1);
    segments->LineTo(m_x2, m_y2);
    if (transform)
        segments->Transform(m_lworld);
    a2dVectorPath* path = new a2dVectorPath(segments);
    path->SetContourWidth(m_contourwidth);
    path->SetStroke(GetStroke());
    path->SetFill(GetFill());
    path->SetLayer(m_layer);
    path->SetPending(true);
    a2dCanvasObjectList* list = new a2dCanvasObjectList;
    list->push_back(path);
    return list;
}

void a2dSLine::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                      a2dObjectList* towrite)
{
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const double scale = out.GetScale();
    out.WriteAttribute(L"x1", a2dDoubleToText(m_x1 * scale));
    out.WriteAttribute(L"y1", a2dDoubleToText(m_y1 * scale));
    out.WriteAttribute(L"x2", a2dDoubleToText(m_x2 * scale));
    out.WriteAttribute(L"y2", a2dDoubleToText(m_y2 * scale));
    if (m_contourwidth != 0.0)
        out.WriteAttribute(L"contourwidth", a2dDoubleToText(m_contourwidth * scale));
}

void a2dSLine::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const double scale = parser.GetScale();
    m_x1 = parser.GetAttributeValueDouble(L"x1", 0.0) * scale;
    m_y1 = parser.GetAttributeValueDouble(L"y1", 0.0) * scale;
    m_x2 = parser.GetAttributeValueDouble(L"x2", 0.0) * scale;
    m_y2 = parser.GetAttributeValueDouble(L"y2", 0.0) * scale;
    m_contourwidth = parser.GetAttributeValueDouble(L"contourwidth", 0.0) * scale;
    m_bbox.SetValid(false);
}

// ----------------------------------------------------------------------------
// editing
// ----------------------------------------------------------------------------

namespace
{
const wxString startHandle = "__startpoint__";
const wxString endHandle = "__endpoint__";
} // namespace

bool a2dSLine::DoStartEdit(wxUint16 editmode, wxUint16 editstyle)
{
    if (!GetEditable())
        return false;
    if (editmode != 1)
    {
        PROPID_IncludeChildren->SetPropertyToObject(this, false);
        PROPID_Allowrotation->SetPropertyToObject(this, true);
        PROPID_Allowskew->SetPropertyToObject(this, true);
        return a2dCanvasObject::DoStartEdit(editmode, editstyle);
    }
    SetVisiblechilds(true);
    SetChildrenOnSameLayer(true);
    for (const auto& end : { std::make_pair(startHandle, wxPoint2DDouble(m_x1, m_y1)),
                             std::make_pair(endHandle, wxPoint2DDouble(m_x2, m_y2)) })
    {
        a2dHandle* handle = new a2dHandle(this, end.second.m_x, end.second.m_y, end.first);
        handle->SetLayer(m_layer);
        Append(handle);
    }
    GetChildObjectList()->SetSpecificFlags(false, a2dCanvasObjectFlags::PRERENDERASCHILD, "a2dHandle");
    GetChildObjectList()->SetSpecificFlags(true, a2dCanvasObjectFlags::BIN2, "a2dHandle");
    Update(3);
    SetPending(true);
    return true;
}

void a2dSLine::OnHandleEventEntry(wxEvent& event)
{
    a2dCanvasShared::ForwardAs<a2dHandleMouseEvent>(event, [this](a2dHandleMouseEvent& e) { OnHandleEvent(e); });
}

void a2dSLine::OnHandleEvent(a2dHandleMouseEvent& event)
{
    a2dIterC* ic = event.GetIterC();
    a2dCanvasObject* handle = event.GetCanvasObject();
    const wxString name = handle ? handle->GetName() : wxString();
    const bool start = name == startHandle;
    if (!GetEditingRender() || !ic || !(start || name == endHandle))
    {
        event.Skip();
        return;
    }
    const wxMouseEvent& mouse = event.GetMouseEvent();
    if (mouse.LeftUp())
    {
        const a2dCanvasObjectPtr original = PROPID_Original->GetPropertyValue(this);
        a2dSLine* edited = dynamic_cast<a2dSLine*>(original.Get());
        a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
        const double x = start ? m_x1 : m_x2, y = start ? m_y1 : m_y2;
        if (edited && processor)
            processor->Submit(new a2dCommand_MovePoint(edited, x, y, start), true);
        handle->SetPosXY(x, y, false);
        return;
    }
    if (mouse.Dragging())
    {
        double x = event.GetX(), y = event.GetY();
        if (a2dHabitat* habitat = GetHabitat())
            if (a2dRestrictionEngine* engine = habitat->GetRestrictionEngine())
                engine->RestrictPoint(x, y, a2dRestrictionEngine::snapToAllButRotation);
        ic->GetInverseTransform().TransformPoint(x, y);
        if (start)
            SetPosXY1(x, y, false);
        else
            SetPosXY2(x, y, false);
        handle->SetPosXY(x, y, false);
        SetPending(true);
        return;
    }
    event.Skip();
}

void a2dSLine::OnChar(wxKeyEvent& event)
{
    if (!GetEditingRender() || event.GetKeyCode() != WXK_TAB)
    {
        event.Skip();
        return;
    }
    const wxUint16 mode = PROPID_Editmode->GetPropertyValue(this);
    ClearEditState(mode == 0 ? 1 : 0);
}
