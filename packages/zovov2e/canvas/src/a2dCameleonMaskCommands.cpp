// The cameleon commands on the children of a parent that pass a flag mask: making a
// cameleon from them, cloning instances onto private cameleons, flattening instances.
#include "canvas/a2dCameleonCommands.h"

#include <wx/intl.h>

#include <algorithm>
#include <iterator>

#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPort.h"
#include "canvas/a2dWalker_FilterCanvasObjects.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dRefMap.h"
#include "general/a2dUiRunner.h"

typedef std::vector<std::pair<a2dSmrtPtr<a2dCanvasObject>, a2dCanvasObjectFlagsMask>> a2dFlagRecords;

namespace
{
// The children of object, counted: the lists change while they are worked on.
std::vector<a2dCanvasObjectPtr> Snapshot(a2dCanvasObject* object)
{
    std::vector<a2dCanvasObjectPtr> children;
    const a2dCanvasObjectList* list = object ? object->GetChildObjectList() : nullptr;
    if (list && list != wxNullCanvasObjectList)
        for (const a2dCanvasObjectPtr& child : *list)
            if (child)
                children.push_back(child);
    return children;
}

bool IsChild(a2dCanvasObject* parent, a2dCanvasObject* object)
{
    const a2dCanvasObjectList* list = parent ? parent->GetChildObjectList() : nullptr;
    return list && list != wxNullCanvasObjectList && list->FindObject(object);
}

void RemoveFromChildren(a2dCanvasObject* parent, a2dCanvasObject* object)
{
    a2dCanvasObjectList* list = parent ? parent->GetChildObjectList() : nullptr;
    if (list && list != wxNullCanvasObjectList)
        list->RemoveFirst(object);
}

// Every connection of the direct child pins of object is undone on both sides.
void DisconnectPins(a2dCanvasObject* object)
{
    for (const a2dCanvasObjectPtr& child : Snapshot(object))
        if (a2dPin* pin = dynamic_cast<a2dPin*>(child.Get()))
            pin->Disconnect(nullptr, true);
}

void DeleteList(a2dCanvasObjectList*& list)
{
    if (list && list != wxNullCanvasObjectList)
        delete list;
    list = wxNullCanvasObjectList;
}

// Selects a selectable object, marking the change for redrawing.
void Select(a2dCanvasObject* object)
{
    if (!object->GetSelectable())
        return;
    if (!object->GetSelected())
        object->SetSelectPending(true);
    object->SetSelected(true);
}

// Advanced by every cameleon made from a selection; its value names the proposal.
long& CameleonCounter()
{
    static long counter = 0;
    return counter;
}

// Clears the flags as its base does and records what it cleared on which object.
class a2dWalker_ClearAndRecordFlags : public a2dWalker_SetSpecificFlagsCanvasObjects
{
public:
    a2dWalker_ClearAndRecordFlags(a2dCanvasObjectFlagsMask which, a2dFlagRecords& records)
        : a2dWalker_SetSpecificFlagsCanvasObjects(which, a2dCanvasObjectFlags::ALL), m_records(records)
    {
    }

protected:
    void SetFlagsOf(a2dCanvasObject* object) override
    {
        const a2dCanvasObjectFlagsMask had = object->GetFlags() & m_which;
        a2dWalker_SetSpecificFlagsCanvasObjects::SetFlagsOf(object);
        const a2dCanvasObjectFlagsMask cleared = had & ~object->GetFlags();
        if (cleared)
            m_records.emplace_back(object, cleared);
    }

private:
    a2dFlagRecords& m_records;
};
} // namespace

// ----------------------------------------------------------------------------
// a2dCommand_CreateCameleonMask
// ----------------------------------------------------------------------------

a2dCommand_CreateCameleonMask::a2dCommand_CreateCameleonMask(a2dCanvasObject* parent, const wxString& name,
                                                             a2dCanvasObjectFlagsMask mask, int mode)
    : a2dCommand(true, Id()), m_name(name), m_mode(mode), m_mask(mask), m_parent(parent),
      m_objects(wxNullCanvasObjectList)
{
}

a2dCommand_CreateCameleonMask::~a2dCommand_CreateCameleonMask()
{
    ClearRecords();
    m_redo.clear();
    m_parent = nullptr;
}

const a2dCommandId& a2dCommand_CreateCameleonMask::Id()
{
    static const a2dCommandId id(wxS("Create Cameleon Selected"));
    return id;
}

