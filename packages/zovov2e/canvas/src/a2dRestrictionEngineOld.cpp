#include "canvas/a2dRestrictionEngineOld.h"

#include "a2dRationalAngles.h"

#include <algorithm>
#include <cmath>

namespace
{
// Halves round up, as everywhere in the snapping code.
inline double RoundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

inline double Radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

bool NearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= 1e-10 * std::max(std::fabs(a), std::fabs(b));
}

bool LinearPartsEqual(const a2dAffineMatrix& a, const a2dAffineMatrix& b)
{
    for (int col = 0; col < 2; ++col)
        for (int row = 0; row < 2; ++row)
            if (!NearlyEqual(a.GetValue(col, row), b.GetValue(col, row)))
                return false;
    return true;
}

// Turns (dx, dy) to angle, keeping its length.
void SetVectorAngle(double& dx, double& dy, double angle)
{
    const double length = std::hypot(dx, dy);
    dx = length * std::cos(angle);
    dy = length * std::sin(angle);
}
} // namespace

a2dRestrictionEngineOld::a2dRestrictionEngineOld() = default;

a2dRestrictionEngineOld::~a2dRestrictionEngineOld() = default;

void a2dRestrictionEngineOld::DoSave(wxObject*, a2dIOHandlerXmlSerOut&, a2dXmlSer_flag, a2dObjectList*)
{
    wxASSERT(0);
}

void a2dRestrictionEngineOld::DoLoad(wxObject*, a2dIOHandlerXmlSerIn&, a2dXmlSer_flag)
{
    wxASSERT(0);
}

a2dObject* a2dRestrictionEngineOld::DoClone(CloneOptions) const
{
    wxASSERT(0);
    return nullptr;
}

double a2dRestrictionEngineOld::RoundToGrid(double value, double spacing, double origin) const
{
    return origin + spacing * RoundHalfUp((value - origin) / spacing);
}

// ----------------------------------------------------------------------------
// angles
// ----------------------------------------------------------------------------

double a2dRestrictionEngineOld::RoundToAngleStep(double angle) const
{
    const double step = Radians(m_rotationStep);
    if (step == 0.0)
        return angle;
    return step * RoundHalfUp(angle / step);
}

const std::vector<double>& a2dRestrictionEngineOld::RationalAngles()
{
    if (!m_rationalAnglesMade)
    {
        m_rationalAngles = a2dRationalAngles::Make(m_rotationRationalNom, m_rotationRationalDen);
        m_rationalAnglesMade = true;
    }
    return m_rationalAngles;
}

double a2dRestrictionEngineOld::RoundToRationalAngle(double angle)
{
    return a2dRationalAngles::Round(angle, RationalAngles());
}

void a2dRestrictionEngineOld::RestrictVectorToAngleStep(double& dx, double& dy) const
{
    SetVectorAngle(dx, dy, RoundToAngleStep(std::atan2(dy, dx)));
}

void a2dRestrictionEngineOld::RestrictVectorToRationalAngle(double& dx, double& dy)
{
    SetVectorAngle(dx, dy, RoundToRationalAngle(std::atan2(dy, dx)));
}

void a2dRestrictionEngineOld::RestrictVectorToAngleStepAlong(double& dx, double& dy, double ux, double uy) const
{
    const double step = Radians(m_rotationStep);
    const double a = std::atan2(dy, dx);
    double a3 = RoundToAngleStep(a);
    if (std::fabs(a3 - std::atan2(uy, ux)) < 1e-5)
    {
        // The ray runs along the movement: take the neighbouring one.
        const double up = a3 + step;
        const double down = a3 - step;
        a3 = std::fabs(down - a) < std::fabs(up - a) ? down : up;
    }
    const double c = std::cos(a3);
    const double s = std::sin(a3);
    const double den = uy * c - ux * s;
    if (den == 0.0)
        return;
    const double t = (uy * dx - ux * dy) / den;
    dx = c * t;
    dy = s * t;
}

