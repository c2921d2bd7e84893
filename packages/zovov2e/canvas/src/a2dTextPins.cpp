// a2dText: the pins generated on its box and the points it offers for snapping.
#include "canvas/a2dText.h"

#include "a2dBoxPins.h"
#include "a2dSnapPins.h"

#include "artbase/a2dVpath.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dVectorPath.h"

namespace
{
// The centre and the eight pins around the box, as pins of a text are placed.
void BoxPinPlaces(const a2dBoundingBox& box, double& cx, double& cy, a2dBoxPin (&around)[8])
{
    cx = (box.GetMinX() + box.GetMaxX()) * 0.5;
    cy = (box.GetMinY() + box.GetMaxY()) * 0.5;
    const double x0 = box.GetMinX(), x1 = box.GetMaxX(), y0 = box.GetMinY(), y1 = box.GetMaxY();
    const a2dBoxPin places[8] = { { "pin1", x0, y0 }, { "pin2", cx, y0 }, { "pin3", x1, y0 }, { "pin4", x1, cy },
                                  { "pin5", x1, y1 }, { "pin6", cx, y1 }, { "pin7", x0, y1 }, { "pin8", x0, cy } };
    for (size_t i = 0; i < 8; ++i)
        around[i] = places[i];
}
} // namespace

bool a2dText::GeneratePins(a2dPinClass* pinClass, a2dConnectTask task, double, double, double)
{
    double cx, cy;
    a2dBoxPin around[8];
    BoxPinPlaces(DoGetUnTransformedBbox(0), cx, cy, around);
    return a2dGenerateBoxPins(*this, pinClass, task, cx, cy, around);
}

bool a2dText::AdjustPinLocation()
{
    if (!HasPins())
        return false;
    double cx, cy;
    a2dBoxPin around[8];
    BoxPinPlaces(DoGetUnTransformedBbox(0), cx, cy, around);
    if (a2dPin* centre = HasPinNamed("pinc*"))
        centre->SetPosXY(cx, cy);
    for (const a2dBoxPin& place : around)
        if (a2dPin* pin = HasPinNamed(place.name))
            pin->SetPosXY(place.x, place.y);
    return true;
}

a2dCanvasObjectList* a2dText::GetSnapVpath(wxUint32 snapToWhat)
{
    a2dVpath points;
    if ((snapToWhat & (0x400 | 0x800)) && HasChildren() && GetFlagSet().m_hasPins)
        a2dOfferSnapPins(*m_childobjects, m_lworld, snapToWhat, [&](double x, double y) { points.MoveTo(x, y); });
    if (snapToWhat & (0x1 | 0x2))
        points.MoveTo(GetPosX(), GetPosY());
    if (snapToWhat & (0x2000 | 0x2000000))
    {
        a2dBoundingBox box = GetUnTransformedBbox(1);
        if (box.GetWidth() == 0.0 || box.GetHeight() == 0.0)
            box = GetUnTransformedBbox(3);
        const double x0 = box.GetMinX(), x1 = box.GetMaxX(), y0 = box.GetMinY(), y1 = box.GetMaxY();
        const double xm = (x0 + x1) / 2.0, ym = (y0 + y1) / 2.0;
        for (const auto& corner : { wxPoint2DDouble(x0, y0), wxPoint2DDouble(x0, y1), wxPoint2DDouble(x1, y1),
                                    wxPoint2DDouble(x1, y1), wxPoint2DDouble(x1, y0), wxPoint2DDouble(x0, ym),
                                    wxPoint2DDouble(xm, y1), wxPoint2DDouble(x1, ym), wxPoint2DDouble(xm, y0) })
        {
            double x = corner.m_x, y = corner.m_y;
            m_lworld.TransformPoint(x, y);
            points.MoveTo(x, y);
        }
    }
    a2dCanvasObjectList* result = new a2dCanvasObjectList;
    result->push_back(new a2dVectorPath(points));
    return result;
}
