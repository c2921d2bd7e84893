#include "general/a2dMenuIdItem.h"

#include "general/a2dGeneralGlobal.h"

#include <wx/accel.h>
#include <wx/bitmap.h>
#include <wx/debug.h>
#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/menuitem.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <map>

wxIMPLEMENT_CLASS(a2dMenuIdItem, wxObject);

namespace
{
typedef std::map<wxString, a2dMenuIdItem*> a2dMenuIdRegistry;

// Created on first use and never destroyed: static items of any module register
// and unregister whatever the order of program start and exit.
a2dMenuIdRegistry& Registry()
{
    static a2dMenuIdRegistry* registry = new a2dMenuIdRegistry;
    return *registry;
}

const a2dMenuIdItem& NoCommandItem()
{
    static const a2dMenuIdItem item(wxS("NoCommandId"), wxEmptyString, wxEmptyString, 0);
    return item;
}

// Registers the fallback item at program start.
const bool s_fallbackRegistered = (NoCommandItem(), true);
} // namespace

bool& a2dMenuIdItem::Initialized()
{
    static bool initialized = false;
    return initialized;
}

wxSize& a2dMenuIdItem::BitmapSize()
{
    static wxSize size(16, 16);
    return size;
}

a2dMenuIdItem::a2dMenuIdItem(const wxString& idName, const wxString& label, const wxString& help,
                             int kind)
    : m_id(wxXmlResource::GetXRCID(idName, wxID_NONE)), m_label(label), m_help(help), m_kind(kind),
      m_name(idName)
{
    if (m_id == wxID_ANY)
        m_id = wxNewId();
    if (m_id == wxID_SEPARATOR)
        m_kind = wxITEM_SEPARATOR;

    a2dMenuIdRegistry& registry = Registry();
    if (registry.find(idName) == registry.end())
        registry.emplace(idName, this);
    else
        wxFAIL_MSG("duplicate id");
}

a2dMenuIdItem::~a2dMenuIdItem()
{
    // An item that dies before the process ends must not stay reachable by name.
    a2dMenuIdRegistry& registry = Registry();
    auto found = registry.find(m_name);
    if (found != registry.end() && found->second == this)
        registry.erase(found);
}

const a2dMenuIdItem& a2dMenuIdItem::GetItemByName(const wxString& idName)
{
    const a2dMenuIdItem& fallback = NoCommandItem();
    const a2dMenuIdRegistry& registry = Registry();
    auto found = registry.find(idName);
    return found != registry.end() ? *found->second : fallback;
}

wxAcceleratorEntry* a2dMenuIdItem::GetAccel() const
{
    // Create itself takes the text after the first tab, and gives null without one.
    return wxAcceleratorEntry::Create(m_label);
}

void a2dMenuIdItem::SetAccel(const wxAcceleratorEntry* entry)
{
    wxString label = m_label.BeforeFirst(wxS('\t'));
    if (entry)
        label << wxS('\t') << entry->ToString();
    SetItemLabel(label);
}

wxString a2dMenuIdItem::GetLabelText(const wxString& text)
{
    return wxStripMenuCodes(text, wxStrip_All);
}

wxBitmapBundle a2dMenuIdItem::LoadBitmapBundle(const wxString& name)
{
    // Asked at every look-up: while no art directory is configured, the user is told
    // so each time.
    wxCHECK_MSG(a2dTheGeneralGlobal, wxBitmapBundle(), "no general globals to find the art directory");
    const wxString base =
        a2dTheGeneralGlobal->GetArtDirFromEnvironment(true, false) + wxS("resources/") + name;
    if (wxFileName::FileExists(base + wxS(".svg")))
        return wxBitmapBundle::FromSVGFile(base + wxS(".svg"), BitmapSize());
    if (wxFileName::FileExists(base + wxS(".ico")))
    {
        wxIcon icon;
        if (icon.LoadFile(base + wxS(".ico"), wxBITMAP_TYPE_ICO))
            return wxBitmapBundle(icon);
        return wxBitmapBundle();
    }
    if (wxFileName::FileExists(base + wxS(".png")))
    {
        wxBitmap bitmap;
        if (bitmap.LoadFile(base + wxS(".png"), wxBITMAP_TYPE_PNG))
            return wxBitmapBundle(bitmap);
        return wxBitmapBundle();
    }
    if (wxFileName::FileExists(base + wxS(".bmp")))
    {
        wxBitmap bitmap;
        if (bitmap.LoadFile(base + wxS(".bmp"), wxBITMAP_TYPE_BMP))
            return wxBitmapBundle(bitmap);
    }
    return wxBitmapBundle();
}

void a2dMenuIdItem::InitializeBitmaps()
{
    for (auto& entry : Registry())
    {
        a2dMenuIdItem* item = entry.second;
        item->m_bitmap = LoadBitmapBundle(entry.first);
        item->m_bitmapUnchecked = LoadBitmapBundle(entry.first + wxS("_Un"));
        if (!item->m_bitmapUnchecked.IsOk())
            item->m_bitmapUnchecked = item->m_bitmap;
    }
    Initialized() = true;
}
