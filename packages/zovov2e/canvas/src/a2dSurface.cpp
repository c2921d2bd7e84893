// a2dSurface: holes, the vertex operations over all rings, drawing, hit test,
// conversions and the XML form.
#include "canvas/a2dSurface.h"

#include "a2dVertexXml.h"

#include "artbase/a2dVpath.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPolyHandleL.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dVertexListHitTest.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(a2dSurface, a2dPolygonL);

a2dSurface::a2dSurface()
    : a2dPolygonL(new a2dVertexList())
{
}

a2dSurface::a2dSurface(a2dVertexList* points, bool spline)
    : a2dPolygonL(points, spline)
{
}

a2dSurface::a2dSurface(const a2dSurface& other, CloneOptions options, a2dRefMap* refs)
    : a2dPolygonL(other, options, refs)
{
    for (const a2dSmrtPtr<a2dVertexList>& hole : other.m_holes)
        m_holes.emplace_back(hole->Clone());
}

a2dSurface::~a2dSurface() = default;

a2dObject* a2dSurface::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dSurface(*this, options, refs);
}

void a2dSurface::AddHole(a2dVertexList* hole)
{
    wxCHECK_RET(hole, "hole");
    m_holes.emplace_back(hole);
}

void a2dSurface::ClearSegments()
{
    a2dPolygonL::ClearSegments();
    m_holes.clear();
}

// ----------------------------------------------------------------------------
// global vertex index
// ----------------------------------------------------------------------------

size_t a2dSurface::HoleBase(size_t hole) const
{
    size_t base = m_lsegments->size() + 1;
    for (size_t i = 0; i < hole && i < m_holes.size(); ++i)
        base += m_holes[i]->size() + 1;
    return base;
}

bool a2dSurface::LocateIndex(size_t index, size_t& ring, size_t& position) const
{
    if (index <= m_lsegments->size())
    {
        ring = 0;
        position = index;
        return true;
    }
    size_t base = m_lsegments->size() + 1;
    for (size_t i = 0; i < m_holes.size(); ++i)
    {
        if (index <= base + m_holes[i]->size())
        {
            ring = i + 1;
            position = index - base;
            return true;
        }
        base += m_holes[i]->size() + 1;
    }
    return false;
}

a2dVertexList* a2dSurface::GetSegmentListAtIndex(size_t index) const
{
    size_t ring, position;
    if (!LocateIndex(index, ring, position))
        return nullptr;
    return ring == 0 ? m_lsegments.Get() : m_holes[ring - 1].Get();
}

a2dLineSegment* a2dSurface::GetSegmentAtIndex(size_t index) const
{
    const a2dVertexList* list = GetSegmentListAtIndex(index);
    size_t ring, position;
    if (!list || !LocateIndex(index, ring, position) || position >= list->size())
        return nullptr;
    return (*list)[position];
}

int a2dSurface::GetIndexSegment(a2dLineSegment* segment) const
{
    if (!segment)
        return static_cast<int>(m_lsegments->size()) - 1;
    const int outer = m_lsegments->IndexOf(segment);
    if (outer >= 0)
        return outer;
    for (size_t i = 0; i < m_holes.size(); ++i)
    {
        const int found = m_holes[i]->IndexOf(segment);
        if (found >= 0)
            return static_cast<int>(HoleBase(i)) + found;
    }
    return -1;
}

a2dVertexList* a2dSurface::RingOf(const a2dLineSegment* segment) const
{
    if (!segment)
        return nullptr;
    if (m_lsegments->IndexOf(segment) >= 0)
        return m_lsegments.Get();
    for (const a2dSmrtPtr<a2dVertexList>& hole : m_holes)
        if (hole->IndexOf(segment) >= 0)
            return hole.Get();
    return nullptr;
}

void a2dSurface::InsertSegment(size_t index, a2dLineSegment* segment)
{
    size_t ring, position;
    if (!LocateIndex(index, ring, position))
        return;
    if (ring == 0)
        a2dPolygonL::InsertSegment(position, segment);
    else
        m_holes[ring - 1]->Insert(position, segment);
}

void a2dSurface::SetHandleToIndex(a2dPolyHandleL* handle, size_t index)
{
    wxCHECK_RET(handle, "handle");
    a2dSurface* original = dynamic_cast<a2dSurface*>(GetOriginal());
    handle->SetBinding(GetSegmentAtIndex(index), original ? original->GetSegmentAtIndex(index) : nullptr,
                       GetSegmentListAtIndex(index), original ? original->GetSegmentListAtIndex(index) : nullptr);
}

// ----------------------------------------------------------------------------
// drawing and hit test
// ----------------------------------------------------------------------------

void a2dSurface::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    // Every ring drawn is closed by a second reference to its first vertex for the
    // time of the drawing.
    std::vector<a2dVertexList*> closed;
    std::vector<const a2dVertexList*> rings{ m_lsegments.Get() };
    if (!m_lsegments->empty())
        closed.push_back(m_lsegments.Get());
    for (const a2dSmrtPtr<a2dVertexList>& hole : m_holes)
        if (hole->size() >= 2)
        {
            closed.push_back(hole.Get());
            rings.push_back(hole.Get());
        }
    for (a2dVertexList* ring : closed)
        ring->push_back(ring->front());
    drawer->DrawPolyPolygon(rings, wxWINDING_RULE);
    for (a2dVertexList* ring : closed)
        ring->RemoveAt(ring->size() - 1);
}

a2dHitResult a2dSurface::HitTestPolygon(const wxPoint2DDouble& point, double margin)
{
    const a2dHitResult outer = a2dPolygonL::HitTestPolygon(point, margin);
    if (!outer.IsHit())
        return outer;
    for (const a2dSmrtPtr<a2dVertexList>& hole : m_holes)
        if (::HitTestPolygon(*hole, point.m_x, point.m_y, margin).IsHit())
            return a2dHitResult();
    return outer;
}

