// a2dControl: a rectangle that holds a toolkit window (a control, a child of the canvas
// window) and shows it at the object's place while the object is edited in mode 1.
// The window belongs to its parent: the object holds it weakly and touches it only
// while it lives.
#pragma once

#include "canvas/a2dRect.h"

#include <wx/weakref.h>
#include <wx/window.h>

class a2dControl : public a2dRect
{
    wxDECLARE_ABSTRACT_CLASS(a2dControl);

public:
    // The control is hidden until an edit in mode 1 starts.
    a2dControl(double x, double y, double width, double height, wxWindow* control);
    // Shows the same window.
    a2dControl(const a2dControl& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    // Null once the window is gone.
    wxWindow* GetControl() const { return m_control.get(); }

    // Mode 1 shows the control and makes no handles; other modes the standard handles.
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // Every point that reaches it is a fill hit.
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    // Not drawn in a view whose window is not the control's parent; the edit copy
    // moves the control to its origin first.
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    // Hides the control.
    void DoEndEdit() override;

    wxWeakRef<wxWindow> m_control;
};
