// a2dHitResult and a2dHitEvent: what a hit test found, and the request that travels down
// the tree of canvas objects with a toolkit event. How it is filled comes with the
// event dispatch.
#pragma once

#include <wx/event.h>

#include <vector>

#include "canvas/a2dCanvasObject.h"

// What a hit test found: the kind bits (stroke, fill, and a hit on a child object),
// for a stroke hit the side of the outline and the part hit with its vertex or edge
// index, and the distance as a fraction of the margin.
class a2dHitResult
{
public:
    enum : wxUint32
    {
        hit_none = 0x0,
        hit_stroke = 0x1,
        hit_fill = 0x2,
        hit_child = 0x8,
    };
    // Side of a stroke hit.
    enum : wxUint32
    {
        stroke1_none = 0,
        stroke1_outside = 1, // on or outside the outline
        stroke1_inside = 2,
    };
    // Part of a stroke hit.
    enum : wxUint32
    {
        stroke2_none = 0,
        stroke2_vertex = 1,
        stroke2_edgehor = 2,
        stroke2_edgevert = 3,
        stroke2_edgeother = 4,
    };

    constexpr a2dHitResult() = default;
    constexpr explicit a2dHitResult(wxUint32 how, wxUint32 side = stroke1_none, wxUint32 part = stroke2_none,
                          int index = 0, float distance = 0.0f)
        : m_how(how), m_stroke1(side), m_stroke2(part), m_index(index), m_distance(distance)
    {
    }

    bool IsHit() const { return m_how != 0; }
    bool IsStrokeHit() const { return (m_how & hit_stroke) != 0; }
    bool IsFillHit() const { return (m_how & hit_fill) != 0; }
    bool IsChildHit() const { return (m_how & hit_child) != 0; }
    bool IsInsideHit() const { return m_stroke1 == stroke1_inside; }
    bool IsVertexHit() const { return m_stroke2 == stroke2_vertex; }

    bool operator==(const a2dHitResult& other) const
    {
        return m_how == other.m_how && m_stroke1 == other.m_stroke1 && m_stroke2 == other.m_stroke2 &&
               m_index == other.m_index && m_distance == other.m_distance;
    }
    bool operator!=(const a2dHitResult& other) const { return !(*this == other); }

    // Shared records that hit tests copy.
    static const a2dHitResult stock_nohit;
    static const a2dHitResult stock_fill;
    static const a2dHitResult stock_strokeoutside;
    static const a2dHitResult stock_strokeinside;

    wxUint32 m_how = hit_none;
    wxUint32 m_stroke1 = stroke1_none;
    wxUint32 m_stroke2 = stroke2_none;
    int m_index = 0;
    float m_distance = 0.0f;
};

// The name under which older callers know the record.
typedef a2dHitResult a2dHit;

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
