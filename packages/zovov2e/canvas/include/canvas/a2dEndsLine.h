// a2dEndsLine: the straight line with an optional begin and end object (arrow heads,
// usually), each drawn at its end point, turned along the line so that its x axis
// points into the line, and scaled by a common pair of factors. The end objects are
// owned, not children. a2dScaledEndLine sizes its ends by the contour width: it starts
// with an arrow head at both ends and cuts its band back to where the heads are as
// wide as the band.
#pragma once

#include "canvas/a2dDerivedObjects.h"
#include "canvas/a2dSLine.h"

class a2dEndsLine : public a2dSLine
{
    wxDECLARE_DYNAMIC_CLASS(a2dEndsLine);

public:
    a2dEndsLine();
    a2dEndsLine(double x1, double y1, double x2, double y2, double contourwidth = 0.0);
    // The points and the contour width of line; no end objects.
    a2dEndsLine(const a2dSLine& line, CloneOptions options, a2dRefMap* refs);
    // With the member-cloning bit the end objects are copied, otherwise shared.
    a2dEndsLine(const a2dEndsLine& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);
    ~a2dEndsLine() override;

    // Null removes the end object; a new one gets the line's drawing.
    void SetBeginObject(a2dCanvasObject* object) override;
    void SetEndObject(a2dCanvasObject* object) override;
    a2dCanvasObject* GetBeginObject() const override { return m_ends.m_begin.Get(); }
    a2dCanvasObject* GetEndObject() const override { return m_ends.m_end.Get(); }
    void SetEndScaleX(double scale) override;
    void SetEndScaleY(double scale) override;
    double GetEndScaleX() const { return m_ends.m_xscale; }
    double GetEndScaleY() const { return m_ends.m_yscale; }
    // The shape of an arrow head at that end; other end objects stay as they are.
    void SetBeginArrow(double l1, double l2, double b, bool spline = false);
    void SetEndArrow(double l1, double l2, double b, bool spline = false);
    // When set, every box update gives the end objects the line's fill and stroke.
    void SetTakeLineStyle(bool take) { m_takeLineStyle = take; }
    bool GetTakeLineStyle() const { return m_takeLineStyle; }

    // Where the end objects are drawn, in the line's own frame.
    a2dAffineMatrix GetBeginPlacement() const;
    a2dAffineMatrix GetEndPlacement() const;

    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override;
    bool LinkReference(a2dObject* other) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // The line's box with the placed boxes of the end objects.
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    // The line, then the begin and the end object; any hit is a stroke hit.
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    void RenderEnds(a2dIterC& ic, wxUint8 clipparent);
    void SetArrow(a2dCanvasObject* end, double l1, double l2, double b, bool spline);

    a2dEndObjects m_ends{ L"begin", L"end" };
    bool m_takeLineStyle = false;
};

class a2dScaledEndLine : public a2dEndsLine
{
    wxDECLARE_DYNAMIC_CLASS(a2dScaledEndLine);
    wxDECLARE_EVENT_TABLE();

public:
    // Both ends get an arrow head (l1 2, l2 1, b 1).
    a2dScaledEndLine();
    a2dScaledEndLine(double x1, double y1, double x2, double y2, double contourwidth = 0.0);
    // No end objects.
    a2dScaledEndLine(const a2dSLine& line, CloneOptions options, a2dRefMap* refs);
    a2dScaledEndLine(const a2dScaledEndLine& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // Both scales become the contour width first.
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;
    // Width 0: a thin line without its ends. Otherwise the band, shortened at each arrow
    // head by width * l1 / b, and the ends at the full end points.
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
};
