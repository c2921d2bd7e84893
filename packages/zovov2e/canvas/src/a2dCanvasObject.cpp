// a2dCanvasObject: construction and copying, flags, pending, layer, matrix,
// boxes, property ids, edit copies and view-dependent objects. The child list,
// searches and walks are in a2dCanvasObjectChildren.cpp.
#include "canvas/a2dCanvasObject.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dRestrictionEngine.h"
#include "general/a2dPropertyEditEvent.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(a2dCanvasObject, a2dObject);

bool a2dCanvasObject::sm_ignoreAllPending = false;

// ----------------------------------------------------------------------------
// property ids
// ----------------------------------------------------------------------------

// The PROPID_ pointers and InitializePropertyIds: a2dCanvasObjectProperties.cpp.

a2dPropertyIdRegistry& a2dCanvasObject::PropertyIdRegistry()
{
    static a2dPropertyIdRegistry registry;
    return registry;
}

bool a2dCanvasObject::AddPropertyId(a2dPropertyId* id)
{
    wxCHECK_MSG(id, false, "null property id");
    a2dPropertyIdRegistry& registry = PropertyIdRegistry();
    const wxString name = id->GetName();
    if (registry.find(name) != registry.end())
    {
        wxFAIL_MSG(wxString(_("The property id name '")) + name +
                   _("' already exists in #a2dCanvasObject"));
        // The first id keeps the name; the second stays alive for its own pointer.
        static std::vector<a2dSmrtPtr<a2dPropertyId>> rejected;
        rejected.push_back(id);
        return true;
    }
    registry[name] = id;
    return true;
}

bool a2dCanvasObject::HasPropertyId(const a2dPropertyId* id) const
{
    return RegistryHasId(PropertyIdRegistry(), id) || a2dObject::HasPropertyId(id);
}

a2dPropertyId* a2dCanvasObject::GetPropertyId(const wxString& name) const
{
    if (a2dPropertyId* found = RegistryFind(PropertyIdRegistry(), name))
        return found;
    return a2dObject::GetPropertyId(name);
}

a2dSmrtPtr<a2dNamedProperty> a2dCanvasObject::FindPropertyByName(const wxString& name)
{
    if (const a2dPropertyId* id = RegistryFind(PropertyIdRegistry(), name))
        return FindProperty(id, 0);
    return a2dObject::FindPropertyByName(name);
}

void a2dCanvasObject::CollectProperties(a2dPropertyList& list, const a2dPropertyId* id,
                                        unsigned int flags) const
{
    CollectFromRegistry(PropertyIdRegistry(), list, id, flags);
    a2dObject::CollectProperties(list, id, flags);
}


// ----------------------------------------------------------------------------
// construction, copying, destruction
// ----------------------------------------------------------------------------

const a2dCanvasObjectFlags& a2dCanvasObject::GetDefaultFlags()
{
    static const a2dCanvasObjectFlags defaults(a2dCanvasObjectFlags::DEFAULT);
    return defaults;
}

a2dCanvasObject::a2dCanvasObject(double x, double y)
    : m_flags(GetDefaultFlags()), m_hitflags(hit_visible), m_childobjects(wxNullCanvasObjectList)
{
    m_flags.m_pending = !sm_ignoreAllPending;
    m_lworld.Translate(x, y);
}

