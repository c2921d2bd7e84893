#include "canvas/a2dWirePolylineL.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <wx/intl.h>
#include <wx/log.h>

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPolyHandleL.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dVertexListHitTest.h"
#include "general/a2dGeneralGlobal.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dWirePolylineL, a2dPolylineL);
wxIMPLEMENT_DYNAMIC_CLASS(a2dWireEnd, a2dCanvasObject);

a2dWirePolylineL::a2dWirePolylineL(a2dVertexList* points, bool spline)
    : a2dPolylineL(points, spline)
{
    SetGeneratePins(true);
}

a2dWirePolylineL::a2dWirePolylineL(const a2dWirePolylineL& other, CloneOptions options,
                                   a2dRefMap* refs)
    : a2dPolylineL(other, options, refs), m_objBeginClass(other.m_objBeginClass),
      m_objEndClass(other.m_objEndClass), m_wireBeginClass(other.m_wireBeginClass),
      m_wireEndClass(other.m_wireEndClass), m_lastMoveVertical(other.m_lastMoveVertical),
      m_inverted(other.m_inverted), m_routeStraight(other.m_routeStraight)
{
    SetDraggable(other.GetDraggable());
    SetGeneratePins(other.GetGeneratePins());
}

a2dObject* a2dWirePolylineL::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dWirePolylineL(*this, options, refs);
}

void a2dWirePolylineL::SetConnectionInfo(bool inverted, a2dPinClass* objBegin, a2dPinClass* objEnd)
{
    m_inverted = inverted;
    m_objBeginClass = objBegin;
    m_objEndClass = objEnd;
}

// ----------------------------------------------------------------------------
// pins
// ----------------------------------------------------------------------------

bool a2dWirePolylineL::GeneratePinsPossibleConnections(a2dPinClass* pinClass, a2dConnectTask task,
                                                       double x, double y, double margin)
{
    wxASSERT_MSG(pinClass && pinClass->GetConnectionGenerator(), "pinclass connection generator not set");
    a2dPinClass* endClass = nullptr;
    if (task == a2dConnectTask_StartWire)
        endClass = m_wireBeginClass;
    else if (task == a2dConnectTask_DragWireEnd)
        endClass = m_wireEndClass;
    else
        return false;
    // A wire without that class or its generator cannot be asked.
    a2dConnectionGenerator* generator = endClass ? endClass->GetConnectionGenerator() : nullptr;
    wxCHECK_MSG(generator, false, "pinclass connection generator not set");
    return generator->GeneratePins(this, pinClass, task, x, y, margin);
}

bool a2dWirePolylineL::GeneratePins(a2dPinClass* pinClass, a2dConnectTask task, double x, double y,
                                    double margin)
{
    a2dConnectionGenerator* generator = pinClass ? pinClass->GetConnectionGenerator() : nullptr;
    wxCHECK_MSG(generator, false, "pinclass connection generator not set");
    a2dPinClass* toUse = generator->GetPinClassForTask(pinClass, task, this);
    if (!GetGeneratePins() || !toUse || (toUse != m_wireBeginClass && toUse != m_wireEndClass))
        return false;

    SetVisiblechilds(true);
    const a2dVertexList& list = *GetSegments();
    if (!list.empty())
    {
        if (!HasPinNamed(wxS("begin")))
            AddPin(wxS("begin"), list.front()->m_x, list.front()->m_y, a2dPin::flag_temporary, m_wireBeginClass);
        if (!HasPinNamed(wxS("end")))
            AddPin(wxS("end"), list.back()->m_x, list.back()->m_y, a2dPin::flag_temporary, m_wireEndClass);
    }

    double nx, ny;
    const a2dAffineMatrix parentFrame;
    if (!list.empty() && FindNearestPoint(&parentFrame, x, y, nx, ny))
    {
        double lx = nx, ly = ny;
        FromWorld(lx, ly);
        const wxUint32 part = ::HitTestPolyline(list, lx, ly, 1e-6).m_stroke2;
        if (part == a2dHitResult::stroke2_edgehor || part == a2dHitResult::stroke2_edgevert)
        {
            double sx = nx, sy = ny;
            a2dHabitat* habitat = GetHabitat();
            if (a2dRestrictionEngine* engine = habitat ? habitat->GetRestrictionEngine() : nullptr)
            {
                const wxUint32 targets = engine->GetSnapTargetFeatures();
                engine->SetSnapTargetFeatures(targets | 0x400);
                engine->SignalChange();
                engine->RestrictPoint(sx, sy, 0x10030000, true);
                engine->SetSnapTargetFeatures(targets);
                engine->SignalChange();
            }
            // The snap moves the pin along the segment, never off it by more than margin.
            if (part == a2dHitResult::stroke2_edgehor)
                nx = sx, ny = std::fabs(sy - ny) > margin ? ny : sy;
            else
                ny = sy, nx = std::fabs(sx - nx) > margin ? nx : sx;
        }
        else if (std::fabs(nx - x) > margin || std::fabs(ny - y) > margin)
            return false;
        FromWorld(nx, ny);

        bool movedTemporary = false;
        for (const a2dCanvasObjectPtr& child : *m_childobjects)
        {
            a2dPin* pin = dynamic_cast<a2dPin*>(child.Get());
            if (pin && pin->GetTemporaryPin() && pin->IsDynamicPin() && !pin->GetRelease())
            {
                pin->SetPosXY(nx, ny);
                movedTemporary = true;
            }
        }
        if (!movedTemporary)
            if (a2dPin* pin = AddPin(wxS("dynamic"), nx, ny, a2dPin::flag_dynamic | a2dPin::flag_temporary, toUse))
            {
                pin->SetRenderState(a2dPinStateCanConnect);
                pin->SetMouseInObject(true);
            }
    }

    wxASSERT_MSG(HasPins(), "HasPins()");
    if (m_childobjects)
        for (const a2dCanvasObjectPtr& child : *m_childobjects)
            if (dynamic_cast<a2dPin*>(child.Get()))
                child->SetPrerenderaschild(false);
    return true;
}

