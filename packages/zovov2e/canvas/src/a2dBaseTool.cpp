#include "canvas/a2dBaseTool.h"

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dToolContr.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dBaseTool, a2dObject);

a2dBaseTool::a2dBaseTool(a2dToolContr* controller, const a2dMenuIdItem* initiatingMenu)
    : m_initiatingMenu(initiatingMenu),
      m_toolcursor(a2dCanvasCursor(a2dCURSOR_ARROW)),
      m_toolBusyCursor(a2dCanvasCursor(a2dCURSOR_ARROW)),
      m_controller(controller)
{
}

a2dBaseTool::~a2dBaseTool() = default;

a2dDrawingPart* a2dBaseTool::GetDrawingPart() const
{
    return m_controller ? m_controller->GetDrawingPart() : nullptr;
}

void a2dBaseTool::SetParentObject(a2dCanvasObject* parent)
{
    m_parentobject = parent;
}

void a2dBaseTool::AddEditobject(a2dCanvasObject* object)
{
    wxCHECK_RET(object, "no edit copy");
    if (m_parentobject)
        m_parentobject->Append(object);
}

wxString a2dBaseTool::GetToolString() const
{
    return GetClassInfo() ? wxString(GetClassInfo()->GetClassName()) : wxString();
}

bool a2dBaseTool::OnPushed()
{
    m_stop = false;
    if (a2dDrawingPart* part = GetDrawingPart())
        part->PushCursor(m_toolcursor);
    return true;
}

// The corridor and the drawing's pending hold follow the active tool once tools
// have corridors.
void a2dBaseTool::SetActive(bool active)
{
    m_active = active;
}

// Busy actions come with the busy mode.
void a2dBaseTool::FinishOrAbort(bool)
{
}

void a2dBaseTool::StopTool(bool abort)
{
    ++m_stoppingDepth;
    if (m_stop)
    {
        --m_stoppingDepth;
        return;
    }
    FinishOrAbort(abort);
    if (a2dDrawingPart* part = GetDrawingPart())
        part->PopCursor();
    m_stop = true;
    --m_stoppingDepth;
}

void a2dBaseTool::SetFill(const a2dFill& fill)
{
    if (&fill != &m_fill)
        m_fill = fill;
}

void a2dBaseTool::SetStroke(const a2dStroke& stroke)
{
    if (&stroke != &m_stroke)
        m_stroke = stroke;
}

a2dObject* a2dBaseTool::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}