a2dObject* a2dCommand_CreateCameleonMask::DoClone(CloneOptions, a2dRefMap*) const
{
    // The copy builds what the source builds.
    return new a2dCommand_CreateCameleonMask(m_parent.Get(), m_name, m_mask, m_mode);
}

void a2dCommand_CreateCameleonMask::ClearRecords()
{
    m_positions.clear();
    m_matrices.clear();
    m_cuts.clear();
    m_clones.clear();
    m_cleared.clear();
    DeleteList(m_objects);
    m_instance = nullptr;
    m_holding = nullptr;
    m_cameleon = nullptr;
}

void a2dCommand_CreateCameleonMask::CutBorder()
{
    a2dHabitat* habitat = a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
    a2dConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr;
    // Ports are prepended while the children are walked.
    for (const a2dCanvasObjectPtr& child : Snapshot(m_parent.Get()))
    {
        if (child->GetRelease() || !child->CheckMask(m_mask))
            continue;
        for (const a2dCanvasObjectPtr& grandChild : Snapshot(child.Get()))
        {
            a2dPin* inner = dynamic_cast<a2dPin*>(grandChild.Get());
            if (!inner || inner->GetRelease())
                continue;
            // The inner pin gains the port's pin at the front of its list meanwhile.
            const std::vector<a2dPin*> partners = inner->GetConnectedPins();
            for (a2dPin* outer : partners)
            {
                if (!outer || outer->GetRelease())
                    continue;
                a2dCanvasObject* owner = outer->GetParent();
                if (owner && owner->CheckMask(m_mask))
                    continue;
                Cut cut;
                cut.inner = inner;
                cut.outer = outer;
                inner->Disconnect(outer, false);
                if (generator)
                    cut.port = generator->CreatePortAtPin(inner, outer);
                if (a2dPort* port = cut.port.Get())
                {
                    Select(port);
                    m_parent->Prepend(port);
                    inner->ConnectTo(port->GetPin());
                    a2dPort::PROPID_wasConnectedTo->SetPropertyToObject(port, outer);
                }
                m_cuts.push_back(cut);
            }
        }
    }
}

void a2dCommand_CreateCameleonMask::Place(a2dDiagram* holding, a2dDiagram* shown, double px, double py)
{
    a2dCanvasObject* holdingRoot = holding->GetDrawing() ? holding->GetDrawing()->GetRootObject() : nullptr;
    switch (m_mode)
    {
        case 0:
        case 3:
        {
            a2dSymbol* symbol = dynamic_cast<a2dSymbol*>(shown);
            wxCHECK_RET(symbol, "wxStaticCast() used incorrectly");
            m_instance = new a2dCameleonInst(px, py, symbol);
            break;
        }
        case 1:
            m_instance = new a2dCameleonInst(px, py, holding);
            break;
        case 2:
        {
            m_cameleon->SetTemplate(true);
            a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
            for (const a2dCanvasObjectPtr& child : Snapshot(holdingRoot))
            {
                a2dSmrtPtr<a2dCanvasObject> clone(dynamic_cast<a2dCanvasObject*>(child->Clone(0xD7, refs.Get())));
                if (!clone)
                    continue;
                clone->SetRoot(holding->GetDrawing(), true);
                Select(clone.Get());
                m_parent->Append(clone.Get());
                m_clones.push_back(clone);
            }
            refs->LinkReferences(true);
            return;
        }
        default:
            return;
    }
    m_instance->SetName(wxS("ref1"));
    m_instance->SetRoot(m_parent->GetRoot(), true);
    m_parent->Append(m_instance.Get());
}

