// a2dDrawTextTool: places texts cloned from its template text. Typing and placing
// come later.
#pragma once

#include "canvas/a2dStDrawTool.h"

class a2dText;

class a2dDrawTextTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawTextTool);
    wxDECLARE_EVENT_TABLE();

public:
    // With a template the tool takes its fill and stroke; without, it makes an empty
    // text in the tool's style.
    explicit a2dDrawTextTool(a2dStToolContr* controller, a2dText* templateObject = nullptr);
    ~a2dDrawTextTool() override;
    bool IsInterruptible() const override { return true; }

    a2dText* GetTemplateObject() const;

protected:
    void OnMouseEvent(wxMouseEvent& event);

    a2dCanvasObjectPtr m_templateObject;
};
