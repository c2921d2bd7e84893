// a2dWalker_ConnectEvent: connects (or disconnects) an event sink to the canvas objects
// and drawings of a tree that are of given classes.
#pragma once

#include <set>
#include <vector>

#include <wx/event.h>

#include "general/a2dSmrtPtr.h"
#include "general/a2dWalkerIOHandler.h"

class a2dWalker_ConnectEvent : public a2dWalkerIOHandler
{
public:
    a2dWalker_ConnectEvent(a2dObject* handler = nullptr, wxEventType eventType = wxEVT_NULL,
                           bool connect = true);

    // Releases the handler and connects again; the class sets stay.
    void Initialize() override;
    // No duplicates.
    void AddClassName(const wxString& className) { m_classNames.insert(className); }
    void AddClassInfo(const wxClassInfo* info);
    // The answer of the walk.
    bool Start(a2dObject* object);
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    a2dSmrtPtr<a2dObject> m_handler;
    wxEventType m_eventType;
    bool m_connect;
    std::set<wxString> m_classNames;
    // In the order added.
    std::vector<const wxClassInfo*> m_classInfos;

protected:
    // By name first, else by class or base class; nothing with both sets empty.
    bool Matches(wxObject* object) const;
};
