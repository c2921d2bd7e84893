// Shared by the master tool tests: an art provider that gives every cursor id a cursor
// of its own (so that a shown cursor tells which id it came from), a runner that
// answers modal dialogs through a callback, and a plain master tool on the base.
#pragma once

#include "a2dToolTestFixture.h"

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dMasterDrawBase.h"

#include <wx/dialog.h>

#include <functional>
#include <map>

class IdCursorProvider : public a2dArtProvider
{
public:
    wxCursor GetCursor(long id) override
    {
        auto found = m_cursors.find(id);
        if (found == m_cursors.end())
            found = m_cursors.emplace(id, wxCursor(wxCURSOR_CROSS)).first;
        return found->second;
    }
    // The id whose cursor this is; -1 for none.
    long IdOf(const wxCursor& cursor) const
    {
        for (const auto& entry : m_cursors)
            if (entry.second.IsOk() && entry.second.IsSameAs(cursor))
                return entry.first;
        return -1;
    }

private:
    std::map<long, wxCursor> m_cursors;
};

// Installs IdCursorProvider for its lifetime.
struct CursorIds
{
    a2dSmrtPtr<a2dArtProvider> previous = a2dCanvasGlobals->GetArtProvider();
    a2dSmrtPtr<IdCursorProvider> provider = new IdCursorProvider;
    CursorIds() { a2dCanvasGlobals->SetArtProvider(provider.Get()); }
    ~CursorIds() { a2dCanvasGlobals->SetArtProvider(previous.Get()); }
    long Of(const wxCursor& cursor) const { return provider->IdOf(cursor); }
};

// Answers modal dialogs through answer (the dialog may be filled there).
class DialogRunner : public ToolTestRunner
{
public:
    std::function<int(wxDialog&)> answer;
    int ShowModal(wxDialog& dialog) override
    {
        ++dialogs;
        return answer ? answer(dialog) : wxID_CANCEL;
    }
};

// The base with no decision of its own: tests set the mode and object.
class PlainMaster : public a2dMasterDrawBase
{
public:
    using a2dMasterDrawBase::a2dMasterDrawBase;
    using a2dMasterDrawBase::m_savedSelected;
};

// A fixture with the master as the controller's permanent top tool.
template <class Master>
struct MasterFixture : ToolFixture
{
    CursorIds cursors;
    a2dSmrtPtr<Master> master;
    MasterFixture()
    {
        master = new Master(controller.Get());
        controller->SetTopTool(master.Get());
    }
    wxString Hint() const { return controller->GetStatusText(3); }
    long Cursor() const { return cursors.Of(part->GetCursor()); }
    // The top tool when it is of class T.
    template <class T>
    T* TopAs() const
    {
        return dynamic_cast<T*>(Top());
    }
};
