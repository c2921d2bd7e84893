#include "canvas/a2dDrawingCommandIds.h"

#include <wx/debug.h>

#include <array>
#include <memory>

namespace
{
enum : size_t
{
#define A2D_DRAWING_COMMAND_INDEX(name) index_##name,
    A2D_DRAWING_COMMAND_IDS(A2D_DRAWING_COMMAND_INDEX)
#undef A2D_DRAWING_COMMAND_INDEX
    index_count
};

typedef std::array<std::unique_ptr<a2dCommandId>, index_count> IdTable;

// Made in list order on first use, released at program exit.
const IdTable& Table()
{
    static const IdTable table = [] {
        IdTable ids;
        size_t index = 0;
#define A2D_DRAWING_COMMAND_MAKE(name) ids[index++].reset(new a2dCommandId(wxS(#name)));
        A2D_DRAWING_COMMAND_IDS(A2D_DRAWING_COMMAND_MAKE)
#undef A2D_DRAWING_COMMAND_MAKE
        return ids;
    }();
    return table;
}

// Registers every id at program start.
const bool s_registered = (Table(), true);
} // namespace

namespace a2dDrawingCommandIds
{
#define A2D_DEFINE_DRAWING_COMMAND_ID(name) \
    const a2dCommandId& name() { return *Table()[index_##name]; }
A2D_DRAWING_COMMAND_IDS(A2D_DEFINE_DRAWING_COMMAND_ID)
#undef A2D_DEFINE_DRAWING_COMMAND_ID

size_t Count()
{
    return index_count;
}

const a2dCommandId& At(size_t index)
{
    wxCHECK_MSG(index < index_count, a2dCommandId::NoCommandId(), "command id index out of range");
    return *Table()[index];
}
} // namespace a2dDrawingCommandIds
