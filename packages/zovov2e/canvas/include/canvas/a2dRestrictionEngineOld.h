// a2dRestrictionEngineOld: the older snapping engine. It restricts the parts of an
// affine matrix (rotation, skew, size, position) to steps, limits and a grid, rather
// than snapping points. Abstract: only a subclass that clones itself can be made.
#pragma once

#include <wx/geometry.h>

#include <cfloat>
#include <vector>

#include "artbase/a2dAffineMatrix.h"
#include "general/a2dObject.h"

class a2dRestrictionEngineOld : public a2dObject
{
public:
    // Request bits of RestrictAffine and RestrictAngle.
    enum : wxUint32
    {
        restrict_posX = 0x01,
        restrict_posY = 0x02,
        restrict_sizeX = 0x04,
        restrict_sizeY = 0x08, // either size bit restricts both axes
        restrict_rotation = 0x10,
        restrict_skew = 0x20,
        restrict_scaleFactor = 0x40, // size changes go into the passed scale factors
        restrict_angle = 0x80,
    };

    // Rotation mode bits (rotation and skew).
    enum : wxUint32
    {
        rot_xAxisStep = 0x01,
        rot_xAxisRational = 0x02,
        rot_yAxisStep = 0x04,
        rot_yAxisRational = 0x08,
        rot_perpendicular = 0x10,
        rot_yAxisVertical = 0x20, // skew
        rot_angleStep = 0x40,     // RestrictAngle
        rot_angleRational = 0x80, // RestrictAngle
        skew_xAxisStep = rot_xAxisStep,
        skew_yAxisStep = rot_yAxisStep,
    };

    // Size mode bits, per axis.
    enum : wxUint32
    {
        size_length = 0x01,
        size_perpendicular = 0x02,
        size_maxComponent = 0x04,
        size_component = 0x08,
        size_min = 0x20,
        size_max = 0x40,
    };

    // Position mode bits, per axis: bit 0 the centre, bits 1 to 8 round the box from
    // (min x, min y), bits 9 to 14 for axis-aligned matrices, bit 15 the extra points,
    // bit 16 RestrictPoint.
    enum : wxUint32
    {
        pos_centre = 0x1,
        pos_minMin = 0x2,
        pos_centreMin = 0x4,
        pos_maxMin = 0x8,
        pos_maxCentre = 0x10,
        pos_maxMax = 0x20,
        pos_centreMax = 0x40,
        pos_minMax = 0x80,
        pos_minCentre = 0x100,
        pos_alignedA1 = 0x200,
        pos_alignedA2 = 0x400,
        pos_alignedA3 = 0x800,
        pos_alignedB1 = 0x1000,
        pos_alignedB2 = 0x2000,
        pos_alignedB3 = 0x4000,
        pos_extraPoints = 0x8000,
        pos_point = 0x10000,
    };

    // What an object offers for snapping: its box (in its own coordinates), the modes
    // it wants, and optional extra points.
    struct SnapObject
    {
        double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0, centreX = 0.0, centreY = 0.0;
        wxUint32 posModesX = 0xFFFFFFFF;
        wxUint32 posModesY = 0xFFFFFFFF;
        wxUint32 sizeModesX = 0xFFFFFFFF;
        wxUint32 sizeModesY = 0xFFFFFFFF;
        wxUint32 rotModes = 0xFFFFFFFF;
        const std::vector<wxPoint2DDouble>* extraPoints = nullptr;
    };

    a2dRestrictionEngineOld();
    ~a2dRestrictionEngineOld() override;

    // Restricts matrix by the requested parts. With reference, the point that matrix
    // and reference map alike keeps its image; a matrix equal to the reference is left
    // alone. scaleX and scaleY (may be none) scale the measured sizes and, with
    // restrict_scaleFactor, take the size changes.
    void RestrictAffine(a2dAffineMatrix& matrix, const a2dAffineMatrix* reference, wxUint32 request,
                        const SnapObject& object, double* scaleX = nullptr, double* scaleY = nullptr);
    // Rounds x (y) to the grid when bit 16 of the position modes x (y) is set; true
    // when a coordinate was rounded.
    bool RestrictPoint(double& x, double& y);
    // degrees: with restrict_angle, to the rotation step (rot_angleStep) or else to the
    // nearest rational angle (rot_angleRational); true when it was rounded.
    bool RestrictAngle(double& degrees, wxUint32 request, wxUint32 rotModes = 0xFFFFFFFF);

