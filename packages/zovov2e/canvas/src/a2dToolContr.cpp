#include "canvas/a2dToolContr.h"

#include "canvas/a2dDrawingPart.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dToolContr, a2dObject);

a2dToolContr::a2dToolContr(a2dDrawingPart* drawingPart)
    : m_drawingPart(drawingPart)
{
}

a2dToolContr::~a2dToolContr() = default;

void a2dToolContr::SetDrawingPart(a2dDrawingPart* drawingPart)
{
    m_drawingPart = drawingPart;
}

void a2dToolContr::DetachFromDrawingPart()
{
    SetEvtHandlerEnabled(false);
    m_drawingPart = nullptr;
}

bool a2dToolContr::StartEditingObject(a2dCanvasObject*, a2dIterC&)
{
    return false;
}

a2dObject* a2dToolContr::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}
