#include "canvas/a2dLinkTool.h"

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dText.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/uri.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_CLASS(a2dLinkTool, a2dStTool);

wxBEGIN_EVENT_TABLE(a2dLinkTool, a2dStTool)
    EVT_CHAR(a2dLinkTool::OnChar)
    EVT_MOUSE_EVENTS(a2dLinkTool::OnMouseEvent)
wxEND_EVENT_TABLE()

a2dLinkTool::a2dLinkTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
}

a2dCanvasObject* a2dLinkTool::AddLink(double x1, double y1, double x2, double y2, const wxString& file)
{
    if (file.empty())
        return nullptr;
    const double minx = std::min(x1, x2);
    const double miny = std::min(y1, y2);
    const double height = std::fabs(y2 - y1);

    a2dHabitat* habitat = GetToolHabitat();
    a2dFont font = habitat ? habitat->GetTextFont() : a2dFont();
    // The text fills the dragged height; a flat drag keeps the habitat's size.
    if (height > 0.0)
        font.SetSize(height);
    a2dSmrtPtr<a2dText> text =
        new a2dText(wxFileName(file).GetFullName(), minx, miny, font, 0.0, true, wxMINX | wxMINY);
    // The file as a URI, so that names with blanks or '#' stay one path.
    a2dCanvasObject::PROPID_URI->SetPropertyToObject(text.Get(), wxURI(wxFileName::FileNameToURL(wxFileName(file))));
    if (habitat)
        text->SetLayer(habitat->GetLayer());

    OpenCommandGroup(false);
    AddCurrent(text.Get());
    CloseCommandGroup();
    return text.Get();
}

void a2dLinkTool::OnChar(wxKeyEvent& event)
{
    if (m_dragging && event.GetKeyCode() == WXK_ESCAPE)
    {
        // The drag is dropped; nothing was added yet.
        m_dragging = false;
        if (m_oneshot)
            StopTool(true);
        return;
    }
    event.Skip();
}

void a2dLinkTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive() || !GetDrawingPart())
    {
        event.Skip();
        return;
    }
    m_x = event.GetX();
    m_y = event.GetY();
    double xw = 0.0, yw = 0.0;
    MouseToToolWorld(m_x, m_y, xw, yw);
    m_xwprev = xw;
    m_ywprev = yw;

    if (event.LeftDown() && !m_dragging)
    {
        m_dragging = true;
        m_dragstartx = m_x;
        m_dragstarty = m_y;
        m_startx = xw;
        m_starty = yw;
        return;
    }
    if (event.LeftUp() && m_dragging)
    {
        m_dragging = false;
        const wxString file = a2dGeneralGlobal::GetUiRunner()->FileSelector(
            _("Choose a file to link to"), wxEmptyString, wxEmptyString, wxEmptyString, wxS("*"),
            wxFD_OPEN | wxFD_FILE_MUST_EXIST, nullptr);
        AddLink(m_startx, m_starty, xw, yw, file);
        if (m_oneshot)
            StopTool(false);
        return;
    }
    if (event.Dragging() && m_dragging)
        return;
    event.Skip();
}
