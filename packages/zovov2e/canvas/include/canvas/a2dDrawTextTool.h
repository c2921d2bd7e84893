// a2dDrawTextTool: places texts. A press on an empty spot creates a new text (a clone
// of the tool's template) at the unsnapped pointer, a press on a text picks that one
// (Shift forces a new one); either way an object edit tool is pushed at once on the
// text and takes the typing. While idle the cursor shows which a press would do.
#pragma once

#include "canvas/a2dStDrawTool.h"

class a2dText;

class a2dDrawTextTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawTextTool);
    wxDECLARE_EVENT_TABLE();
    // An own registry, empty: lookups go on to the bases'.
    A2D_DECLARE_PROPERTY_IDS()

public:
    // With a template the tool takes its fill and stroke; without, it makes an empty
    // text in the habitat's font and the tool's style.
    explicit a2dDrawTextTool(a2dStToolContr* controller, a2dText* templateObject = nullptr);
    ~a2dDrawTextTool() override;
    bool IsInterruptible() const override { return true; }
    a2dSmrtPtr<a2dNamedProperty> FindPropertyByName(const wxString& name) override;

    a2dText* GetTemplateObject() const;

protected:
    void OnMouseEvent(wxMouseEvent& event);
    // The text under the unsnapped pointer, or null; the unsnapped point is returned.
    a2dText* TextAt(int deviceX, int deviceY, double& x, double& y) const;

    a2dCanvasObjectPtr m_templateObject;
    // The last event was a press that placed or picked a text.
    bool m_pressHandled = false;
};
