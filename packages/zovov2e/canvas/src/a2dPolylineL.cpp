// a2dPolylineL: end objects, boxes, the walk and the XML form.
#include "canvas/a2dPolylineL.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dPin.h"
#include "general/a2dWalkerIOHandler.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <cmath>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(a2dPolylineL, a2dPolygonL);

a2dPolylineL::a2dPolylineL(a2dVertexList* points, bool spline)
    : a2dPolygonL(points, spline)
{
    SetFilled(false);
    SetGeneratePins(false);
}

a2dPolylineL::a2dPolylineL(const a2dPolylineL& other, CloneOptions options, a2dRefMap* refs)
    : a2dPolygonL(other, options, refs), m_xscale(other.m_xscale), m_yscale(other.m_yscale),
      m_pathtype(other.m_pathtype), m_cornertype(other.m_cornertype)
{
    if (other.m_begin)
        m_begin = wxStaticCast(other.m_begin->Clone(options), a2dCanvasObject);
    if (other.m_end)
        m_end = wxStaticCast(other.m_end->Clone(options), a2dCanvasObject);
    SetFilled(other.GetFilled());
    SetGeneratePins(false);
}

a2dPolylineL::~a2dPolylineL()
{
    m_end = nullptr;
    m_begin = nullptr;
}

a2dObject* a2dPolylineL::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dPolylineL(*this, options, refs);
}

void a2dPolylineL::SetBeginObject(a2dCanvasObject* object)
{
    SetPending(true);
    m_begin = object;
    if (object && GetRoot())
        object->SetRoot(GetRoot(), true);
    m_bbox.SetValid(false);
}

void a2dPolylineL::SetEndObject(a2dCanvasObject* object)
{
    SetPending(true);
    m_end = object;
    if (object && GetRoot())
        object->SetRoot(GetRoot(), true);
    m_bbox.SetValid(false);
}

void a2dPolylineL::SetContourWidth(double width)
{
    m_contourwidth = width;
    const bool filled = width != 0.0;
    if (filled != GetFilled())
        SetPending(true);
    SetFilled(filled);
    m_bbox.SetValid(false);
    SetPending(true);
}

// ----------------------------------------------------------------------------
// placement of the end objects
// ----------------------------------------------------------------------------

namespace
{
a2dAffineMatrix Placement(double anchorx, double anchory, double dx, double dy, double xscale, double yscale)
{
    const double pi = 3.141592653589793;
    const double degrees = (dx == 0.0 && dy == 0.0) ? 0.0 : std::atan2(dy, dx) * 180.0 / pi;
    a2dAffineMatrix placement;
    placement.Scale(xscale, yscale, 0.0, 0.0);
    placement.Rotate(degrees, 0.0, 0.0);
    placement.Translate(anchorx, anchory);
    return placement;
}
} // namespace

a2dAffineMatrix a2dPolylineL::GetBeginPlacement() const
{
    const a2dVertexList& list = *m_lsegments;
    if (list.empty())
        return Placement(0.0, 0.0, 0.0, 0.0, m_xscale, m_yscale);
    const a2dLineSegment* first = list[0];
    double dx = 0.0, dy = 0.0;
    if (list.size() > 1)
    {
        dx = list[1]->m_x - first->m_x;
        dy = list[1]->m_y - first->m_y;
    }
    return Placement(first->m_x, first->m_y, dx, dy, m_xscale, m_yscale);
}

a2dAffineMatrix a2dPolylineL::GetEndPlacement() const
{
    const a2dVertexList& list = *m_lsegments;
    if (list.empty())
        return Placement(0.0, 0.0, 0.0, 0.0, m_xscale, m_yscale);
    const a2dLineSegment* last = list.back();
    double dx = 0.0, dy = 0.0;
    // The direction skips vertices on top of the last one.
    for (size_t i = list.size() - 1; i-- > 0;)
    {
        if (list[i]->m_x != last->m_x || list[i]->m_y != last->m_y)
        {
            dx = list[i]->m_x - last->m_x;
            dy = list[i]->m_y - last->m_y;
            break;
        }
    }
    return Placement(last->m_x, last->m_y, dx, dy, m_xscale, m_yscale);
}

// ----------------------------------------------------------------------------
// boxes
// ----------------------------------------------------------------------------

a2dBoundingBox a2dPolylineL::DoGetUnTransformedBbox(int flags) const
{
    a2dBoundingBox box;
    if (m_spline)
    {
        std::unique_ptr<a2dVertexList> spline(ApproximatedCopy(false, GetPolyToArcAccuracy()));
        box = spline->GetBbox();
    }
    else
        box = m_lsegments->GetBbox();
    if (!(flags & 1) && m_contourwidth > 0.0)
        box.Enlarge(m_contourwidth / 2.0);
    if (m_begin)
        box.Expand(m_begin->GetMappedBbox(GetBeginPlacement()));
    if (m_end)
        box.Expand(m_end->GetMappedBbox(GetEndPlacement()));
    return box;
}

bool a2dPolylineL::DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                            const a2dBoundingBox& propbox)
{
    bool changed = false;
    if (m_begin)
        changed = m_begin->Update(mode) || changed;
    if (m_end)
        changed = m_end->Update(mode) || changed;
    if (changed)
        m_bbox.SetValid(false);
    return a2dPolygonL::DoUpdate(mode, childbox, clipbox, propbox);
}

