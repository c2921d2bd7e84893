#include "canvas/a2dWalker_ForEachCanvasObject.h"

#include "artbase/a2dVertexListOps.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolylineL.h"

void a2dConvertPointsAtDistance::operator()(a2dCanvasObject* object, a2dCanvasObject* parent,
                                            a2dWalker_ForEachCanvasObject<a2dConvertPointsAtDistance>& walker) const
{
    a2dCanvasObjectList* forms = object->ConvertToPolygons(true);
    if (!forms || forms == wxNullCanvasObjectList)
        return;
    for (const a2dCanvasObjectPtr& form : *forms)
    {
        a2dPolygonL* shape = dynamic_cast<a2dPolygonL*>(form.Get());
        if (!shape || shape->GetSegments()->size() <= 2)
            continue;
        const bool open = dynamic_cast<a2dPolylineL*>(shape) != nullptr;
        a2dSmrtPtr<a2dVertexList> lines(shape->GetSegments()->Clone());
        lines->ConvertToLines(m_aberration, !open);
        a2dSmrtPtr<a2dVertexList> points(a2dPointsAtDistance(*lines, m_distance, !open, m_atVertexPoints));
        a2dPolygonL* made = open ? new a2dPolylineL(points.Get()) : new a2dPolygonL(points.Get());
        a2dCanvasObjectPtr keep(made);
        made->SetTransformMatrix(shape->GetTransformMatrix());
        made->SetStroke(shape->GetStroke());
        made->SetFill(shape->GetFill());
        walker.Put(parent, made);
    }
    delete forms;
}