a2dCanvasObject::a2dCanvasObject(const a2dCanvasObject& other, CloneOptions options, a2dRefMap* refs)
    : a2dObject(other, options, refs), m_root((options & clone_noroot) ? nullptr : other.m_root),
      m_flags(other.m_flags), m_hitflags(other.m_hitflags), m_bbox(other.m_bbox),
      m_worldExtend(other.m_worldExtend), m_pixelExtend(other.m_pixelExtend),
      m_layer(other.m_layer), m_lworld(other.m_lworld), m_childobjects(wxNullCanvasObjectList)
{
    m_flags.m_showshadow = true;
    m_bbox.SetValid(false);

    if (other.m_childobjects != wxNullCanvasObjectList)
    {
        m_childobjects = new a2dCanvasObjectList;
        for (const a2dCanvasObjectPtr& child : *other.m_childobjects)
        {
            if (!child || child->GetRelease())
                continue;
            if (options & clone_childs)
            {
                // Only the top of a copy is linked to its edit copy.
                a2dObject* copied = child->Clone(options & ~clone_seteditcopy, refs);
                if (a2dCanvasObject* copy = dynamic_cast<a2dCanvasObject*>(copied))
                {
                    m_childobjects->push_back(copy);
                    copy->SetParent(this);
                }
            }
            else
                m_childobjects->push_back(child);
        }
    }

    a2dCanvasObject* source = const_cast<a2dCanvasObject*>(&other);
    if (options & clone_setoriginal)
        PROPID_Original->SetPropertyValue(this, a2dCanvasObjectPtr(source));
    if (options & clone_seteditcopy)
        PROPID_Editcopy->SetPropertyValue(source, a2dCanvasObjectPtr(this));
}

a2dCanvasObject::~a2dCanvasObject()
{
    if (m_childobjects != wxNullCanvasObjectList)
        delete m_childobjects;
    m_childobjects = wxNullCanvasObjectList;
}

a2dObject* a2dCanvasObject::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dCanvasObject(*this, options, refs);
}

// ----------------------------------------------------------------------------
// flags with side effects
// ----------------------------------------------------------------------------

void a2dCanvasObject::SetSelected(bool selected)
{
    if (!m_flags.m_selectable)
        return;
    if (m_flags.m_selected != selected && !sm_ignoreAllPending)
    {
        m_flags.m_selectPending = true;
        if (!m_flags.m_noDrawingUpdate && m_root)
            m_root->SetUpdatesPending(true);
    }
    m_flags.m_selected = selected;
}

void a2dCanvasObject::SetVisible(bool visible)
{
    if (m_flags.m_visible == visible)
        return;
    m_flags.m_visible = visible;
    SetPending(true);
}

void a2dCanvasObject::SetFilled(bool filled)
{
    if (m_flags.m_filled != filled)
        SetPending(true);
    m_flags.m_filled = filled;
}

void a2dCanvasObject::SetGroupA(bool value)
{
    SetPending(true);
    m_flags.m_a = value;
}

void a2dCanvasObject::SetGroupB(bool value)
{
    SetPending(true);
    m_flags.m_b = value;
}

void a2dCanvasObject::SetGeneratePins(bool value)
{
    SetPending(true);
    m_flags.m_generatePins = value;
}

void a2dCanvasObject::SetChildrenOnSameLayer(bool value)
{
    SetPending(true);
    m_flags.m_childrenOnSameLayer = value;
}

void a2dCanvasObject::SetIsProperty(bool value)
{
    SetPending(true);
    m_flags.m_isProperty = value;
}

// ----------------------------------------------------------------------------
// pending
// ----------------------------------------------------------------------------

void a2dCanvasObject::SetPending(bool pending)
{
    if (sm_ignoreAllPending)
        return;
    m_flags.m_pending = pending;
    if (pending && !m_flags.m_noDrawingUpdate && m_root)
        m_root->SetUpdatesPending(true);
}

void a2dCanvasObject::SetSelectPending(bool pending)
{
    if (sm_ignoreAllPending)
        return;
    m_flags.m_selectPending = pending;
    if (pending && !m_flags.m_noDrawingUpdate && m_root)
        m_root->SetUpdatesPending(true);
}

// ----------------------------------------------------------------------------
// layer, drawing, habitat
// ----------------------------------------------------------------------------

void a2dCanvasObject::SetLayer(wxUint16 layer)
{
    // An out-of-range layer is refused: 0x7ffe and 0x7fff are no layers of objects.
    wxCHECK_RET((0x7fff-1) > layer, " layer > wxMAXLAYER, index to high");
    SetPending(true);
    m_layer = layer;
    if (m_root)
        if (a2dLayers* layers = m_root->GetLayerSetup())
            layers->SetAvailable(layer, true);
}

a2dHabitat* a2dCanvasObject::GetHabitat() const
{
    if (m_root && m_root->GetHabitat())
        return m_root->GetHabitat();
    return a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
}

