// Mavo: an element of a diagram, owned by a controller. Its pins, parameters, layout
// and drawing come with the diagram elements.
#pragma once

#include "canvas/a2dCanvasObject.h"

class Regler;

class Mavo : public a2dCanvasObject
{
public:
    Mavo() = default;
    Mavo(const Mavo& other, CloneOptions options, a2dRefMap* refs)
        : a2dCanvasObject(other, options, refs), m_regler(other.m_regler)
    {
    }

    // The controller the element belongs to; none for a free element.
    Regler* GetRegler() const { return m_regler; }
    void SetRegler(Regler* regler) { m_regler = regler; }

protected:
    // A copy belongs to the same controller.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override { return new Mavo(*this, options, refs); }

    // Not held: the controller holds its elements.
    Regler* m_regler = nullptr;
};
