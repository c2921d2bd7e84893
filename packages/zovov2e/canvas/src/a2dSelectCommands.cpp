#include "canvas/a2dSelectCommands.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingCommandIds.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dPin.h"

typedef a2dCanvasObjectFlags F;

namespace
{
bool Released(const a2dCanvasObject* object)
{
    return object->GetRelease();
}

void SetFlag(a2dCanvasObject* object, a2dCanvasObjectFlagsMask flag, bool value)
{
    object->SetSpecificFlags(value, flag);
}

bool HasFlag(const a2dCanvasObject* object, a2dCanvasObjectFlagsMask flag)
{
    return (object->GetFlags() & flag) != 0;
}

void Select(a2dCanvasObject* object)
{
    if (object->GetSelectable() && !object->GetSelected())
    {
        object->SetSelectPending(true);
        SetFlag(object, F::SELECTED, true);
    }
}

void MakePrimary(a2dCanvasObject* object)
{
    if (object->GetSelectable() && !object->GetSelected2())
    {
        object->SetSelectPending(true);
        SetFlag(object, F::SELECTED2, true);
    }
}

void DropPrimary(a2dCanvasObject* object)
{
    if (!object->GetSelectable())
        return;
    if (object->GetSelected2())
        object->SetSelectPending(true);
    SetFlag(object, F::SELECTED2, false);
}

void Deselect(a2dCanvasObject* object)
{
    if (object->GetSelectable())
    {
        if (object->GetSelected())
            object->SetSelectPending(true);
        SetFlag(object, F::SELECTED, false);
    }
    DropPrimary(object);
}

// Of the selected, visible objects not released: the smallest minimum x, then the
// smaller maximum y, then the first.
template <class List>
a2dCanvasObject* ChoosePrimary(const List& objects)
{
    a2dCanvasObject* chosen = nullptr;
    a2dBoundingBox chosenBox;
    for (const auto& entry : objects)
    {
        a2dCanvasObject* object = entry.Get();
        if (!object || Released(object) || !object->GetVisible() || !object->GetSelected())
            continue;
        const a2dBoundingBox box = object->GetBbox();
        if (!chosen || box.GetMinX() < chosenBox.GetMinX() ||
            (box.GetMinX() == chosenBox.GetMinX() && box.GetMaxY() < chosenBox.GetMaxY()))
        {
            chosen = object;
            chosenBox = box;
        }
    }
    return chosen;
}

bool HasChildList(const a2dCanvasObject* parent)
{
    return parent && parent->GetChildObjectList() && parent->GetChildObjectList() != wxNullCanvasObjectList;
}

// A copy of the child list: selecting may not change it, but the walk stays valid
// whatever a flag change sets off.
std::vector<a2dCanvasObjectPtr> ChildrenOf(a2dCanvasObject* parent)
{
    std::vector<a2dCanvasObjectPtr> children;
    if (HasChildList(parent))
        for (const auto& child : *parent->GetChildObjectList())
            if (child)
                children.push_back(child);
    return children;
}

// The object cast from a command template's argument; another class is the caller's
// mistake.
template <class T>
T* BoundObject(a2dObject* object)
{
    T* cast = dynamic_cast<T*>(object);
    wxASSERT_MSG(cast || !object, "wxStaticCast() used incorrectly");
    return cast;
}
} // namespace

// ----------------------------------------------------------------------------
// a2dCommand_Select
// ----------------------------------------------------------------------------

a2dCommand_Select::a2dCommand_Select(a2dCanvasObject* parent, const Args& args)
    : a2dCommand(true, Id()), m_mode(args.mode), m_layer(args.layer), m_x1(args.x1), m_y1(args.y1), m_x2(args.x2),
      m_y2(args.y2), m_checkLayerVisible(args.checkLayerVisible), m_checkLayerSelectable(args.checkLayerSelectable),
      m_onlyOnLayer(args.onlyOnLayer), m_parent(parent)
{
    wxASSERT_MSG(parent, "parent");
}

a2dCommand_Select::a2dCommand_Select(const a2dCommand_Select& other)
    : a2dCommand(other), m_mode(other.m_mode), m_layer(other.m_layer), m_x1(other.m_x1), m_y1(other.m_y1),
      m_x2(other.m_x2), m_y2(other.m_y2), m_checkLayerVisible(other.m_checkLayerVisible),
      m_checkLayerSelectable(other.m_checkLayerSelectable), m_onlyOnLayer(other.m_onlyOnLayer),
      m_parent(other.m_parent)
{
}

a2dCommand_Select::~a2dCommand_Select() = default;

const a2dCommandId& a2dCommand_Select::Id()
{
    return a2dDrawingCommandIds::Select();
}

a2dObject* a2dCommand_Select::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_Select(*this);
}