double a2dCanvasObject::GetUnitsScale() const
{
    return m_root ? m_root->GetUnitsScale() : 1.0;
}

namespace
{
double ToWorld(double drawingUnits, double unitsScale)
{
    return unitsScale != 0.0 && std::isfinite(unitsScale) ? drawingUnits / unitsScale : drawingUnits;
}
} // namespace

double a2dCanvasObject::GetAberArcToPolyWorld() const
{
    const a2dHabitat* habitat = GetHabitat();
    return habitat ? ToWorld(habitat->GetAberArcToPoly(), GetUnitsScale()) : 0.0;
}

double a2dCanvasObject::GetAberPolyToArcWorld() const
{
    const a2dHabitat* habitat = GetHabitat();
    return habitat ? ToWorld(habitat->GetAberPolyToArc(), GetUnitsScale()) : 0.0;
}

a2dCanvasCommandProcessor* a2dCanvasObject::GetCanvasCommandProcessor() const
{
    return m_root ? m_root->GetCanvasCommandProcessor() : nullptr;
}

// ----------------------------------------------------------------------------
// position and matrix
// ----------------------------------------------------------------------------

bool a2dCanvasObject::SetPosXY(double x, double y, bool restrict)
{
    if (restrict && m_flags.m_snap)
    {
        a2dHabitat* habitat = GetHabitat();
        if (a2dRestrictionEngine* engine = habitat ? habitat->GetRestrictionEngine() : nullptr)
            engine->RestrictPoint(x, y, a2dRestrictionEngine::snapToAllButRotation);
    }
    if (x == GetPosX() && y == GetPosY())
        return false;
    m_lworld.SetValue(2, 0, x);
    m_lworld.SetValue(2, 1, y);
    SetPending(true);
    return true;
}

void a2dCanvasObject::SetTransformMatrix(const a2dAffineMatrix& matrix)
{
    m_lworld = matrix;
    SetPending(true);
}

void a2dCanvasObject::SetTransformMatrix(double xt, double yt, double scalex, double scaley,
                                         double degrees)
{
    m_lworld = a2dAffineMatrix(xt, yt, scalex, scaley, degrees);
    SetPending(true);
}

void a2dCanvasObject::Transform(const a2dAffineMatrix& matrix)
{
    m_lworld = matrix * m_lworld;
    SetPending(true);
}

void a2dCanvasObject::Rotate(double degrees)
{
    m_lworld = m_lworld * a2dAffineMatrix(0.0, 0.0, 1.0, 1.0, degrees);
    SetPending(true);
}

void a2dCanvasObject::SetRotation(double degrees)
{
    m_lworld.SetRotation(degrees);
    SetPending(true);
}

void a2dCanvasObject::Scale(double sx, double sy)
{
    m_lworld.Scale(sx, sy, GetPosX(), GetPosY());
    SetPending(true);
}

void a2dCanvasObject::SkewX(double degrees)
{
    m_lworld.SkewX(degrees);
    SetPending(true);
}

void a2dCanvasObject::SkewY(double degrees)
{
    m_lworld.SkewY(degrees);
    SetPending(true);
}

void a2dCanvasObject::Mirror(bool x, bool y)
{
    m_lworld.Mirror(x, y);
    SetPending(true);
}

a2dHandle* a2dCanvasObject::SetHandlePos(const wxString& name, double x, double y)
{
    if (m_childobjects == wxNullCanvasObjectList)
        return nullptr;
    for (const a2dCanvasObjectPtr& child : *m_childobjects)
    {
        a2dHandle* handle = dynamic_cast<a2dHandle*>(child.Get());
        if (handle && handle->GetName() == name)
        {
            handle->SetPosXY(x, y);
            return handle;
        }
    }
    return nullptr;
}

bool a2dCanvasObject::EliminateMatrix()
{
    if (m_childobjects != wxNullCanvasObjectList)
        for (const a2dCanvasObjectPtr& child : *m_childobjects)
        {
            if (!child)
                continue;
            child->m_lworld = m_lworld * child->m_lworld;
            child->SetPending(true);
        }
    m_lworld.Identity();
    SetPending(true);
    return true;
}

