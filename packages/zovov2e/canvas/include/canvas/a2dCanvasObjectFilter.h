// a2dCanvasObjectFilter and its subclasses: decide per object whether a render,
// hit-test or event walk enters it. The blind filters also switch the drawer's
// drawing on at their target object and off again when the walk leaves it.
#pragma once

#include "canvas/a2dCanvasObjectFlags.h"
#include "general/a2dObject.h"
#include "general/a2dSmrtPtr.h"

class a2dCanvasObject;
class a2dIterC;
class a2dPropertyId;

class a2dCanvasObjectFilter : public a2dObject
{
public:
    a2dCanvasObjectFilter() = default;

    // False: the object and its subtree are skipped.
    virtual bool Filter(a2dIterC& ic, a2dCanvasObject* object) = 0;
    // After the subtree, and also when Filter refused the object.
    virtual void EndFilter(a2dIterC&, a2dCanvasObject*) {}

protected:
    // Filters are not cloned.
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }
};

class a2dCanvasObjectFilterLayerMask : public a2dCanvasObjectFilter
{
public:
    a2dCanvasObjectFilterLayerMask(wxUint16 layer, a2dCanvasObjectFlagsMask mask,
                                   a2dCanvasObjectFlagsMask exclusionMask = 0)
        : m_layer(layer), m_mask(mask), m_exclusionMask(exclusionMask)
    {
    }

    bool Filter(a2dIterC& ic, a2dCanvasObject* object) override;

    wxUint16 GetLayer() const { return m_layer; }
    void SetLayer(wxUint16 layer) { m_layer = layer; }

protected:
    // Layer and mask steps shared with the subclass.
    bool FilterLayerAndMask(a2dIterC& ic, a2dCanvasObject* object) const;

    wxUint16 m_layer;
    a2dCanvasObjectFlagsMask m_mask;
    a2dCanvasObjectFlagsMask m_exclusionMask;
};

class a2dCanvasObjectFilterLayerMaskNoToolNoEdit : public a2dCanvasObjectFilterLayerMask
{
public:
    using a2dCanvasObjectFilterLayerMask::a2dCanvasObjectFilterLayerMask;

    bool Filter(a2dIterC& ic, a2dCanvasObject* object) override;
};

class a2dCanvasObjectFilterOnlyNoMaskBlind : public a2dCanvasObjectFilter
{
public:
    explicit a2dCanvasObjectFilterOnlyNoMaskBlind(a2dCanvasObjectFlagsMask mask) : m_mask(mask) {}

    bool Filter(a2dIterC& ic, a2dCanvasObject* object) override;
    void EndFilter(a2dIterC& ic, a2dCanvasObject* object) override;

    a2dCanvasObject* GetFound() const;

protected:
    // The found object and its subtree are drawn.
    void TakeFound(a2dIterC& ic, a2dCanvasObject* object);
    // Ends drawing at the found object; with clear the found object is given up.
    void LeaveFound(a2dIterC& ic, a2dCanvasObject* object, bool clear);
    static void SetDrawing(a2dIterC& ic, bool on);

    a2dCanvasObjectFlagsMask m_mask;
    a2dSmrtPtr<a2dObject> m_found;
};

// Draws the selected objects (Selected on, Selected2 off) below the shown object.
class a2dCanvasObjectFilterSelected : public a2dCanvasObjectFilterOnlyNoMaskBlind
{
public:
    explicit a2dCanvasObjectFilterSelected(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL)
        : a2dCanvasObjectFilterOnlyNoMaskBlind(mask)
    {
    }

    bool Filter(a2dIterC& ic, a2dCanvasObject* object) override;
    void EndFilter(a2dIterC& ic, a2dCanvasObject* object) override;

protected:
    // Whether object is a target of this filter.
    virtual bool IsTarget(a2dCanvasObject* object) const;
};

class a2dCanvasObjectFilterSelected2 : public a2dCanvasObjectFilterSelected
{
public:
    using a2dCanvasObjectFilterSelected::a2dCanvasObjectFilterSelected;

protected:
    bool IsTarget(a2dCanvasObject* object) const override;
};

class a2dCanvasObjectFilterHighLighted : public a2dCanvasObjectFilterSelected
{
public:
    using a2dCanvasObjectFilterSelected::a2dCanvasObjectFilterSelected;

protected:
    bool IsTarget(a2dCanvasObject* object) const override;
};

class a2dCanvasObjectFilterPropertyNoMaskBlind : public a2dCanvasObjectFilterOnlyNoMaskBlind
{
public:
    a2dCanvasObjectFilterPropertyNoMaskBlind(const a2dPropertyId* id, a2dCanvasObjectFlagsMask mask)
        : a2dCanvasObjectFilterOnlyNoMaskBlind(mask), m_id(id)
    {
    }

    bool Filter(a2dIterC& ic, a2dCanvasObject* object) override;
    void EndFilter(a2dIterC& ic, a2dCanvasObject* object) override;

protected:
    const a2dPropertyId* m_id;
};

// Draws the tool objects: objects carrying a property of the id (ToolObject or
// ToolDecoration).
class a2dCanvasObjectFilterToolObjects : public a2dCanvasObjectFilterPropertyNoMaskBlind
{
public:
    using a2dCanvasObjectFilterPropertyNoMaskBlind::a2dCanvasObjectFilterPropertyNoMaskBlind;

    bool Filter(a2dIterC& ic, a2dCanvasObject* object) override;
};
