// a2dLayers: the layer setup of a drawing, one a2dLayerInfo per layer number,
// created on demand. Names, sorted views, whole-table operations and the XML form
// come later.
#pragma once

#include <map>

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dLayerInfo.h"

class a2dLayers : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dLayers);

public:
    a2dLayers();
    a2dLayers(const a2dLayers& other, CloneOptions options = clone_deep, a2dRefMap* refs = nullptr);
    ~a2dLayers() override;

    // The entry of layer, created with its defaults when missing.
    a2dLayerInfo* AddIfMissing(wxUint16 layer);
    // The entry of layer, or null.
    a2dLayerInfo* GetLayerInfo(wxUint16 layer) const;
    // The entries by layer number.
    const std::map<wxUint16, a2dSmrtPtr<a2dLayerInfo>>& GetLayerIndex() const { return m_layerIndex; }

    bool GetVisible(wxUint16 layer) { return AddIfMissing(layer)->GetVisible(); }
    void SetAvailable(wxUint16 layer, bool available) { AddIfMissing(layer)->SetAvailable(available); }
    bool GetAvailable(wxUint16 layer) { return AddIfMissing(layer)->GetAvailable(); }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    std::map<wxUint16, a2dSmrtPtr<a2dLayerInfo>> m_layerIndex;
};
