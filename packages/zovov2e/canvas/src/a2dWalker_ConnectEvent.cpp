#include "canvas/a2dWalker_ConnectEvent.h"

#include <algorithm>

#include "canvas/a2dCanvasObject.h"

a2dWalker_ConnectEvent::a2dWalker_ConnectEvent(a2dObject* handler, wxEventType eventType, bool connect)
    : m_handler(handler), m_eventType(eventType), m_connect(connect)
{
}

void a2dWalker_ConnectEvent::Initialize()
{
    m_handler = nullptr;
    m_connect = true;
}

void a2dWalker_ConnectEvent::AddClassInfo(const wxClassInfo* info)
{
    wxCHECK_RET(info, "no class");
    if (std::find(m_classInfos.begin(), m_classInfos.end(), info) == m_classInfos.end())
        m_classInfos.push_back(info);
}

bool a2dWalker_ConnectEvent::Start(a2dObject* object)
{
    if (!object)
        return false;
    return object->Walker(nullptr, *this);
}

bool a2dWalker_ConnectEvent::Matches(wxObject* object) const
{
    if (!object)
        return false;
    if (!m_classNames.empty() && m_classNames.count(object->GetClassInfo()->GetClassName()))
        return true;
    for (const wxClassInfo* info : m_classInfos)
        if (object->IsKindOf(info))
            return true;
    return false;
}

bool a2dWalker_ConnectEvent::WalkTask(wxObject*, wxObject* object, int event)
{
    if ((event == a2dWalker_CanvasObjectStart || event == a2dWalker_DrawingStart) && m_handler)
    {
        a2dObject* target = dynamic_cast<a2dObject*>(object);
        if (target && Matches(object))
        {
            if (m_connect)
                target->ConnectEvent(m_eventType, m_handler.Get());
            else
                target->DisconnectEvent(m_eventType, m_handler.Get());
        }
    }
    return event != a2dWalker_CanvasObjectAfterChildren;
}
