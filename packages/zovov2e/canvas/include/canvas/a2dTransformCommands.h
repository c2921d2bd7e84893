// Masked command groups that change the local matrices of the matched children of a
// parent: transform by a matrix, rotate about one of three centres, and align, mirror
// or distribute relative to the selection's box or a destination object. Wires
// joined to the changed objects are rerouted in the same undo step.
#pragma once

#include <vector>

#include "artbase/a2dAffineMatrix.h"
#include "canvas/a2dCommandMasked.h"

// One changed object and, for rotate and align, the matrix it had (swapped on undo
// and redo, so that any run of undo and redo is exact).
struct a2dMaskedMatrixEntry
{
    a2dCanvasObjectPtr object;
    a2dAffineMatrix matrix;
};

class a2dCommand_TransformMask : public a2dCommandMasked
{
public:
    a2dCommand_TransformMask(a2dCanvasObject* parent, const a2dAffineMatrix& transform,
                             a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED, bool rewire = true);
    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;
    bool PostDo() override;
    bool Redo() override;

    const std::vector<a2dMaskedMatrixEntry>& GetEntries() const { return m_entries; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dAffineMatrix m_transform;
    std::vector<a2dMaskedMatrixEntry> m_entries;
};

class a2dCommand_RotateMask : public a2dCommandMasked
{
public:
    // Centre modes: 0 the object's position, 1 its bounding box's centre, 2 the centre
    // of the box around all matched objects (with fewer than two as 1).
    a2dCommand_RotateMask(a2dCanvasObject* parent, double angle, int centreMode,
                          a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED);
    // true: centre mode 1, false: centre mode 0.
    a2dCommand_RotateMask(a2dCanvasObject* parent, double angle, bool aboutCentre,
                          a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED);
    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;
    bool PostDo() override;
    bool Redo() override;

    const std::vector<a2dMaskedMatrixEntry>& GetEntries() const { return m_entries; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    double m_angle;
    int m_centreMode;
    std::vector<a2dMaskedMatrixEntry> m_entries;
};

class a2dCommand_AlignMask : public a2dCommandMasked
{
public:
    // Alignment modes (bits); the _Dest modes use the destination object's box.
    enum : int
    {
        MidY = 0,
        MidX = 1,
        MinX = 2,
        MaxX = 4,
        MinY = 8,
        MaxY = 16,
        MirrorVert = 32,
        MirrorHorz = 64,
        MirrorVertBbox = 128,
        MirrorHorzBbox = 256,
        DistributeVert = 512,
        DistributeHorz = 1024,
        MidY_Dest = 0x10000,
        MidX_Dest = 0x20000,
        MinX_Dest = 0x40000,
        MaxX_Dest = 0x80000,
        MinY_Dest = 0x100000,
        MaxY_Dest = 0x200000,
        MirrorVert_Dest = 0x400000,
        MirrorHorz_Dest = 0x800000,
    };
    // The target features the restriction engine has while a snapping align runs.
    enum : wxUint32 { alignSnapTargetFeatures = 0x6002400 };

    a2dCommand_AlignMask(a2dCanvasObject* parent, int alignment,
                         a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED, bool snap = false);
    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;
    bool PostDo() override;
    bool Redo() override;

    const std::vector<a2dMaskedMatrixEntry>& GetEntries() const { return m_entries; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    int m_alignment;
    bool m_snap;
    std::vector<a2dMaskedMatrixEntry> m_entries;
};
