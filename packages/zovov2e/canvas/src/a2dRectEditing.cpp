// a2dRect: editing by its own handles in modes 1 and 2.
#include "canvas/a2dRect.h"

#include "a2dCanvasObjectShared.h"
#include "a2dShapeEditing.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dSLine.h"

#include <algorithm>
#include <cmath>

wxBEGIN_EVENT_TABLE(a2dRect, a2dWH)
    EVT_CUSTOM(a2dEVT_HANDLE_MOUSE, wxID_ANY, a2dRect::OnHandleEventEntry)
wxEND_EVENT_TABLE()

namespace
{
const double degreesPerRadian = 180.0 / 3.14159265358979323846;
const wxString roundingHandle = "__rounding__";

// The sizing handles: where each sits as a fraction of width and height, and which
// sides it moves (-1 the side at 0, 1 the far side, 0 none).
struct Sizing
{
    const char* name;
    double fx, fy;
    int sx, sy;
};
const Sizing sizings[] = {
    { "handle1", 0, 0, -1, -1 },    { "handle2", 0, 1, -1, 1 },     { "handle3", 1, 1, 1, 1 },
    { "handle4", 1, 0, 1, -1 },     { "handle12", 0, 0.5, -1, 0 },  { "handle23", 0.5, 1, 0, 1 },
    { "handle34", 1, 0.5, 1, 0 },   { "handle41", 0.5, 0, 0, -1 },
};

const Sizing* FindSizing(const wxString& name)
{
    for (const Sizing& sizing : sizings)
        if (name == sizing.name)
            return &sizing;
    return nullptr;
}

// Moves matrix so that (x, y) maps where before maps it.
void KeepInPlace(a2dAffineMatrix& matrix, const a2dAffineMatrix& before, double x, double y)
{
    double xWas, yWas, xNow, yNow;
    before.TransformPoint(x, y, xWas, yWas);
    matrix.TransformPoint(x, y, xNow, yNow);
    matrix.Translate(xWas - xNow, yWas - yNow);
}
} // namespace

bool a2dRect::DoStartEdit(wxUint16 editmode, wxUint16 editstyle)
{
    if (!GetEditable())
        return false;
    if (!GetProperty(PROPID_AllowRounding, 0))
        PROPID_AllowRounding->SetPropertyToObject(this, true);
    const bool rotation = PROPID_Allowrotation->GetPropertyValue(this);
    const bool skew = PROPID_Allowskew->GetPropertyValue(this);
    const bool rounding = PROPID_AllowRounding->GetPropertyValue(this);
    if (editmode != 1 && editmode != 2)
        return a2dWH::DoStartEdit(editmode, editstyle);

    SetVisiblechilds(true);
    SetChildrenOnSameLayer(true);
    m_roundingRatio = m_radius != 0.0 ? std::min(std::fabs(m_height), std::fabs(m_width)) / m_radius : 1.0;
    const double w = m_width, h = m_height;
    if (rounding)
    {
        const double r = w < 0.0 ? -m_radius : m_radius;
        a2dHandle* templ = GetHabitat() ? GetHabitat()->GetHandle() : nullptr;
        const double tw = templ ? templ->GetWidth() : 0.0, th = templ ? templ->GetHeight() : 0.0;
        a2dHandle* handle = new a2dHandle(this, -r, 0.0, roundingHandle, std::floor(2.0 * tw + 0.5),
                                          std::floor(2.0 * th + 0.5), 0.0, th);
        handle->SetLayer(m_layer);
        Append(handle);
    }
    a2dShapeEditing::AddAround(*this, 0.0, 0.0, w, h);
    for (const Sizing& sizing : sizings)
        a2dShapeEditing::AddHandle(*this, sizing.fx * w, sizing.fy * h, sizing.name);
    if (rotation)
    {
        a2dSLine* rotline = new a2dSLine(w / 2.0, h / 2.0, 3.0 * w / 4.0, h / 2.0);
        rotline->SetName("rotline");
        rotline->SetStroke(a2dStroke(wxColour(255, 0, 0), 0.0, a2dSTROKE_SOLID));
        rotline->SetHitFlags(hit_non);
        rotline->SetSpecificFlags(false, a2dCanvasObjectFlags::PRERENDERASCHILD);
        rotline->SetBin2(true);
        rotline->SetLayer(m_layer);
        rotline->SetPending(true);
        Append(rotline);
        a2dShapeEditing::AddHandle(*this, 3.0 * w / 4.0, h / 2.0, "rotate");
    }
    if (skew)
    {
        a2dShapeEditing::AddHandle(*this, 3.0 * w / 4.0, h, "skewx");
        a2dShapeEditing::AddHandle(*this, w, 3.0 * h / 4.0, "skewy");
    }
    a2dShapeEditing::FinishHandles(*this);
    Update(3);
    SetPending(true);
    return true;
}

