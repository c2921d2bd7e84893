#include "canvas/a2dLayerInfo.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dLayerInfo, a2dCanvasObject);

const int a2dLayerInfo::sm_changedLayerInfo = wxNewId();

a2dLayerInfo::a2dLayerInfo() = default;

a2dLayerInfo::a2dLayerInfo(wxUint16 index, const wxString& name)
{
    SetLayer(index);
    if (!name.empty())
        SetName(name);
}

a2dLayerInfo::a2dLayerInfo(const a2dLayerInfo& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_selectable(other.m_selectable),
      m_visible(other.m_visible), m_available(other.m_available)
{
}

void a2dLayerInfo::DecrementObjectCount()
{
    if (m_objectCount > 0)
        --m_objectCount;
}

a2dObject* a2dLayerInfo::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dLayerInfo(*this, options, refs);
}
