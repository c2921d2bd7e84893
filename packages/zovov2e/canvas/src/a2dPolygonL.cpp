// a2dPolygonL: data, vertex operations, boxes and the XML form.
#include "canvas/a2dPolygonL.h"

#include "a2dVertexXml.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dPolyHandleL.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(a2dPolygonL, a2dCanvasObject);

bool a2dPolygonL::sm_hoverShowsVertices = false;

a2dPolygonL::a2dPolygonL(a2dVertexList* points, bool spline)
    : m_lsegments(points ? points : new a2dVertexList()), m_spline(spline)
{
}

a2dPolygonL::a2dPolygonL(const a2dPolygonL& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs),
      m_lsegments(other.m_lsegments->Clone()),
      m_spline(other.m_spline),
      m_showVertices(other.m_showVertices),
      m_contourwidth(other.m_contourwidth),
      m_mode(other.m_mode)
{
}

a2dPolygonL::~a2dPolygonL() = default;

a2dObject* a2dPolygonL::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dPolygonL(*this, options, refs);
}

void a2dPolygonL::SetContourWidth(double width)
{
    m_contourwidth = width;
    if (!GetFilled())
    {
        SetPending(true);
        SetFilled(true);
    }
    m_bbox.SetValid(false);
    SetPending(true);
}

// ----------------------------------------------------------------------------
// vertex operations
// ----------------------------------------------------------------------------

void a2dPolygonL::FromWorld(double& x, double& y) const
{
    a2dAffineMatrix inverse = m_lworld;
    inverse.Invert();
    inverse.TransformPoint(x, y);
}

a2dLineSegment* a2dPolygonL::SegmentOfIndex(int index) const
{
    const size_t count = m_lsegments->size();
    if (index == -1)
        return count ? m_lsegments->back() : nullptr;
    if (index < 0 || static_cast<size_t>(index) >= count)
        return nullptr;
    return (*m_lsegments)[static_cast<size_t>(index)];
}

namespace
{
// The vertex list holding segment: the ring of its index for outlines of several rings.
a2dVertexList* RingHolding(const a2dPolygonL& polygon, a2dLineSegment* segment)
{
    const int index = segment ? polygon.GetIndexSegment(segment) : -1;
    return index >= 0 ? polygon.GetSegmentListAtIndex(static_cast<size_t>(index)) : nullptr;
}
} // namespace

void a2dPolygonL::InsertSegment(size_t index, a2dLineSegment* segment)
{
    m_lsegments->Insert(index, segment);
}

void a2dPolygonL::RemoveSegment(double& x, double& y, a2dLineSegment* segment, bool transform)
{
    a2dSmrtPtr<a2dLineSegment> keep(segment ? segment : m_lsegments->back());
    a2dVertexList* ring = RingHolding(*this, keep.Get());
    if (ring && ring->Remove(keep.Get()))
    {
        x = keep->m_x;
        y = keep->m_y;
        if (transform)
            m_lworld.TransformPoint(x, y);
    }
    m_bbox.SetValid(false);
    SetPending(true);
}

void a2dPolygonL::RemoveSegment(double& x, double& y, int index, bool transform)
{
    if (a2dLineSegment* segment = SegmentOfIndex(index))
        RemoveSegment(x, y, segment, transform);
    else
        SetPending(true);
}

void a2dPolygonL::SetPosXYSegment(a2dLineSegment* segment, double x, double y, bool fromWorld)
{
    if (fromWorld)
        FromWorld(x, y);
    if (a2dVertexList* ring = RingHolding(*this, segment))
        ring->SetPointAdjustArcs(segment, x, y, true);
    m_bbox.SetValid(false);
    SetPending(true);
}

void a2dPolygonL::SetPosXYSegment(int index, double x, double y, bool fromWorld)
{
    a2dLineSegment* segment = SegmentOfIndex(index);
    if (segment)
        SetPosXYSegment(segment, x, y, fromWorld);
}

