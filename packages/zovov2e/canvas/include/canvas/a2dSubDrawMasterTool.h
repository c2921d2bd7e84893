// a2dSubDrawMasterTool: a small bottom tool for a view's tool stack. It swallows plain
// pointer motion, left presses and characters while it is on top and offers its work
// through the "Tool menu" of the right button: drag or edit the object under the
// point where the menu opened, or draw rectangles with the rectangle tool it keeps.
#pragma once

#include "canvas/a2dStTool.h"

class a2dDrawRectangleTool;
class wxMenuItem;

class a2dSubDrawMasterTool : public a2dStTool
{
    wxDECLARE_DYNAMIC_CLASS(a2dSubDrawMasterTool);
    wxDECLARE_EVENT_TABLE();

public:
    // Made by class name: no controller, so it handles nothing.
    a2dSubDrawMasterTool();
    explicit a2dSubDrawMasterTool(a2dStToolContr* controller);
    ~a2dSubDrawMasterTool() override;

    bool IsInterruptible() const override { return true; }

    // Pushes the rectangle tool on the controller, adding inside this tool's corridor;
    // the push's answer.
    bool PushRectangleTool();
    // Appends item to the tool menu.
    void AppendToolMenuItem(wxMenuItem* item);

    a2dDrawRectangleTool* GetRectangleTool() const;

    // The tool menu's command ids, shared by all instances.
    static const int Id_Drag;
    static const int Id_DrawRectangle;
    static const int Id_Edit;

protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnDragEntry(wxCommandEvent& event);
    void OnEditEntry(wxCommandEvent& event);
    void OnDrawRectangleEntry(wxCommandEvent& event);
    // The object under the point where the menu opened, or null.
    a2dCanvasObject* ObjectAtMenu(double& x, double& y) const;

    a2dSmrtPtr<a2dDrawRectangleTool> m_rectangleTool;
    // Where the right button was released, device pixels.
    int m_menuX = 0;
    int m_menuY = 0;
};
