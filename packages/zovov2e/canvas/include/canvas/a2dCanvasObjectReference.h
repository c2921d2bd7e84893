// a2dCanvasObjectReference: a canvas object at a position that stands for another
// object. Drawing, hit test, boxes and the XML form of the referenced object come
// later.
#pragma once

#include "canvas/a2dCanvasObject.h"

class a2dCanvasObjectReference : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dCanvasObjectReference);

public:
    a2dCanvasObjectReference(double x = 0.0, double y = 0.0, a2dCanvasObject* object = nullptr);
    a2dCanvasObjectReference(const a2dCanvasObjectReference& other,
                             CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    a2dCanvasObject* GetCanvasObject() const { return m_object.Get(); }
    void SetCanvasObject(a2dCanvasObject* object);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dCanvasObjectPtr m_object;
};
