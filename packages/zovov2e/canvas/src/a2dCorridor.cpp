#include "canvas/a2dCorridor.h"

#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dWalker_FilterCanvasObjects.h"

a2dCorridor::a2dCorridor() = default;

a2dCorridor::a2dCorridor(const a2dIterC& ic)
{
    for (size_t index = 0; index < ic.GetLevelCount(); ++index)
    {
        a2dIterCU* level = ic.GetLevel(index);
        push_back(level->IsObjectLevel() ? level->GetObject() : nullptr);
    }
    m_relativeTransform = ic.GetTransform();
    m_inverseRelativeTransform = ic.GetInverseTransform();
}

a2dCorridor::a2dCorridor(const a2dDrawingPart& part)
{
    a2dCanvasObject* top = part.GetShowObject();
    if (!top)
        return;
    a2dWalker_CollectCanvasObjects collector(a2dCanvasObjectFlags::ISONCORRIDORPATH);
    collector.Start(top);
    collector.m_found.MoveObjectsTo(this);
    ComputeTransforms();
}

bool a2dCorridor::Push(a2dCanvasObject* object)
{
    push_back(object);
    return ComputeTransforms();
}

bool a2dCorridor::ComputeTransforms()
{
    m_relativeTransform = a2dAffineMatrix();
    for (const a2dCanvasObjectPtr& object : *this)
        if (object)
            m_relativeTransform = m_relativeTransform * object->GetTransformMatrix();
    m_inverseRelativeTransform = m_relativeTransform;
    return m_inverseRelativeTransform.Invert();
}
