// A drawing part without a window, 400 by 300 pixels at one world unit per pixel,
// with a stack tool controller and a small connected scene for the drag, copy,
// select, pin and wire tools: two blocks joined by a wire from pin "out" of the left
// one to pin "in" of the right one, and a plain square. Events go through the
// controller as the window's would; points are given in world units and mapped.
#pragma once

#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dStTool.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dWirePolylineL.h"
#include "general/a2dCommand.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

#include <vector>

// Answers every message box with OK and remembers caption and text.
class DragMessageRunner : public a2dUiRunner
{
public:
    DragMessageRunner() : m_previous(a2dGeneralGlobal::SetUiRunner(this)) {}
    ~DragMessageRunner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }
    int MessageBox(const wxString& message, const wxString& caption, long, wxWindow*) override
    {
        m_messages.push_back(caption + ": " + message);
        return wxOK;
    }
    std::vector<wxString> m_messages;

private:
    a2dUiRunner* m_previous;
};

struct DragScene
{
    DragMessageRunner runner;
    a2dDrawingPart* previous = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("drag", new a2dHabitat);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(400, 300);
    a2dSmrtPtr<a2dStToolContr> controller;
    a2dCanvasObjectPtr root;
    a2dSmrtPtr<a2dRect> left = new a2dRect(50.0, 50.0, 40.0, 40.0);
    a2dSmrtPtr<a2dRect> right = new a2dRect(200.0, 50.0, 40.0, 40.0);
    a2dSmrtPtr<a2dRect> square = new a2dRect(50.0, 200.0, 30.0, 30.0);
    a2dSmrtPtr<a2dWirePolylineL> wire;
    a2dPin* out = nullptr;
    a2dPin* in = nullptr;

    DragScene()
    {
        root = drawing->GetRootObject();
        part->GetDrawer2D()->SetYaxis(false);
        part->SetMapping(0, 0, 1, 1);
        part->SetShowObject(root.Get());
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
        for (a2dRect* object : { left.Get(), right.Get(), square.Get() })
            root->Append(object);
        out = left->AddPin("out", 40.0, 20.0, 0, a2dPinClass::Standard);
        in = right->AddPin("in", 0.0, 20.0, 0, a2dPinClass::Standard);
        a2dVertexList* points = new a2dVertexList;
        points->push_back(new a2dLineSegment(90.0, 70.0));
        points->push_back(new a2dLineSegment(200.0, 70.0));
        wire = new a2dWirePolylineL(points);
        root->Append(wire.Get());
        wire->AddPin("begin", 90.0, 70.0, 0, a2dPinClass::Standard)->ConnectTo(out);
        wire->AddPin("end", 200.0, 70.0, 0, a2dPinClass::Standard)->ConnectTo(in);
        root->SetRoot(drawing.Get());
        root->Update(a2dCanvasObject::updatemask_force);
        controller = new a2dStToolContr(part.Get());
        // No snapping unless a test asks for it.
        if (a2dRestrictionEngine* engine = Habitat()->GetRestrictionEngine())
            engine->SetSnap(false);
    }
    ~DragScene()
    {
        controller->PopAllTools(true);
        part->SetCanvasToolContr(nullptr);
        part->ClearCorridor();
        part->SetShowObject(nullptr);
        a2dCanvasGlobals->SetActiveDrawingPart(previous);
    }
    a2dHabitat* Habitat() const { return drawing->GetHabitat(); }
    a2dCanvasCommandProcessor* Processor() const { return drawing->GetCanvasCommandProcessor(); }
    a2dDrawer2D* Drawer() const { return part->GetDrawer2D(); }

    // A mouse event at the world point (x, y).
    bool Mouse(wxEventType type, double x, double y, bool leftHeld = false, bool shift = false, bool alt = false)
    {
        wxMouseEvent event(type);
        event.m_x = Drawer()->WorldToDeviceX(x);
        event.m_y = Drawer()->WorldToDeviceY(y);
        event.SetLeftDown(leftHeld || type == wxEVT_LEFT_DOWN);
        event.SetShiftDown(shift);
        event.SetAltDown(alt);
        return controller->ProcessEvent(event);
    }
    // Press at from, moves in steps to to with the button held, release there.
    void Drag(double fromX, double fromY, double toX, double toY, int steps = 4)
    {
        Mouse(wxEVT_LEFT_DOWN, fromX, fromY);
        for (int step = 1; step <= steps; ++step)
            Mouse(wxEVT_MOTION, fromX + (toX - fromX) * step / steps, fromY + (toY - fromY) * step / steps, true);
        Mouse(wxEVT_LEFT_UP, toX, toY);
    }
    bool Key(wxEventType type, int code, int modifiers = 0)
    {
        wxKeyEvent key(type);
        key.m_keyCode = code;
        key.SetShiftDown(modifiers & wxMOD_SHIFT);
        key.SetControlDown(modifiers & wxMOD_CONTROL);
        key.SetAltDown(modifiers & wxMOD_ALT);
        return controller->ProcessEvent(key);
    }
    void Idle()
    {
        wxIdleEvent idle;
        controller->ProcessEvent(idle);
        drawing->ProcessPendingObjects();
    }
    // Pushes tool; answers it.
    template <class T>
    T* Push(T* tool)
    {
        a2dSmrtPtr<a2dStTool> hold = tool;
        controller->PushTool(tool);
        return tool;
    }
    // Names of the groups in the undo history, oldest first.
    std::vector<wxString> TopGroups() const
    {
        std::vector<wxString> names;
        for (const auto& command : Processor()->GetRootGroup()->GetSubCommands())
            if (a2dCommandGroup* group = command->IsCommandGroup())
                names.push_back(group->GetGroupName());
        return names;
    }
    // The commands of the last group in the history.
    std::vector<a2dCommand*> LastGroupCommands() const
    {
        std::vector<a2dCommand*> commands;
        const auto& top = Processor()->GetRootGroup()->GetSubCommands();
        if (top.empty())
            return commands;
        if (a2dCommandGroup* group = top.back()->IsCommandGroup())
            for (const auto& command : group->GetSubCommands())
                commands.push_back(command.Get());
        return commands;
    }
    // The live children of the root of class T.
    template <class T>
    std::vector<T*> Children() const
    {
        std::vector<T*> found;
        for (const a2dCanvasObjectPtr& child : *root->GetChildObjectList())
            if (T* typed = dynamic_cast<T*>(child.Get()))
                if (!child->GetRelease() && !child->GetToolOwned())
                    found.push_back(typed);
        return found;
    }
};

template <class T>
int CountOf(const std::vector<a2dCommand*>& commands)
{
    int count = 0;
    for (a2dCommand* command : commands)
        if (dynamic_cast<T*>(command))
            ++count;
    return count;
}
