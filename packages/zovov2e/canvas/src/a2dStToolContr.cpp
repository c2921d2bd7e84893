#include "canvas/a2dStToolContr.h"

#include <wx/frame.h>

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dStTool.h"

wxIMPLEMENT_CLASS(a2dStToolContr, a2dToolContr);

a2dStToolContr::a2dStToolContr(a2dDrawingPart* drawingPart, wxFrame* frame, bool statusToFrame)
    : a2dToolContr(drawingPart), m_statusToFrame(statusToFrame), m_frame(frame),
      m_statusStrings(statusFieldCount)
{
    if (drawingPart)
        drawingPart->SetCursor(a2dCanvasCursor(a2dCursorId_Arrow));
}

a2dStToolContr::~a2dStToolContr()
{
    PopAllTools(true);
    m_topTool = nullptr;
}

void a2dStToolContr::ClearStatusTexts()
{
    for (wxString& text : m_statusStrings)
        text.clear();
}

bool a2dStToolContr::PushTool(a2dBaseTool* tool)
{
    ClearStatusTexts();
    wxASSERT_MSG(dynamic_cast<a2dStTool*>(tool), "Only a2dStTool can be pushed into a2dStToolContr");
    const bool pushed = a2dToolContr::PushTool(tool);
    SetStatusText(wxEmptyString, 3);
    return pushed;
}

bool a2dStToolContr::PopTool(a2dSmrtPtr<a2dBaseTool>& popped, bool abort)
{
    ClearStatusTexts();
    if (!a2dToolContr::PopTool(popped, abort))
        return false;
    if (a2dBaseTool* top = GetFirstTool())
    {
        if (top->GetStopTool())
        {
            a2dSmrtPtr<a2dBaseTool> stopped;
            a2dToolContr::PopTool(stopped, true);
        }
        ActivateTop(true);
    }
    if (!GetFirstTool())
    {
        if (m_topTool)
        {
            a2dToolContr::PushTool(m_topTool.Get());
            ActivateTop(true);
        }
        else if (a2dDrawingPart* part = GetDrawingPart())
            part->SetCursor(a2dCanvasCursor(a2dCursorId_Arrow));
    }
    SetStatusText(wxEmptyString, 3);
    return true;
}

void a2dStToolContr::SetTopTool(a2dStTool* tool)
{
    m_topTool = tool;
    if (tool && !GetFirstTool())
        PushTool(tool);
}

a2dStTool* a2dStToolContr::GetTopTool() const
{
    return m_topTool.Get();
}

wxString a2dStToolContr::GetStatusText(int field) const
{
    if (field < 0 || field >= statusFieldCount)
        return wxString();
    return m_statusStrings[field];
}

void a2dStToolContr::SetStatusText(const wxString& text, int field)
{
    wxCHECK_RET(field >= 0 && field < statusFieldCount, "status field out of range");
    m_statusStrings[field] = text;
    m_statusStrings[0] = wxString::Format(wxS("%d : %d"), m_mouseX, m_mouseY);
    m_statusStrings[1].clear();
    if (a2dDrawingPart* part = GetDrawingPart())
    {
        double x = 0.0;
        double y = 0.0;
        part->DeviceToWorld(m_mouseX, m_mouseY, &x, &y);
        if (a2dDrawing* drawing = part->GetDrawing())
        {
            x *= drawing->GetUnitsScale();
            y *= drawing->GetUnitsScale();
        }
        const wxString format = m_numberFormat + wxS(" : ") + m_numberFormat;
        m_statusStrings[1] = wxString::Format(format, x, y);
    }
    a2dBaseTool* top = GetFirstTool();
    m_statusStrings[2] = top ? top->GetToolString() : wxString();
    // Publication to the frame comes with the frame's status handling; the frame
    // status bar is written directly when asked for.
    if (m_frame && m_statusToFrame && m_frame->GetStatusBar())
        m_frame->SetStatusText(m_statusStrings[0] + wxS(" : ") + m_statusStrings[1] + wxS(" : ") + m_statusStrings[2], 0);
}
