#include "canvas/a2dCanvasMenuItems.h"

#define A2D_DEFINE_CANVAS_MENU_ITEM(name)            \
    const a2dMenuIdItem& name()                      \
    {                                                \
        static const a2dMenuIdItem item(wxS(#name)); \
        return item;                                 \
    }
A2D_CANVAS_MENU_ITEMS_WITH_UPDATE(A2D_DEFINE_CANVAS_MENU_ITEM)
A2D_CANVAS_MENU_ITEMS(A2D_DEFINE_CANVAS_MENU_ITEM)
A2D_CANVAS_TOOL_MENU_ITEMS(A2D_DEFINE_CANVAS_MENU_ITEM)
#undef A2D_DEFINE_CANVAS_MENU_ITEM

const a2dMenuIdItem& CmdMenu_ChangeCentralStyle()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_ChangeCentralStyle"), wxS("Set Central Style"));
    return item;
}

const a2dMenuIdItem& CmdMenu_PushTool_RenderImageZoom()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_PushTool_RenderImageZoom"));
    return item;
}

const a2dMenuIdItem& CmdMenu_ShowDlgLayersGlobal()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_ShowDlgLayersGlobal"), wxS("&Init Layer Global"));
    return item;
}

const a2dMenuIdItem& CmdMenu_ShowDlgLayerOrderGlobal()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_ShowDlgLayerOrderGlobal"), wxS("&Order Layers Global"));
    return item;
}
