#include "canvas/a2dLayers.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dLayers, a2dCanvasObject);

a2dLayers::a2dLayers() = default;

a2dLayers::a2dLayers(const a2dLayers& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs)
{
    for (const auto& entry : other.m_layerIndex)
        if (a2dLayerInfo* copy = dynamic_cast<a2dLayerInfo*>(entry.second->Clone(options, refs)))
            m_layerIndex[entry.first] = copy;
}

a2dLayers::~a2dLayers() = default;

a2dLayerInfo* a2dLayers::AddIfMissing(wxUint16 layer)
{
    a2dSmrtPtr<a2dLayerInfo>& entry = m_layerIndex[layer];
    if (!entry)
        entry = new a2dLayerInfo(layer, wxEmptyString);
    return entry.Get();
}

a2dLayerInfo* a2dLayers::GetLayerInfo(wxUint16 layer) const
{
    auto found = m_layerIndex.find(layer);
    return found == m_layerIndex.end() ? nullptr : found->second.Get();
}

a2dObject* a2dLayers::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dLayers(*this, options, refs);
}