void a2dRect::OnHandleEventEntry(wxEvent& event)
{
    a2dCanvasShared::ForwardAs<a2dHandleMouseEvent>(event, [this](a2dHandleMouseEvent& e) { OnHandleEvent(e); });
}

void a2dRect::PlaceEditChildren()
{
    const double w = m_width, h = m_height;
    a2dShapeEditing::FitAround(*this, 0.0, 0.0, w, h);
    if (PROPID_Allowsizing->GetPropertyValue(this))
        for (const Sizing& sizing : sizings)
            a2dShapeEditing::MoveChild(*this, sizing.name, sizing.fx * w, sizing.fy * h);
    if (PROPID_Allowrotation->GetPropertyValue(this))
    {
        a2dShapeEditing::MoveChild(*this, "rotate", 3.0 * w / 4.0, h / 2.0);
        if (a2dSLine* rotline = dynamic_cast<a2dSLine*>(Find("rotline")))
            rotline->SetPoints(w / 2.0, h / 2.0, 3.0 * w / 4.0, h / 2.0);
    }
    if (PROPID_Allowskew->GetPropertyValue(this))
    {
        a2dShapeEditing::MoveChild(*this, "skewx", 3.0 * w / 4.0, h);
        a2dShapeEditing::MoveChild(*this, "skewy", w, 3.0 * h / 4.0);
    }
    if (Find(roundingHandle))
    {
        const double limit = std::min(std::fabs(w) / 2.0, std::fabs(h) / 2.0);
        if (m_radius < 0.0 && -m_radius > limit)
            m_radius = -limit;
        a2dShapeEditing::MoveChild(*this, roundingHandle, w >= 0.0 ? -m_radius : m_radius, 0.0);
    }
}

