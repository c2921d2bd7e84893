// The menu items of canvas documents that the central canvas processor binds: one
// getter per item, making it on the first call.
#pragma once

class a2dMenuIdItem;

#define A2D_CENTRAL_CANVAS_MENU_ITEMS(X) \
    X(CmdMenu_GdsIoSaveTextAsPolygon) \
    X(CmdMenu_KeyIoSaveTextAsPolygon) \
    X(CmdMenu_SetGdsIoSaveFromView) \
    X(CmdMenu_SetKeyIoSaveFromView) \
    X(CmdMenu_SaveLayers) \
    X(CmdMenu_SaveLayersHome) \
    X(CmdMenu_SaveLayersLastDir) \
    X(CmdMenu_SaveLayersCurrentDir) \
    X(CmdMenu_LoadLayers) \
    X(CmdMenu_LoadLayersHome) \
    X(CmdMenu_LoadLayersLastDir) \
    X(CmdMenu_LoadLayersCurrentDir) \
    X(CmdMenu_GdsIoSaveFromView) \
    X(CmdMenu_KeyIoSaveFromView) \
    X(CmdMenu_SetLayersProperty) \
    X(CmdMenu_ShowDlgLayers) \
    X(CmdMenu_ShowDlgLayersDocument) \
    X(CmdMenu_ShowDlgLayerOrderDocument) \
    X(CmdMenu_ShowDlgStructureDocument) \
    X(CmdMenu_ShowDlgStructureDocumentModal) \
    X(CmdMenu_ViewAsImage) \
    X(CmdMenu_ViewAsImage_Png) \
    X(CmdMenu_ViewAsImage_Bmp) \
    X(CmdMenu_DocumentAsImage_Png) \
    X(CmdMenu_DocumentAsImage_Bmp) \
    X(CmdMenu_ViewAsSvg) \
    X(CmdMenu_PushTool_Link) \
    X(CmdMenu_PushTool_Link_OneShot) \
    X(CmdMenu_PushTool_FollowLinkDocDrawCam) \
    X(CmdMenu_PushTool_Master3Link) \
    X(CmdMenu_CreateViewSelected) \

#define A2D_DECLARE_CENTRAL_CANVAS_MENU_ITEM(name) const a2dMenuIdItem& name();
A2D_CENTRAL_CANVAS_MENU_ITEMS(A2D_DECLARE_CENTRAL_CANVAS_MENU_ITEM)
#undef A2D_DECLARE_CENTRAL_CANVAS_MENU_ITEM