    // Radians: the nearest multiple of the rotation step, the nearest rational angle.
    double RoundToAngleStep(double angle) const;
    double RoundToRationalAngle(double angle);
    void RestrictVectorToAngleStep(double& dx, double& dy) const;
    void RestrictVectorToRationalAngle(double& dx, double& dy);
    // Moves the end of (dx, dy) along (ux, uy) onto the nearest rotation-step ray.
    void RestrictVectorToAngleStepAlong(double& dx, double& dy, double ux, double uy) const;

    wxUint32 GetPosModesX() const { return m_posModesX; }
    void SetPosModesX(wxUint32 modes) { m_posModesX = modes; }
    wxUint32 GetPosModesY() const { return m_posModesY; }
    void SetPosModesY(wxUint32 modes) { m_posModesY = modes; }
    wxUint32 GetSizeModesX() const { return m_sizeModesX; }
    void SetSizeModesX(wxUint32 modes) { m_sizeModesX = modes; }
    wxUint32 GetSizeModesY() const { return m_sizeModesY; }
    void SetSizeModesY(wxUint32 modes) { m_sizeModesY = modes; }
    wxUint32 GetRotModes() const { return m_rotModes; }
    void SetRotModes(wxUint32 modes) { m_rotModes = modes; }

    double GetSizeStepX() const { return m_sizeStepX; }
    double GetSizeStepY() const { return m_sizeStepY; }
    void SetSizeStep(double x, double y)
    {
        m_sizeStepX = x;
        m_sizeStepY = y;
    }
    void SetMinSize(double x, double y)
    {
        m_minSizeX = x;
        m_minSizeY = y;
    }
    void SetMaxSize(double x, double y)
    {
        m_maxSizeX = x;
        m_maxSizeY = y;
    }
    double GetMinSizeX() const { return m_minSizeX; }
    double GetMinSizeY() const { return m_minSizeY; }
    double GetMaxSizeX() const { return m_maxSizeX; }
    double GetMaxSizeY() const { return m_maxSizeY; }
    // Degrees.
    double GetRotationStep() const { return m_rotationStep; }
    void SetRotationStep(double degrees) { m_rotationStep = degrees; }
    // The rational angle table is made on first use with the masks of that moment.
    wxUint32 GetRotationRationalNom() const { return m_rotationRationalNom; }
    void SetRotationRationalNom(wxUint32 mask) { m_rotationRationalNom = mask; }
    wxUint32 GetRotationRationalDen() const { return m_rotationRationalDen; }
    void SetRotationRationalDen(wxUint32 mask) { m_rotationRationalDen = mask; }

    double GetGridX() const { return m_gridX; }
    double GetGridY() const { return m_gridY; }
    void SetGrid(double x, double y)
    {
        m_gridX = x;
        m_gridY = y;
    }
    double GetGridOffsetX() const { return m_gridOffsetX; }
    double GetGridOffsetY() const { return m_gridOffsetY; }
    void SetGridOffset(double x, double y)
    {
        m_gridOffsetX = x;
        m_gridOffsetY = y;
    }

protected:
    // The engine is not stored.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    // The engine's own clone: reports and gives no object. a2dObject's DoClone stays
    // pure, for the subclass.
    using a2dObject::DoClone;
    virtual a2dObject* DoClone(CloneOptions options) const;

    double RoundToGrid(double value, double spacing, double origin) const;
    const std::vector<double>& RationalAngles();

    wxUint32 m_posModesX = 0;
    wxUint32 m_posModesY = 0;
    wxUint32 m_sizeModesX = 0;
    wxUint32 m_sizeModesY = 0;
    wxUint32 m_rotModes = 0;
    double m_sizeStepX = 1.0;
    double m_sizeStepY = 1.0;
    double m_minSizeX = 1.0;
    double m_minSizeY = 1.0;
    double m_maxSizeX = DBL_MAX;
    double m_maxSizeY = DBL_MAX;
    double m_rotationStep = 2.0;
    wxUint32 m_rotationRationalNom = 63;
    wxUint32 m_rotationRationalDen = 36;
    std::vector<double> m_rationalAngles;
    bool m_rationalAnglesMade = false;
    double m_gridX = 1.0;
    double m_gridY = 1.0;
    double m_gridOffsetX = 0.0;
    double m_gridOffsetY = 0.0;
    // Kept settings that no rule reads.
    double m_unusedScaleX = 1.0;
    double m_unusedScaleY = 1.0;
    double m_unusedOffsetX = 0.0;
    double m_unusedOffsetY = 0.0;
};
