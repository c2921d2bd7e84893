#include "canvas/a2dDrawTextTool.h"

#include "a2dShapeToolSteps.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dText.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

wxIMPLEMENT_CLASS(a2dDrawTextTool, a2dStDrawTool);
A2D_IMPLEMENT_PROPERTY_IDS(a2dDrawTextTool, a2dStDrawTool)

using namespace a2dShapeToolSteps;

a2dDrawTextTool::a2dDrawTextTool(a2dStToolContr* controller, a2dText* templateObject)
    : a2dStDrawTool(controller), m_templateObject(templateObject)
{
    // None of the edit-copy styles: the text is edited in place.
    m_useEditOpaque = 0;
    SetToolCursor(a2dCanvasCursor(a2dCursorId_Pencil));
    if (templateObject)
    {
        m_fill = templateObject->GetFill();
        m_stroke = templateObject->GetStroke();
        return;
    }
    a2dHabitat* habitat = HabitatOf(*this);
    a2dText* text = habitat ? new a2dText(wxString(), 0.0, 0.0, habitat->GetFont(), 0.0, false, 9)
                            : new a2dText(wxString());
    m_templateObject = text;
    text->SetPending(true);
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    wxUint32 flags = text->GetTextFlags() & ~0x08u;
    if (drawer && !drawer->GetYaxis())
        flags |= 0x10u;
    else
        flags &= ~0x10u;
    text->SetTextFlags(flags);
    text->SetFill(m_fill);
    text->SetStroke(m_stroke);
}

a2dDrawTextTool::~a2dDrawTextTool() = default;

a2dText* a2dDrawTextTool::GetTemplateObject() const
{
    return dynamic_cast<a2dText*>(m_templateObject.Get());
}

a2dSmrtPtr<a2dNamedProperty> a2dDrawTextTool::FindPropertyByName(const wxString& name)
{
    if (a2dPropertyId* id = a2dObject::RegistryFind(PropertyIdRegistry(), name))
        return GetProperty(id, 0);
    return a2dStDrawTool::FindPropertyByName(name);
}

a2dText* a2dDrawTextTool::TextAt(int deviceX, int deviceY, double& x, double& y) const
{
    a2dDrawingPart* part = GetDrawingPart();
    if (!part)
        return nullptr;
    part->DeviceToWorld(deviceX, deviceY, &x, &y);
    return dynamic_cast<a2dText*>(part->IsHitWorld(x, y, wxLAYER_ALL));
}

wxBEGIN_EVENT_TABLE(a2dDrawTextTool, a2dStDrawTool)
    EVT_MOUSE_EVENTS(a2dDrawTextTool::OnMouseEvent)
wxEND_EVENT_TABLE()

void a2dDrawTextTool::OnMouseEvent(wxMouseEvent& event)
{
    double x = 0.0;
    double y = 0.0;
    if (!TakeDrawPoint(event, x, y))
        return;
    a2dDrawingPart* part = GetDrawingPart();

    const wxEventType type = event.GetEventType();
    // The controller offers a press again after a push; when the pushed edit tool lets
    // it go, this tool must not place a second text for the same press.
    if (m_pressHandled)
    {
        m_pressHandled = false;
        if (type == wxEVT_LEFT_DOWN)
        {
            event.Skip();
            return;
        }
    }
    if (type == wxEVT_MOTION)
    {
        if (!event.ButtonIsDown(wxMOUSE_BTN_ANY) && part)
        {
            if (m_busy)
                part->SetCursor(m_toolBusyCursor);
            else
            {
                double ux = 0.0;
                double uy = 0.0;
                a2dText* hit = TextAt(m_x, m_y, ux, uy);
                part->SetCursor(!hit || event.ShiftDown() ? m_toolcursor : a2dCanvasCursor(a2dCursorId_EditB));
            }
        }
        event.Skip();
        return;
    }
    if (type != wxEVT_LEFT_DOWN || m_busy)
    {
        event.Skip();
        return;
    }

    a2dSmrtPtr<a2dDrawTextTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    StoreLastPosition(*this, x, y);
    double ux = 0.0;
    double uy = 0.0;
    a2dText* hit = TextAt(m_x, m_y, ux, uy);
    a2dCanvasObjectPtr text;
    const bool makeNew = !hit || event.ShiftDown();
    if (makeNew)
    {
        a2dText* templ = GetTemplateObject();
        if (!templ)
            return;
        text = dynamic_cast<a2dCanvasObject*>(templ->Clone(a2dObject::clone_childs));
        if (!text)
            return;
        // At the pointer itself: a text goes where it is clicked, snapping or not.
        text->SetPosXY(ux, uy);
    }
    else
        text = hit;
    m_original = text;
    if (!a2dBaseTool::EnterBusyMode())
    {
        m_original = nullptr;
        return;
    }
    const bool editAtEnd = m_editatend;
    m_editatend = true;
    if (makeNew)
        AddCurrent(text.Get());
    if (a2dStTool* edit = dynamic_cast<a2dStTool*>(EditNewObject(text.Get())))
        edit->SetUseOpaqueEditcopy(0);
    m_pressHandled = true;
    if (m_oneshot)
        StopTool(false);
    m_editatend = editAtEnd;
}
