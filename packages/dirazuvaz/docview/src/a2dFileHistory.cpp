#include "docview/a2dFileHistory.h"

#include <wx/intl.h>
#include <wx/menu.h>

wxIMPLEMENT_DYNAMIC_CLASS(a2dFileHistory, wxObject);

// ----------------------------------------------------------------------------
// a2dFileHistoryItem
// ----------------------------------------------------------------------------

a2dFileHistoryItem::a2dFileHistoryItem(const wxFileName& filename,
                                       a2dDocumentTemplate* docTemplate,
                                       a2dViewTemplate* viewTemplate)
    : m_docTemplate(docTemplate), m_viewTemplate(viewTemplate), m_filename(filename)
{
}

a2dFileHistoryItem::a2dFileHistoryItem(const a2dFileHistoryItem& other)
    : a2dObject(), m_docTemplate(other.m_docTemplate), m_viewTemplate(other.m_viewTemplate),
      m_filename(other.m_filename)
{
}

a2dObject* a2dFileHistoryItem::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dFileHistoryItem(*this);
}

// ----------------------------------------------------------------------------
// a2dFileHistory
// ----------------------------------------------------------------------------

namespace
{

wxMenu* MenuOf(wxList::compatibility_iterator node)
{
    return static_cast<wxMenu*>(node->GetData());
}

// Menus are given by the application and may lack an entry the history expects.
void SetLabelIfPresent(wxMenu* menu, int id, const wxString& label)
{
    if (menu->FindItem(id))
        menu->SetLabel(id, label);
}

} // namespace

a2dFileHistory::a2dFileHistory(size_t maxFiles, wxWindowID idBase)
    : m_maxFiles(maxFiles), m_idBase(idBase)
{
    if (m_maxFiles < 1)
    {
        wxFAIL_MSG("a2dFileHistory needs room for at least one file");
        m_maxFiles = 1;
    }
}

a2dFileHistory::~a2dFileHistory()
{
    m_fileHistoryList.clear();
    m_fileMenus.Clear();
}

wxString a2dFileHistory::MenuLabel(size_t number, const wxString& path)
{
    return wxString::Format("&%d %s", static_cast<int>(number), path);
}

void a2dFileHistory::RelabelMenus()
{
    if (m_fileHistoryList.empty())
        return;
    const wxString newestDirectory =
        m_fileHistoryList.front()->GetFileName().GetPath(wxPATH_GET_VOLUME);
    for (size_t i = 0; i < m_fileHistoryList.size(); ++i)
    {
        const wxFileName& file = m_fileHistoryList[i]->GetFileName();
        wxString shown = file.GetPath(wxPATH_GET_VOLUME) == newestDirectory ? file.GetFullName()
                                                                            : file.GetFullPath();
        shown.Replace("&", "&&");
        const wxString label = MenuLabel(i + 1, shown);
        for (auto node = m_fileMenus.GetFirst(); node; node = node->GetNext())
            SetLabelIfPresent(MenuOf(node), m_idBase + static_cast<int>(i), label);
    }
}

void a2dFileHistory::AddFileToHistory(const wxFileName& file, a2dDocumentTemplate* docTemplate,
                                      a2dViewTemplate* viewTemplate)
{
    // Keep the templates alive while the entry that holds them is replaced.
    a2dSmrtPtr<a2dDocumentTemplate> keepDoc(docTemplate);
    a2dSmrtPtr<a2dViewTemplate> keepView(viewTemplate);

    for (size_t i = 0; i < m_fileHistoryList.size(); ++i)
    {
        if (m_fileHistoryList[i]->GetFileName() == file)
        {
            RemoveFileFromHistory(i);
            AddFileToHistory(file, docTemplate, viewTemplate);
            return;
        }
    }

    if (m_fileHistoryList.size() >= m_maxFiles)
    {
        RemoveFileFromHistory(m_fileHistoryList.size() - 1);
        AddFileToHistory(file, docTemplate, viewTemplate);
        return;
    }

    for (auto node = m_fileMenus.GetFirst(); node; node = node->GetNext())
    {
        wxMenu* menu = MenuOf(node);
        if (m_fileHistoryList.empty() && menu->GetMenuItemCount() > 0)
            menu->AppendSeparator();
        menu->Append(m_idBase + static_cast<int>(m_fileHistoryList.size()), _("[EMPTY]"),
                     wxEmptyString, wxITEM_NORMAL);
    }

    m_fileHistoryList.insert(m_fileHistoryList.begin(),
                             a2dSmrtPtr<a2dFileHistoryItem>(
                                 new a2dFileHistoryItem(file, docTemplate, viewTemplate)));
    RelabelMenus();
}

