// a2dDragNewTool: places new objects cloned from a template. The clone follows the
// pointer from the first mouse event on, and the release adds it to the drawing in
// one group "Create new object"; then the next one follows, until the tool is popped.
#pragma once

#include "canvas/a2dDragTool.h"

class a2dMenuIdItem;

class a2dDragNewTool : public a2dDragTool
{
    wxDECLARE_CLASS(a2dDragNewTool);
    wxDECLARE_EVENT_TABLE();

public:
    // templateObject: cloned for each placement; menu: the item that started the tool.
    a2dDragNewTool(a2dStToolContr* controller, a2dCanvasObject* templateObject, const a2dMenuIdItem& menu);
    ~a2dDragNewTool() override;
    bool IsInterruptible() const override { return true; }

    bool EnterBusyMode() override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    // Turns the object being placed and the template by 90 degrees.
    bool RotateNinety(bool positive) override;
    // A busy placement is always dropped, whatever abort says.
    void FinishOrAbort(bool abort) override;
    // The object placed stays hidden while the tool works.
    void AdjustRenderOptions() override;

    a2dCanvasObject* GetTemplateObject() const { return m_template.Get(); }
    // Place the new object with its box centre at the pointer instead of its origin.
    void SetCentreOnPointer(bool centre) { m_centreOnPointer = centre; }
    bool GetCentreOnPointer() const { return m_centreOnPointer; }

protected:
    void OnEnterWindow(wxMouseEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnComEvent(a2dComEvent& event);
    void OnChar(wxKeyEvent& event);

    a2dCanvasObjectPtr m_template;
    a2dCanvasObjectPtr m_parentAtStart;
    bool m_centreOnPointer = false;
};