a2dDrawing* a2dCommand_Select::ProcessorDrawing() const
{
    a2dCanvasCommandProcessor* processor = dynamic_cast<a2dCanvasCommandProcessor*>(GetCommandProcessor());
    wxCHECK_MSG(processor, nullptr, "wxStaticCast() used incorrectly");
    return processor->GetDrawing();
}

bool a2dCommand_Select::PassesLayer(a2dCanvasObject* object) const
{
    if (m_checkLayerVisible && m_checkLayerSelectable)
    {
        a2dDrawing* drawing = object->GetRoot();
        a2dLayers* layers = drawing ? drawing->GetLayerSetup() : nullptr;
        if (layers && (!layers->GetVisible(object->GetLayer()) || !layers->GetSelectable(object->GetLayer())))
            return false;
    }
    return !m_onlyOnLayer || object->GetLayer() == m_layer;
}

bool a2dCommand_Select::Inside(a2dCanvasObject* object) const
{
    const a2dBoundingBox rect(m_x1, m_y1, m_x2, m_y2);
    return rect.Intersect(object->GetBbox(), 0.0) == a2dBoundingBox::_IN;
}

void a2dCommand_Select::Record(a2dCanvasObject* object)
{
    m_oldSelected.push_back(object->GetSelected());
    m_objects.push_back(object);
}

bool a2dCommand_Select::Do()
{
    if (m_mode < SelectAll || m_mode > DeSelectRect || !m_parent)
        return false;
    a2dDrawing* drawing = ProcessorDrawing();
    if (m_mode == DeSelectAll)
        SetFlag(m_parent, F::SELECTED, false);
    if (!HasChildList(m_parent))
        return true;
    m_recorded = true;
    m_objects.clear();
    m_oldSelected.clear();
    const std::vector<a2dCanvasObjectPtr> children = ChildrenOf(m_parent);

    switch (m_mode)
    {
    case SelectAll:
    {
        a2dCanvasObject* previous = nullptr;
        for (const auto& child : children)
        {
            if (Released(child) || !child->GetVisible())
            {
                DropPrimary(child);
                continue;
            }
            if (!child->GetSelected())
            {
                if (child->GetSelected2())
                    DropPrimary(child);
                if (PassesLayer(child))
                {
                    Record(child);
                    Select(child);
                }
            }
            else if (child->GetSelected2())
            {
                previous = child;
                DropPrimary(child);
            }
        }
        for (const auto& child : children)
            DropPrimary(child);
        if (a2dCanvasObject* chosen = ChoosePrimary(children))
            MakePrimary(chosen);
        else if (previous)
            MakePrimary(previous);
        if (drawing)
            drawing->UpdateAllViews(4);
        break;
    }
    case DeSelectAll:
        for (const auto& child : children)
            if (!Released(child) && child->GetVisible() && child->GetSelected() && PassesLayer(child))
            {
                Record(child);
                Deselect(child);
            }
        break;
    case SelectRect:
    {
        a2dCanvasObject* previous = nullptr;
        for (const auto& child : children)
        {
            if (Released(child) || !child->GetVisible())
            {
                DropPrimary(child);
                continue;
            }
            const bool wasPrimary = child->GetSelected() && child->GetSelected2();
            DropPrimary(child);
            if (wasPrimary)
                previous = child;
            if (Inside(child) && PassesLayer(child))
            {
                Record(child);
                Select(child);
            }
        }
        for (const auto& object : m_objects)
            DropPrimary(object);
        if (a2dCanvasObject* chosen = ChoosePrimary(m_objects))
            MakePrimary(chosen);
        else if (previous)
            MakePrimary(previous);
        break;
    }
    case DeSelectRect:
    {
        a2dCanvasObject* remembered = nullptr;
        for (const auto& child : children)
        {
            if (Released(child) || !child->GetVisible() || !child->GetSelected() || !Inside(child) ||
                !PassesLayer(child))
                continue;
            Record(child);
            const bool hadPrimary = child->GetSelected2();
            if (child->GetSelectable())
                Deselect(child);
            if (hadPrimary)
                remembered = child;
        }
        if (remembered)
        {
            for (const auto& object : m_objects)
                DropPrimary(object);
            a2dCanvasObject* chosen = ChoosePrimary(m_objects);
            MakePrimary(chosen ? chosen : remembered);
        }
        break;
    }
    }
    return true;
}

bool a2dCommand_Select::Undo()
{
    if (m_mode < SelectAll || m_mode > DeSelectRect)
        return false;
    if (!m_recorded)
        return true;
    if (m_mode == SelectAll)
        for (const auto& child : ChildrenOf(m_parent))
            SetFlag(child, F::SELECTED, false);
    for (size_t i = 0; i < m_objects.size() && i < m_oldSelected.size(); ++i)
    {
        a2dCanvasObject* object = m_objects[i];
        if (!object->GetSelectable())
            continue;
        if (object->GetSelected() != m_oldSelected[i])
            object->SetSelectPending(true);
        SetFlag(object, F::SELECTED, m_oldSelected[i]);
    }
    if (a2dDrawing* drawing = ProcessorDrawing())
        drawing->UpdateAllViews(4);
    return true;
}