// ----------------------------------------------------------------------------
// boxes
// ----------------------------------------------------------------------------

a2dBoundingBox& a2dCanvasObject::GetBbox()
{
    if (!m_bbox.GetValid())
    {
        Update(updatemask_force);
        SetPending(true);
    }
    return m_bbox;
}

a2dBoundingBox a2dCanvasObject::GetMappedBbox(const a2dAffineMatrix& matrix)
{
    a2dBoundingBox box = GetBbox();
    if (!matrix.IsIdentity())
        box.MapBbox(matrix);
    return box;
}

a2dBoundingBox a2dCanvasObject::GetUnTransformedBbox(int flags)
{
    a2dBoundingBox box = DoGetUnTransformedBbox(flags);
    if ((flags & 0x2) && HasChildren() && m_flags.m_visiblechilds)
    {
        for (const a2dCanvasObjectPtr& child : *m_childobjects)
            if (child)
                child->Update(updatemask_save);
        for (const a2dCanvasObjectPtr& child : *m_childobjects)
            if (child && child->GetVisible())
                box.Expand(child->GetBbox());
    }
    if (!box.GetValid())
        box = a2dBoundingBox(0.0, 0.0);
    return box;
}

a2dBoundingBox a2dCanvasObject::DoGetUnTransformedBbox(int) const
{
    return a2dBoundingBox();
}

bool a2dCanvasObject::DoUpdate(int, const a2dBoundingBox&, const a2dBoundingBox&,
                               const a2dBoundingBox&)
{
    if (m_bbox.GetValid())
        return false;
    m_bbox = DoGetUnTransformedBbox(0);
    if (!m_bbox.GetValid())
        return false;
    m_bbox.MapBbox(m_lworld);
    return true;
}

bool a2dCanvasObject::Update(int mode)
{
    const a2dBoundingBox oldbox = m_bbox;
    bool changed = false;
    if (m_childobjects != wxNullCanvasObjectList)
    {
        m_flags.m_emptyPlainObject =
            GetClassInfo() == wxCLASSINFO(a2dCanvasObject) && m_childobjects->empty();
        changed = RemoveReleasedChilds();
        if (m_childobjects->empty() && !m_flags.m_ignoreLayer)
            FreeEmptyChildList();
    }

    if ((mode & updatemask_count_layers) && m_root)
        if (a2dLayers* layers = m_root->GetLayerSetup())
            layers->AddIfMissing(m_layer)->IncrementObjectCount();

    if (mode == updatemask_force || m_flags.m_pending || !m_bbox.GetValid())
    {
        changed = true;
        m_worldExtend = 0.0f;
        m_pixelExtend = 0;
        m_flags.m_hasToolObjects = m_flags.m_editingCopy;
        m_flags.m_hasSelectedObjects = m_flags.m_selected;
        m_flags.m_emptyPlainObject = false;
        UpdateOwnExtend();
    }

    bool childrenChanged = false;
    const bool withChildren = HasChildren() && m_flags.m_visiblechilds;
    if (withChildren)
        for (const a2dCanvasObjectPtr& child : *m_childobjects)
        {
            if (!child)
                continue;
            childrenChanged |= child->Update(mode);
            m_flags.m_hasToolObjects = m_flags.m_hasToolObjects || child->m_flags.m_hasToolObjects;
            m_flags.m_hasSelectedObjects =
                m_flags.m_hasSelectedObjects || child->m_flags.m_hasSelectedObjects;
        }

    a2dBoundingBox childbox;
    a2dBoundingBox translatedbox;
    a2dBoundingBox clipbox;
    a2dBoundingBox propbox;
    const bool rebuild = UpdatePropertyObjects(mode) || changed || childrenChanged;
    if (rebuild)
    {
        m_bbox.SetValid(false);
        if (withChildren)
        {
            float maxWorld = 0.0f;
            wxUint16 maxPixel = 0;
            a2dAffineMatrix translation;
            translation.Translate(GetPosX(), GetPosY());
            for (const a2dCanvasObjectPtr& child : *m_childobjects)
            {
                if (!child || !child->GetVisible())
                    continue;
                a2dBoundingBox box = child->GetBbox();
                if (child->GetChildOnlyTranslate())
                {
                    box.MapBbox(translation);
                    translatedbox.Expand(box);
                }
                else
                    childbox.Expand(box);
                maxWorld = std::max(maxWorld, child->m_worldExtend);
                maxPixel = std::max(maxPixel, child->m_pixelExtend);
            }
            if (childbox.GetValid())
                childbox.Enlarge(maxWorld);
            if (translatedbox.GetValid())
                translatedbox.Enlarge(maxWorld);
            m_pixelExtend = std::max(m_pixelExtend, maxPixel);
        }
        CollectPropertyBoxes(mode, propbox, clipbox);
    }

    const bool result = DoUpdate(mode, childbox, clipbox, propbox);

    if (childbox.GetValid())
    {
        childbox.MapBbox(m_lworld);
        m_bbox.Expand(childbox);
    }
    // Already in the parent's coordinates: these children follow the translation only.
    m_bbox.Expand(translatedbox);
    if (rebuild)
        AddShadowBox(propbox);
    FinishUpdate(mode, oldbox, propbox, clipbox);

    if (m_bbox.GetValid())
        return result || rebuild;
    m_bbox = a2dBoundingBox(GetPosX(), GetPosY());
    return true;
}