bool a2dRestrictionEngineOld::RestrictAngle(double& degrees, wxUint32 request, wxUint32 rotModes)
{
    if (!(request & restrict_angle))
        return false;
    const wxUint32 modes = m_rotModes & rotModes;
    if (modes & rot_angleStep)
    {
        if (m_rotationStep == 0.0)
            return false;
        degrees = m_rotationStep * RoundHalfUp(degrees / m_rotationStep);
        return true;
    }
    if (modes & rot_angleRational)
    {
        degrees = RoundToRationalAngle(Radians(degrees)) * 180.0 / M_PI;
        return true;
    }
    return false;
}

// ----------------------------------------------------------------------------
// points and matrices
// ----------------------------------------------------------------------------

bool a2dRestrictionEngineOld::RestrictPoint(double& x, double& y)
{
    bool rounded = false;
    if ((m_posModesX & pos_point) && m_gridX != 0.0)
    {
        x = RoundToGrid(x, m_gridX, m_gridOffsetX);
        rounded = true;
    }
    if ((m_posModesY & pos_point) && m_gridY != 0.0)
    {
        y = RoundToGrid(y, m_gridY, m_gridOffsetY);
        rounded = true;
    }
    return rounded;
}

namespace
{
struct AxisSize
{
    double step;
    double minimum;
    double maximum;
    wxUint32 modes;
};

// New length of the axis (ax, ay) (times |scale|), o being the other axis; the
// measure of size_component is ax for the x axis, ay for the y axis.
double RestrictedLength(double ax, double ay, double ox, double oy, double scale, const AxisSize& size,
                        bool xAxis)
{
    const double length = std::hypot(ax, ay) * scale;
    auto clamp = [&](double value) {
        if ((size.modes & a2dRestrictionEngineOld::size_min) && value < size.minimum)
            return size.minimum;
        if ((size.modes & a2dRestrictionEngineOld::size_max) && value > size.maximum)
            return size.maximum;
        return value;
    };
    const double clamped = clamp(length);
    if (clamped != length || size.step == 0.0)
        return clamped;

    const double step = std::fabs(size.step);
    const double otherLength = std::hypot(ox, oy);
    struct Measure
    {
        wxUint32 bit;
        double value;
    };
    const Measure measures[] = {
        { a2dRestrictionEngineOld::size_length, length },
        { a2dRestrictionEngineOld::size_perpendicular,
          otherLength > 0.0 ? std::fabs(ax * oy - ay * ox) / otherLength * scale : 0.0 },
        { a2dRestrictionEngineOld::size_maxComponent, std::max(std::fabs(ax), std::fabs(ay)) * scale },
        { a2dRestrictionEngineOld::size_component, std::fabs(xAxis ? ax : ay) * scale },
    };
    bool found = false;
    double bestChange = 0.0;
    for (const Measure& measure : measures)
    {
        if (!(size.modes & measure.bit) || measure.value <= 0.0)
            continue;
        // A measure never rounds to nothing: that would collapse the axis.
        double wanted = step * RoundHalfUp(measure.value / step);
        if (wanted == 0.0)
            wanted = step;
        const double change = length * (wanted / measure.value) - length;
        if (!found || std::fabs(change) < std::fabs(bestChange))
        {
            bestChange = change;
            found = true;
        }
    }
    return clamp(length + bestChange);
}
} // namespace

