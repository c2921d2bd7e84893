// Mask commands that change what the matched children of a parent are: conversion
// into other shapes (a2dCommand_ConvertMask), the geometry commands that only check
// their layer and record their sources, rectangles from image pixels, a URL, fill and
// stroke (plain and extended) and text settings. All are undoable.
#pragma once

#include <vector>

#include <wx/uri.h>

#include "artbase/a2dFill.h"
#include "artbase/a2dFont.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dCommandMasked.h"
#include "canvas/a2dTextChanges.h"

// Merge, offset, ring, polygon to surface and surface to polygon: their geometry is
// not part of the kit; Do checks the target layer and records the matched children.
class a2dCommandMaskGeometry : public a2dCommandMaskBase
{
public:
    a2dCommandMaskGeometry(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask, const a2dCommandId& id);

    bool Do() override;
    bool Undo() override;

    // -1: the habitat's target layer at the first Do.
    int m_target = -1;
    bool m_recordSources = true;

    const a2dCanvasObjectList& GetSources() const { return m_sources; }
    const std::vector<long>& GetPositions() const { return m_positions; }
    const a2dCanvasObjectList& GetResults() const { return m_results; }

protected:
    a2dCanvasObjectList m_sources;
    std::vector<long> m_positions;
    a2dCanvasObjectList m_results;
};

#define A2D_GEOMETRY_MASK_COMMAND(name)                                                                   \
    class name : public a2dCommandMaskGeometry                                                            \
    {                                                                                                     \
    public:                                                                                               \
        explicit name(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED); \
        static const a2dCommandId& Id();                                                                  \
                                                                                                          \
    protected:                                                                                            \
        a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;                         \
    };

A2D_GEOMETRY_MASK_COMMAND(a2dCommand_MergeMask)
A2D_GEOMETRY_MASK_COMMAND(a2dCommand_OffsetMask)
A2D_GEOMETRY_MASK_COMMAND(a2dCommand_CreateRingMask)
A2D_GEOMETRY_MASK_COMMAND(a2dCommand_PolygonToSurfaceMask)
A2D_GEOMETRY_MASK_COMMAND(a2dCommand_SurfaceToPolygonMask)

#undef A2D_GEOMETRY_MASK_COMMAND

// Converts the matched children (kinds below); the results carry Bin and are appended
// to the parent on the target layer (keepLayer: the source's layer).
class a2dCommand_ConvertMask : public a2dCommandMaskBase
{
public:
    enum Kind
    {
        PolygonPolylinesWithArcs = 0,
        PolygonPolylinesWithoutArcs = 1,
        PolygonToArcs = 2,
        PolylineToArcs = 3,
        ToVPaths = 4,
        LinesArcs = 5,
        ToPolylines = 6
    };

    a2dCommand_ConvertMask(a2dCanvasObject* parent, int kind, int target = -1,
                           a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED, bool releaseSources = true,
                           bool keepLayer = true);
    static const a2dCommandId& Id();

    // Checks the target layer first: a refused layer takes nothing out (and Do fails);
    // else lists the sources and, with releaseSources, disconnects and removes them.
    bool PreDo() override;
    bool Do() override;
    bool Undo() override;
    // The sources of the first Do go out again and its results come back.
    bool Redo() override;

    const a2dCanvasObjectList& GetSources() const { return m_sources; }
    const a2dCanvasObjectList& GetResults() const { return m_results; }
    int GetTarget() const { return m_target; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    void TakeSourcesOut();
    void Convert(a2dCanvasObject* source, wxUint16 layer, double radiusMin, double radiusMax, double polyToArc,
                 double arcToPoly);
    void Add(a2dCanvasObject* object, wxUint16 layer);

    int m_kind;
    int m_target;
    bool m_releaseSources;
    bool m_keepLayer;
    // Set by PreDo when the target layer is refused.
    bool m_refused = false;
    bool m_done = false;
    bool m_resultsIn = false;
    a2dCanvasObjectList m_sources;
    std::vector<long> m_positions;
    a2dCanvasObjectList m_results;
};

// The commands that back up the matched children (deep copies) and change them; undo
// puts the backups in the places of the changed objects.
class a2dCommandMaskBackup : public a2dCommandMaskBase
{
public:
    a2dCommandMaskBackup(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask, const a2dCommandId& id);

    bool Do() override;
    bool Undo() override;

    const a2dCanvasObjectList& GetChanged() const { return m_changed; }
    const a2dCanvasObjectList& GetBackups() const { return m_backups; }

protected:
    // The change itself, on m_changed.
    virtual void Change() = 0;

    a2dCanvasObjectList m_backups;
    std::vector<long> m_positions;
    a2dCanvasObjectList m_changed;
};

// Every matched child gets the habitat's current fill and stroke.
class a2dCommand_SetFillStrokeMask : public a2dCommandMaskBackup
{
public:
    explicit a2dCommand_SetFillStrokeMask(a2dCanvasObject* parent,
                                          a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED);
    static const a2dCommandId& Id();

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void Change() override;
};

// Every matched child gets the URI property.
class a2dCommand_UrlOnMask : public a2dCommandMaskBackup
{
public:
    a2dCommand_UrlOnMask(a2dCanvasObject* parent, const wxURI& url = wxURI(),
                         a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED);
    static const a2dCommandId& Id();

    wxURI m_url;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void Change() override;
};

// Rectangles for the dark pixel runs of the matched images; the images stay. The
// rectangles are recorded: undo takes them out, redo puts the same back.
class a2dCommand_ImagesToRectMask : public a2dCommandMaskBackup
{
public:
    explicit a2dCommand_ImagesToRectMask(a2dCanvasObject* parent,
                                         a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::SELECTED);
    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;
    bool Redo() override;

    const a2dCanvasObjectList& GetRectangles() const { return m_rectangles; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void Change() override;

    a2dCanvasObjectList m_rectangles;
    bool m_done = false;
    bool m_rectanglesIn = false;
};

// The fields of the extended stroke and fill that the dialog set go to the matched
// objects; a fill only to filled objects, and layer styles stay where nothing changes.
class a2dCommand_SetFillStrokeExtMask : public a2dCommandMasked
{
public:
    a2dCommand_SetFillStrokeExtMask(a2dCanvasObject* parent, const a2dExtStroke& stroke, const a2dExtFill& fill,
                                    a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::BIN2);
    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;
    bool Redo() override;

    const a2dCanvasObjectList& GetChanged() const { return m_changed; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // Every recorded object gets its recorded styles, the record its current ones.
    void Exchange();

    a2dExtStroke m_extStroke;
    a2dExtFill m_extFill;
    a2dCanvasObjectList m_changed;
    std::vector<a2dStroke> m_strokes;
    std::vector<a2dFill> m_fills;
};

// The valid parts of the text changes go to the matched texts.
class a2dCommand_SetTextChangesMask : public a2dCommandMasked
{
public:
    a2dCommand_SetTextChangesMask(a2dCanvasObject* parent, const a2dTextChanges& changes,
                                  a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::BIN2);
    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;
    bool Redo() override;

    const a2dCanvasObjectList& GetChanged() const { return m_changed; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void Exchange();

    a2dTextChanges m_changes;
    a2dCanvasObjectList m_changed;
    std::vector<a2dFont> m_fonts;
    std::vector<int> m_alignments;
    std::vector<unsigned int> m_textflags;
};
