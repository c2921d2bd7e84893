#include "a2dRoundShapes.h"

#include "artbase/a2dVertexList.h"
#include "artbase/a2dVpath.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dVectorPath.h"

#include <cmath>

namespace a2dRoundShapes
{
a2dBoundingBox MappedEllipseBox(const a2dAffineMatrix& m, double rx, double ry,
                                const std::function<bool(double)>& onArc,
                                std::initializer_list<wxPoint2DDouble> extra)
{
    a2dBoundingBox box;
    auto add = [&](double x, double y) {
        double tx, ty;
        m.TransformPoint(x, y, tx, ty);
        box.Expand(tx, ty);
    };
    for (const wxPoint2DDouble& point : extra)
        add(point.m_x, point.m_y);
    const double t1 = std::atan2(m.GetValue(1, 0) * ry, m.GetValue(0, 0) * rx);
    const double t2 = std::atan2(m.GetValue(1, 1) * ry, m.GetValue(0, 1) * rx);
    for (double t : { t1, t1 + M_PI, t1 - M_PI, t2, t2 + M_PI, t2 - M_PI })
        if (onArc(t))
            add(rx * std::cos(t), ry * std::sin(t));
    return box;
}

bool GeneratePins(a2dCanvasObject& object, a2dPinClass* pinClass, a2dConnectTask task, double rx, double ry)
{
    if (!object.GetGeneratePins() || !pinClass)
        return false;
    a2dConnectionGenerator* generator = pinClass->GetConnectionGenerator();
    a2dPinClass* use = generator ? generator->GetPinClassForTask(pinClass, task, &object) : nullptr;
    if (!use)
        return false;
    object.SetVisiblechilds(true);
    // The flags of every generated pin: temporary and the third mode bit.
    const wxUint32 generated = a2dPin::flag_temporary | a2dPin::flag_value4;
    if (!object.HasPinNamed("pinc*"))
        if (a2dPin* centre = object.AddPin("pinc", 0.0, 0.0, generated, use))
            centre->SetFlags(centre->GetFlags() | a2dPin::flag_internal);
    const double dx = rx * std::cos(M_PI / 4.0), dy = ry * std::sin(M_PI / 4.0);
    const struct
    {
        const char* name;
        double x, y;
    } around[] = {
        { "pin1", 0.0, ry }, { "pin2", dx, dy },   { "pin3", rx, 0.0 },  { "pin4", dx, -dy },
        { "pin5", 0.0, -ry }, { "pin6", -dx, -dy }, { "pin7", -rx, 0.0 }, { "pin8", -dx, dy },
    };
    for (const auto& pin : around)
        if (!object.HasPinNamed(pin.name))
            object.AddPin(pin.name, pin.x, pin.y, generated, use);

    wxASSERT_MSG(object.HasPins(true), "HasPins( true )");
    if (object.HasChildren())
        object.GetChildObjectList()->SetSpecificFlags(false, a2dCanvasObjectFlags::PRERENDERASCHILD, "a2dPin");
    return true;
}

a2dCanvasObjectList* PathList(const a2dCanvasObject& object, a2dVpath* segments, double contourwidth,
                              int pathtype)
{
    a2dVectorPath* path = new a2dVectorPath(segments);
    path->SetStroke(object.GetStroke());
    path->SetFill(object.GetFill());
    path->SetLayer(object.GetLayer());
    path->SetContourWidth(contourwidth);
    path->SetPathType(pathtype);
    path->SetPending(true);
    a2dCanvasObjectList* list = new a2dCanvasObjectList;
    list->push_back(path);
    return list;
}

a2dVertexList* VertexList(a2dVpath& path, double aberration)
{
    path.ConvertToLines(aberration);
    a2dVertexList* list = new a2dVertexList;
    for (const a2dVpath::Item& segment : path)
        list->push_back(new a2dLineSegment(segment->m_x1, segment->m_y1));
    return list;
}
} // namespace a2dRoundShapes
