#include "general/a2dCommandProcessorEvent.h"

// Allocated in this order at program start.
wxDEFINE_EVENT(a2dEVT_COMMAND_DO, a2dCommandProcessorEvent);
wxDEFINE_EVENT(a2dEVT_COMMAND_UNDO, a2dCommandProcessorEvent);
wxDEFINE_EVENT(a2dEVT_COMMAND_REDO, a2dCommandProcessorEvent);
wxDEFINE_EVENT(a2dEVT_COMMAND_CANUNDO, a2dCommandProcessorEvent);
wxDEFINE_EVENT(a2dEVT_COMMAND_CANREDO, a2dCommandProcessorEvent);
wxDEFINE_EVENT(a2dEVT_COMMAND_MENUSTRINGS, a2dCommandProcessorEvent);
wxDEFINE_EVENT(a2dEVT_COMMAND_BEGINBUSY, a2dCommandProcessorEvent);
wxDEFINE_EVENT(a2dEVT_COMMAND_ENDBUSY, a2dCommandProcessorEvent);
wxDEFINE_EVENT(a2dEVT_RECORD_TEXT, a2dCommandProcessorEvent);

a2dCommandProcessorEvent::a2dCommandProcessorEvent(wxEventType eventType, a2dCommand* command)
    : a2dEvent(0, eventType), m_command(command)
{
}