void a2dWirePolylineL::AlignEndPins()
{
    const a2dVertexList* points = GetSegments();
    if (!points || points->size() < 2)
        return;
    auto align = [](a2dPin* pin, const a2dLineSegment* p0, const a2dLineSegment* p1) {
        if (!pin)
            return;
        pin->SetRotation(std::atan2(p0->m_y - p1->m_y, p0->m_x - p1->m_x) * 180.0 / 3.141592653589793);
        pin->SetPosXY(p0->m_x, p0->m_y, false);
    };
    const size_t last = points->size() - 1;
    align(FindBeginPin(), (*points)[0], (*points)[1]);
    align(FindEndPin(), (*points)[last], (*points)[last - 1]);
}

void a2dWirePolylineL::ReverseDirection()
{
    a2dPinPtr begin = FindBeginPin();
    a2dPinPtr end = FindEndPin();
    if (begin)
        begin->SetName(wxS("end"));
    if (end)
        end->SetName(wxS("begin"));
    if (a2dVertexList* points = GetSegments())
        points->Reverse();
    SetPending(true);
}

bool a2dWirePolylineL::HasMisplacedEndPin()
{
    const a2dPin* begin = FindBeginPin();
    if (begin && begin->FindMisplacedPin())
        return true;
    const a2dPin* end = FindEndPin();
    return end && end->FindMisplacedPin();
}

namespace
{
// Through the drawing's history when there is one; outside a drawing the change is
// made directly.
void Perform(a2dCanvasObject* object, a2dCommand* command)
{
    a2dSmrtPtr<a2dCommand> hold(command);
    if (a2dCanvasCommandProcessor* processor = object->GetCanvasCommandProcessor())
        processor->Submit(command);
    else
        command->Do();
}
} // namespace

bool a2dWirePolylineL::AdjustPinsToShape(bool undo)
{
    const a2dVertexList* points = GetSegments();
    if (!points || points->empty())
        return false;
    bool moved = false;
    if (m_childobjects)
    {
        // Copied first: a move may change the child list's order of updates.
        std::vector<a2dSmrtPtr<a2dPin>> dynamicPins;
        for (const a2dCanvasObjectPtr& child : *m_childobjects)
            if (a2dPin* pin = dynamic_cast<a2dPin*>(child.Get()))
                if (pin->IsDynamicPin() && !pin->GetRelease())
                    dynamicPins.emplace_back(pin);
        for (const a2dSmrtPtr<a2dPin>& pin : dynamicPins)
        {
            // The move takes the pin's place in the wire's parent frame.
            double x = pin->GetPosX(), y = pin->GetPosY();
            GetTransformMatrix().TransformPoint(x, y);
            moved |= MoveDynamicPinCloseTo(pin.Get(), wxPoint2DDouble(x, y), undo);
        }
    }
    auto place = [&](a2dPin* pin, const a2dLineSegment* vertex) {
        if (!pin || (pin->GetPosX() == vertex->m_x && pin->GetPosY() == vertex->m_y))
            return;
        a2dCanvasCommandProcessor* processor = undo ? GetCanvasCommandProcessor() : nullptr;
        if (processor)
            processor->Submit(new a2dCommand_SetCanvasProperty(
                pin, new a2dPoint2DProperty(PROPID_Position, wxPoint2DDouble(vertex->m_x, vertex->m_y))));
        else
            pin->SetPosXY(vertex->m_x, vertex->m_y, false);
        moved = true;
    };
    place(FindBeginPin(), points->front());
    place(FindEndPin(), points->back());
    return moved;
}

bool a2dWirePolylineL::AdjustAfterChange(bool final)
{
    return AdjustPinsToShape(final);
}

