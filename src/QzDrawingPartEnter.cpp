#include "QzDrawingPart.h"

void QzDrawingPart::OnEnterWindow(wxMouseEvent& event)
{
    event.Skip();
}
