// a2dPolyHandleL: the edit handle of one vertex (or of an arc's middle point) of a
// polygon or polyline. It holds the vertex in the edit copy's list and the matching
// vertex of the source object, and both lists, so that inserting vertices or
// replacing a list never leaves it pointing at nothing.
#pragma once

#include "artbase/a2dVertexList.h"
#include "canvas/a2dHandle.h"

class a2dCommandGroup;
class a2dPin;

class a2dPolyHandleL : public a2dHandle
{
    wxDECLARE_DYNAMIC_CLASS(a2dPolyHandleL);

public:
    // Named "dummy", sized as the habitat's template handle.
    a2dPolyHandleL();
    // At the copy vertex.
    a2dPolyHandleL(a2dCanvasObject* parent, a2dLineSegment* segment, a2dLineSegment* sourceSegment,
                   a2dVertexList* segments, a2dVertexList* sourceSegments, const wxString& name);
    // At (x, y): an arc's middle point; the caller sets the arc flag.
    a2dPolyHandleL(a2dCanvasObject* parent, a2dLineSegment* segment, a2dLineSegment* sourceSegment,
                   a2dVertexList* segments, a2dVertexList* sourceSegments, double x, double y,
                   const wxString& name);
    // Keeps the binding; not the pin, the drag state or the command group.
    a2dPolyHandleL(const a2dPolyHandleL& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);
    ~a2dPolyHandleL() override;

    A2D_DECLARE_PROPERTY_IDS()
    a2dSmrtPtr<a2dNamedProperty> FindPropertyByName(const wxString& name) override;
    static void InitializePropertyIds();

    // Where the pointer and the edge's two vertices were when a segment handle was
    // pressed, in the edited object's own frame.
    static a2dPropertyIdDouble* PROPID_tmpXIH;
    static a2dPropertyIdDouble* PROPID_tmpYIH;
    static a2dPropertyIdDouble* PROPID_tmpXIV1;
    static a2dPropertyIdDouble* PROPID_tmpYIV1;
    static a2dPropertyIdDouble* PROPID_tmpXIV2;
    static a2dPropertyIdDouble* PROPID_tmpYIV2;

    // The vertex in the edit copy and in the source, and their lists.
    a2dLineSegment* GetSegment() const { return m_segment.Get(); }
    a2dLineSegment* GetSourceSegment() const { return m_sourceSegment.Get(); }
    a2dVertexList* GetSegments() const { return m_segments.Get(); }
    a2dVertexList* GetSourceSegments() const { return m_sourceSegments.Get(); }
    void SetBinding(a2dLineSegment* segment, a2dLineSegment* sourceSegment, a2dVertexList* segments,
                    a2dVertexList* sourceSegments);

    bool GetArcHandle() const { return m_arcHandle; }
    void SetArcHandle(bool arc) { m_arcHandle = arc; }
    bool GetDragging() const { return m_dragging; }
    void SetDragging(bool dragging) { m_dragging = dragging; }
    // Not owned: the "move vertex" group of a press, closed at the release.
    a2dCommandGroup* GetCommandGroup() const { return m_commandGroup; }
    void SetCommandGroup(a2dCommandGroup* group) { m_commandGroup = group; }
    // A pin moving with the handle (the end handles of wires).
    a2dPin* GetPin() const;
    void SetPin(a2dPin* pin);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    bool m_dragging = false;
    a2dCommandGroup* m_commandGroup = nullptr;
    bool m_arcHandle = false;
    a2dSmrtPtr<a2dLineSegment> m_segment;
    a2dSmrtPtr<a2dLineSegment> m_sourceSegment;
    a2dSmrtPtr<a2dVertexList> m_segments;
    a2dSmrtPtr<a2dVertexList> m_sourceSegments;
    a2dCanvasObjectPtr m_pin;
};
