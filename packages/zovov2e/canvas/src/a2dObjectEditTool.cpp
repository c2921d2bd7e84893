#include "canvas/a2dObjectEditTool.h"

wxIMPLEMENT_CLASS(a2dObjectEditTool, a2dStTool);
wxIMPLEMENT_CLASS(a2dRecursiveEditTool, a2dObjectEditTool);
wxIMPLEMENT_CLASS(a2dMultiEditTool, a2dObjectEditTool);

a2dObjectEditTool::a2dObjectEditTool(a2dStToolContr* controller, wxUint16 editmode, bool stopOnEmptyClick)
    : a2dStTool(controller), m_editmode(editmode), m_stopOnEmptyClick(stopOnEmptyClick)
{
    m_oneshot = true;
}

// The edit copy and its handles come with editing.
void a2dObjectEditTool::StartToEdit(a2dCanvasObject* object)
{
    m_original = object;
}

a2dRecursiveEditTool::a2dRecursiveEditTool(a2dStToolContr* controller, wxUint16 editmode, bool stopOnEmptyClick)
    : a2dObjectEditTool(controller, editmode, stopOnEmptyClick)
{
    m_oneshot = false;
}

a2dMultiEditTool::a2dMultiEditTool(a2dStToolContr* controller)
    : a2dObjectEditTool(controller, 1, true)
{
    m_oneshot = false;
}
