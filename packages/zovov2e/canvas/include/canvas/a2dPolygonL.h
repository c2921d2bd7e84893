// a2dPolygonL: a closed outline through a counted vertex list. Rendering, editing,
// hit testing and the XML form are completed with the text and polygon objects.
#pragma once

#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasObject.h"

class a2dPolygonL : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dPolygonL);

public:
    // Shares points (a new empty list when null).
    explicit a2dPolygonL(a2dVertexList* points = nullptr, bool spline = false);
    // The copy owns a copy of the points.
    a2dPolygonL(const a2dPolygonL& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    a2dVertexList* GetSegments() const { return m_lsegments.Get(); }
    size_t GetNumberOfSegments() const { return m_lsegments->size(); }
    bool GetSpline() const { return m_spline; }
    void SetSpline(bool spline) { m_spline = spline; }
    // The fill mode handed to the drawer with the points.
    int GetMode() const { return m_mode; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // The box of the points, arcs with their whole extent.
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;

    a2dSmrtPtr<a2dVertexList> m_lsegments;
    bool m_spline;
    int m_mode = 0;
};
