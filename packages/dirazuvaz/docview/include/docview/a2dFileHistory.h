// a2dFileHistory: the recently used files, newest first, each with the document and
// view template it was last used with; kept as numbered entries in the menus it
// manages and stored in the configuration as "file1", "file2", ...
#pragma once

#include <wx/config.h>
#include <wx/defs.h>
#include <wx/filename.h>
#include <wx/list.h>
#include <wx/object.h>

#include <vector>

#include "general/a2dObject.h"
#include "docview/a2dDocumentTemplate.h"
#include "docview/a2dViewTemplate.h"

class wxMenu;

// One entry: a file and the templates it was last used with (either may be none).
class a2dFileHistoryItem : public a2dObject
{
public:
    a2dFileHistoryItem(const wxFileName& filename, a2dDocumentTemplate* docTemplate = nullptr,
                       a2dViewTemplate* viewTemplate = nullptr);
    a2dFileHistoryItem(const a2dFileHistoryItem& other);

    const wxFileName& GetFileName() const { return m_filename; }
    a2dDocumentTemplate* GetDocumentTemplate() const { return m_docTemplate.Get(); }
    a2dViewTemplate* GetViewTemplate() const { return m_viewTemplate.Get(); }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // Items are never stored as objects: the history keeps only their paths.
    void DoSave(wxObject*, a2dIOHandlerXmlSerOut&, a2dXmlSer_flag, a2dObjectList*) override {}
    void DoLoad(wxObject*, a2dIOHandlerXmlSerIn&, a2dXmlSer_flag) override {}

    a2dSmrtPtr<a2dDocumentTemplate> m_docTemplate;
    a2dSmrtPtr<a2dViewTemplate> m_viewTemplate;
    wxFileName m_filename;
};

typedef std::vector<a2dSmrtPtr<a2dFileHistoryItem>> a2dFileHistoryItemList;

class a2dFileHistory : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dFileHistory);

public:
    // maxFiles is at least 1; entry i has the menu id idBase + i.
    a2dFileHistory(size_t maxFiles = 9, wxWindowID idBase = wxID_FILE1);
    // Releases the entries; the menus are not touched.
    ~a2dFileHistory() override;

    // Puts file at the top: a file already present moves there with the new
    // templates; a full history drops its oldest entry.
    virtual void AddFileToHistory(const wxFileName& file, a2dDocumentTemplate* docTemplate = nullptr,
                                  a2dViewTemplate* viewTemplate = nullptr);
    virtual void RemoveFileFromHistory(size_t i);
    virtual size_t GetMaxFiles() const { return m_maxFiles; }

    // Manages menu from now on (its entries are not added here).
    virtual void UseMenu(wxMenu* menu);
    virtual void RemoveMenu(wxMenu* menu);

    // Keys "file1", "file2", ... of the configuration's current group.
    virtual void Load(wxConfigBase& config);
    virtual void Save(wxConfigBase& config);

    // Appends the entries to every managed menu, or to menu.
    virtual void AddFilesToMenu();
    virtual void AddFilesToMenu(wxMenu* menu);

    // The full path of entry i; empty for a bad index.
    virtual wxString GetHistoryFile(size_t i) const;
    virtual size_t GetCount() const { return m_fileHistoryList.size(); }

    // Entry i without a new reference; null for a bad index.
    a2dFileHistoryItem* GetHistoryFileItem(size_t i) const;

    const a2dFileHistoryItemList& GetFileHistoryList() const { return m_fileHistoryList; }
    const wxList& GetMenus() const { return m_fileMenus; }
    wxWindowID GetBaseId() const { return m_idBase; }

protected:
    // "&n path" for entry number n (from 1).
    static wxString MenuLabel(size_t number, const wxString& path);
    // Labels every entry, showing only the name for files in the newest file's
    // directory, with "&" doubled.
    void RelabelMenus();

    a2dFileHistoryItemList m_fileHistoryList;
    wxList m_fileMenus;
    size_t m_maxFiles;
    wxWindowID m_idBase;
};
