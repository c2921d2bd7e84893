// a2dLinkTool: a rectangle dragged on the drawing becomes a text naming a file chosen
// by the user, carrying the file as its URL, so that a follow-link tool can open it.
#pragma once

#include "canvas/a2dStTool.h"

class a2dLinkTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dLinkTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dLinkTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return !m_dragging; }

    // Makes the link text for the world rectangle (x1, y1)-(x2, y2) and the chosen
    // file, undoably in one command group; an empty file makes nothing. Answers the
    // text added, or null.
    a2dCanvasObject* AddLink(double x1, double y1, double x2, double y2, const wxString& file);

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

    bool m_dragging = false;
    double m_startx = 0.0;
    double m_starty = 0.0;
};
