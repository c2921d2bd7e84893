// a2dLayerInfo: the settings of one layer of a drawing's layer setup. Its styles,
// names, order, properties and XML form come later.
#pragma once

#include "canvas/a2dCanvasObject.h"

class a2dLayerInfo : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dLayerInfo);

public:
    a2dLayerInfo();
    a2dLayerInfo(wxUint16 index, const wxString& name);
    // The object count is not copied: a copy starts at 0.
    a2dLayerInfo(const a2dLayerInfo& other, CloneOptions options = clone_flat,
                 a2dRefMap* refs = nullptr);

    bool GetVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool GetSelectable() const { return m_selectable; }
    void SetSelectable(bool selectable) { m_selectable = selectable; }
    // The layer holds objects.
    bool GetAvailable() const { return m_available; }
    void SetAvailable(bool available) { m_available = available; }

    wxUint32 GetObjectCount() const { return m_objectCount; }
    void SetObjectCount(wxUint32 count) { m_objectCount = count; }
    void IncrementObjectCount() { ++m_objectCount; }
    // Never below 0.
    void DecrementObjectCount();

    // A layer's settings changed (a2dComEvent id).
    static const int sm_changedLayerInfo;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    bool m_selectable = true;
    bool m_visible = true;
    bool m_available = false;
    wxUint32 m_objectCount = 0;
};