bool a2dCommand_Select::Redo()
{
    m_objects.clear();
    m_oldSelected.clear();
    m_recorded = false;
    return Do();
}

// ----------------------------------------------------------------------------
// a2dCommand_SetSelectFlag, a2dCommand_SetSelect2Flag
// ----------------------------------------------------------------------------

a2dCommand_SetSelectFlag::a2dCommand_SetSelectFlag(a2dCanvasObject* object, bool value, bool keepOnUndo)
    : a2dCommand_SetSelectFlag(Id(), object, value, keepOnUndo)
{
}

a2dCommand_SetSelectFlag::a2dCommand_SetSelectFlag(const a2dCommandId& id, a2dCanvasObject* object, bool value,
                                                   bool keepOnUndo)
    : a2dCommand(true, id), m_canvasobject(object), m_value(value), m_keepOnUndo(keepOnUndo)
{
}

a2dCommand_SetSelectFlag::~a2dCommand_SetSelectFlag() = default;

const a2dCommandId& a2dCommand_SetSelectFlag::Id()
{
    return a2dDrawingCommandIds::SetSelectFlag();
}

a2dObject* a2dCommand_SetSelectFlag::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_SetSelectFlag(m_canvasobject, m_value, m_keepOnUndo);
}

a2dCommand_SetSelectFlag* a2dCommand_SetSelectFlag::MakeBound(a2dCanvasObject* object) const
{
    return new a2dCommand_SetSelectFlag(object, m_value, false);
}

a2dCommand* a2dCommand_SetSelectFlag::CloneAndBind(a2dObject* object)
{
    wxASSERT_MSG(!m_canvasobject, "!m_canvasobject");
    return MakeBound(BoundObject<a2dCanvasObject>(object));
}

void a2dCommand_SetSelectFlag::Notify()
{
    if (a2dDrawing* drawing = m_canvasobject->GetRoot())
        drawing->SetUpdatesPending(true);
}

void a2dCommand_SetSelectFlag::Apply(bool value)
{
    const bool old = HasFlag(m_canvasobject, Flag());
    if (m_canvasobject->GetSelectable())
    {
        if (old != value)
            m_canvasobject->SetSelectPending(true);
        SetFlag(m_canvasobject, Flag(), value);
    }
    Notify();
    m_oldValue = old;
}

bool a2dCommand_SetSelectFlag::Do()
{
    wxCHECK_MSG(m_canvasobject, false, "no object to select");
    a2dDrawing* drawing = m_canvasobject->GetRoot();
    a2dLayers* layers = drawing ? drawing->GetLayerSetup() : nullptr;
    if (layers && !layers->GetSelectable(m_canvasobject->GetLayer()))
    {
        m_oldValue = HasFlag(m_canvasobject, Flag());
        return true;
    }
    Apply(m_value);
    return true;
}

bool a2dCommand_SetSelectFlag::Undo()
{
    wxCHECK_MSG(m_canvasobject, false, "no object to select");
    Apply(m_keepOnUndo ? m_value : m_oldValue);
    return true;
}

bool a2dCommand_SetSelectFlag::Redo()
{
    return Undo();
}

a2dCommand_SetSelect2Flag::a2dCommand_SetSelect2Flag(a2dCanvasObject* object, bool value, bool keepOnUndo)
    : a2dCommand_SetSelectFlag(Id(), object, value, keepOnUndo)
{
}

a2dCommand_SetSelect2Flag::~a2dCommand_SetSelect2Flag() = default;

const a2dCommandId& a2dCommand_SetSelect2Flag::Id()
{
    return a2dDrawingCommandIds::SetSelect2Flag();
}

a2dObject* a2dCommand_SetSelect2Flag::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_SetSelect2Flag(m_canvasobject, m_value, m_keepOnUndo);
}

a2dCommand_SetSelectFlag* a2dCommand_SetSelect2Flag::MakeBound(a2dCanvasObject* object) const
{
    return new a2dCommand_SetSelect2Flag(object, m_value, false);
}

void a2dCommand_SetSelect2Flag::Notify()
{
    m_canvasobject->SetPending(true);
}

// ----------------------------------------------------------------------------
// a2dCommand_SetFlag
// ----------------------------------------------------------------------------

a2dCommand_SetFlag::a2dCommand_SetFlag(a2dCanvasObject* object, a2dCanvasObjectFlagsMask which, bool value)
    : a2dCommand(true, Id()), m_canvasobject(object), m_which(which), m_value(value)
{
}

