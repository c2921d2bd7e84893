#include "canvas/a2dLayers.h"

#include <wx/log.h>

#include <algorithm>
#include <cstdlib>

#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dWalker_SetAvailable.h"
#include "general/a2dValueProperties.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dLayers, a2dCanvasObject);
A2D_IMPLEMENT_PROPERTY_IDS(a2dLayers, a2dCanvasObject)

const int a2dLayers::sm_visibleAll = wxNewId();
const int a2dLayers::sm_selectableAll = wxNewId();
const int a2dLayers::sm_outlineAll = wxNewId();
const int a2dLayers::sm_readAll = wxNewId();
const int a2dLayers::sm_availableAll = wxNewId();

a2dPropertyIdBool* a2dLayers::PROPID_visibleAll = nullptr;
a2dPropertyIdBool* a2dLayers::PROPID_readAll = nullptr;
a2dPropertyIdBool* a2dLayers::PROPID_selectableAll = nullptr;

void a2dLayers::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    auto add = [](auto*& pointer, auto* id) {
        pointer = id;
        AddPropertyId(id);
    };
    add(PROPID_visibleAll, new a2dPropertyIdBool("visibleAll", 0, false));
    add(PROPID_readAll, new a2dPropertyIdBool("readAll", 0, false));
    add(PROPID_selectableAll, new a2dPropertyIdBool("selectableAll", 0, false));
}

namespace
{
struct a2dLayersIdsInit
{
    a2dLayersIdsInit() { a2dLayers::InitializePropertyIds(); }
};
a2dLayersIdsInit s_a2dLayersIdsInit;

// Layer numbers 0x7ffe and 0x7fff are reserved.
const wxUint16 firstReservedLayer = 0x7fff - 1;

wxColour RandomColour()
{
    const unsigned char red = static_cast<unsigned char>(rand() % 254);
    const unsigned char green = static_cast<unsigned char>(rand() % 254);
    const unsigned char blue = static_cast<unsigned char>(rand() % 254);
    return wxColour(red, green, blue, 255);
}

wxColour RandomGrey()
{
    const unsigned char grey = static_cast<unsigned char>(rand() % 254);
    return wxColour(grey, grey, grey, 255);
}

wxString LayerName(wxUint16 index)
{
    return wxString::Format("Layer %d", static_cast<int>(index));
}

// wxNullLayerInfo sorts after every other layer; the others by key.
template <class Key>
void SortLayers(a2dLayerSort& list, Key key, bool descending)
{
    std::sort(list.begin(), list.end(), [&](const a2dLayerInfoPtr& a, const a2dLayerInfoPtr& b) {
        const bool aNull = a.Get() == wxNullLayerInfo.Get();
        const bool bNull = b.Get() == wxNullLayerInfo.Get();
        if (aNull || bNull)
            return !aNull && bNull;
        return descending ? key(b.Get()) < key(a.Get()) : key(a.Get()) < key(b.Get());
    });
}
} // namespace

// ----------------------------------------------------------------------------
// construction
// ----------------------------------------------------------------------------

a2dLayers::a2dLayers()
{
    UpdateIndexes();
}

a2dLayers::a2dLayers(const a2dLayers& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_fileName(other.m_fileName)
{
    wxASSERT_MSG((options & clone_deep) == clone_deep, "( options & clone_deep ) == clone_deep");
    a2dCanvasObject::SetPending(true);
    m_indexesValid = false;
    UpdateIndexes();
}

a2dLayers::~a2dLayers() = default;

a2dObject* a2dLayers::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dLayers(*this, options, refs);
}

void a2dLayers::SetPending(bool pending)
{
    a2dCanvasObject::SetPending(pending);
    m_indexesValid = false;
}

bool a2dLayers::DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                         const a2dBoundingBox& propbox)
{
    const bool boxChanged = a2dCanvasObject::DoUpdate(mode, childbox, clipbox, propbox);
    if (m_indexesValid)
        return boxChanged;
    UpdateIndexes();
    return true;
}

