// A windowless drawing part with a stack tool controller and a small scene for the
// edit tools: two rectangles, a text and a group holding one rectangle. Device pixels
// and world units coincide (y down), so that mouse events are given in world units.
#pragma once

#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dText.h"
#include "general/a2dCommand.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

#include <vector>

// Answers every message box with OK and remembers its text.
class EditMessageRunner : public a2dUiRunner
{
public:
    EditMessageRunner() : m_previous(a2dGeneralGlobal::SetUiRunner(this)) {}
    ~EditMessageRunner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }
    int MessageBox(const wxString& message, const wxString& caption, long, wxWindow*) override
    {
        m_messages.push_back(caption + ": " + message);
        return wxOK;
    }
    std::vector<wxString> m_messages;

private:
    a2dUiRunner* m_previous;
};

struct EditScene
{
    EditMessageRunner runner;
    a2dDrawingPart* previous = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("edit", new a2dHabitat);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(300, 300);
    a2dSmrtPtr<a2dStToolContr> controller;
    a2dCanvasObjectPtr root;
    a2dSmrtPtr<a2dRect> first = new a2dRect(10.0, 10.0, 40.0, 20.0);
    a2dSmrtPtr<a2dRect> second = new a2dRect(100.0, 10.0, 20.0, 20.0);
    a2dSmrtPtr<a2dText> text = new a2dText("old");
    a2dCanvasObjectPtr group = new a2dCanvasObject(150.0, 100.0);
    a2dSmrtPtr<a2dRect> inner = new a2dRect(0.0, 0.0, 20.0, 20.0);

    EditScene()
    {
        root = drawing->GetRootObject();
        text->SetPosXY(10.0, 250.0);
        part->GetDrawer2D()->SetYaxis(false);
        part->SetMapping(0, 0, 1, 1);
        part->SetShowObject(root.Get());
        for (a2dCanvasObject* object : { static_cast<a2dCanvasObject*>(first.Get()),
                                         static_cast<a2dCanvasObject*>(second.Get()),
                                         static_cast<a2dCanvasObject*>(text.Get()), group.Get() })
        {
            object->SetEditable(true);
            root->Append(object);
        }
        inner->SetEditable(true);
        group->Append(inner.Get());
        root->SetRoot(drawing.Get());
        root->Update(a2dCanvasObject::updatemask_force);
        controller = new a2dStToolContr(part.Get());
    }
    ~EditScene()
    {
        controller->PopAllTools(true);
        part->SetCanvasToolContr(nullptr);
        part->ClearCorridor();
        part->SetShowObject(nullptr);
        a2dCanvasGlobals->SetActiveDrawingPart(previous);
    }
    a2dCanvasCommandProcessor* Processor() const { return drawing->GetCanvasCommandProcessor(); }

    bool Mouse(wxEventType type, double x, double y, bool leftHeld = false, bool shift = false)
    {
        wxMouseEvent event(type);
        event.m_x = static_cast<int>(x);
        event.m_y = static_cast<int>(y);
        event.SetLeftDown(leftHeld);
        event.SetShiftDown(shift);
        return controller->ProcessEvent(event);
    }
    static wxKeyEvent Key(wxEventType type, int code, bool shift = false)
    {
        wxKeyEvent key(type);
        key.m_keyCode = code;
        key.SetShiftDown(shift);
        return key;
    }
    bool Idle(a2dObject* tool)
    {
        wxIdleEvent idle;
        return tool->ProcessEvent(idle);
    }
    // Names of the groups at the top of the undo history, oldest first.
    std::vector<wxString> TopGroups() const
    {
        std::vector<wxString> names;
        for (const auto& command : Processor()->GetRootGroup()->GetSubCommands())
            if (a2dCommandGroup* group = command->IsCommandGroup())
                names.push_back(group->GetGroupName());
        return names;
    }
};

inline bool HasChild(a2dCanvasObject* parent, a2dCanvasObject* object)
{
    if (parent->GetChildObjectList() == wxNullCanvasObjectList)
        return false;
    for (const a2dCanvasObjectPtr& child : *parent->GetChildObjectList())
        if (child.Get() == object && !child->GetRelease())
            return true;
    return false;
}
