#include "editor/a2dCentralCanvasMenuItems.h"

#include <wx/defs.h>

#include "general/a2dMenuIdItem.h"

const a2dMenuIdItem& CmdMenu_GdsIoSaveTextAsPolygon()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_GdsIoSaveTextAsPolygon"), wxS("Gdsii Save text as Polgyon"), wxS("When possible/implemented, save text as polygon in GdsII format"), wxITEM_CHECK);
    return item;
}

const a2dMenuIdItem& CmdMenu_KeyIoSaveTextAsPolygon()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_KeyIoSaveTextAsPolygon"), wxS("Key Save text as Polgyon"), wxS("When possible/implemented, save text as polygon in KEY format"), wxITEM_CHECK);
    return item;
}

const a2dMenuIdItem& CmdMenu_SetGdsIoSaveFromView()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_SetGdsIoSaveFromView"), wxS("Gdsii Save from View down"), wxS("Structure visible and all down will be saved"), wxITEM_CHECK);
    return item;
}

const a2dMenuIdItem& CmdMenu_SetKeyIoSaveFromView()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_SetKeyIoSaveFromView"), wxS("Key Save from View down"), wxS("Structure visible and all down will be saved"), wxITEM_CHECK);
    return item;
}

const a2dMenuIdItem& CmdMenu_SaveLayers()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_SaveLayers"), wxS("SaveLayers"), wxS("Save layers to a layer file"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_SaveLayersHome()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_SaveLayersHome"), wxS("SaveLayers Home"), wxS("Save layers to a layer file"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_SaveLayersLastDir()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_SaveLayersLastDir"), wxS("SaveLayers LastDir"), wxS("Save layers to a layer file"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_SaveLayersCurrentDir()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_SaveLayersCurrentDir"), wxS("SaveLayers Current Dir"), wxS("Save layers to a layer file"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_LoadLayers()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_LoadLayers"), wxS("LoadLayers"), wxS("Load layers to a layer file"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_LoadLayersHome()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_LoadLayersHome"), wxS("LoadLayers Home"), wxS("Load layers to a layer file"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_LoadLayersLastDir()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_LoadLayersLastDir"), wxS("LoadLayers LastDir"), wxS("Load layers to a layer file"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_LoadLayersCurrentDir()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_LoadLayersCurrentDir"), wxS("LoadLayers Current Dir"), wxS("Load layers to a layer file"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_GdsIoSaveFromView()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_GdsIoSaveFromView"), wxS("Gdsii Save from View down"), wxS("Structure visible and all down will be saved"), wxITEM_CHECK);
    return item;
}

const a2dMenuIdItem& CmdMenu_KeyIoSaveFromView()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_KeyIoSaveFromView"), wxS("Key Save from View down"), wxS("Structure visible and all down will be saved"), wxITEM_CHECK);
    return item;
}

const a2dMenuIdItem& CmdMenu_SetLayersProperty()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_SetLayersProperty"), wxS("Set layer property"), wxS("Set property like colour on a layer"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_ShowDlgLayers()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_ShowDlgLayers"), wxS("&Init Layers Document"), wxS("layer dialog initialized for editing layers document"), wxITEM_CHECK);
    return item;
}

const a2dMenuIdItem& CmdMenu_ShowDlgLayersDocument()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_ShowDlgLayersDocument"), wxS("&Init Layers Document"), wxS("layer dialog initialized for editing layers document"), wxITEM_CHECK);
    return item;
}

const a2dMenuIdItem& CmdMenu_ShowDlgLayerOrderDocument()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_ShowDlgLayerOrderDocument"), wxS("&Order Layers Document"), wxS("order layer dialog initialized for layers document"), wxITEM_CHECK);
    return item;
}

const a2dMenuIdItem& CmdMenu_ShowDlgStructureDocument()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_ShowDlgStructureDocument"), wxS("&Structure Dialog"), wxS("shows structure dialog"), wxITEM_CHECK);
    return item;
}

const a2dMenuIdItem& CmdMenu_ShowDlgStructureDocumentModal()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_ShowDlgStructureDocumentModal"), wxS("&Structure Dialog"), wxS("shows structure dialog modal"), wxITEM_CHECK);
    return item;
}

const a2dMenuIdItem& CmdMenu_ViewAsImage()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_ViewAsImage"), wxS("n"), wxS("n"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_ViewAsImage_Png()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_ViewAsImage_Png"), wxS("PNG bitmap"), wxS("Save as PNG bitmap file"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_ViewAsImage_Bmp()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_ViewAsImage_Bmp"), wxS("BMP bitmap"), wxS("Save as BMP bitmap file"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_DocumentAsImage_Png()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_DocumentAsImage_Png"), wxS("Document PNG bitmap"), wxS("Save as PNG bitmap file"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_DocumentAsImage_Bmp()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_DocumentAsImage_Bmp"), wxS("Document BMP bitmap"), wxS("Save as BMP bitmap file"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_ViewAsSvg()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_ViewAsSvg"), wxS("SVG file"), wxS("Save view as SVG file"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_PushTool_Link()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_PushTool_Link"), wxS("Insert Link"), wxS("insert a2dText in dragged rectangle having a link to a file"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_PushTool_Link_OneShot()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_PushTool_Link_OneShot"), wxS("Insert Link"), wxS("insert a2dText in dragged rectangle having a link to a file"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_PushTool_FollowLinkDocDrawCam()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_PushTool_FollowLinkDocDrawCam"), wxS("Follow Link"), wxS("follow link to a file or drawing or a2dCameleon"), wxITEM_NORMAL);
    return item;
}

const a2dMenuIdItem& CmdMenu_PushTool_Master3Link()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_PushTool_Master3Link"), wxS("Edit Master tool and link"), wxS("Edit Master tool and link"), wxITEM_CHECK);
    return item;
}

const a2dMenuIdItem& CmdMenu_CreateViewSelected()
{
    static const a2dMenuIdItem item(wxS("CmdMenu_CreateViewSelected"), wxS("Create a new view from selected"), wxS("Create a new view from selected"), wxITEM_NORMAL);
    return item;
}