// ----------------------------------------------------------------------------
// derived indexes
// ----------------------------------------------------------------------------

void a2dLayers::UpdateIndexes()
{
    if (m_indexesValid)
        return;
    m_indexesValid = true;

    m_layerIndex.clear();
    m_layerNames.clear();
    m_layerSort.clear();
    m_orderSort.clear();
    m_reverseOrderSort.clear();
    if (!HasChildren())
        return;

    for (const auto& child : *GetChildObjectList())
    {
        a2dLayerInfo* layer = dynamic_cast<a2dLayerInfo*>(child.Get());
        if (!layer)
            continue;
        const wxUint16 index = layer->GetLayer();
        auto sameIndex = m_layerIndex.find(index);
        if (sameIndex != m_layerIndex.end() && sameIndex->second.Get() != layer)
            wxLogWarning("layer index %d defined twice", static_cast<int>(index));
        m_layerSort.push_back(layer);
        m_orderSort.push_back(layer);
        m_reverseOrderSort.push_back(layer);
        const wxString name = layer->GetName();
        auto sameName = m_layerNames.find(name);
        if (sameName != m_layerNames.end() && sameName->second.Get() != layer)
            wxLogWarning("layer name %s defined twice, was %d set to %d", name,
                         static_cast<int>(sameName->second->GetLayer()), static_cast<int>(index));
        m_layerIndex[index] = layer;
        m_layerNames[name] = layer;
    }

    SortLayers(m_layerSort, [](const a2dLayerInfo* layer) { return layer->GetLayer(); }, false);
    SortLayers(m_orderSort, [](const a2dLayerInfo* layer) { return layer->GetOrder(); }, false);
    SortLayers(m_reverseOrderSort, [](const a2dLayerInfo* layer) { return layer->GetOrder(); }, true);
}

const a2dLayerIndex& a2dLayers::GetLayerIndex()
{
    UpdateIndexes();
    return m_layerIndex;
}

const a2dLayerSort& a2dLayers::GetLayerSort()
{
    UpdateIndexes();
    return m_layerSort;
}

const a2dLayerSort& a2dLayers::GetOrderSort()
{
    UpdateIndexes();
    return m_orderSort;
}

const a2dLayerSort& a2dLayers::GetReverseOrderSort()
{
    UpdateIndexes();
    return m_reverseOrderSort;
}

// ----------------------------------------------------------------------------
// building
// ----------------------------------------------------------------------------

a2dLayerInfo* a2dLayers::NewRandomLayer(wxUint16 index, const wxString& name)
{
    a2dLayerInfo* layer = new a2dLayerInfo(index, name);
    layer->SetFill(a2dFill(RandomColour(), a2dFILL_SOLID));
    layer->SetStroke(a2dStroke(RandomColour(), a2dSTROKE_SOLID));
    return layer;
}

void a2dLayers::AppendLayer(a2dLayerInfo* layer)
{
    Append(layer);
    m_indexesValid = false;
    UpdateIndexes();
}

a2dLayerInfo* a2dLayers::AddIfMissing(wxUint16 index)
{
    UpdateIndexes();
    auto found = m_layerIndex.find(index);
    if (found != m_layerIndex.end())
        return found->second.Get();
    // A reserved number would make a layer no object may use.
    wxCHECK_MSG(index < firstReservedLayer, nullptr, " wxLAYER_ALL layer is reserved do not use");

    bool layerfound = false;
    if (HasChildren())
        for (const auto& child : *GetChildObjectList())
            if (dynamic_cast<a2dLayerInfo*>(child.Get()) && child->GetLayer() == index)
                layerfound = true;
    wxASSERT_MSG(!layerfound, wxString::Format("layer %d already in child, wrong index", static_cast<int>(index)));

    a2dLayerInfo* layer = NewRandomLayer(index, LayerName(index));
    AppendLayer(layer);
    return layer;
}

