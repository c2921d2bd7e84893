#include "canvas/a2dDrawLineTool.h"

#include "a2dShapeToolSteps.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dEndsLine.h"
#include "canvas/a2dHabitat.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dNumberText.h"

typedef void (wxEvtHandler::*a2dLineToolCommandEventFunction)(a2dCommandProcessorEvent&);

wxIMPLEMENT_CLASS(a2dDrawLineTool, a2dStDrawTool);

using namespace a2dShapeToolSteps;

namespace
{
// The flag of a line end that must still be scaled by the drawing's normalization
// factor (bit 35 of the flag set).
constexpr a2dCanvasObjectFlagsMask normalizeFlag = a2dCanvasObjectFlags::SPARE2;

void Normalize(a2dCanvasObject* end, double factor)
{
    if (!end || !(end->GetFlags() & normalizeFlag))
        return;
    end->SetSpecificFlags(false, normalizeFlag);
    end->Scale(factor, factor);
}
} // namespace

a2dDrawLineTool::a2dDrawLineTool(a2dStToolContr* controller, a2dEndsLine* templateObject)
    : a2dStDrawTool(controller), m_templateObject(templateObject)
{
    SetDrawCursors(*this);
    m_followHabitat = true;
    if (templateObject)
    {
        TakeTemplateStyle(*templateObject);
        return;
    }
    a2dEndsLine* line = new a2dEndsLine();
    m_templateObject = line;
    m_contourwidth = HabitatContourWidth(*this);
    if (a2dHabitat* habitat = HabitatOf(*this))
    {
        line->SetEndScaleX(habitat->GetEndScaleX());
        line->SetEndScaleY(habitat->GetEndScaleY());
        line->SetBeginObject(habitat->GetLineBegin());
        line->SetEndObject(habitat->GetLineEnd());
    }
    line->SetContourWidth(m_contourwidth);
}

a2dDrawLineTool::~a2dDrawLineTool() = default;

a2dEndsLine* a2dDrawLineTool::GetTemplateObject() const
{
    return dynamic_cast<a2dEndsLine*>(m_templateObject.Get());
}

void a2dDrawLineTool::SetTemplateObject(a2dEndsLine* templateObject)
{
    wxCHECK_RET(templateObject, "a line tool needs a template line");
    m_templateObject = templateObject;
}

void a2dDrawLineTool::SetLineBegin(a2dCanvasObject* object)
{
    if (a2dEndsLine* line = GetTemplateObject())
        line->SetBeginObject(object);
}

void a2dDrawLineTool::SetLineEnd(a2dCanvasObject* object)
{
    if (a2dEndsLine* line = GetTemplateObject())
        line->SetEndObject(object);
}

void a2dDrawLineTool::SetEndScaleX(double scale)
{
    if (a2dEndsLine* line = GetTemplateObject())
        line->SetEndScaleX(scale);
}

void a2dDrawLineTool::SetEndScaleY(double scale)
{
    if (a2dEndsLine* line = GetTemplateObject())
        line->SetEndScaleY(scale);
}

void a2dDrawLineTool::UpdateAnnotation()
{
    a2dSLine* copy = dynamic_cast<a2dSLine*>(m_canvasobject.Get());
    AddAnnotationArea();
    m_annotation =
        copy ? wxString::Format(wxS("x %6.3f y %6.3f l %6.3f"), m_endX, m_endY, copy->GetLength()) : wxString();
    const int h = TextHeight(m_annotateFont, m_annotation);
    int dx = 0;
    int dy = 0;
    WorldToDevice(*this, m_endX, m_endY, dx, dy);
    m_xanno = dx + h;
    m_yanno = dy - h;
    AddAnnotationArea();
}

wxBEGIN_EVENT_TABLE(a2dDrawLineTool, a2dStDrawTool)
    EVT_CHAR(a2dDrawLineTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDrawLineTool::OnMouseEvent)
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, wxEVENT_HANDLER_CAST(a2dLineToolCommandEventFunction, a2dDrawLineTool::OnDoEvent))
wxEND_EVENT_TABLE()

void a2dDrawLineTool::StartLine(double x, double y)
{
    StoreLastPosition(*this, x, y);
    m_startX = m_endX = x;
    m_startY = m_endY = y;
    a2dEndsLine* templ = GetTemplateObject();
    if (!templ)
        return;
    a2dObject* clone = templ->Clone(a2dObject::clone_members | a2dObject::clone_childs);
    a2dSmrtPtr<a2dEndsLine> line = dynamic_cast<a2dEndsLine*>(clone);
    if (!line)
        return;
    TranslateBy(*line, x, y);
    line->EliminateMatrix();
    ApplyDrawStyle(line.Get());
    // The clone has its own end objects: each line scales its own copy once.
    a2dDrawing* drawing = GetDrawing();
    const double factor = drawing ? drawing->GetNormalizeScale() : 1.0;
    Normalize(line->GetBeginObject(), factor);
    Normalize(line->GetEndObject(), factor);
    BeginWith(line.Get());
}

void a2dDrawLineTool::OnMouseEvent(wxMouseEvent& event)
{
    double x = 0.0;
    double y = 0.0;
    if (!TakeDrawPoint(event, x, y))
        return;

    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN && !m_busy)
    {
        StartLine(x, y);
        return;
    }
    if (type == wxEVT_LEFT_DOWN && m_busy)
    {
        StoreLastPosition(*this, x, y);
        Record(*this, a2dFormatC("line %f %f %f %f", m_startX, m_startY, m_endX, m_endY));
        Complete(*this);
        return;
    }
    if (type == wxEVT_MOTION && m_busy)
    {
        m_endX = x;
        m_endY = y;
        if (a2dSLine* copy = dynamic_cast<a2dSLine*>(m_canvasobject.Get()))
            copy->SetPosXY12(m_startX, m_startY, m_endX, m_endY);
        if (a2dSLine* original = dynamic_cast<a2dSLine*>(m_original.Get()))
            original->SetPosXY12(m_startX, m_startY, m_endX, m_endY);
        m_pending = true;
        return;
    }
    event.Skip();
}

void a2dDrawLineTool::OnChar(wxKeyEvent& event)
{
    if (!m_busy)
    {
        event.Skip();
        return;
    }
    if (event.GetKeyCode() == WXK_SPACE)
    {
        Record(*this, a2dFormatC("line %f %f %f %f", m_startX, m_startY, m_endX, m_endY));
        Complete(*this);
        return;
    }
    double dx = 0.0;
    double dy = 0.0;
    GetKeyboardStep(dx, dy);
    double moveX = 0.0;
    double moveY = 0.0;
    ArrowKeyMove(event, dx, dy, moveX, moveY);
    if (!event.ControlDown())
    {
        m_startX += moveX;
        m_startY += moveY;
    }
    m_endX += moveX;
    m_endY += moveY;
    // Only the edit copy: the original follows at the next pointer motion.
    if (a2dSLine* copy = dynamic_cast<a2dSLine*>(m_canvasobject.Get()))
    {
        copy->EliminateMatrix();
        copy->SetPosXY12(m_startX, m_startY, m_endX, m_endY);
    }
    WarpPointerTo(*this, m_endX, m_endY);
    m_pending = true;
}

void a2dDrawLineTool::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}