void a2dRect::OnHandleEvent(a2dHandleMouseEvent& event)
{
    a2dIterC* ic = event.GetIterC();
    a2dCanvasObject* handle = event.GetCanvasObject();
    const wxUint16 mode = PROPID_Editmode->GetPropertyValue(this);
    if (!GetEditingRender() || (mode != 1 && mode != 2) || !ic || !handle)
    {
        event.Skip();
        return;
    }
    const wxMouseEvent& mouse = event.GetMouseEvent();
    if (mouse.LeftUp())
    {
        a2dShapeEditing::Commit(*this, wxS("rectangle edit"),
                                { new a2dMatrixProperty(PROPID_TransformMatrix, m_lworld),
                                  new a2dDoubleProperty(a2dWH::PROPID_Width, m_width),
                                  new a2dDoubleProperty(a2dWH::PROPID_Height, m_height),
                                  new a2dDoubleProperty(PROPID_Radius, m_radius) });
        return;
    }
    if (!mouse.Dragging())
        return;

    const wxString name = handle->GetName();
    const double w0 = m_width, h0 = m_height;
    const a2dAffineMatrix before = m_lworld;
    double px = event.GetX(), py = event.GetY();
    if (name == "rotate")
    {
        double cx, cy;
        before.TransformPoint(w0 / 2.0, h0 / 2.0, cx, cy);
        if (a2dHabitat* habitat = GetHabitat())
            if (a2dRestrictionEngine* engine = habitat->GetRestrictionEngine())
            {
                engine->SetRestrictPoint(cx, cy);
                engine->SignalChange();
                engine->RestrictPoint(px, py, a2dRestrictionEngine::snapToRotation);
            }
    }
    else
        a2dShapeEditing::RestrictPoint(*this, px, py, a2dRestrictionEngine::snapToAllButRotation);
    double x, y;
    ic->GetInverseTransform().TransformPoint(px, py, x, y);

    const Sizing* sizing = FindSizing(name);
    if (sizing)
    {
        double minimum = 0.0;
        if (a2dCanvasGlobals && a2dCanvasGlobals->GetHabitat() && a2dCanvasGlobals->GetHabitat()->GetHandle())
            if (a2dDrawer2D* drawer = ic->GetDrawer2D())
                if (drawer->GetScaleX() != 0.0)
                    minimum = std::fabs(a2dCanvasGlobals->GetHabitat()->GetHandle()->GetWidth() / drawer->GetScaleX());
        // One axis: the new size, held at the minimum (with its sign), and the shift of
        // the origin when the side at 0 moves.
        auto resize = [minimum](double& size, double size0, int side, double pointer) {
            if (side == 0)
                return 0.0;
            if (size0 != 0.0)
                size = side < 0 ? size - pointer : size + pointer - size0;
            if (minimum >= std::fabs(size))
            {
                size = size < 0.0 ? -minimum : minimum;
                return 0.0;
            }
            return side < 0 ? pointer : 0.0;
        };
        const double shiftx = resize(m_width, w0, sizing->sx, x);
        const double shifty = resize(m_height, h0, sizing->sy, y);
        double sx, sy, ox, oy;
        before.TransformPoint(shiftx, shifty, sx, sy);
        before.TransformPoint(0.0, 0.0, ox, oy);
        m_lworld.Translate(sx - ox, sy - oy);
        m_bbox.SetValid(false);
        SetPending(true);
        // Mode 1 keeps the rounding in proportion to the smaller side; a ratio of 0
        // (a side of 0 when the rounding was set) leaves the radius as it is.
        if (m_radius != 0.0 && mode == 1 && m_roundingRatio != 0.0)
            m_radius = std::min(std::fabs(m_width), std::fabs(m_height)) / m_roundingRatio;
    }
    else if (name == roundingHandle)
    {
        const bool inward = x != 0.0 && (x < 0.0) == (m_width < 0.0);
        m_radius = inward ? -std::fabs(x) : std::fabs(x);
        m_bbox.SetValid(false);
        SetPending(true);
        m_roundingRatio = m_radius != 0.0 ? std::min(std::fabs(m_height), std::fabs(m_width)) / m_radius : 1.0;
    }
    else if (name == "rotate")
    {
        double cx, cy;
        before.TransformPoint(w0 / 2.0, h0 / 2.0, cx, cy);
        const double angle = (px == cx && py == cy) ? 0.0 : std::atan2(py - cy, px - cx) * degreesPerRadian;
        a2dAffineMatrix matrix = before;
        matrix.Rotate(angle - before.GetRotation(), cx, cy);
        SetTransformMatrix(matrix);
    }
    else if (name == "skewx" || name == "skewy")
    {
        a2dAffineMatrix skew;
        if (name == "skewx")
            skew.SkewX(std::atan2(x - 3.0 * w0 / 4.0, y - h0 / 2.0) * degreesPerRadian);
        else
            skew.SkewY(std::atan2(y - 3.0 * h0 / 4.0, x - w0 / 2.0) * degreesPerRadian);
        a2dAffineMatrix matrix = before * skew;
        KeepInPlace(matrix, before, w0 / 2.0, h0 / 2.0);
        SetTransformMatrix(matrix);
    }
    else
        event.Skip();
    SetPending(true);
    PlaceEditChildren();
}