a2dCommand_SetFlag::~a2dCommand_SetFlag() = default;

const a2dCommandId& a2dCommand_SetFlag::Id()
{
    return a2dDrawingCommandIds::SetFlag();
}

a2dObject* a2dCommand_SetFlag::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_SetFlag(m_canvasobject, m_which, m_value);
}

a2dCommand* a2dCommand_SetFlag::CloneAndBind(a2dObject* object)
{
    wxASSERT_MSG(!m_canvasobject, "!m_canvasobject");
    return new a2dCommand_SetFlag(BoundObject<a2dCanvasObject>(object), m_which, m_value);
}

bool a2dCommand_SetFlag::Do()
{
    wxCHECK_MSG(m_canvasobject, false, "no object to flag");
    const bool selected = m_canvasobject->GetSelected();
    m_canvasobject->SetSpecificFlags(m_value, m_which);
    m_canvasobject->SetPending(true);
    m_value = selected;
    return true;
}

// ----------------------------------------------------------------------------
// a2dCommand_SetFlags
// ----------------------------------------------------------------------------

a2dCommand_SetFlags::a2dCommand_SetFlags(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask which, bool value,
                                         bool exclusive, a2dCanvasObjectFlagsMask filter, const a2dBoundingBox& box)
    : a2dCommand(true, Id()), m_box(box), m_which(which), m_filter(filter), m_parent(parent), m_exclusive(exclusive),
      m_value(value)
{
    wxASSERT_MSG(parent, "parent");
}

a2dCommand_SetFlags::~a2dCommand_SetFlags() = default;

const a2dCommandId& a2dCommand_SetFlags::Id()
{
    return a2dDrawingCommandIds::SetFlags();
}

a2dObject* a2dCommand_SetFlags::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_SetFlags(m_parent, m_which, m_value, m_exclusive, m_filter, m_box);
}

bool a2dCommand_SetFlags::Do()
{
    m_objects.clear();
    if (!HasChildList(m_parent))
        return true;
    for (const auto& child : ChildrenOf(m_parent))
    {
        if (Released(child) || !child->CheckMask(m_filter))
            continue;
        if (m_box.GetValid() && m_box.Intersect(child->GetBbox(), 0.0) != a2dBoundingBox::_IN)
            continue;
        m_objects.push_back(child);
    }
    m_recorded = true;
    m_oldFlags.clear();
    for (const auto& object : m_objects)
    {
        m_oldFlags.push_back(object->GetFlags());
        object->SetSpecificFlags(m_value, m_which);
        object->SetPending(true);
    }
    return true;
}

bool a2dCommand_SetFlags::Undo()
{
    if (m_exclusive)
        for (const auto& child : ChildrenOf(m_parent))
            if (child->GetFlags() & m_which)
            {
                child->SetSpecificFlags(false, m_which);
                child->SetPending(true);
            }
    if (!m_recorded)
        return true;
    for (size_t i = 0; i < m_objects.size() && i < m_oldFlags.size(); ++i)
    {
        if (m_exclusive)
            m_objects[i]->SetSpecificFlags(m_value, m_which);
        else
            m_objects[i]->SetFlags(m_oldFlags[i]);
        m_objects[i]->SetPending(true);
    }
    return true;
}

// ----------------------------------------------------------------------------
// a2dCommand_SetPinFlags
// ----------------------------------------------------------------------------

a2dCommand_SetPinFlags::a2dCommand_SetPinFlags(a2dPin* pin, wxUint16 which, bool value)
    : a2dCommand(true, Id()), m_pin(pin), m_which(which), m_value(value)
{
}

a2dCommand_SetPinFlags::~a2dCommand_SetPinFlags() = default;

const a2dCommandId& a2dCommand_SetPinFlags::Id()
{
    return a2dDrawingCommandIds::SetFlag();
}

a2dObject* a2dCommand_SetPinFlags::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_SetPinFlags(m_pin, m_which, m_value);
}

a2dCommand* a2dCommand_SetPinFlags::CloneAndBind(a2dObject* object)
{
    wxASSERT_MSG(!m_pin, "!m_pin");
    return new a2dCommand_SetPinFlags(BoundObject<a2dPin>(object), m_which, m_value);
}

bool a2dCommand_SetPinFlags::Do()
{
    wxCHECK_MSG(m_pin, false, "no pin to flag");
    m_oldFlags = static_cast<wxUint16>(m_pin->GetFlags());
    m_pin->SetFlags(m_which, m_value);
    return true;
}

bool a2dCommand_SetPinFlags::Undo()
{
    wxCHECK_MSG(m_pin, false, "no pin to flag");
    m_pin->SetFlags(m_oldFlags);
    return true;
}