bool a2dSurface::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double margin = ic.GetHitMarginWorld();
    size_t base = m_lsegments->size() + 1;
    for (const a2dSmrtPtr<a2dVertexList>& hole : m_holes)
    {
        hitEvent.m_how = ::HitTestPolygon(*hole, hitEvent.m_x, hitEvent.m_y, margin);
        if (hitEvent.m_how.IsHit())
        {
            hitEvent.m_how.m_index += static_cast<int>(base);
            return true;
        }
        base += hole->size() + 1;
    }
    hitEvent.m_how =
        HitTestPolygon(wxPoint2DDouble(hitEvent.m_x, hitEvent.m_y), margin + ic.GetTransformStrokeWidth());
    return hitEvent.m_how.IsHit();
}

// ----------------------------------------------------------------------------
// geometry and conversions
// ----------------------------------------------------------------------------

bool a2dSurface::EliminateMatrix()
{
    if (!m_lworld.IsIdentity())
        for (const a2dSmrtPtr<a2dVertexList>& hole : m_holes)
        {
            hole->ConvertToLines(GetArcToPolyAccuracy(), true);
            hole->Transform(m_lworld);
        }
    return a2dPolygonL::EliminateMatrix();
}

a2dCanvasObjectList* a2dSurface::GetAsLinesArcs(bool transform)
{
    a2dCanvasObjectList* result = a2dPolygonL::GetAsLinesArcs(transform);
    for (const a2dCanvasObjectPtr& object : *result)
        if (object)
            object->SetContourWidth(0.0);
    return result;
}

a2dCanvasObjectList* a2dSurface::ConvertToVpaths(bool transform)
{
    std::unique_ptr<a2dVpath> path(m_lsegments->empty() ? new a2dVpath() : m_lsegments->ConvertToVpath(true, true));
    if (!path->empty())
    {
        path->back()->SetClose(a2dVpathSegment::a2dPATHSEG_END_OPEN);
        const double xe = path->back()->m_x1, ye = path->back()->m_y1;
        for (const a2dSmrtPtr<a2dVertexList>& hole : m_holes)
        {
            if (hole->size() < 2)
                continue;
            const double x0 = hole->front()->m_x, y0 = hole->front()->m_y;
            path->LineTo(x0, y0, true);
            // Arc vertices go straight to their end points.
            for (const a2dVertexList::Item& vertex : *hole)
                path->LineTo(vertex->m_x, vertex->m_y);
            path->LineTo(x0, y0);
            path->LineTo(xe, ye, true);
        }
        path->Close();
    }
    return VectorPathObjects(*path, transform);
}

a2dPolygonL* a2dSurface::RingShape(const a2dVertexList& ring, bool polyline, bool transform) const
{
    a2dVertexList* points = ring.Clone();
    if (polyline && !points->empty())
        points->push_back(points->front()->Clone());
    a2dPolygonL* shape = polyline ? new a2dPolylineL(points) : new a2dPolygonL(points);
    shape->SetStroke(GetStroke());
    shape->SetFill(GetFill());
    shape->SetLayer(m_layer);
    shape->SetContourWidth(0.0);
    shape->SetRoot(GetRoot(), false);
    if (transform)
    {
        shape->SetTransformMatrix(m_lworld);
        shape->EliminateMatrix();
    }
    return shape;
}

a2dCanvasObjectList* a2dSurface::GetAsPolygons(bool transform)
{
    a2dCanvasObjectList* result = new a2dCanvasObjectList;
    result->push_back(RingShape(*m_lsegments, false, transform));
    for (const a2dSmrtPtr<a2dVertexList>& hole : m_holes)
        result->push_back(RingShape(*hole, false, transform));
    return result;
}

a2dCanvasObjectList* a2dSurface::GetAsPolylines(bool transform)
{
    a2dCanvasObjectList* result = new a2dCanvasObjectList;
    result->push_back(RingShape(*m_lsegments, true, transform));
    for (const a2dSmrtPtr<a2dVertexList>& hole : m_holes)
        result->push_back(RingShape(*hole, true, transform));
    return result;
}

a2dVertexList* a2dSurface::GetAsVertexList(bool& returnIsPolygon, bool) const
{
    returnIsPolygon = false;
    return nullptr;
}

// ----------------------------------------------------------------------------
// XML form
// ----------------------------------------------------------------------------

void a2dSurface::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                        a2dObjectList* towrite)
{
    a2dPolygonL::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts == a2dXmlSer_attrib)
    {
        out.WriteAttribute(L"holes", static_cast<unsigned long>(m_holes.size()));
        return;
    }
    const double scale = out.GetScale();
    size_t written = 0;
    for (const a2dSmrtPtr<a2dVertexList>& hole : m_holes)
    {
        out.WriteStartElement(L"hole", true);
        for (const a2dVertexList::Item& vertex : *hole)
        {
            if (written++ % 6 == 0)
                out.WriteNewLine();
            a2dVertexXml::Save(out, *vertex, scale);
        }
        out.WriteEndElement(true);
    }
}

void a2dSurface::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dPolygonL::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
        return;
    // The "hole" elements decide, whatever the "holes" attribute said.
    while (parser.GetEventType() == START_TAG && parser.GetTagName() == L"hole")
    {
        a2dSmrtPtr<a2dVertexList> hole = new a2dVertexList();
        parser.Next();
        a2dVertexXml::Load(parser, *hole, parser.GetScale());
        parser.Require(END_TAG, L"hole");
        parser.Next();
        m_holes.push_back(hole);
    }
    m_bbox.SetValid(false);
}
