// a2dDragMultiTool, a2dCopyMultiTool: move or copy all selected objects. Their
// gestures come later.
#pragma once

#include "canvas/a2dDragTool.h"

class a2dDragMultiTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dDragMultiTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dDragMultiTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return !m_busy; }

    // May change the drag shift before it is applied; the drag tool leaves it.
    virtual void AdjustDragOffset(double& /*dx*/, double& /*dy*/) {}
    void AdjustShift(double& dx, double& dy) { AdjustDragOffset(dx, dy); }

protected:
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
};

class a2dCopyMultiTool : public a2dDragMultiTool
{
    wxDECLARE_CLASS(a2dCopyMultiTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dCopyMultiTool(a2dStToolContr* controller);

    // As a2dCopyTool's: a shift shorter than the minimum copy distance is lengthened.
    void AdjustDragOffset(double& dx, double& dy) override;
    void SetMinCopyDistance(double distance) { m_minCopyDistance = distance; }
    double GetMinCopyDistance() const { return m_minCopyDistance; }

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

    double m_minCopyDistance = 5.0;
};

// Places copies of its template objects, dragged together.
class a2dDragMultiNewTool : public a2dDragMultiTool
{
    wxDECLARE_CLASS(a2dDragMultiNewTool);
    wxDECLARE_EVENT_TABLE();

public:
    // objects: the templates, copied into the tool.
    a2dDragMultiNewTool(a2dStToolContr* controller, const a2dCanvasObjectList& objects);
    ~a2dDragMultiNewTool() override;
    bool IsInterruptible() const override { return true; }
    const a2dCanvasObjectList& GetNewObjects() const { return m_newObjects; }
    // The objects placed stay hidden while the tool works.
    void AdjustRenderOptions() override;

protected:
    void OnEnterWindow(wxMouseEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnComEvent(a2dComEvent& event);

    a2dCanvasObjectList m_newObjects;
};