bool a2dCommand_CreateCameleonMask::Do()
{
    ClearRecords();
    const long number = ++CameleonCounter();
    const wxString proposed = wxString::Format(wxS("cam_%ld"), number);
    if (!m_parent)
        return true;
    const a2dCanvasObjectList* children = m_parent->GetChildObjectList();
    if (!children || children == wxNullCanvasObjectList)
        return true;
    std::vector<long> positions;
    m_objects = children->Clone(m_mask, clone_flat, &positions);
    m_positions = positions;
    for (const a2dCanvasObjectPtr& object : *m_objects)
        m_matrices.push_back(object->GetTransformMatrix());

    CutBorder();

    a2dUiRunner* runner = a2dGeneralGlobal::GetUiRunner();
    const wxString answer =
        runner ? runner->TextFromUser(_("Give Name For Created Cameleon:"), _("Create Cameleon"), proposed, nullptr)
               : proposed;

    a2dHabitat* habitat = a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
    m_cameleon = new a2dCameleon(answer, 0.0, 0.0, habitat);
    a2dCameleonEvent added(m_parent->GetRoot(), m_cameleon.Get());
    ProcessEvent(added);

    a2dDiagram* holding = nullptr;
    if (m_mode == 0)
        holding = new a2dSymbol(m_cameleon.Get(), 0.0, 0.0);
    else
        holding = new a2dDiagram(m_cameleon.Get(), 0.0, 0.0);
    m_holding = holding;
    a2dDrawing* parentDrawing = m_parent->GetRoot();
    if (parentDrawing && holding->GetDrawing())
        holding->GetDrawing()->SetDrawingId(parentDrawing->GetDrawingId());
    m_cameleon->AddAppearance(holding);
    m_cameleon->SetIgnoreLayer(true);

    a2dCanvasObject* holdingRoot = holding->GetDrawing() ? holding->GetDrawing()->GetRootObject() : nullptr;
    if (holdingRoot)
    {
        for (const a2dCanvasObjectPtr& child : Snapshot(m_parent.Get()))
        {
            if (child->GetRelease() || !child->CheckMask(m_mask))
                continue;
            holdingRoot->Append(child.Get());
            RemoveFromChildren(m_parent.Get(), child.Get());
        }
        holdingRoot->Update(a2dCanvasObject::updatemask_force);
    }

    const double s = 10.0 * (habitat ? habitat->GetCameleonScale() : 1.0);
    a2dDiagram* shown = holding;
    if (m_mode == 3)
    {
        a2dSymbol* symbol = new a2dSymbol(m_cameleon.Get(), 0.0, 0.0);
        holding->BuildSymbol(symbol->GetDrawing(), s, s);
        if (parentDrawing && symbol->GetDrawing())
            symbol->GetDrawing()->SetDrawingId(parentDrawing->GetDrawingId());
        m_cameleon->AddAppearance(symbol);
        shown = symbol;
    }

    holding->UpdateOrigin();
    const double px = holding->GetOriginTransform().GetValue(2, 0);
    const double py = holding->GetOriginTransform().GetValue(2, 1);

    if (holdingRoot)
    {
        const a2dBoundingBox& box = holdingRoot->GetBbox();
        const double minx = box.GetValid() ? box.GetMinX() : 0.0;
        const double miny = box.GetValid() ? box.GetMinY() : 0.0;
        holding->TranslateContents(s - minx, s - miny);
    }

    if (!m_name.empty())
        m_cameleon->SetName(m_name);

    Place(holding, shown, px, py);

    m_parent->Update(a2dCanvasObject::updatemask_force);
    a2dWalker_ClearAndRecordFlags clear(m_mask, m_cleared);
    clear.Start(m_parent.Get(), false);
    m_parent->SetPending(true);
    return true;
}

bool a2dCommand_CreateCameleonMask::Undo()
{
    if (!m_parent || m_objects == wxNullCanvasObjectList)
    {
        ClearRecords();
        return true;
    }
    if (m_instance)
    {
        DisconnectPins(m_instance.Get());
        RemoveFromChildren(m_parent.Get(), m_instance.Get());
    }
    for (const auto& clone : m_clones)
    {
        DisconnectPins(clone.Get());
        RemoveFromChildren(m_parent.Get(), clone.Get());
    }

    a2dCanvasObject* holdingRoot =
        m_holding && m_holding->GetDrawing() ? m_holding->GetDrawing()->GetRootObject() : nullptr;
    // Ports the mask left in the parent would shift the places of the objects.
    for (const Cut& cut : m_cuts)
        if (a2dPort* port = cut.port.Get())
        {
            DisconnectPins(port);
            RemoveFromChildren(holdingRoot, port);
            RemoveFromChildren(m_parent.Get(), port);
        }
    size_t index = 0;
    for (const a2dCanvasObjectPtr& object : *m_objects)
    {
        RemoveFromChildren(holdingRoot, object.Get());
        if (index < m_matrices.size())
            object->SetTransformMatrix(m_matrices[index]);
        const long position = index < m_positions.size() ? m_positions[index] : -1;
        if (position >= 0)
            m_parent->Insert(static_cast<size_t>(position), object.Get());
        else
            m_parent->Append(object.Get());
        object->SetRoot(m_parent->GetRoot(), true);
        object->SetPending(true);
        ++index;
    }

    // Last cut first: each join goes to the front of the lists, as the cut ones were.
    for (auto cut = m_cuts.rbegin(); cut != m_cuts.rend(); ++cut)
        if (cut->inner && cut->outer && !cut->inner->IsConnectedTo(cut->outer.Get()))
            cut->inner->ConnectTo(cut->outer.Get());
    for (const Cut& cut : m_cuts)
    {
        if (cut.inner)
            cut.inner->RemoveNullConnections();
        if (cut.outer)
            cut.outer->RemoveNullConnections();
    }

    for (const auto& record : m_cleared)
    {
        record.first->SetSpecificFlags(true, record.second);
        record.first->SetPending(true);
    }
    m_redo.clear();
    for (const a2dCanvasObjectPtr& object : *m_objects)
        m_redo.emplace_back(object, object->GetFlags() & m_mask);

    m_parent->Update(a2dCanvasObject::updatemask_force);
    m_parent->SetPending(true);
    ClearRecords();
    return true;
}

