// a2dIterC: the iteration context of a walk down a tree of canvas objects: the
// drawing part, a stack of levels with their accumulated matrices, the path down to
// the first object hit, the current layer, the hit margin, the object filter and the
// corridor operations.
#pragma once

#include <wx/defs.h>

#include <vector>

#include "artbase/a2dAffineMatrix.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectFilter.h"

class a2dDrawingPart;
class a2dDrawer2D;
class a2dIterC;

// One level of a context: an object (its local matrix) or a plain matrix.
class a2dIterCU : public a2dRefCounted<a2dIterCU>
{
public:
    // An object level: world = the innermost world matrix times the object's matrix.
    a2dIterCU(const a2dIterC& ic, a2dCanvasObject* object);
    // A matrix level.
    a2dIterCU(const a2dIterC& ic, const a2dAffineMatrix& matrix, wxUint8 clipStatus);
    a2dIterCU(const a2dIterCU&) = delete;
    a2dIterCU& operator=(const a2dIterCU&) = delete;

    static const char* ExtraReleaseText() { return "a2dIterCU Own/Release not matched (extra Release calls)"; }

    a2dCanvasObject* GetObject() const { return m_object.Get(); }
    bool IsObjectLevel() const { return m_objectLevel; }
    // The level's own matrix: the object's local matrix, or the given one.
    const a2dAffineMatrix& GetLocalTransform() const;
    const a2dAffineMatrix& GetTransform() const { return m_world; }
    const a2dAffineMatrix& GetInverseTransform() const { return m_inverseWorld; }
    wxUint8 GetClipStatus() const { return m_clipStatus; }
    void SetClipStatus(wxUint8 status) { m_clipStatus = status; }

private:
    friend class a2dRefCounted<a2dIterCU>;
    ~a2dIterCU() = default;

    a2dCanvasObjectPtr m_object;
    a2dAffineMatrix m_local;
    a2dAffineMatrix m_world;
    a2dAffineMatrix m_inverseWorld;
    bool m_objectLevel;
    wxUint8 m_clipStatus;
};

class a2dIterC
{
public:
    // Its own drawing part of 100 by 100 pixels with a blind drawer.
    a2dIterC();
    a2dIterC(a2dDrawingPart* drawingPart, int depth = 0);
    ~a2dIterC();
    a2dIterC(const a2dIterC&) = delete;
    a2dIterC& operator=(const a2dIterC&) = delete;

    // Pushes a level and the level's matrix on the drawer; answers the level.
    a2dIterCU* Push(a2dCanvasObject* object);
    a2dIterCU* Push(const a2dAffineMatrix& matrix, wxUint8 clipStatus);
    void Pop();

    a2dDrawingPart* GetDrawingPart() const { return m_drawingPart.Get(); }
    a2dDrawer2D* GetDrawer2D() const;

    // Of the innermost level; identity with an empty stack.
    const a2dAffineMatrix& GetTransform() const;
    const a2dAffineMatrix& GetInverseTransform() const;
    // The object of the innermost level; none when empty.
    a2dCanvasObject* GetObject() const;
    // The levels, outermost first.
    size_t GetLevelCount() const { return m_contextList.size(); }
    a2dIterCU* GetLevel(size_t index) const;

    // Copies of the drawer's mapping at construction.
    const a2dAffineMatrix& GetUserToDeviceTransform() const { return m_usertodevice; }
    const a2dAffineMatrix& GetDeviceToUserTransform() const { return m_devicetouser; }

    // 0x7fff means all layers.
    wxUint16 GetLayer() const { return m_layer; }
    void SetLayer(wxUint16 layer) { m_layer = layer; }
    int GetDepth() const { return m_depth; }
    // Levels skip their inverse matrices while on.
    bool GetNoInverse() const { return m_noInverse; }
    void SetNoInverse(bool noInverse) { m_noInverse = noInverse; }

    // The level below the innermost: identity, none, 2 while fewer than three levels.
    const a2dAffineMatrix& GetParentTransform() const;
    const a2dAffineMatrix& GetInverseParentTransform() const;
    a2dCanvasObject* GetParent() const;
    wxUint8 GetParentClipStatus() const;
    // Of the innermost level: 1 when empty; setting does nothing when empty.
    wxUint8 GetClipStatus() const;
    void SetClipStatus(wxUint8 status);

    // The levels down to the first object hit, outermost first.
    size_t GetPathCount() const { return m_pathList.size(); }
    a2dIterCU* GetPathLevel(size_t index) const;
    a2dCanvasObject* GetFirstObjectHit() const { return m_foundCorridorObject.Get(); }
    void SetFirstObjectHit(a2dCanvasObject* object) { m_foundCorridorObject = object; }