// ----------------------------------------------------------------------------
// properties
// ----------------------------------------------------------------------------

bool a2dCanvasObject::EditProperties(const a2dPropertyId* id, bool withUndo)
{
    a2dPropertyList list;
    CollectProperties(list, id, 0);
    a2dPropertyEditEvent event(this, &list);
    ProcessEvent(event);
    if (!event.GetEdited())
        return false;
    a2dCanvasCommandProcessor* processor = withUndo ? GetCanvasCommandProcessor() : nullptr;
    for (const auto& property : list)
    {
        // Outside a drawing there is no undo: the change is made directly.
        if (processor)
            processor->Submit(new a2dCommand_SetCanvasProperty(this, property.Get()));
        else
            SetProperty(property.Get());
    }
    return true;
}

a2dCanvasObject* a2dCanvasObject::GetOriginal() const
{
    return PROPID_Original ? PROPID_Original->GetPropertyValue(this).Get() : nullptr;
}

a2dCanvasObject* a2dCanvasObject::GetObjectTip() const
{
    return PROPID_Objecttip ? PROPID_Objecttip->GetPropertyValue(this).Get() : nullptr;
}

bool a2dCanvasObject::IsTemporary() const
{
    return PROPID_TemporaryObject->GetPropertyValue(this) ||
           FindProperty(PROPID_ToolObject, 0) != nullptr || m_flags.m_editingCopy;
}

// ----------------------------------------------------------------------------
// edit copies
// ----------------------------------------------------------------------------

a2dCanvasObject* a2dCanvasObject::PushInTest(a2dCanvasObject*)
{
    return m_flags.m_pushin ? this : nullptr;
}

void a2dCanvasObject::EndEdit()
{
    // Removing the original's link to this copy may drop the last reference.
    a2dCanvasObjectPtr keepAlive(GetRefCount() > 0 ? this : nullptr);

    DoEndEdit();
    m_flags.m_snap_to = true;
    m_flags.m_editingCopy = false;
    ReleaseChildObjects(a2dCanvasObjectFlags::BIN2);

    const a2dCanvasObjectPtr original = GetOriginal();
    const a2dCanvasObjectPtr parent = PROPID_Parent->GetPropertyValue(this);
    const a2dPropertyId* const editIds[] = { PROPID_Original,      PROPID_Allowrotation,
                                             PROPID_Allowsizing,   PROPID_Allowskew,
                                             PROPID_preserveAspectRatio, PROPID_Editmode,
                                             PROPID_Editstyle,     PROPID_Controller,
                                             PROPID_IncludeChildren, PROPID_Parent };
    for (const a2dPropertyId* id : editIds)
        RemoveProperty(id, true);

    SetPending(true);

    // An object that is no edit copy has no original: those steps are skipped.
    if (original)
    {
        original->SetEditing(false);
        original->RemoveProperty(PROPID_Editcopy, true);
    }

    if (GetVisible())
        SetVisible(false);
    m_flags.m_noDrawingUpdate = true;

    if (parent)
        parent->ReleaseChild(this, false, false, false, false);
}

