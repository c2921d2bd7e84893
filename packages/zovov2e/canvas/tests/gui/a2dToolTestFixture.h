// A shown frame holding the kit's canvas window (client 400 x 300) with a stack tool
// controller, and a drawing with two rectangles, two blocks with pins joined by a
// wire. One world unit per pixel, y up, the visible area starting at (0, 0).
//
// Tools are driven only through synthesized window events, delivered the way the
// canvas window delivers them (drawing part, controller, tools). Positions are given
// in world units and converted to device pixels here. A scripted a2dUiRunner records
// message boxes and popup menus; a popup answers with a chosen item, sent to the
// window as a menu command like a real popup does.
//
//     ToolFixture f;
//     f.Push(new a2dZoomTool(f.controller.Get()));
//     f.Press(10, 10); f.Drag(100, 80); f.Release(100, 80);
#pragma once

#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dVertexList.h"

#include "canvas/a2dCanvas.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPartTiled.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dStDrawTool.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dWirePolylineL.h"
#include "general/a2dCommand.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include <functional>
#include <vector>

// Answers message boxes with messageAnswer and popup menus with popupChoice (an
// item id; 0 chooses nothing), remembering what was asked.
class ToolTestRunner : public a2dUiRunner
{
public:
    struct Popup
    {
        wxString title;
        std::vector<wxString> labels; // item labels in menu order, "-" for a separator
        std::vector<int> ids;
        wxPoint position;
    };

    ToolTestRunner() : m_previous(a2dGeneralGlobal::SetUiRunner(this)) {}
    ~ToolTestRunner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }

    int MessageBox(const wxString& message, const wxString& caption, long, wxWindow*) override
    {
        messages.push_back(caption + ": " + message);
        return messageAnswer;
    }
    bool PopupMenu(wxWindow* window, wxMenu* menu, const wxPoint& position) override
    {
        if (!window || !menu)
            return false;
        Popup popup;
        popup.title = menu->GetTitle();
        popup.position = position;
        bool skipTitle = !popup.title.empty();
        for (wxMenuItem* item : menu->GetMenuItems())
        {
            // The toolkit shows a title as a first item and a separator.
            if (skipTitle && (item->IsSeparator() || item->GetItemLabelText() == popup.title))
            {
                skipTitle = !item->IsSeparator();
                continue;
            }
            skipTitle = false;
            popup.labels.push_back(item->IsSeparator() ? wxString("-") : item->GetItemLabelText());
            popup.ids.push_back(item->GetId());
        }
        popups.push_back(popup);
        if (popupChoice != 0)
        {
            wxCommandEvent chosen(wxEVT_MENU, popupChoice);
            chosen.SetEventObject(menu);
            popupChoice = 0;
            window->GetEventHandler()->ProcessEvent(chosen);
        }
        return true;
    }
    int ShowModal(wxDialog&) override
    {
        ++dialogs;
        return dialogAnswer;
    }

    std::vector<wxString> messages;
    std::vector<Popup> popups;
    int messageAnswer = wxOK;
    int popupChoice = 0;
    int dialogs = 0;
    int dialogAnswer = wxID_CANCEL;

private:
    a2dUiRunner* m_previous;
};

