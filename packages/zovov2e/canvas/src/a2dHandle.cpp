#include "canvas/a2dHandle.h"

#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dHabitat.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dHandle, a2dCanvasObject);

a2dHandle::a2dHandle()
    : m_width(0.0), m_height(0.0), m_radius(0.0), m_parent(nullptr)
{
    SetPrerenderaschild(false);
}

a2dHandle::a2dHandle(a2dCanvasObject* parent, double x, double y, const wxString& name,
                     double width, double height, double angle, double radius)
    : a2dCanvasObject(x, y), m_name(name), m_width(width), m_height(height), m_radius(radius),
      m_parent(parent)
{
    SetPrerenderaschild(false);
    if (m_width == 0.0 || m_height == 0.0)
    {
        a2dHabitat* habitat = parent ? parent->GetHabitat() : nullptr;
        if (!habitat && a2dCanvasGlobals)
            habitat = a2dCanvasGlobals->GetHabitat();
        if (const a2dHandle* handle = habitat ? habitat->GetHandle() : nullptr)
        {
            if (m_width == 0.0)
                m_width = handle->GetWidth();
            if (m_height == 0.0)
                m_height = handle->GetHeight();
        }
    }
    if (angle != 0.0)
        m_lworld = a2dAffineMatrix(x, y, 1.0, 1.0, angle);
}

a2dHandle::a2dHandle(const a2dHandle& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_name(other.m_name), m_width(other.m_width),
      m_height(other.m_height), m_radius(other.m_radius), m_parent(other.m_parent)
{
}

a2dObject* a2dHandle::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dHandle(*this, options, refs);
}