void a2dPolygonL::GetPosXYSegment(a2dLineSegment* segment, double& x, double& y, bool transform) const
{
    if (!segment)
        segment = m_lsegments->back();
    if (!segment)
        return;
    x = segment->m_x;
    y = segment->m_y;
    if (transform)
        m_lworld.TransformPoint(x, y);
}

void a2dPolygonL::GetPosXYSegment(int index, double& x, double& y, bool transform) const
{
    if (a2dLineSegment* segment = SegmentOfIndex(index))
        GetPosXYSegment(segment, x, y, transform);
}

void a2dPolygonL::GetPosXYMidSegment(a2dLineSegment* segment, double& x, double& y, bool transform) const
{
    if (!segment)
        segment = m_lsegments->back();
    if (!segment)
        return;
    wxCHECK_RET(segment->GetArc(), "this is not an arc segment.");
    const a2dArcSegment* arc = static_cast<const a2dArcSegment*>(segment);
    x = arc->m_x2;
    y = arc->m_y2;
    if (transform)
        m_lworld.TransformPoint(x, y);
}

void a2dPolygonL::GetPosXYMidSegment(int index, double& x, double& y, bool transform) const
{
    if (a2dLineSegment* segment = SegmentOfIndex(index))
        GetPosXYMidSegment(segment, x, y, transform);
}

void a2dPolygonL::SetPosXYMidSegment(a2dLineSegment* segment, double x, double y, bool fromWorld)
{
    a2dVertexList* ring = RingHolding(*this, segment);
    const int index = ring ? ring->IndexOf(segment) : -1;
    if (index >= 0)
    {
        if (segment->GetArc())
        {
            if (fromWorld)
                FromWorld(x, y);
            const a2dLineSegment* prev = (*ring)[ring->PreviousAround(static_cast<size_t>(index))];
            static_cast<a2dArcSegment*>(segment)->SetMiddleOnBisector(*prev, x, y);
        }
        else
            wxFAIL_MSG("this is not an arc segment.");
    }
    m_bbox.SetValid(false);
    SetPending(true);
}

void a2dPolygonL::SetPosXYMidSegment(int index, double x, double y, bool fromWorld)
{
    SetPosXYMidSegment(SegmentOfIndex(index), x, y, fromWorld);
}

a2dLineSegment* a2dPolygonL::AddPoint(double x, double y, a2dLineSegment* before, bool fromWorld)
{
    if (fromWorld)
        FromWorld(x, y);
    a2dLineSegment* point = new a2dLineSegment(x, y);
    if (!before)
        m_lsegments->push_back(point);
    else if (a2dVertexList* ring = RingHolding(*this, before))
    {
        const int index = ring->IndexOf(before);
        if (index >= 0)
            ring->Insert(static_cast<size_t>(index), point);
    }
    m_bbox.SetValid(false);
    SetPending(true);
    return point;
}

a2dLineSegment* a2dPolygonL::AddPoint(double x, double y, int index, bool fromWorld)
{
    if (fromWorld)
        FromWorld(x, y);
    a2dLineSegment* point = new a2dLineSegment(x, y);
    const size_t count = m_lsegments->size();
    if (index == -1 || (index >= 0 && static_cast<size_t>(index) >= count))
        m_lsegments->push_back(point);
    else if (index >= 0)
        m_lsegments->Insert(static_cast<size_t>(index), point);
    m_bbox.SetValid(false);
    SetPending(true);
    return point;
}

a2dLineSegment* a2dPolygonL::AddPoint(const wxPoint2DDouble& point, int index, bool fromWorld)
{
    return AddPoint(point.m_x, point.m_y, index, fromWorld);
}

bool a2dPolygonL::AdjustAfterChange(bool)
{
    return false;
}

int a2dPolygonL::GetIndexSegment(a2dLineSegment* segment) const
{
    if (!segment)
        return static_cast<int>(m_lsegments->size()) - 1;
    return m_lsegments->IndexOf(segment);
}

