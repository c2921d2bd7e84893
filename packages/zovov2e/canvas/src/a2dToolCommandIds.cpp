#include "canvas/a2dToolCommandIds.h"

#define A2D_DEFINE_TOOL_COMMAND_ID(name)         \
    const a2dCommandId& name()                   \
    {                                            \
        static const a2dCommandId id(wxS(#name)); \
        return id;                               \
    }
A2D_TOOL_COMMAND_IDS(A2D_DEFINE_TOOL_COMMAND_ID)
#undef A2D_DEFINE_TOOL_COMMAND_ID

namespace
{
// Registers every id at program start, in list order.
#define A2D_TOUCH_TOOL_COMMAND_ID(name) name();
const bool s_registered = [] {
    A2D_TOOL_COMMAND_IDS(A2D_TOUCH_TOOL_COMMAND_ID)
    return true;
}();
#undef A2D_TOUCH_TOOL_COMMAND_ID
} // namespace
