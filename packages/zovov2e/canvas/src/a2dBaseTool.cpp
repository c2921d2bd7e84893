#include "canvas/a2dBaseTool.h"

#include "canvas/a2dToolContr.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dBaseTool, a2dObject);

a2dBaseTool::a2dBaseTool(a2dToolContr* controller)
    : m_controller(controller)
{
}

a2dBaseTool::~a2dBaseTool() = default;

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

a2dObject* a2dBaseTool::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}