// A drawing tool standing in for the shape tools: a press adds a rectangle (in the
// tool's group), dragging with the left button sizes it, the release finishes it.
class FixtureRectTool : public a2dStDrawTool
{
public:
    explicit FixtureRectTool(a2dStToolContr* controller) : a2dStDrawTool(controller)
    {
        // Bound here, not by a table: the header is included by many test files.
        Bind(wxEVT_LEFT_DOWN, &FixtureRectTool::OnMouseEvent, this);
        Bind(wxEVT_LEFT_UP, &FixtureRectTool::OnMouseEvent, this);
        Bind(wxEVT_MOTION, &FixtureRectTool::OnMouseEvent, this);
    }
    bool IsInterruptible() const override { return true; }
    wxString GetCommandGroupName() const override { return wxS("Draw fixture rectangle"); }
    using a2dStDrawTool::m_canvasobject;
    using a2dStDrawTool::m_original;
    // Called with each new rectangle before it is added.
    std::function<void(a2dCanvasObject*)> onNewObject;

protected:
    void OnMouseEvent(wxMouseEvent& event)
    {
        if (!GetActive())
        {
            event.Skip();
            return;
        }
        m_x = event.GetX();
        m_y = event.GetY();
        double x = 0.0;
        double y = 0.0;
        MouseToToolWorld(m_x, m_y, x, y);
        if (event.LeftDown() && !GetBusy())
        {
            m_original = new a2dRect(x, y, 0, 0);
            m_original->SetFill(m_fill);
            m_original->SetStroke(m_stroke);
            if (onNewObject)
                onNewObject(m_original.Get());
            a2dCanvasObjectPtr original = m_original;
            if (EnterBusyMode())
            {
                AddCurrent(original.Get());
                m_startX = x;
                m_startY = y;
            }
        }
        else if (event.Dragging() && GetBusy() && m_canvasobject)
        {
            if (a2dRect* copy = dynamic_cast<a2dRect*>(m_canvasobject.Get()))
            {
                copy->SetWidth(x - m_startX);
                copy->SetHeight(y - m_startY);
                copy->SetPending(true);
            }
            m_pending = true;
        }
        else if (event.LeftUp() && GetBusy())
        {
            a2dRect* copy = dynamic_cast<a2dRect*>(m_canvasobject.Get());
            a2dRect* original = dynamic_cast<a2dRect*>(m_original.Get());
            if (copy && original)
            {
                original->SetWidth(copy->GetWidth());
                original->SetHeight(copy->GetHeight());
            }
            FinishBusyMode(true);
        }
        else
            event.Skip();
    }

private:
    double m_startX = 0.0;
    double m_startY = 0.0;
};

// The view's drawing part; remembers the tool-object passes it was asked to render
// (a2dStTool::renderPass...).
class FixturePart : public a2dDrawingPartTiled
{
public:
    using a2dDrawingPartTiled::a2dDrawingPartTiled;
    void RenderTopObject(a2dCanvasObjectFlagsMask mask, unsigned int pass, wxUint8 id) override
    {
        if (pass & 0xF000)
            toolPasses.push_back(pass);
        a2dDrawingPartTiled::RenderTopObject(mask, pass, id);
    }
    std::vector<unsigned int> toolPasses;
};

struct ToolFixture
{
    enum { clientWidth = 400, clientHeight = 300 };