void a2dFileHistory::RemoveFileFromHistory(size_t i)
{
    wxCHECK_RET(i < m_fileHistoryList.size(), "invalid index in a2dFileHistory::RemoveFileFromHistory");

    m_fileHistoryList.erase(m_fileHistoryList.begin() + static_cast<std::ptrdiff_t>(i));

    for (auto node = m_fileMenus.GetFirst(); node; node = node->GetNext())
    {
        wxMenu* menu = MenuOf(node);
        for (size_t j = 0; j < m_fileHistoryList.size(); ++j)
            SetLabelIfPresent(menu, m_idBase + static_cast<int>(j),
                              MenuLabel(j + 1, m_fileHistoryList[j]->GetFileName().GetFullPath()));

        const int lastId = m_idBase + static_cast<int>(m_fileHistoryList.size());
        if (menu->FindItem(lastId))
            menu->Delete(lastId);

        if (m_fileHistoryList.empty())
        {
            const size_t count = menu->GetMenuItemCount();
            if (count > 0)
            {
                wxMenuItem* last = menu->FindItemByPosition(count - 1);
                if (last && last->IsSeparator())
                    menu->Delete(last);
            }
        }
    }
}

void a2dFileHistory::UseMenu(wxMenu* menu)
{
    if (menu && !m_fileMenus.Find(menu))
        m_fileMenus.Append(menu);
}

void a2dFileHistory::RemoveMenu(wxMenu* menu)
{
    m_fileMenus.DeleteObject(menu);
}

void a2dFileHistory::Load(wxConfigBase& config)
{
    int number = 1;
    wxString value;
    while (m_fileHistoryList.size() < m_maxFiles &&
           config.Read(wxString::Format("file%d", number), &value) && !value.empty())
    {
        bool present = false;
        for (const auto& item : m_fileHistoryList)
            if (item->GetFileName().GetFullPath() == value)
                present = true;
        if (!present)
            m_fileHistoryList.push_back(new a2dFileHistoryItem(wxFileName(value)));
        ++number;
        value.clear();
    }
    AddFilesToMenu();
}

void a2dFileHistory::Save(wxConfigBase& config)
{
    for (size_t i = 0; i < m_fileHistoryList.size(); ++i)
        config.Write(wxString::Format("file%d", static_cast<int>(i + 1)),
                     m_fileHistoryList[i]->GetFileName().GetFullPath());
}

void a2dFileHistory::AddFilesToMenu()
{
    if (m_fileHistoryList.empty())
        return;
    for (auto node = m_fileMenus.GetFirst(); node; node = node->GetNext())
        AddFilesToMenu(MenuOf(node));
}

void a2dFileHistory::AddFilesToMenu(wxMenu* menu)
{
    if (m_fileHistoryList.empty() || !menu)
        return;
    if (menu->GetMenuItemCount() > 0)
        menu->AppendSeparator();
    for (size_t j = 0; j < m_fileHistoryList.size(); ++j)
        menu->Append(m_idBase + static_cast<int>(j),
                     MenuLabel(j + 1, m_fileHistoryList[j]->GetFileName().GetFullPath()),
                     wxEmptyString, wxITEM_NORMAL);
}

wxString a2dFileHistory::GetHistoryFile(size_t i) const
{
    wxCHECK_MSG(i < m_fileHistoryList.size(), wxEmptyString,
                "bad index in a2dFileHistory::GetHistoryFile");
    return m_fileHistoryList[i]->GetFileName().GetFullPath();
}

a2dFileHistoryItem* a2dFileHistory::GetHistoryFileItem(size_t i) const
{
    wxCHECK_MSG(i < m_fileHistoryList.size(), nullptr,
                "bad index in a2dFileHistory::GetHistoryFile");
    return m_fileHistoryList[i].Get();
}
