// The command ids of the drawing module: one a2dCommandId per kind of drawing
// command, all registered at program start in the order of the list below.
#pragma once

#include "general/a2dCommandId.h"

// X(name) for every id, in registration order.
#define A2D_DRAWING_COMMAND_IDS(X) \
    X(SetLayerGroup) \
    X(SetStroke) \
    X(SetFill) \
    X(SetStrokeColour) \
    X(SetFillColour) \
    X(NewGroup) \
    X(NewPin) \
    X(SetCursor) \
    X(InsertGroupRef) \
    X(ShowDlgLayers) \
    X(ShowDlgLayersDocument) \
    X(ShowDlgLayersGlobal) \
    X(ShowDlgLayerOrderDocument) \
    X(ShowDlgLayerOrderGlobal) \
    X(ShowDlgTools) \
    X(ShowDlgStyle) \
    X(ShowDlgSnap) \
    X(ShowDlgGroups) \
    X(ShowDlgIdentify) \
    X(ShowDlgCoordEntry) \
    X(ShowDlgMeasure) \
    X(ShowDlgStructure) \
    X(ShowDlgPathSettings) \
    X(ShowDlgSettings) \
    X(ShowDlgTrans) \
    X(ShowDlgPropEdit) \
    X(GroupAB) \
    X(SetLayerMask) \
    X(DeleteMask) \
    X(ToTopMask) \
    X(ToBackMask) \
    X(CopyMask) \
    X(MoveMask) \
    X(ConvertMask) \
    X(GroupMask) \
    X(UnGroupMask) \
    X(MergeMask) \
    X(PolygonToSurfaceMask) \
    X(SurfaceToPolygonMask) \
    X(OffsetMask) \
    X(CreateRing) \
    X(UrlOnMask) \
    X(SetFillStrokeMask) \
    X(ImagesToRect) \
    X(SetLayersProperty) \
    X(SetShowObject) \
    X(PopTool) \
    X(PushInto) \
    X(AddObject) \
    X(ReleaseObject) \
    X(ReplaceObject) \
    X(MoveObject) \
    X(SetFlags) \
    X(SetFlag) \
    X(SetSelectFlag) \
    X(SetSelect2Flag) \
    X(SetTransformFlaged) \
    X(RotateFlaged) \
    X(AlignFlaged) \
    X(AddPoint) \
    X(MoveSegment) \
    X(MovePoint) \
    X(MoveMidSegment) \
    X(RemoveSegment) \
    X(SetSegments) \
    X(ChangeText) \
    X(ChangeCanvasObjectStyle) \
    X(SetCanvasProperty) \
    X(ConnectPins) \
    X(DisConnectPins) \
    X(Select) \
    X(AddObjects) \
    X(SetFillStrokeExtMask) \
    X(SetFontExtMask) \
    X(SetCanvasObjectFillStyleCommand) \
    X(SetCanvasObjectStrokeStyleCommand) \
    X(SetCanvasObjectStyleCommand) \

namespace a2dDrawingCommandIds
{
#define A2D_DECLARE_DRAWING_COMMAND_ID(name) const a2dCommandId& name();
A2D_DRAWING_COMMAND_IDS(A2D_DECLARE_DRAWING_COMMAND_ID)
#undef A2D_DECLARE_DRAWING_COMMAND_ID

// Number of ids in the list.
size_t Count();
// The id at position index of the list; index must be below Count().
const a2dCommandId& At(size_t index);
} // namespace a2dDrawingCommandIds
