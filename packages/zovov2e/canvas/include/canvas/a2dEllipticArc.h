// a2dEllipticArc: the piece of the ellipse of a2dWHCenter between a start and an end
// angle (degrees, parameter angles, counter-clockwise), drawn as a pie or as a chord,
// or as a band of a contour width. Equal angles give the whole ellipse. In edit mode 1
// two handles drag the angles; Tab switches to the standard handles and back.
// a2dEndsEllipticChord carries a begin and an end object on the arc's ends, turned
// along the arc.
#pragma once

#include "canvas/a2dDerivedObjects.h"
#include "canvas/a2dWHCenter.h"

class a2dHandleMouseEvent;
class a2dVpath;

class a2dEllipticArc : public a2dWHCenter
{
    wxDECLARE_DYNAMIC_CLASS(a2dEllipticArc);
    wxDECLARE_EVENT_TABLE();

public:
    a2dEllipticArc();
    a2dEllipticArc(double xc, double yc, double width, double height, double start, double end,
                   bool chord = false, double contourwidth = 0.0);
    a2dEllipticArc(const a2dEllipticArc& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    double GetStart() const { return m_start; }
    double GetEnd() const { return m_end; }
    // Degrees; both leave pending to the caller.
    void SetStart(double start) { m_start = start; }
    void SetEnd(double end) { m_end = end; }
    bool GetChord() const { return m_chord; }
    // Sets the object pending.
    void SetChord(bool chord);
    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }

    // The arc in steps of 2 pi / 128; a pie is closed over the centre, a chord stays open.
    a2dCanvasObjectList* ConvertToVpaths(bool transform = true) override;
    a2dVertexList* GetAsVertexList(bool& returnIsPolygon, bool transform = true) const override;
    // Mode 1 adds the handles "startangle" and "endangle"; every mode then the standard
    // handles, without children, with rotation and skew.
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;

    A2D_DECLARE_PROPERTY_IDS()
    static void InitializePropertyIds();
    static a2dPropertyIdDouble* PROPID_StartAngle;
    static a2dPropertyIdDouble* PROPID_EndAngle;
    static a2dPropertyIdBool* PROPID_Chord;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // The whole ellipse, grown by half the contour width unless flag bit 0 is set.
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    // In the parent's frame only what the arc reaches.
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    // The pie, whatever the chord flag and the contour width: a fill hit or none.
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    // On the edit copy: dragging an angle handle sets that angle (snapped by the
    // habitat's angle rules); the release submits it to the edited arc.
    void OnHandleEvent(a2dHandleMouseEvent& event);
    void OnHandleEventEntry(wxEvent& event);
    // On the edit copy: Tab switches the edit mode between 0 and 1.
    void OnChar(wxKeyEvent& event);

    // Sweep in radians, in (0, 2 pi].
    double Sweep() const;
    a2dVpath* MakePath() const;
    // The handle position of parameter angle t (degrees).
    wxPoint2DDouble HandlePoint(double t) const;

    bool m_chord = false;
    double m_start = 0.0;
    double m_end = 0.0;
    double m_contourwidth = 0.0;
};

class a2dEndsEllipticChord : public a2dEllipticArc
{
    wxDECLARE_DYNAMIC_CLASS(a2dEndsEllipticChord);

public:
    a2dEndsEllipticChord();
    // A chord without contour width.
    a2dEndsEllipticChord(double xc, double yc, double width, double height, double start, double end);
    // With the member-cloning bit the end objects are copied, otherwise shared.
    a2dEndsEllipticChord(const a2dEndsEllipticChord& other, CloneOptions options = clone_flat,
                         a2dRefMap* refs = nullptr);
    ~a2dEndsEllipticChord() override;

    // Null removes the end object; a new one gets the chord's drawing.
    void SetBeginObject(a2dCanvasObject* object);
    void SetEndObject(a2dCanvasObject* object);
    a2dCanvasObject* GetBeginObject() const { return m_ends.m_begin.Get(); }
    a2dCanvasObject* GetEndObject() const { return m_ends.m_end.Get(); }
    void SetEndScaleX(double scale);
    void SetEndScaleY(double scale);
    double GetEndScaleX() const { return m_ends.m_xscale; }
    double GetEndScaleY() const { return m_ends.m_yscale; }

    // The placements on the arc's start and end, x axes pointing into the arc.
    a2dAffineMatrix GetBeginTransform() const;
    a2dAffineMatrix GetEndTransform() const;

    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override;
    bool LinkReference(a2dObject* other) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    // The arc, then the begin and the end object; any hit is a stroke hit.
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    a2dEndObjects m_ends{ L"beginobj", L"endobj" };
};
