// a2dDrawArcTool, a2dDrawEllipticArcTool: draw circular and elliptic arcs, closed by
// their chord when the chord setting is on. Their gestures and angle stages come
// later.
#pragma once

#include "canvas/a2dStDrawTool.h"

class a2dEllipticArc;

class a2dDrawArcTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawArcTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dDrawArcTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }

    void SetChord(bool chord) { m_chord = chord; }
    bool GetChord() const { return m_chord; }

protected:
    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

    bool m_chord = false;
    double m_startAngle = 45.0;
    double m_endAngle = 315.0;
};

class a2dDrawEllipticArcTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawEllipticArcTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dDrawEllipticArcTool(a2dStToolContr* controller, a2dEllipticArc* templateObject = nullptr);
    ~a2dDrawEllipticArcTool() override;
    bool IsInterruptible() const override { return true; }

    void SetChord(bool chord) { m_chord = chord; }
    bool GetChord() const { return m_chord; }

protected:
    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

    a2dCanvasObjectPtr m_templateObject;
    bool m_chord = false;
    double m_startAngle = 45.0;
    double m_endAngle = 315.0;
};
