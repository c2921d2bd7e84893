// a2dWalker_ForEachCanvasObject<Functor>: a layer walker that calls a functor for each
// canvas object of layer group A below a canvas-object parent (not released, without
// Bin), and a2dConvertPointsAtDistance, the functor that resamples outlines at a fixed
// arc length onto the target layer.
#pragma once

#include "canvas/a2dWalker_LayerGroup.h"

template <class Functor>
class a2dWalker_ForEachCanvasObject : public a2dWalker_LayerGroup
{
public:
    explicit a2dWalker_ForEachCanvasObject(const Functor& functor,
                                           a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL)
        : a2dWalker_LayerGroup(mask), m_functor(functor)
    {
    }

    bool WalkTask(wxObject* parent, wxObject* object, int event) override
    {
        LimitDepth(event);
        if (event == a2dWalker_CanvasObjectStart)
        {
            a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object);
            a2dCanvasObject* holder = dynamic_cast<a2dCanvasObject*>(parent);
            if (holder && canvasObject && !canvasObject->GetRelease() && IsSourceObject(canvasObject))
            {
                a2dCanvasObjectPtr keep(canvasObject);
                m_functor(canvasObject, holder, *this);
                m_result = true;
            }
        }
        return event != a2dWalker_CanvasObjectAfterChildren;
    }

    // Bin set, first in parent, on the target layer: for the functor's results.
    void Put(a2dCanvasObject* parent, a2dCanvasObject* object) { PutOnTarget(parent, object); }

    Functor& GetFunctor() { return m_functor; }

private:
    Functor m_functor;
};

// Every polygon and polyline of more than 2 points among the object's polygon forms:
// arcs to lines within the tolerance, then a new polygon (closed) or polyline (open)
// through points at the distance along it, at the form's position.
class a2dConvertPointsAtDistance
{
public:
    a2dConvertPointsAtDistance(double distance, bool atVertexPoints, double arcToPolyAberration)
        : m_distance(distance), m_atVertexPoints(atVertexPoints), m_aberration(arcToPolyAberration)
    {
    }

    void operator()(a2dCanvasObject* object, a2dCanvasObject* parent,
                    a2dWalker_ForEachCanvasObject<a2dConvertPointsAtDistance>& walker) const;

    double m_distance;
    bool m_atVertexPoints;
    double m_aberration;
};
