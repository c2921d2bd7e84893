// a2dCanvasCommandProcessor: the undo and redo processor of one drawing. Its canvas
// specific commands and settings come later.
#pragma once

#include "general/a2dCommandProcessor.h"

class a2dDrawing;

class a2dCanvasCommandProcessor : public a2dCommandProcessor
{
    wxDECLARE_DYNAMIC_CLASS(a2dCanvasCommandProcessor);

public:
    explicit a2dCanvasCommandProcessor(a2dDrawing* drawing = nullptr, int maxCommands = -1);
    ~a2dCanvasCommandProcessor() override;

    // Not owned: the drawing owns its processor.
    a2dDrawing* GetDrawing() const { return m_drawing; }

protected:
    a2dDrawing* m_drawing;
};