void a2dWirePolylineL::MoveVertexKeepOrthogonal(int index, int neighbour, double x, double y, bool)
{
    a2dLineSegment* vertex = GetSegmentAtIndex(static_cast<size_t>(index));
    wxCHECK_RET(index >= 0 && vertex, "no vertex at index");
    double x0 = 0.0, y0 = 0.0;
    GetPosXYSegment(vertex, x0, y0, true);
    Perform(this, new a2dCommand_MoveSegment(this, x, y, vertex, true));
    if (GetNumberOfSegments() <= 2)
        return;
    a2dLineSegment* other = neighbour >= 0 ? GetSegmentAtIndex(static_cast<size_t>(neighbour)) : nullptr;
    wxCHECK_RET(other, "no vertex at neighbour");
    double x1 = 0.0, y1 = 0.0;
    GetPosXYSegment(other, x1, y1, true);
    auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-10 * std::max(std::fabs(a), std::fabs(b)); };
    const bool sameX = same(x0, x1);
    const bool sameY = same(y0, y1);
    // Both tests see the values from before the first move.
    if (sameY && (!sameX || !m_lastMoveVertical))
    {
        Perform(this, new a2dCommand_MoveSegment(this, x1, y1 + (y - y0), other, true));
        m_lastMoveVertical = false;
    }
    if (sameX && (!sameY || m_lastMoveVertical))
    {
        Perform(this, new a2dCommand_MoveSegment(this, x1 + (x - x0), y1, other, true));
        m_lastMoveVertical = true;
    }
}

// ----------------------------------------------------------------------------
// editing
// ----------------------------------------------------------------------------

bool a2dWirePolylineL::DoStartEdit(wxUint16 editmode, wxUint16 editstyle)
{
    if (!a2dPolylineL::DoStartEdit(editmode, editstyle))
        return false;
    if (editmode != 1 || (editstyle & 2))
        return true;
    a2dPolylineL* original = dynamic_cast<a2dPolylineL*>(GetOriginal());
    a2dPin* begin = original ? original->FindBeginPin() : nullptr;
    a2dPin* end = original ? original->FindEndPin() : nullptr;
    for (const a2dCanvasObjectPtr& child : *m_childobjects)
    {
        a2dPolyHandleL* handle = dynamic_cast<a2dPolyHandleL*>(child.Get());
        if (!handle || handle->GetArcHandle())
            continue;
        for (a2dPin* pin : { begin, end })
            if (pin && handle->GetPosX() == pin->GetPosX() && handle->GetPosY() == pin->GetPosY())
                handle->SetPin(pin);
    }
    return true;
}

bool a2dWirePolylineL::MayDeleteVertex(const a2dPolyHandleL& handle)
{
    a2dPin* pin = handle.GetPin();
    a2dPolylineL* original = dynamic_cast<a2dPolylineL*>(GetOriginal());
    if (!pin || !original || (pin != original->FindBeginPin() && pin != original->FindEndPin()))
        return true;
    wxLogWarning("%s", _("end or begin pins maybe not be deleted this way, select and remove whole wire instead"));
    return false;
}

// ----------------------------------------------------------------------------
// XML form
// ----------------------------------------------------------------------------

namespace
{
// A wire never made by a generator may lack a class: "standard" reloads without a report.
wxString ClassName(const a2dPinClass* pinClass)
{
    return pinClass ? pinClass->GetName() : wxString(wxS("standard"));
}
} // namespace

void a2dWirePolylineL::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                              a2dObjectList* towrite)
{
    a2dPolylineL::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    out.WriteAttribute(wxS("invert"), m_inverted);
    out.WriteAttribute(wxS("pcobjbegin"), ClassName(m_objBeginClass));
    out.WriteAttribute(wxS("pcwirebegin"), ClassName(m_wireBeginClass));
    out.WriteAttribute(wxS("pcwireend"), ClassName(m_wireEndClass));
}

void a2dWirePolylineL::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dPolylineL::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    m_inverted = parser.GetAttributeValueBool(wxS("invert"));
    auto readClass = [this, &parser](const wxString& attribute) {
        const wxString name = parser.GetAttributeValue(attribute);
        a2dPinClass* found = a2dPinClass::FindPinClass(name);
        if (found)
            return found;
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportError(
                a2dError_NoPinClass,
                wxString::Format(_("a2dWirePolylineL with name %s \n Pin class %s not found (replaced with Standard)"),
                                 GetName(), name));
        return a2dPinClass::Standard;
    };
    m_objBeginClass = readClass(wxS("pcobjbegin"));
    m_objEndClass = nullptr;
    m_wireBeginClass = readClass(wxS("pcwirebegin"));
    m_wireEndClass = readClass(wxS("pcwireend"));
}

// ----------------------------------------------------------------------------
// a2dWireEnd
// ----------------------------------------------------------------------------

a2dWireEnd::a2dWireEnd(double x, double y)
    : a2dCanvasObject(x, y)
{
}

a2dWireEnd::a2dWireEnd(const a2dWireEnd& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs)
{
}

a2dObject* a2dWireEnd::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dWireEnd(*this, options, refs);
}
