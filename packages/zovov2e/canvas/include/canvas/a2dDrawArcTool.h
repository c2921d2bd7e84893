// a2dDrawArcTool, a2dDrawEllipticArcTool: draw circular and elliptic arcs, closed by
// their chord when the chord setting is on. As the circle and ellipse tools they
// size the shape between two presses; Return walks from sizing to the start angle,
// the end angle and back, the pointer's direction from the centre giving the angle.
// Space finishes from the keyboard.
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
    wxString GetCommandGroupName() const override;
    // The circle tool's three modes; reshapes the arc while sizing.
    void SetMode(int mode) override;
    // "radius %6.3f".
    void UpdateAnnotation() override;

    void SetChord(bool chord) { m_chord = chord; }
    bool GetChord() const { return m_chord; }
    // 0 sizing, 1 start angle, 2 end angle; any other value sets 0.
    void SetStage(int stage);
    int GetStage() const { return m_stage; }
    // Degrees.
    double GetStartAngle() const { return m_startAngle; }
    double GetEndAngle() const { return m_endAngle; }

protected:
    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    // The record line and the original's final geometry.
    void RecordAndShape();

    int m_stage = 0;
    bool m_chord = false;
    double m_startAngle = 45.0;
    double m_endAngle = 315.0;
    double m_startX = 0.0;
    double m_startY = 0.0;
};

class a2dDrawEllipticArcTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawEllipticArcTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dDrawEllipticArcTool(a2dStToolContr* controller, a2dEllipticArc* templateObject = nullptr);
    ~a2dDrawEllipticArcTool() override;
    bool IsInterruptible() const override { return true; }
    // The ellipse tool's two modes; reshapes the arc while sizing.
    void SetMode(int mode) override;
    // "w %6.3f h %6.3f".
    void UpdateAnnotation() override;

    // Used only for arcs made without a template.
    void SetChord(bool chord) { m_chord = chord; }
    bool GetChord() const { return m_chord; }
    void SetStage(int stage);
    int GetStage() const { return m_stage; }
    double GetStartAngle() const { return m_startAngle; }
    double GetEndAngle() const { return m_endAngle; }

protected:
    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    // The original's final geometry.
    void Shape();

    a2dCanvasObjectPtr m_templateObject;
    int m_stage = 0;
    bool m_chord = false;
    double m_startAngle = 45.0;
    double m_endAngle = 315.0;
    double m_startX = 0.0;
    double m_startY = 0.0;
};