void a2dRestrictionEngineOld::RestrictAffine(a2dAffineMatrix& matrix, const a2dAffineMatrix* reference,
                                             wxUint32 request, const SnapObject& object, double* scaleX,
                                             double* scaleY)
{
    // The point that matrix and reference map alike keeps its image.
    bool keepFixedPoint = false;
    double fixedX = 0.0, fixedY = 0.0, imageX = 0.0, imageY = 0.0;
    if (reference)
    {
        const bool sameLinear = LinearPartsEqual(matrix, *reference);
        if (sameLinear && NearlyEqual(matrix.GetValue(2, 0), reference->GetValue(2, 0)) &&
            NearlyEqual(matrix.GetValue(2, 1), reference->GetValue(2, 1)))
            return;
        if (!sameLinear)
        {
            // Solve (M - R) p = tR - tM; a singular difference (a change along one axis
            // only) takes the least-squares point, which lies on the fixed line.
            const double d00 = matrix.GetValue(0, 0) - reference->GetValue(0, 0);
            const double d01 = matrix.GetValue(0, 1) - reference->GetValue(0, 1);
            const double d10 = matrix.GetValue(1, 0) - reference->GetValue(1, 0);
            const double d11 = matrix.GetValue(1, 1) - reference->GetValue(1, 1);
            const double bx = reference->GetValue(2, 0) - matrix.GetValue(2, 0);
            const double by = reference->GetValue(2, 1) - matrix.GetValue(2, 1);
            const double det = d00 * d11 - d10 * d01;
            const double norm = d00 * d00 + d01 * d01 + d10 * d10 + d11 * d11;
            if (std::fabs(det) > 1e-12 * norm)
            {
                fixedX = (bx * d11 - by * d10) / det;
                fixedY = (d00 * by - d01 * bx) / det;
            }
            else
            {
                fixedX = (d00 * bx + d01 * by) / norm;
                fixedY = (d10 * bx + d11 * by) / norm;
            }
            matrix.TransformPoint(fixedX, fixedY, imageX, imageY);
            keepFixedPoint = true;
        }
    }

    double xx = matrix.GetValue(0, 0), xy = matrix.GetValue(0, 1);
    double yx = matrix.GetValue(1, 0), yy = matrix.GetValue(1, 1);
    const wxUint32 rotModes = m_rotModes & object.rotModes;

    if ((request & restrict_rotation) && m_rotationStep != 0.0)
    {
        const bool rational = m_rotationRationalNom != 0 && m_rotationRationalDen != 0;
        if (rotModes & rot_xAxisStep)
            RestrictVectorToAngleStep(xx, xy);
        if ((rotModes & rot_xAxisRational) && rational)
            RestrictVectorToRationalAngle(xx, xy);
        if (rotModes & rot_yAxisStep)
            RestrictVectorToAngleStep(yx, yy);
        if ((rotModes & rot_yAxisRational) && rational)
            RestrictVectorToRationalAngle(yx, yy);
        if (rotModes & rot_perpendicular)
        {
            const double xLength = std::hypot(xx, xy);
            const double yLength = std::hypot(yx, yy);
            if (xLength > 0.0)
            {
                const double orientation = (xx * yy - xy * yx) < 0.0 ? -1.0 : 1.0;
                yx = -xy / xLength * yLength * orientation;
                yy = xx / xLength * yLength * orientation;
            }
        }
    }

    if (request & restrict_skew)
    {
        if (m_rotationStep != 0.0)
        {
            if (rotModes & skew_xAxisStep)
                RestrictVectorToAngleStepAlong(xx, xy, yx, yy);
            if (rotModes & skew_yAxisStep)
                RestrictVectorToAngleStepAlong(yx, yy, xx, xy);
        }
        if ((rotModes & rot_yAxisVertical) && xy != 0.0)
        {
            const double yLength = std::hypot(yx, yy);
            yx = 0.0;
            yy = yy < 0.0 ? -yLength : yLength;
        }
    }

    if (request & (restrict_sizeX | restrict_sizeY))
    {
        const bool intoScale = (request & restrict_scaleFactor) != 0;
        auto resize = [&](double& ax, double& ay, double ox, double oy, double* scale, const AxisSize& size,
                          bool xAxis) {
            const double factorScale = scale ? std::fabs(*scale) : 1.0;
            const double length = std::hypot(ax, ay) * factorScale;
            if (length <= 0.0)
                return;
            const double wanted = RestrictedLength(ax, ay, ox, oy, factorScale, size, xAxis);
            if (wanted == length)
                return;
            const double factor = wanted / length;
            if (intoScale && scale)
                *scale *= factor;
            else
            {
                ax *= factor;
                ay *= factor;
            }
        };
        const double oldXx = xx, oldXy = xy;
        resize(xx, xy, yx, yy, scaleX, { m_sizeStepX, m_minSizeX, m_maxSizeX, m_sizeModesX & object.sizeModesX },
               true);
        resize(yx, yy, oldXx, oldXy, scaleY,
               { m_sizeStepY, m_minSizeY, m_maxSizeY, m_sizeModesY & object.sizeModesY }, false);
    }

    matrix.Set(xx, xy, yx, yy, matrix.GetValue(2, 0), matrix.GetValue(2, 1));
    if (keepFixedPoint)
    {
        double nowX, nowY;
        matrix.TransformPoint(fixedX, fixedY, nowX, nowY);
        matrix.Translate(imageX - nowX, imageY - nowY);
    }

    // Grid: the selected box point nearest to a grid line decides.
    auto snapToGrid = [&](bool inX) {
        const double spacing = inX ? m_gridX : m_gridY;
        const double origin = inX ? m_gridOffsetX : m_gridOffsetY;
        const wxUint32 modes = inX ? (m_posModesX & object.posModesX) : (m_posModesY & object.posModesY);
        const double mxx = matrix.GetValue(0, 0), mxy = matrix.GetValue(0, 1);
        const double myx = matrix.GetValue(1, 0), myy = matrix.GetValue(1, 1);
        bool alignedA, alignedB;
        if (inX)
        {
            alignedA = std::fabs(mxx) < 1e-10 * std::fabs(mxy); // x axis vertical
            alignedB = std::fabs(myx) < 1e-10 * std::fabs(myy); // y axis vertical
        }
        else
        {
            alignedA = alignedB = std::fabs(mxy) < 1e-10 * std::fabs(myy); // x axis horizontal
        }
        const double cx = object.centreX, cy = object.centreY;
        struct Candidate
        {
            wxUint32 bit;
            double x, y;
            bool allowed;
        };
        const Candidate candidates[] = {
            { pos_centre, cx, cy, true },
            { pos_minMin, object.minX, object.minY, true },
            { pos_centreMin, cx, object.minY, true },
            { pos_maxMin, object.maxX, object.minY, true },
            { pos_maxCentre, object.maxX, cy, true },
            { pos_maxMax, object.maxX, object.maxY, true },
            { pos_centreMax, cx, object.maxY, true },
            { pos_minMax, object.minX, object.maxY, true },
            { pos_minCentre, object.minX, cy, true },
            { pos_alignedA1, cx, object.minY, alignedA },
            { pos_alignedA2, cx, cy, alignedA },
            { pos_alignedA3, cx, object.maxY, alignedA },
            { pos_alignedB1, object.minX, cy, alignedB },
            { pos_alignedB2, cx, cy, alignedB },
            { pos_alignedB3, object.maxX, cy, alignedB },
        };
        bool found = false;
        double best = 0.0;
        auto consider = [&](double px, double py) {
            double tx, ty;
            matrix.TransformPoint(px, py, tx, ty);
            const double value = inX ? tx : ty;
            const double correction = RoundToGrid(value, spacing, origin) - value;
            if (!found || std::fabs(correction) < std::fabs(best))
            {
                best = correction;
                found = true;
            }
        };
        for (const Candidate& candidate : candidates)
            if ((modes & candidate.bit) && candidate.allowed)
                consider(candidate.x, candidate.y);
        if ((modes & pos_extraPoints) && object.extraPoints)
            for (const wxPoint2DDouble& point : *object.extraPoints)
                consider(point.m_x, point.m_y);
        if (found)
            matrix.Translate(inX ? best : 0.0, inX ? 0.0 : best);
    };
    if ((request & restrict_posX) && m_gridX != 0.0)
        snapToGrid(true);
    if ((request & restrict_posY) && m_gridY != 0.0)
        snapToGrid(false);
}
