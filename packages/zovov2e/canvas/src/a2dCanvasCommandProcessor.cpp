#include "canvas/a2dCanvasCommandProcessor.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dCanvasCommandProcessor, a2dCommandProcessor);

a2dCanvasCommandProcessor::a2dCanvasCommandProcessor(a2dDrawing* drawing, int maxCommands)
    : a2dCommandProcessor(maxCommands), m_drawing(drawing)
{
}

a2dCanvasCommandProcessor::~a2dCanvasCommandProcessor() = default;
