// An object in a drawing, edited through a tool, with handle events and keys sent to
// its edit copy as the handles and the view would send them.
#pragma once

#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dToolContr.h"

#include <cmath>
#include <vector>

// Snaps angles to multiples of 15 degrees and leaves points as they are.
class StepAngleEngine : public a2dRestrictionEngine
{
public:
    bool RestrictAngle(double& angle, wxUint32, bool) override
    {
        const double step = 15.0 * M_PI / 180.0;
        angle = std::round(angle / step) * step;
        return true;
    }
};

struct ShapeEdit
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("edit", new a2dHabitat);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    a2dCanvasObjectPtr shape;
    a2dSmrtPtr<a2dToolContr> controller = new a2dToolContr(part.Get());
    a2dSmrtPtr<a2dBaseTool> tool = new a2dBaseTool(controller.Get());
    a2dCanvasObjectPtr copy;

    explicit ShapeEdit(a2dCanvasObject* object) : shape(object)
    {
        shape->SetEditable(true);
        top->Append(shape.Get());
        top->SetRoot(drawing.Get());
        part->SetShowObject(top.Get());
        tool->SetParentObject(top.Get());
    }
    ~ShapeEdit()
    {
        if (copy && copy->GetEditingRender())
            copy->EndEdit();
        part->ClearCorridor();
        part->SetShowObject(nullptr);
    }
    a2dCanvasCommandProcessor* Processor() const { return drawing->GetCanvasCommandProcessor(); }
    bool Start(wxUint16 mode)
    {
        copy = shape->StartEdit(tool.Get(), mode, 0);
        return copy.Get() != nullptr;
    }
    template <class T>
    T* Copy() const
    {
        return dynamic_cast<T*>(copy.Get());
    }
    std::vector<wxString> HandleNames() const
    {
        std::vector<wxString> names;
        for (const a2dCanvasObjectPtr& child : *copy->GetChildObjectList())
            if (child && !child->GetRelease() && dynamic_cast<a2dHandle*>(child.Get()))
                names.push_back(child->GetName());
        return names;
    }
    // A handle event for the copy at world (x, y), with the context entered down to it.
    void HandleEvent(const wxString& name, wxEventType type, bool leftHeld, double x, double y)
    {
        a2dIterC ic(part.Get(), 0);
        a2dIterCUScope level(ic, copy.Get());
        wxMouseEvent mouse(type);
        mouse.SetLeftDown(leftHeld);
        a2dCanvasObjectPtr handle = copy->Find(name);
        if (!handle)
            handle = new a2dHandle(copy.Get(), 0, 0, name);
        a2dHandleMouseEvent event(&ic, handle.Get(), x, y, mouse);
        copy->ProcessEvent(event);
    }
    void Drag(const wxString& name, double x, double y) { HandleEvent(name, wxEVT_MOTION, true, x, y); }
    void Release(const wxString& name, double x, double y) { HandleEvent(name, wxEVT_LEFT_UP, false, x, y); }
    void Key(int code)
    {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = code;
        copy->ProcessEvent(key);
    }
    wxUint16 Mode() const { return a2dCanvasObject::PROPID_Editmode->GetPropertyValue(copy.Get()); }
};
