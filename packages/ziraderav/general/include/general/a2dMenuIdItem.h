// a2dMenuIdItem: a named menu or tool entry (window id, label, help, kind, state and
// bitmaps). Items are static objects of the modules that offer the entries, found
// again by name when menus and tool bars are built.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

class wxAcceleratorEntry;

class a2dMenuIdItem : public wxObject
{
    wxDECLARE_CLASS(a2dMenuIdItem);

public:
    // The window id comes from the toolkit's resource id table for idName; the item
    // is registered under idName unless that name is taken ("duplicate id").
    a2dMenuIdItem(const wxString& idName, const wxString& label = wxEmptyString,
                  const wxString& help = wxEmptyString, int kind = 0);
    ~a2dMenuIdItem() override;

    a2dMenuIdItem(const a2dMenuIdItem&) = delete;
    a2dMenuIdItem& operator=(const a2dMenuIdItem&) = delete;

    virtual void SetItemLabel(const wxString& label) { m_label = label; }
    virtual void SetCheckable(bool checkable) { m_kind = checkable ? 1 : 0; }
    virtual void Enable(bool enable = true) { m_enabled = enable; }
    virtual bool IsEnabled() const { return m_enabled; }
    virtual void Check(bool check = true) { m_checked = check; }
    virtual bool IsChecked() const { return m_checked; }
    // The accelerator after the first tab of the label, or null; the caller owns it.
    virtual wxAcceleratorEntry* GetAccel() const;
    // Replaces the accelerator part of the label; null removes it.
    virtual void SetAccel(const wxAcceleratorEntry* entry);

    int GetId() const { return m_id; }
    const wxString& GetLabel() const { return m_label; }
    const wxString& GetHelp() const { return m_help; }
    void SetHelp(const wxString& help) { m_help = help; }
    int GetKind() const { return m_kind; }
    const wxString& GetIdName() const { return m_name; }
    const wxBitmapBundle& GetBitmapBundle() const { return m_bitmap; }
    void SetBitmaps(const wxBitmapBundle& bitmap, const wxBitmapBundle& unchecked = wxBitmapBundle())
    {
        m_bitmap = bitmap;
        m_bitmapUnchecked = unchecked;
    }

    // The item registered under idName, or the item named "NoCommandId".
    static const a2dMenuIdItem& GetItemByName(const wxString& idName);
    // The text without mnemonics and accelerator.
    static wxString GetLabelText(const wxString& text);

    // Loads the bitmaps of every registered item from the art directory's
    // "resources/" folder: idName + ".svg", ".ico", ".png" or ".bmp", and the
    // same with "_Un" appended for the unchecked state.
    static void InitializeBitmaps();
    static bool GetInitialized() { return Initialized(); }

    // Size of bitmaps made from vector images.
    static const wxSize& GetBitmapSize() { return BitmapSize(); }
    static void SetBitmapSize(const wxSize& size) { BitmapSize() = size; }

protected:
    static wxBitmapBundle LoadBitmapBundle(const wxString& name);
    static bool& Initialized();
    static wxSize& BitmapSize();

    int m_id;
    wxString m_label;
    wxString m_help;
    int m_kind;
    bool m_checked = false;
    bool m_enabled = true;
    wxBitmapBundle m_bitmap;
    wxBitmapBundle m_bitmapUnchecked;
    // Not used by the foundation.
    wxBitmapBundle m_bitmapExtra;
    wxString m_name;
};
