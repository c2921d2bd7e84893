// The tool push command ids: each names a kit tool as PushTool_ followed by the
// tool's name, registered at program start; the drawing's command processor makes
// and pushes the tool an id names (PushTool_DragNew and PushTool_FollowLink name no
// tool there).
#pragma once

#include "general/a2dCommandId.h"

// X(name) for every id, in registration order: the stack tools, the polygon tools,
// the measure tool, the edit tools.
#define A2D_TOOL_COMMAND_IDS(X) \
    X(PushTool_DrawRectangle) \
    X(PushTool_Zoom) \
    X(PushTool_Select) \
    X(PushTool_Image) \
    X(PushTool_Image_Embedded) \
    X(PushTool_Drag) \
    X(PushTool_DragOrg) \
    X(PushTool_DragNew) \
    X(PushTool_Copy) \
    X(PushTool_Rotate) \
    X(PushTool_Delete) \
    X(PushTool_DrawCircle) \
    X(PushTool_DrawLine) \
    X(PushTool_DrawLineScaledArrow) \
    X(PushTool_DrawEllipse) \
    X(PushTool_EllipticArc) \
    X(PushTool_EllipticArcChord) \
    X(PushTool_DrawArc) \
    X(PushTool_DrawArcChord) \
    X(PushTool_DragMulti) \
    X(PushTool_CopyMulti) \
    X(PushTool_DrawText) \
    X(PushTool_Property) \
    X(PushTool_DrawVPath) \
    X(PushTool_FollowLink) \
    X(PushTool_DrawPolygonL) \
    X(PushTool_DrawPolygonL_Splined) \
    X(PushTool_DrawPolylineL) \
    X(PushTool_DrawPolylineL_Splined) \
    X(PushTool_DrawWirePolylineL) \
    X(PushTool_Measure) \
    X(PushTool_ObjectEdit) \
    X(PushTool_RecursiveEdit) \
    X(PushTool_MultiEdit)

#define A2D_DECLARE_TOOL_COMMAND_ID(name) const a2dCommandId& name();
A2D_TOOL_COMMAND_IDS(A2D_DECLARE_TOOL_COMMAND_ID)
#undef A2D_DECLARE_TOOL_COMMAND_ID
