// a2dDrawLineTool: draws lines cloned from its template line, with the habitat's
// line ends. Its gesture comes later.
#pragma once

#include "canvas/a2dStDrawTool.h"

class a2dEndsLine;

class a2dDrawLineTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawLineTool);
    wxDECLARE_EVENT_TABLE();

public:
    // Without a template the tool makes an a2dEndsLine with the habitat's line ends.
    explicit a2dDrawLineTool(a2dStToolContr* controller, a2dEndsLine* templateObject = nullptr);
    ~a2dDrawLineTool() override;
    bool IsInterruptible() const override { return true; }

    a2dEndsLine* GetTemplateObject() const;
    void SetTemplateObject(a2dEndsLine* templateObject);
    // Passed on to the template line.
    void SetLineBegin(a2dCanvasObject* object);
    void SetLineEnd(a2dCanvasObject* object);

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);

    a2dCanvasObjectPtr m_templateObject;
};