a2dLineSegment* a2dPolygonL::GetSegmentAtIndex(size_t index) const
{
    return index < m_lsegments->size() ? (*m_lsegments)[index] : nullptr;
}

a2dVertexList* a2dPolygonL::GetSegmentListAtIndex(size_t index) const
{
    return index <= m_lsegments->size() ? m_lsegments.Get() : nullptr;
}

void a2dPolygonL::SetHandleToIndex(a2dPolyHandleL* handle, size_t index)
{
    wxCHECK_RET(handle, "handle");
    a2dPolygonL* original = dynamic_cast<a2dPolygonL*>(GetOriginal());
    a2dVertexList* sourceList = original ? original->GetSegments() : nullptr;
    a2dLineSegment* source = original ? original->GetSegmentAtIndex(index) : nullptr;
    handle->SetBinding(GetSegmentAtIndex(index), source, m_lsegments.Get(), sourceList);
}

void a2dPolygonL::SetSegments(a2dVertexList* points)
{
    wxCHECK_RET(points, "points");
    m_lsegments = points;
    m_bbox.SetValid(false);
}

void a2dPolygonL::ClearSegments()
{
    m_lsegments->clear();
    m_bbox.SetValid(false);
}

void a2dPolygonL::RemoveRedundant(a2dCanvasObject* object)
{
    a2dPolygonL* target = dynamic_cast<a2dPolygonL*>(object);
    a2dCanvasCommandProcessor* processor = target ? GetCanvasCommandProcessor() : nullptr;
    auto removeAt = [&](size_t index) {
        m_lsegments->RemoveAt(index);
        if (processor)
            processor->Submit(new a2dCommand_RemoveSegment(target, static_cast<int>(index)), true);
    };
    a2dVertexList& list = *m_lsegments;
    for (size_t i = 0; i + 1 < list.size();)
    {
        const a2dLineSegment* a = list[i];
        const a2dLineSegment* b = list[i + 1];
        if (a->m_x == b->m_x && a->m_y == b->m_y && !a->GetArc())
            removeAt(i);
        else
            ++i;
    }
    for (size_t i = 0; i + 2 < list.size();)
    {
        const a2dLineSegment* a = list[i];
        const a2dLineSegment* b = list[i + 1];
        const a2dLineSegment* c = list[i + 2];
        const bool sameX = a->m_x == b->m_x && b->m_x == c->m_x;
        const bool sameY = a->m_y == b->m_y && b->m_y == c->m_y;
        if (!a->GetArc() && !b->GetArc() && (sameX || sameY))
            removeAt(i + 1);
        else
            ++i;
    }
    m_bbox.SetValid(false);
    SetPending(true);
}

// ----------------------------------------------------------------------------
// geometry
// ----------------------------------------------------------------------------

a2dBoundingBox a2dPolygonL::DoGetUnTransformedBbox(int flags) const
{
    a2dBoundingBox box;
    if (m_spline)
    {
        std::unique_ptr<a2dVertexList> spline(ApproximatedCopy(true, GetPolyToArcAccuracy()));
        box = spline->GetBbox();
    }
    else
        box = m_lsegments->GetBbox();
    if (!(flags & 1) && m_contourwidth > 0.0)
        box.Enlarge(m_contourwidth / 2.0);
    return box;
}

bool a2dPolygonL::DoUpdate(int, const a2dBoundingBox&, const a2dBoundingBox&, const a2dBoundingBox&)
{
    if (m_bbox.GetValid())
        return false;
    m_bbox = DoGetUnTransformedBbox();
    m_bbox.MapBbox(m_lworld);
    if (GetEditingRender() && m_spline)
    {
        // The handles sit on the plain vertices.
        a2dBoundingBox plain = m_lsegments->GetBbox();
        plain.MapBbox(m_lworld);
        m_bbox.Expand(plain);
    }
    return true;
}