    ToolTestRunner runner;
    a2dDrawingPart* previousPart = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("tools", new a2dHabitat);
    a2dSmrtPtr<FixturePart> part = new FixturePart(clientWidth, clientHeight);
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "tools");
    a2dCanvas* canvas = nullptr;
    a2dSmrtPtr<a2dStToolContr> controller;
    a2dCanvasObject* root = nullptr;

    // The scene: two plain rectangles, two blocks with pins "left" and "right" in
    // the middle of their sides, and a wire from the first block's right pin to the
    // second block's left pin.
    a2dSmrtPtr<a2dRect> rect1 = new a2dRect(20, 200, 60, 40);
    a2dSmrtPtr<a2dRect> rect2 = new a2dRect(120, 200, 60, 40);
    a2dSmrtPtr<a2dRect> block1 = new a2dRect(40, 60, 40, 20);
    a2dSmrtPtr<a2dRect> block2 = new a2dRect(200, 60, 40, 20);
    a2dSmrtPtr<a2dWirePolylineL> wire;

    // statusToFrame: the controller writes its status line into the frame's bar.
    explicit ToolFixture(bool statusToFrame = false)
    {
        a2dPinClass::InitializeStockClasses();
        a2dTheGeneralGlobal->ClearErrors();
        root = drawing->GetRootObject();
        for (a2dRect* object : { rect1.Get(), rect2.Get(), block1.Get(), block2.Get() })
        {
            object->SetEditable(true);
            root->Append(object);
        }
        block1->AddPin(wxS("left"), 0, 10, 0, a2dPinClass::Standard);
        a2dPin* from = block1->AddPin(wxS("right"), 40, 10, 0, a2dPinClass::Standard);
        a2dPin* to = block2->AddPin(wxS("left"), 0, 10, 0, a2dPinClass::Standard);
        block2->AddPin(wxS("right"), 40, 10, 0, a2dPinClass::Standard);
        a2dVertexList* points = new a2dVertexList;
        points->push_back(new a2dLineSegment(80, 70));
        points->push_back(new a2dLineSegment(200, 70));
        wire = new a2dWirePolylineL(points);
        root->Append(wire.Get());
        wire->AddPin(wxS("begin"), 80, 70, 0, a2dPinClass::Standard)->ConnectTo(from);
        wire->AddPin(wxS("end"), 200, 70, 0, a2dPinClass::Standard)->ConnectTo(to);
        root->Update(a2dCanvasObject::updatemask_force);

        part->SetShowObject(root);
        if (statusToFrame)
            frame->CreateStatusBar(1);
        canvas = new a2dCanvas(part.Get(), frame, wxID_ANY, wxDefaultPosition,
                               wxSize(clientWidth, clientHeight), 0);
        frame->SetClientSize(clientWidth, clientHeight);
        frame->Show();
        Settle([&] { return canvas->IsShownOnScreen() && canvas->GetClientSize() == wxSize(clientWidth, clientHeight); });
        canvas->SetYaxis(true);
        canvas->SetScrollMaximum(-5000, -5000, 5000, 5000);
        MapView(0, 0, 1);
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
        controller = new a2dStToolContr(part.Get(), frame, statusToFrame);
    }
    ~ToolFixture()
    {
        controller->PopAllTools(true);
        controller->SetTopTool(nullptr);
        part->SetCanvasToolContr(nullptr);
        controller = nullptr;
        a2dCanvasGlobals->SetActiveDrawingPart(previousPart);
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // --- the view
    a2dDrawer2D* Drawer() const { return part->GetDrawer2D(); }
    a2dHabitat* Habitat() const { return drawing->GetHabitat(); }
    a2dCanvasCommandProcessor* Processor() const { return drawing->GetCanvasCommandProcessor(); }
    // Shows world (x, y) at the bottom left corner with upp units per pixel.
    void MapView(double x, double y, double upp) { canvas->SetMapping(x, y, upp, upp); }
    wxPoint ToDevice(double x, double y) const
    {
        return wxPoint(Drawer()->WorldToDeviceX(x), Drawer()->WorldToDeviceY(y));
    }
    wxPoint2DDouble ToWorld(int x, int y) const
    {
        double wx = 0.0;
        double wy = 0.0;
        part->DeviceToWorld(x, y, &wx, &wy);
        return wxPoint2DDouble(wx, wy);
    }

    // --- tools
    bool Push(a2dStTool* tool)
    {
        a2dSmrtPtr<a2dStTool> hold = tool;
        return controller->PushTool(tool);
    }
    a2dBaseTool* Top() const { return controller->GetFirstTool(); }
    size_t StackSize() const { return controller->GetToolCount(); }

    // --- synthesized events; mods are wxMOD_SHIFT, wxMOD_CONTROL, wxMOD_ALT.
    // Each answers whether some handler took the event.
    bool Press(double x, double y, int mods = 0, int button = wxMOUSE_BTN_LEFT)
    {
        SetHeld(button, true);
        return Mouse(ButtonEvent(button, 0), x, y, mods);
    }
    // Motion with the buttons that are held (none: plain motion).
    bool Drag(double x, double y, int mods = 0) { return Mouse(wxEVT_MOTION, x, y, mods); }
    bool Move(double x, double y, int mods = 0) { return Drag(x, y, mods); }
    bool Release(double x, double y, int mods = 0, int button = wxMOUSE_BTN_LEFT)
    {
        SetHeld(button, false);
        return Mouse(ButtonEvent(button, 1), x, y, mods);
    }
    // Press, release, then the double-click event, as the toolkit sends them.
    bool DoubleClick(double x, double y, int mods = 0, int button = wxMOUSE_BTN_LEFT)
    {
        Press(x, y, mods, button);
        Release(x, y, mods, button);
        return Mouse(ButtonEvent(button, 2), x, y, mods);
    }
    bool Click(double x, double y, int mods = 0, int button = wxMOUSE_BTN_LEFT)
    {
        Press(x, y, mods, button);
        return Release(x, y, mods, button);
    }
    bool RightPress(double x, double y, int mods = 0) { return Press(x, y, mods, wxMOUSE_BTN_RIGHT); }
    bool RightRelease(double x, double y, int mods = 0) { return Release(x, y, mods, wxMOUSE_BTN_RIGHT); }
    // A mouse event of any type at world (x, y) with the held buttons.
    bool Mouse(wxEventType type, double x, double y, int mods = 0)
    {
        m_lastX = x;
        m_lastY = y;
        wxMouseEvent event(type);
        const wxPoint device = ToDevice(x, y);
        event.m_x = device.x;
        event.m_y = device.y;
        event.SetLeftDown(m_left);
        event.SetMiddleDown(m_middle);
        event.SetRightDown(m_right);
        SetModifiers(event, mods);
        if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_UP || type == wxEVT_LEFT_DCLICK)
            event.m_clickCount = type == wxEVT_LEFT_DCLICK ? 2 : 1;
        return Send(event);
    }
    // Key down (and Char and KeyUp) with a toolkit key code ('Z', WXK_ESCAPE, ...).
    bool Key(int code, int mods = 0) { return KeyEvent(wxEVT_KEY_DOWN, code, mods); }
    bool KeyUp(int code, int mods = 0) { return KeyEvent(wxEVT_KEY_UP, code, mods); }
    bool Char(int code, int mods = 0) { return KeyEvent(wxEVT_CHAR, code, mods); }
    // Down, char, up: a whole key stroke.
    void Stroke(int code, int mods = 0)
    {
        Key(code, mods);
        Char(code, mods);
        KeyUp(code, mods);
    }
    // One idle event through the window (drawing, part, controller, top tool).
    bool Idle()
    {
        wxIdleEvent idle;
        return Send(idle);
    }
    // A menu command on the window, as a chosen popup entry sends it.
    bool Menu(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        return Send(event);
    }
    bool Send(wxEvent& event)
    {
        event.SetEventObject(canvas);
        return canvas->GetEventHandler()->ProcessEvent(event);
    }

    // --- drawing
    // Names of the groups at the top of the undo history, oldest first.
    std::vector<wxString> Groups() const
    {
        std::vector<wxString> names;
        for (const auto& command : Processor()->GetRootGroup()->GetSubCommands())
            if (a2dCommandGroup* group = command->IsCommandGroup())
                names.push_back(group->GetGroupName());
        return names;
    }
    // Children of the root that are not released and not tool objects.
    std::vector<a2dCanvasObject*> Objects() const
    {
        std::vector<a2dCanvasObject*> objects;
        const a2dCanvasObjectList* children = root->GetChildObjectList();
        if (!children || children == wxNullCanvasObjectList)
            return objects;
        for (const a2dCanvasObjectPtr& child : *children)
            if (child && !child->GetRelease() && !child->GetToolOwned() &&
                !a2dCanvasObject::PROPID_ToolObject->GetPropertyValue(child.Get()))
                objects.push_back(child.Get());
        return objects;
    }
    bool Has(a2dCanvasObject* object) const
    {
        for (a2dCanvasObject* child : Objects())
            if (child == object)
                return true;
        return false;
    }

    // Runs the event loop until done holds (or about two seconds have passed).
    static bool Settle(const std::function<bool()>& done)
    {
        for (int i = 0; i < 200; ++i)
        {
            wxTheApp->Yield(true);
            wxTheApp->ProcessIdle();
            if (done())
                return true;
            wxMilliSleep(10);
        }
        return done();
    }