// ----------------------------------------------------------------------------
// vertices and pins
// ----------------------------------------------------------------------------

a2dLineSegment* a2dPolylineL::GetFirstSegment() const
{
    return m_lsegments->front();
}

a2dLineSegment* a2dPolylineL::GetLastSegment() const
{
    return m_lsegments->back();
}

void a2dPolylineL::RemoveReversals(a2dCanvasObject* object, bool removeDuplicates)
{
    a2dPolygonL* target = dynamic_cast<a2dPolygonL*>(object);
    a2dCanvasCommandProcessor* processor = target ? GetCanvasCommandProcessor() : nullptr;
    a2dVertexList& list = *m_lsegments;
    if (removeDuplicates)
    {
        // The first pass of RemoveRedundant: coinciding neighbours.
        for (size_t i = 0; i + 1 < list.size();)
        {
            if (list[i]->m_x == list[i + 1]->m_x && list[i]->m_y == list[i + 1]->m_y && !list[i]->GetArc())
            {
                list.RemoveAt(i);
                if (processor)
                    processor->Submit(new a2dCommand_RemoveSegment(target, static_cast<int>(i)), true);
            }
            else
                ++i;
        }
    }
    const double pi = 3.141592653589793;
    for (size_t i = 0; i + 2 < list.size();)
    {
        const a2dLineSegment* a = list[i];
        const a2dLineSegment* b = list[i + 1];
        const a2dLineSegment* c = list[i + 2];
        const double abx = b->m_x - a->m_x, aby = b->m_y - a->m_y;
        const double bcx = c->m_x - b->m_x, bcy = c->m_y - b->m_y;
        const bool lengths = (abx != 0.0 || aby != 0.0) && (bcx != 0.0 || bcy != 0.0);
        const double turn = std::atan2(aby, abx) - std::atan2(bcy, bcx);
        if (lengths && !a->GetArc() && !b->GetArc() && (turn == pi || turn == -pi))
        {
            list.RemoveAt(i + 1);
            if (processor)
                processor->Submit(new a2dCommand_RemoveSegment(target, static_cast<int>(i + 1)), true);
        }
        else
            ++i;
    }
    m_bbox.SetValid(false);
    SetPending(true);
}

a2dPin* a2dPolylineL::FindBeginPin()
{
    return HasPinNamed(wxS("begin"));
}

a2dPin* a2dPolylineL::FindEndPin()
{
    return HasPinNamed(wxS("end"));
}

a2dPin* a2dPolylineL::GetNextEndPin(int& state)
{
    if (state == 0)
    {
        state = 1;
        if (a2dPin* begin = FindBeginPin())
            return begin;
    }
    if (state == 1)
    {
        state = 2;
        return FindEndPin();
    }
    return nullptr;
}

// ----------------------------------------------------------------------------
// walk and XML form
// ----------------------------------------------------------------------------

void a2dPolylineL::DoWalker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    handler.Signal(parent, this, a2dWalker_AttachedStart);
    a2dPolygonL::DoWalker(parent, handler);
    if (m_begin)
        m_begin->Walker(this, handler);
    if (m_end)
        m_end->Walker(this, handler);
    handler.Signal(parent, this, a2dWalker_AttachedEnd);
}

a2dDerivedSlots a2dPolylineL::DerivedSlots()
{
    return a2dDerivedSlots{ { L"begin", &m_begin, &m_beginId }, { L"end", &m_end, &m_endId } };
}

void a2dPolylineL::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                          a2dObjectList* towrite)
{
    a2dPolygonL::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts == a2dXmlSer_attrib)
    {
        if (m_pathtype != 0)
            out.WriteAttribute(L"pathtype", m_pathtype);
        if (m_cornertype != 0)
            out.WriteAttribute(L"pathCornerType", m_cornertype);
        if (m_begin || m_end)
        {
            out.WriteAttribute(L"xscale", m_xscale * out.GetScale());
            out.WriteAttribute(L"yscale", m_yscale * out.GetScale());
        }
        a2dDerivedObjects::SaveIds(out, DerivedSlots());
        return;
    }
    a2dDerivedObjects::SaveObjects(parent, out, towrite, DerivedSlots());
}

void a2dPolylineL::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dPolygonL::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
    {
        m_pathtype = parser.GetAttributeValueInt(L"pathtype", 0);
        m_cornertype = parser.GetAttributeValueInt(L"pathCornerType", 0);
        m_xscale = parser.GetAttributeValueDouble(L"xscale", 0.0) * parser.GetScale();
        m_yscale = parser.GetAttributeValueDouble(L"yscale", 0.0) * parser.GetScale();
        a2dDerivedObjects::LoadIds(this, parser, DerivedSlots());
        return;
    }
    if (!GetFilled())
        RemoveProperty(PROPID_Fill);
    a2dDerivedObjects::LoadObjects(this, parser, DerivedSlots());
}

bool a2dPolylineL::LinkReference(a2dObject* other)
{
    const bool linked = a2dDerivedObjects::Link(DerivedSlots(), other);
    if (linked)
    {
        m_bbox.SetValid(false);
        SetPending(true);
    }
    return linked;
}