wxUint16 a2dLayers::AddLayerByName(const wxString& name)
{
    UpdateIndexes();
    auto found = m_layerNames.find(name);
    if (found != m_layerNames.end())
        return found->second->GetLayer();
    if (m_layerIndex.empty())
    {
        AddIfMissing(0);
        return 0;
    }
    const wxUint16 index = static_cast<wxUint16>(m_layerIndex.rbegin()->second->GetLayer() + 1);
    // Past the last number no layer can be added.
    wxCHECK_MSG(index < firstReservedLayer, m_layerIndex.rbegin()->first,
                " wxLAYER_ALL layer is reserved do not use");
    AppendLayer(NewRandomLayer(index, name));
    return index;
}

int a2dLayers::GetLayerIndexByName(const wxString& name, bool add)
{
    UpdateIndexes();
    auto found = m_layerNames.find(name);
    if (found != m_layerNames.end())
        return found->second->GetLayer();
    if (add)
        return AddLayerByName(name);
    return -1;
}

void a2dLayers::CreateLayers(int count, bool grey)
{
    ReleaseChildObjects(a2dCanvasObjectFlags::ALL);
    if (HasChildren())
        GetChildObjectList()->clear();
    const int layers = std::min(count, static_cast<int>(firstReservedLayer));
    for (int i = 0; i < layers; ++i)
    {
        const wxUint16 index = static_cast<wxUint16>(i);
        a2dLayerInfo* layer = new a2dLayerInfo(index, LayerName(index));
        const wxColour fill = grey ? RandomGrey() : RandomColour();
        const wxColour stroke = grey ? RandomGrey() : RandomColour();
        layer->SetFill(a2dFill(fill, a2dFILL_SOLID));
        layer->SetStroke(a2dStroke(stroke, a2dSTROKE_SOLID));
        Append(layer);
        m_indexesValid = false;
    }
    m_indexesValid = false;
    UpdateIndexes();
}

void a2dLayers::AddDefaultIfMissing()
{
    if (HasChildren())
        for (const auto& child : *GetChildObjectList())
            if (dynamic_cast<a2dLayerInfo*>(child.Get()) && child->GetLayer() == 0)
                return;
    a2dLayerInfo* layer = new a2dLayerInfo(0, wxS("default"));
    layer->SetStroke(a2dStroke(wxColour(0, 255, 255, 255), 0, a2dSTROKE_SOLID));
    layer->SetFill(a2dFill(wxColour(0, 0, 0, 255), a2dFILL_SOLID));
    Append(layer);
    SetPending(true);
}

// ----------------------------------------------------------------------------
// per layer
// ----------------------------------------------------------------------------

namespace
{
// The reserved numbers have no layer: reads give a neutral value, writes do nothing.
a2dLayerInfo* Neutral()
{
    static a2dLayerInfoPtr neutral = new a2dLayerInfo();
    return neutral.Get();
}
} // namespace

a2dLayerInfo* a2dLayers::GetLayerInfo(wxUint16 index)
{
    return AddIfMissing(index);
}

#define A2D_LAYER_ACCESS(type, Name)                           \
    type a2dLayers::Get##Name(wxUint16 index)                  \
    {                                                          \
        a2dLayerInfo* layer = AddIfMissing(index);             \
        return (layer ? layer : Neutral())->Get##Name();       \
    }                                                          \
    void a2dLayers::Set##Name(wxUint16 index, type value)      \
    {                                                          \
        if (a2dLayerInfo* layer = AddIfMissing(index))         \
            layer->Set##Name(value);                           \
    }

A2D_LAYER_ACCESS(bool, Visible)
A2D_LAYER_ACCESS(bool, Selectable)
A2D_LAYER_ACCESS(bool, Read)
A2D_LAYER_ACCESS(bool, Available)
A2D_LAYER_ACCESS(wxUint16, Order)
A2D_LAYER_ACCESS(wxUint16, InMap)
A2D_LAYER_ACCESS(wxUint16, OutMap)
#undef A2D_LAYER_ACCESS