bool a2dCommand_CreateCameleonMask::Redo()
{
    for (const auto& record : m_redo)
        if (!record.first->GetRelease() && IsChild(m_parent.Get(), record.first.Get()))
        {
            record.first->SetSpecificFlags(true, record.second);
            record.first->SetPending(true);
        }
    m_redo.clear();
    return Do();
}

// ----------------------------------------------------------------------------
// a2dCommand_CloneCameleonFromInstMask
// ----------------------------------------------------------------------------

a2dCommand_CloneCameleonFromInstMask::a2dCommand_CloneCameleonFromInstMask(a2dCanvasObject* parent,
                                                                           a2dCanvasObjectFlagsMask mask)
    : a2dCommand(true, Id()), m_mask(mask), m_parent(parent), m_objects(wxNullCanvasObjectList),
      m_clones(wxNullCanvasObjectList)
{
}

a2dCommand_CloneCameleonFromInstMask::~a2dCommand_CloneCameleonFromInstMask()
{
    DeleteList(m_objects);
    DeleteList(m_clones);
    m_parent = nullptr;
}

const a2dCommandId& a2dCommand_CloneCameleonFromInstMask::Id()
{
    static const a2dCommandId id(wxS("CloneCameleonFromInstMask"));
    return id;
}

a2dObject* a2dCommand_CloneCameleonFromInstMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_CloneCameleonFromInstMask(m_parent.Get(), m_mask);
}

bool a2dCommand_CloneCameleonFromInstMask::Do()
{
    static long counter = 0;
    const wxString name = wxString::Format(wxS("ref_%ld"), ++counter);
    // A redo replaces the lists of the undone run.
    DeleteList(m_clones);
    DeleteList(m_objects);
    m_clones = new a2dCanvasObjectList;
    if (!m_parent)
        return true;
    const a2dCanvasObjectList* children = m_parent->GetChildObjectList();
    if (!children || children == wxNullCanvasObjectList)
        return true;
    m_objects = children->Clone(m_mask, clone_flat);

    for (auto entry = m_objects->begin(); entry != m_objects->end();)
    {
        a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(entry->Get());
        if (!instance || !instance->CheckMask(m_mask))
        {
            entry = m_objects->erase(entry);
            continue;
        }
        ++entry;
        if (instance->GetSelectable() && instance->GetSelected())
        {
            instance->SetSelectPending(true);
            instance->SetSelected(false);
        }
        const double width = instance->GetBbox().GetWidth();
        a2dSmrtPtr<a2dObject> made(instance->Clone(clone_deep));
        a2dCameleonInst* copy = dynamic_cast<a2dCameleonInst*>(made.Get());
        if (!copy)
        {
            wxFAIL_MSG("wxStaticCast() used incorrectly");
            continue;
        }
        a2dAffineMatrix matrix = copy->GetTransformMatrix();
        matrix.Translate(width / 10.0, width / 10.0);
        copy->SetTransformMatrix(matrix);
        copy->SetPending(true);
        copy->SetName(name);
        Select(copy);
        m_parent->Append(copy);
        m_clones->push_back(copy);
    }
    m_parent->Update(a2dCanvasObject::updatemask_force);
    return true;
}

