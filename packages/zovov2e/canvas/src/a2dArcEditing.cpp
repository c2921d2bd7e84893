// a2dArc: editing by its radius and angle handles.
#include "canvas/a2dArc.h"

#include "a2dCanvasObjectShared.h"
#include "a2dShapeEditing.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dRestrictionEngine.h"

#include <cmath>

wxBEGIN_EVENT_TABLE(a2dArc, a2dCanvasObject)
    EVT_CUSTOM(a2dEVT_HANDLE_MOUSE, wxID_ANY, a2dArc::OnHandleEventEntry)
    EVT_CHAR(a2dArc::OnChar)
wxEND_EVENT_TABLE()

namespace
{
const wxString radiusHandle = "_radius_";
const wxString startHandle = "startangle";
const wxString endHandle = "endangle";
} // namespace

bool a2dArc::DoStartEdit(wxUint16 editmode, wxUint16 editstyle)
{
    if (!GetEditable())
        return false;
    PROPID_IncludeChildren->SetPropertyToObject(this, false);
    if (editmode != 1)
    {
        PROPID_Allowrotation->SetPropertyToObject(this, true);
        PROPID_Allowskew->SetPropertyToObject(this, true);
        return a2dCanvasObject::DoStartEdit(editmode, editstyle);
    }
    SetVisiblechilds(true);
    SetChildrenOnSameLayer(true);
    a2dShapeEditing::AddHandle(*this, m_x1, m_y1, radiusHandle);
    a2dShapeEditing::AddHandle(*this, 0.75 * m_x1, 0.75 * m_y1, startHandle);
    a2dShapeEditing::AddHandle(*this, 0.75 * m_x2, 0.75 * m_y2, endHandle);
    const double r = GetRadius();
    a2dShapeEditing::AddAround(*this, -r, -r, 2.0 * r, 2.0 * r);
    Update(3);
    SetPending(true);
    a2dShapeEditing::FinishHandles(*this);
    return true;
}

void a2dArc::OnHandleEventEntry(wxEvent& event)
{
    a2dCanvasShared::ForwardAs<a2dHandleMouseEvent>(event, [this](a2dHandleMouseEvent& e) { OnHandleEvent(e); });
}

void a2dArc::OnHandleEvent(a2dHandleMouseEvent& event)
{
    a2dIterC* ic = event.GetIterC();
    a2dCanvasObject* handle = event.GetCanvasObject();
    const wxMouseEvent& mouse = event.GetMouseEvent();
    if (!GetEditingRender() || PROPID_Editmode->GetPropertyValue(this) != 1 || !ic || !handle ||
        !(mouse.LeftUp() || mouse.Dragging()))
    {
        event.Skip();
        return;
    }
    const wxString name = handle->GetName();
    if (mouse.LeftUp())
    {
        a2dNamedProperty* matrix = new a2dMatrixProperty(PROPID_TransformMatrix, m_lworld);
        if (name == radiusHandle)
            a2dShapeEditing::Commit(*this, wxS("arc edit"),
                                    { new a2dDoubleProperty(PROPID_X1, m_x1), new a2dDoubleProperty(PROPID_Y1, m_y1),
                                      matrix });
        else if (name == startHandle)
            a2dShapeEditing::Commit(*this, wxS("arc edit"),
                                    { new a2dDoubleProperty(PROPID_StartAngle, std::atan2(m_y1, m_x1)), matrix });
        else if (name == endHandle)
            a2dShapeEditing::Commit(*this, wxS("arc edit"),
                                    { new a2dDoubleProperty(PROPID_EndAngle, std::atan2(m_y2, m_x2)), matrix });
        else
            a2dShapeEditing::Commit(*this, wxS("arc edit"), { matrix });
        return;
    }
    double x = event.GetX(), y = event.GetY();
    ic->GetInverseTransform().TransformPoint(x, y);
    if (name == startHandle || name == endHandle)
    {
        double angle = std::atan2(y, x);
        a2dShapeEditing::RestrictAngle(*this, angle);
        if (name == startHandle)
        {
            const double r = GetRadius();
            m_x1 = r * std::cos(angle);
            m_y1 = r * std::sin(angle);
            handle->SetPosXY(0.75 * m_x1, 0.75 * m_y1, false);
            a2dShapeEditing::MoveChild(*this, radiusHandle, m_x1, m_y1);
        }
        else
        {
            const double r2 = std::hypot(m_x2, m_y2);
            m_x2 = r2 * std::cos(angle);
            m_y2 = r2 * std::sin(angle);
            handle->SetPosXY(0.75 * m_x2, 0.75 * m_y2, false);
        }
    }
    else if (name == radiusHandle)
    {
        SetRadius(std::hypot(x, y));
        handle->SetPosXY(m_x1, m_y1, false);
        a2dShapeEditing::MoveChild(*this, endHandle, 0.75 * m_x2, 0.75 * m_y2);
        a2dShapeEditing::MoveChild(*this, startHandle, 0.75 * m_x1, 0.75 * m_y1);
    }
    else
        event.Skip();
    m_bbox.SetValid(false);
    SetPending(true);
    const double r = GetRadius();
    a2dShapeEditing::FitAround(*this, -r, -r, 2.0 * r, 2.0 * r);
}

void a2dArc::OnChar(wxKeyEvent& event)
{
    if (!GetEditingRender() || event.GetKeyCode() != WXK_TAB)
    {
        event.Skip();
        return;
    }
    a2dShapeEditing::TabEditMode(*this);
}