private:
    static wxEventType ButtonEvent(int button, int kind)
    {
        static const wxEventType left[] = { wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK };
        static const wxEventType middle[] = { wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK };
        static const wxEventType right[] = { wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK };
        if (button == wxMOUSE_BTN_RIGHT)
            return right[kind];
        if (button == wxMOUSE_BTN_MIDDLE)
            return middle[kind];
        return left[kind];
    }
    void SetHeld(int button, bool held)
    {
        if (button == wxMOUSE_BTN_RIGHT)
            m_right = held;
        else if (button == wxMOUSE_BTN_MIDDLE)
            m_middle = held;
        else
            m_left = held;
    }
    static void SetModifiers(wxKeyboardState& state, int mods)
    {
        state.SetShiftDown((mods & wxMOD_SHIFT) != 0);
        state.SetControlDown((mods & wxMOD_CONTROL) != 0);
        state.SetAltDown((mods & wxMOD_ALT) != 0);
    }
    bool KeyEvent(wxEventType type, int code, int mods)
    {
        wxKeyEvent event(type);
        event.m_keyCode = code;
        event.m_uniChar = code < WXK_START ? code : 0;
        SetModifiers(event, mods);
        const wxPoint device = ToDevice(m_lastX, m_lastY);
        event.m_x = device.x;
        event.m_y = device.y;
        return Send(event);
    }

    bool m_left = false;
    bool m_middle = false;
    bool m_right = false;
    double m_lastX = 0.0;
    double m_lastY = 0.0;
};