    // --- hit margin, stored in world units
    void SetHitMarginWorld(double margin) { m_worldHitMargin = margin; }
    void SetHitMarginDevice(int pixels) { m_worldHitMargin = ConvertPixelsToWorld(pixels); }
    double GetHitMarginWorldStored() const { return m_worldHitMargin; }
    // The stored margin as a distance in the parent level's coordinates.
    double GetHitMarginWorld() const;
    // Pixels divided by the drawer's x scale.
    double ConvertPixelsToWorld(double pixels) const;
    // A world distance that texts add to the hit margin.
    void SetExtraHitMarginWorld(double margin) { m_extraWorldHitMargin = margin; }
    double GetExtraHitMarginWorld() const { return m_extraWorldHitMargin; }

    // Half the stroke width of the object under a hit test (world units).
    void SetTransformStrokeWidth(double extend) { m_strokeWorldExtend = extend; }
    double GetTransformStrokeWidth() const { return m_strokeWorldExtend; }

    // --- object filter; true / nothing without one
    void SetObjectFilter(a2dCanvasObjectFilter* filter) { m_objectFilter = filter; }
    a2dCanvasObjectFilter* GetObjectFilter() const { return m_objectFilter.Get(); }
    bool FilterObject(a2dCanvasObject* object);
    void EndFilterObject(a2dCanvasObject* object);

    bool GetPerLayerMode() const { return m_perLayerMode; }
    void SetPerLayerMode(bool perLayer) { m_perLayerMode = perLayer; }

    // --- corridor
    bool GetFoundCorridorEnd() const { return m_foundCorridorEnd; }
    void SetFoundCorridorEnd(bool found) { m_foundCorridorEnd = found; }
    // From the outermost object to the object of the level below the innermost.
    void SetCorridorPath();
    // From the outermost object to captureObject.
    void SetCorridorPathToObject(a2dCanvasObject* captureObject);
    // Resets the part's corridor, then sets it to the innermost object when on.
    void SetCorridorPath(bool on);

    // Fields of the render and walk passes of the drawing parts.
    bool GetRenderChildDerived() const { return m_renderChildDerived; }
    void SetRenderChildDerived(bool value) { m_renderChildDerived = value; }
    int GetGenerateCommands() const { return m_generateCommands; }
    void SetGenerateCommands(int value) { m_generateCommands = value; }
    bool GetUpdateHint() const { return m_updateHint; }
    void SetUpdateHint(bool value) { m_updateHint = value; }
    bool GetOwnDrawingPart() const { return m_ownDrawingPart; }
    wxUint32 GetMode() const { return m_mode; }
    void SetMode(wxUint32 mode) { m_mode = mode; }
    // The pending-area pass counts removed objects while this mode bit is set.
    enum : wxUint32
    {
        mode_countRemoved = 0x200,
    };
    // Per-layer mode on, stroke extend 0, render-child switch on, mode 0.
    void Reset();

private:
    a2dIterCU* PushLevel(a2dIterCU* level);

    a2dSmrtPtr<a2dDrawingPart> m_drawingPart;
    std::vector<a2dIterCU*> m_contextList;
    std::vector<a2dIterCU*> m_pathList;
    a2dCanvasObjectPtr m_foundCorridorObject;
    a2dAffineMatrix m_usertodevice;
    a2dAffineMatrix m_devicetouser;
    double m_worldHitMargin = 0.0;
    double m_extraWorldHitMargin = 0.0;
    int m_depth;
    bool m_foundCorridorEnd = false;
    double m_strokeWorldExtend = 0.0;
    a2dSmrtPtr<a2dCanvasObjectFilter> m_objectFilter;
    wxUint16 m_layer = wxLAYER_ALL;
    bool m_noInverse = false;
    bool m_perLayerMode = true;
    int m_generateCommands = 1;
    bool m_updateHint = false;
    bool m_ownDrawingPart = false;
    bool m_renderChildDerived = true;
    wxUint32 m_mode = 0;
};

// Pushes a level for its lifetime.
class a2dIterCUScope
{
public:
    a2dIterCUScope(a2dIterC& ic, a2dCanvasObject* object);
    a2dIterCUScope(a2dIterC& ic, const a2dAffineMatrix& matrix, wxUint8 clipStatus);
    ~a2dIterCUScope();
    a2dIterCUScope(const a2dIterCUScope&) = delete;
    a2dIterCUScope& operator=(const a2dIterCUScope&) = delete;

    a2dIterCU* GetLevel() const { return m_level; }

private:
    a2dIterC& m_ic;
    a2dIterCU* m_level;
};
