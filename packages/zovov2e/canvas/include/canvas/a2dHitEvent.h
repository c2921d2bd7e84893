// a2dHit and a2dHitEvent: what a hit test found, and the request that travels down
// the tree of canvas objects with a toolkit event. How it is filled comes with the
// event dispatch.
#pragma once

#include <wx/event.h>

#include <vector>

#include "canvas/a2dCanvasObject.h"

// What was hit: bit 0 the stroke, bit 1 the fill, bit 2 a descendant of the child.
class a2dHit
{
public:
    enum : wxUint8
    {
        hit_stroke = 0x1,
        hit_fill = 0x2,
        hit_child = 0x4,
    };

    a2dHit() = default;
    explicit a2dHit(wxUint8 how) : m_how(how) {}

    bool IsHit() const { return m_how != 0; }
    wxUint8 m_how = 0;
};

// One entry of the extended results.
struct a2dExtendedResultItem
{
    a2dCanvasObjectPtr m_object;
    a2dCanvasObjectPtr m_parent;
    a2dHit m_hit;
    int m_level = 0;
    int m_id = 0;
};

class a2dHitEvent
{
public:
    enum : wxUint32
    {
        option_layerbylayer = 0x1,
        option_childrenonly = 0x2,
        option_skipselected = 0x4,
        option_collectall = 0x8,
    };

    a2dHitEvent(double absx = 0.0, double absy = 0.0, bool relativeToChildren = false,
                wxUint32 option = 0, bool wantExtended = false)
        : m_x(absx), m_y(absy), m_xabs(absx), m_yabs(absy),
          m_relativetochilds(relativeToChildren), m_option(option),
          m_extendedWanted(wantExtended)
    {
    }

    double m_x;
    double m_y;
    double m_xabs;
    double m_yabs;
    bool m_relativetochilds;
    wxUint32 m_option;
    a2dHit m_how;
    std::vector<a2dExtendedResultItem> m_extended;
    bool m_extendedWanted;
    // The toolkit event being dispatched; not owned.
    wxEvent* m_event = nullptr;
    bool m_processed = false;
    bool m_isHit = false;
};