bool a2dPolygonL::EliminateMatrix()
{
    if (!m_lworld.IsIdentity())
    {
        m_lsegments->ConvertToLines(GetArcToPolyAccuracy(), true);
        m_lsegments->Transform(m_lworld);
    }
    m_bbox.SetValid(false);
    return a2dCanvasObject::EliminateMatrix();
}

// ----------------------------------------------------------------------------
// editing
// ----------------------------------------------------------------------------

void a2dPolygonL::SyncHandlesToSegments()
{
    if (!HasChildren())
        return;
    for (const a2dCanvasObjectPtr& child : *m_childobjects)
    {
        a2dPolyHandleL* handle = dynamic_cast<a2dPolyHandleL*>(child.Get());
        if (!handle || handle->GetRelease() || !handle->GetSegment())
            continue;
        const a2dLineSegment* segment = handle->GetSegment();
        if (handle->GetArcHandle() && segment->GetArc())
        {
            const a2dArcSegment* arc = static_cast<const a2dArcSegment*>(segment);
            handle->SetPosXY(arc->m_x2, arc->m_y2);
        }
        else
            handle->SetPosXY(segment->m_x, segment->m_y);
    }
}

// ----------------------------------------------------------------------------
// XML form
// ----------------------------------------------------------------------------

void a2dPolygonL::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                         a2dObjectList* towrite)
{
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);
    const double scale = out.GetScale();
    if (xmlparts == a2dXmlSer_attrib)
    {
        if (m_spline)
            out.WriteAttribute(L"spline", true);
        out.WriteAttribute(L"points", static_cast<unsigned long>(m_lsegments->size()));
        if (m_contourwidth != 0.0)
            out.WriteAttribute(L"contourwidth", m_contourwidth * scale);
        return;
    }
    size_t i = 0;
    for (const a2dVertexList::Item& segment : *m_lsegments)
    {
        if (i++ % 6 == 0)
            out.WriteNewLine();
        a2dVertexXml::Save(out, *segment, scale);
    }
}

void a2dVertexXml::Save(a2dIOHandlerXmlSerOut& out, const a2dLineSegment& segment, double scale)
{
    out.WriteStartElementAttributes(L"xy", false);
    out.WriteAttribute(L"x", segment.m_x * scale);
    out.WriteAttribute(L"y", segment.m_y * scale);
    if (segment.GetArc())
    {
        const a2dArcSegment& arc = static_cast<const a2dArcSegment&>(segment);
        out.WriteAttribute(L"xm", arc.m_x2 * scale);
        out.WriteAttribute(L"ym", arc.m_y2 * scale);
    }
    out.WriteEndAttributes(true);
    out.WriteContent(L" ");
}

void a2dVertexXml::Load(a2dIOHandlerXmlSerIn& parser, a2dVertexList& points, double scale)
{
    while (parser.GetEventType() == START_TAG && parser.GetTagName() == L"xy")
    {
        const double x = parser.GetAttributeValueDouble(L"x", 0.0) * scale;
        const double y = parser.GetAttributeValueDouble(L"y", 0.0) * scale;
        if (parser.HasAttribute(L"xm"))
        {
            const double xm = parser.GetAttributeValueDouble(L"xm", 0.0) * scale;
            const double ym = parser.GetAttributeValueDouble(L"ym", 0.0) * scale;
            points.push_back(new a2dArcSegment(x, y, xm, ym));
        }
        else
            points.push_back(new a2dLineSegment(x, y));
        parser.Next();
        parser.Require(END_TAG, L"xy");
        parser.Next();
    }
}

void a2dPolygonL::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject::DoLoad(parent, parser, xmlparts);
    const double scale = parser.GetScale();
    if (xmlparts == a2dXmlSer_attrib)
    {
        m_spline = parser.GetAttributeValueBool(L"spline", false);
        // Kept even by classes without a contour, whose box it still widens.
        m_contourwidth = parser.GetAttributeValueDouble(L"contourwidth", 0.0) * scale;
        SetContourWidth(m_contourwidth);
        return;
    }
    a2dVertexXml::Load(parser, *m_lsegments, scale);
}