// ----------------------------------------------------------------------------
// view-dependent objects
// ----------------------------------------------------------------------------

namespace
{
// The local matrix that keeps the object's device size: drawn through the context's
// transform and the view's mapping again, only rotation and translation remain.
a2dAffineMatrix ViewDependentMatrix(const a2dIterC& ic, const a2dAffineMatrix& local)
{
    a2dAffineMatrix device = ic.GetUserToDeviceTransform() * ic.GetTransform() * local;
    device.RemoveScale();
    return ic.GetInverseTransform() * ic.GetDeviceToUserTransform() * device;
}
} // namespace

void a2dCanvasObject::SetViewDependentTransform(a2dIterC& ic)
{
    if (FindProperty(PROPID_IntViewDependTransform, 0))
        return;
    m_lworld = ViewDependentMatrix(ic, m_lworld);
    SetPending(true);
}

void a2dCanvasObject::UpdateViewDependentTransform(a2dIterC& ic)
{
    a2dMatrixProperty* property =
        dynamic_cast<a2dMatrixProperty*>(FindProperty(PROPID_IntViewDependTransform, 0));
    if (!property)
        return;
    property->SetValue(ViewDependentMatrix(ic, m_lworld));
    SetPending(true);
}

void a2dCanvasObject::UpdateViewDependentObjects(a2dIterC& ic)
{
    a2dObject* part = ic.GetDrawingPart();
    if (!part || PROPID_ViewSpecific->GetPropertyValue(this).Get() != part)
        return;
    if (PROPID_ViewDependent->GetPropertyValue(this).Get() == part)
        SetViewDependentTransform(ic);
    a2dIterCUScope level(ic, this);
    UpdateViewDependentTransform(ic);
    if (m_childobjects != wxNullCanvasObjectList)
    {
        const std::vector<a2dCanvasObjectPtr> children(m_childobjects->begin(), m_childobjects->end());
        for (const a2dCanvasObjectPtr& child : children)
            if (child)
                child->UpdateViewDependentObjects(ic);
    }
}

// ----------------------------------------------------------------------------
// events and pins (the rest of both comes later)
// ----------------------------------------------------------------------------

bool a2dCanvasObject::HasPins(bool realcheck)
{
    if (!HasChildren())
        return false;
    if (!realcheck)
        return m_flags.m_hasPins;
    bool found = false;
    for (const a2dCanvasObjectPtr& child : *m_childobjects)
        if (dynamic_cast<a2dPin*>(child.Get()) && !child->GetRelease())
        {
            found = true;
            break;
        }
    m_flags.m_hasPins = found;
    return found;
}

bool a2dCanvasObject::DisConnectWith(a2dCanvasObject* other, const wxString& pinname, bool undo)
{
    if (!HasChildren() || !m_flags.m_hasPins)
        return false;
    a2dCanvasCommandProcessor* processor = undo ? GetCanvasCommandProcessor() : nullptr;
    auto disconnect = [processor](a2dPin* own, a2dPin* connected) {
        if (processor)
            processor->Submit(new a2dCommand_DisConnectPins(own, connected));
        else
            own->Disconnect(connected);
    };

    bool done = false;
    const std::vector<a2dCanvasObjectPtr> children(m_childobjects->begin(), m_childobjects->end());
    for (const a2dCanvasObjectPtr& child : children)
    {
        a2dPin* pin = dynamic_cast<a2dPin*>(child.Get());
        if (!pin)
            continue;
        if (other && !pinname.empty() && pin->GetName() != pinname)
            continue;
        // A copy: each disconnection changes the list.
        const std::vector<a2dPin*> connected = pin->GetConnectedPins();
        if (!other && !undo)
        {
            pin->Disconnect(nullptr);
            continue;
        }
        for (a2dPin* partner : connected)
        {
            if (!partner)
                continue;
            if (other ? partner->GetParent() != other : partner->GetRelease())
                continue;
            disconnect(pin, partner);
            done = true;
        }
    }
    return done;
}