wxString a2dLayers::GetName(wxUint16 index)
{
    a2dLayerInfo* layer = AddIfMissing(index);
    return layer ? layer->GetName() : wxString();
}

void a2dLayers::SetName(wxUint16 index, const wxString& name)
{
    UpdateIndexes();
    auto found = m_layerNames.find(name);
    if (found != m_layerNames.end() && found->second->GetLayer() != index)
    {
        wxLogWarning("layer with name %s already defined with index %d, %d not renamed", name,
                     static_cast<int>(found->second->GetLayer()), static_cast<int>(index));
        return;
    }
    // The name map learns the new name at the next rebuild.
    if (a2dLayerInfo* layer = AddIfMissing(index))
        layer->SetName(name);
}

a2dStroke a2dLayers::GetStroke(wxUint16 index)
{
    a2dLayerInfo* layer = AddIfMissing(index);
    return layer ? layer->GetStroke() : a2dStroke();
}

void a2dLayers::SetStroke(wxUint16 index, const a2dStroke& stroke)
{
    if (a2dLayerInfo* layer = AddIfMissing(index))
        layer->SetStroke(stroke);
}

a2dFill a2dLayers::GetFill(wxUint16 index)
{
    a2dLayerInfo* layer = AddIfMissing(index);
    return layer ? layer->GetFill() : a2dFill();
}

void a2dLayers::SetFill(wxUint16 index, const a2dFill& fill)
{
    if (a2dLayerInfo* layer = AddIfMissing(index))
        layer->SetFill(fill);
}

void a2dLayers::SetPattern(wxUint16 index, const wxBitmap& stipple)
{
    a2dLayerInfo* layer = AddIfMissing(index);
    if (!layer)
        return;
    const a2dFill old = layer->GetFill();
    layer->SetFill(a2dFill(stipple, old.GetColour(), old.GetColour2(), a2dFILL_STIPPLE));
}

// ----------------------------------------------------------------------------
// the whole table
// ----------------------------------------------------------------------------

void a2dLayers::SignalAll(int signal)
{
    if (a2dDrawing* drawing = GetRoot())
    {
        a2dComEvent event(this, signal);
        drawing->ProcessEvent(event);
    }
}

void a2dLayers::SetVisibleAll(bool visible)
{
    for (const auto& entry : GetLayerIndex())
        entry.second->SetVisible(visible);
    SignalAll(sm_visibleAll);
}

void a2dLayers::SetReadAll(bool read)
{
    for (const auto& entry : GetLayerIndex())
        entry.second->SetRead(read);
    SignalAll(sm_readAll);
}

void a2dLayers::SetSelectableAll(bool selectable)
{
    for (const auto& entry : GetLayerIndex())
        entry.second->SetSelectable(selectable);
    SignalAll(sm_selectableAll);
}

void a2dLayers::SetOutlineAll(bool outline)
{
    for (const auto& entry : GetLayerIndex())
    {
        a2dFill fill = entry.second->GetFill();
        fill.SetFilling(!outline);
        entry.second->SetFill(fill);
    }
    SignalAll(sm_outlineAll);
}

void a2dLayers::SetAvailableAll(bool available)
{
    for (const auto& entry : GetLayerIndex())
        entry.second->SetAvailable(available);
    SignalAll(sm_availableAll);
}

// ----------------------------------------------------------------------------
// availability
// ----------------------------------------------------------------------------

void a2dLayers::SetAvailableFromDrawing(a2dObject* tree)
{
    for (const auto& entry : GetLayerIndex())
        entry.second->SetAvailable(false);
    SignalAll(sm_availableAll);
    SetAvailable(0, true);
    if (tree)
    {
        a2dWalker_SetAvailable walker(this);
        walker.Start(tree);
    }
}

void a2dLayers::CopyAvailable(a2dLayers* other)
{
    wxCHECK_RET(other, "no layer table to copy from");
    for (const auto& entry : other->GetLayerIndex())
        SetAvailable(entry.first, entry.second->GetAvailable());
    SetAvailable(0, true);
}
