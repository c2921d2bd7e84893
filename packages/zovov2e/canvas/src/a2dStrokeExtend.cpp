#include "canvas/a2dStrokeExtend.h"

#include "artbase/a2dStroke.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dIterC.h"

#include <algorithm>
#include <cmath>

void a2dStrokeExtend::Expand(const a2dStroke& stroke)
{
    if (stroke.GetPixelStroke())
        Expand(static_cast<wxUint16>(std::max(0, static_cast<int>(stroke.GetWidth()) >> 1)));
    else
        Expand(stroke.GetWidth() / 2.0f);
}

double a2dStrokeExtend::GetTotalWorld(const a2dIterC& ic) const
{
    double total = m_worldExtend;
    if (m_pixelExtend == 0)
        return total;
    const a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (drawer && drawer->GetScaleX() != 0.0)
        total += m_pixelExtend / std::fabs(drawer->GetScaleX());
    else
        total += ic.ConvertPixelsToWorld(m_pixelExtend);
    return total;
}
