#include "canvas/a2dPolygonLClipper.h"

#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dIterC.h"

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(a2dPolygonLClipper, a2dPolygonL);
wxIMPLEMENT_DYNAMIC_CLASS(a2dPolygonLClipper2, a2dPolygonL);

namespace
{
void AddCorners(a2dPolygonL& polygon, const a2dBoundingBox& box)
{
    // The shared invalid box stands for "no vertices"; another invalid box is read as
    // it is (and asserts as such).
    if (&box == &InvalidBoundingBox)
        return;
    polygon.AddPoint(box.GetMinX(), box.GetMinY(), nullptr, true);
    polygon.AddPoint(box.GetMinX(), box.GetMaxY(), nullptr, true);
    polygon.AddPoint(box.GetMaxX(), box.GetMaxY(), nullptr, true);
    polygon.AddPoint(box.GetMaxX(), box.GetMinY(), nullptr, true);
}

// Pushes the clip region of polygon and pops it again, exactly once, whatever the
// polygon or its flags do meanwhile.
class ClipScope
{
public:
    ClipScope(a2dDrawer2D* drawer, a2dVertexList* points, bool spline) : m_drawer(drawer)
    {
        if (!m_drawer || !points || points->empty())
            return;
        m_depth = m_drawer->GetClippingDepth();
        m_drawer->ExtendAndPushClippingRegion(points, spline, wxWINDING_RULE, a2dCLIP_AND);
        m_pushed = m_drawer->GetClippingDepth() > m_depth;
    }
    ~ClipScope()
    {
        if (m_pushed)
            m_drawer->PopClippingRegion();
    }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    a2dDrawer2D* m_drawer;
    size_t m_depth = 0;
    bool m_pushed = false;
};
} // namespace

a2dBoundingBox a2dClipperBox(a2dPolygonL& clipper, const a2dAffineMatrix& matrix)
{
    a2dBoundingBox box = clipper.GetUnTransformedBbox(0);
    box.MapBbox(matrix);
    if (clipper.GetEditingRender() && clipper.GetSpline())
    {
        a2dBoundingBox plain = clipper.GetSegments()->GetBbox();
        plain.MapBbox(matrix);
        box.Expand(plain);
    }
    return box;
}

// ----------------------------------------------------------------------------
// a2dPolygonLClipper
// ----------------------------------------------------------------------------

a2dPolygonLClipper::a2dPolygonLClipper(const a2dBoundingBox& box)
{
    AddCorners(*this, box);
    m_spline = false;
}

a2dPolygonLClipper::a2dPolygonLClipper(a2dVertexList* points, bool spline)
    : a2dPolygonL(points, spline)
{
}

a2dPolygonLClipper::a2dPolygonLClipper(const a2dPolygonLClipper& other, CloneOptions options, a2dRefMap* refs)
    : a2dPolygonL(other, options, refs)
{
}

a2dObject* a2dPolygonLClipper::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dPolygonLClipper(*this, options, refs);
}

void a2dPolygonLClipper::SetClipBox(const a2dBoundingBox& box)
{
    ClearSegments();
    AddCorners(*this, box);
    SetPending(true);
}

void a2dPolygonLClipper::SetClipTransform(const a2dAffineMatrix& matrix)
{
    m_clipTransform = matrix;
    SetPending(true);
}

bool a2dPolygonLClipper::Update(int mode)
{
    const bool changed = a2dCanvasObject::Update(mode);
    m_bbox = a2dClipperBox(*this, m_clipTransform);
    return changed;
}

void a2dPolygonLClipper::Render(a2dIterC& ic, wxUint8 clipparent)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    std::unique_ptr<ClipScope> clip;
    if (drawer && !m_lsegments->empty())
    {
        a2dIterCUScope level(ic, m_clipTransform, clipparent);
        drawer->DrawPolygon(m_lsegments.Get(), m_spline, wxWINDING_RULE);
        clip.reset(new ClipScope(drawer, m_lsegments.Get(), m_spline));
    }
    a2dCanvasObject::Render(ic, clipparent);
}

void a2dPolygonLClipper::DoRender(a2dIterC&, wxUint8)
{
}

// ----------------------------------------------------------------------------
// a2dPolygonLClipper2
// ----------------------------------------------------------------------------

a2dPolygonLClipper2::a2dPolygonLClipper2(const a2dBoundingBox& box)
{
    AddCorners(*this, box);
    m_spline = false;
}

a2dPolygonLClipper2::a2dPolygonLClipper2(a2dVertexList* points, bool spline)
    : a2dPolygonL(points, spline)
{
}

a2dPolygonLClipper2::a2dPolygonLClipper2(const a2dPolygonLClipper2& other, CloneOptions options, a2dRefMap* refs)
    : a2dPolygonL(other, options, refs)
{
}

a2dObject* a2dPolygonLClipper2::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dPolygonLClipper2(*this, options, refs);
}

bool a2dPolygonLClipper2::Update(int mode)
{
    const bool changed = a2dCanvasObject::Update(mode);
    m_bbox = a2dClipperBox(*this, m_lworld);
    return changed;
}

void a2dPolygonLClipper2::Render(a2dIterC& ic, wxUint8 clipparent)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    std::unique_ptr<ClipScope> clip;
    if (drawer && !m_lsegments->empty() && !GetEditingRender())
    {
        a2dIterCUScope level(ic, this);
        clip.reset(new ClipScope(drawer, m_lsegments.Get(), m_spline));
    }
    a2dCanvasObject::Render(ic, clipparent);
}

void a2dPolygonLClipper2::DoRender(a2dIterC& ic, wxUint8)
{
    if (a2dDrawer2D* drawer = ic.GetDrawer2D())
        drawer->DrawPolygon(m_lsegments.Get(), m_spline, wxWINDING_RULE);
}