bool a2dCommand_CloneCameleonFromInstMask::Undo()
{
    if (m_clones != wxNullCanvasObjectList)
        for (const a2dCanvasObjectPtr& copy : *m_clones)
        {
            copy->SetRelease(true);
            copy->SetPending(true);
        }
    if (m_objects != wxNullCanvasObjectList)
        m_objects->clear();
    return true;
}

// ----------------------------------------------------------------------------
// a2dCommand_FlattenCameleonMask
// ----------------------------------------------------------------------------

a2dCommand_FlattenCameleonMask::a2dCommand_FlattenCameleonMask(a2dCanvasObject* parent,
                                                               a2dCanvasObjectFlagsMask mask)
    : a2dCommand(true, Id()), m_mask(mask), m_parent(parent), m_objects(wxNullCanvasObjectList)
{
}

a2dCommand_FlattenCameleonMask::~a2dCommand_FlattenCameleonMask()
{
    m_positions.clear();
    m_flattened.clear();
    m_copies.clear();
    DeleteList(m_objects);
    m_parent = nullptr;
}

const a2dCommandId& a2dCommand_FlattenCameleonMask::Id()
{
    static const a2dCommandId id(wxS("Flatten Cameleon"));
    return id;
}

a2dObject* a2dCommand_FlattenCameleonMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_FlattenCameleonMask(m_parent.Get(), m_mask);
}

bool a2dCommand_FlattenCameleonMask::Do()
{
    DeleteList(m_objects);
    m_positions.clear();
    m_flattened.clear();
    m_copies.clear();
    if (!m_parent)
        return true;
    const a2dCanvasObjectList* children = m_parent->GetChildObjectList();
    if (!children || children == wxNullCanvasObjectList)
        return true;
    m_objects = children->Clone(m_mask, clone_flat, &m_positions);

    size_t index = 0;
    for (const a2dCanvasObjectPtr& object : *m_objects)
    {
        const long position = index < m_positions.size() ? m_positions[index] : -1;
        ++index;
        a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(object.Get());
        if (!instance || !instance->CheckMask(m_mask))
            continue;
        Flattened flattened;
        flattened.instance = instance;
        flattened.position = position;
        for (const a2dCanvasObjectPtr& child : Snapshot(instance))
            if (a2dPin* pin = dynamic_cast<a2dPin*>(child.Get()))
                for (a2dPin* other : pin->GetConnectedPins())
                    if (other)
                        flattened.connections.emplace_back(pin, other);

        const size_t before = m_parent->GetChildObjectsCount();
        instance->Flatten(m_parent.Get());
        const a2dCanvasObjectList* after = m_parent->GetChildObjectList();
        if (after && after != wxNullCanvasObjectList && after->size() > before)
            for (auto copy = std::next(after->begin(), static_cast<long>(before)); copy != after->end(); ++copy)
                m_copies.push_back(*copy);
        instance->SetRelease(true);
        instance->SetPending(true);
        m_flattened.push_back(flattened);
    }
    return true;
}

bool a2dCommand_FlattenCameleonMask::Undo()
{
    if (m_parent)
    {
        for (const auto& copy : m_copies)
            if (IsChild(m_parent.Get(), copy.Get()))
                m_parent->ReleaseChild(copy.Get(), false, false, true);
        // Those still listed first, so that they count for the places of the others.
        for (const Flattened& flattened : m_flattened)
            if (IsChild(m_parent.Get(), flattened.instance.Get()))
            {
                flattened.instance->SetRelease(false);
                flattened.instance->SetPending(true);
            }
        for (const Flattened& flattened : m_flattened)
        {
            a2dCanvasObject* instance = flattened.instance.Get();
            if (IsChild(m_parent.Get(), instance))
                continue;
            // The drawing removed it and undid its connections.
            instance->SetRelease(false);
            if (flattened.position >= 0)
                m_parent->Insert(static_cast<size_t>(flattened.position), instance);
            else
                m_parent->Append(instance);
            instance->SetRoot(m_parent->GetRoot(), true);
            instance->SetPending(true);
            for (auto connection = flattened.connections.rbegin(); connection != flattened.connections.rend();
                 ++connection)
                if (!connection->second->GetRelease() && !connection->first->IsConnectedTo(connection->second.Get()))
                    connection->first->ConnectTo(connection->second.Get());
        }
        m_parent->SetPending(true);
    }
    if (m_objects != wxNullCanvasObjectList)
        m_objects->clear();
    m_positions.clear();
    m_flattened.clear();
    m_copies.clear();
    return true;
}
