#include "canvas/a2dIterC.h"

#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dHabitat.h"

namespace
{
const a2dAffineMatrix& Identity()
{
    static const a2dAffineMatrix identity;
    return identity;
}
} // namespace

// ----------------------------------------------------------------------------
// a2dIterCU
// ----------------------------------------------------------------------------

a2dIterCU::a2dIterCU(const a2dIterC& ic, a2dCanvasObject* object)
    : m_object(object), m_objectLevel(true), m_clipStatus(1)
{
    m_world = ic.GetTransform() * (object ? object->GetTransformMatrix() : a2dAffineMatrix());
    if (!ic.GetNoInverse())
    {
        m_inverseWorld = m_world;
        m_inverseWorld.Invert();
    }
}

a2dIterCU::a2dIterCU(const a2dIterC& ic, const a2dAffineMatrix& matrix, wxUint8 clipStatus)
    : m_local(matrix), m_objectLevel(false), m_clipStatus(clipStatus)
{
    m_world = ic.GetTransform() * matrix;
    if (!ic.GetNoInverse())
    {
        m_inverseWorld = m_world;
        m_inverseWorld.Invert();
    }
}

const a2dAffineMatrix& a2dIterCU::GetLocalTransform() const
{
    if (m_objectLevel && m_object)
        return m_object->GetTransformMatrix();
    return m_local;
}

// ----------------------------------------------------------------------------
// a2dIterC
// ----------------------------------------------------------------------------

a2dIterC::a2dIterC()
    : a2dIterC(new a2dDrawingPart(100, 100, new a2dBlindDrawer2D(100, 100)), 0)
{
    m_ownDrawingPart = true;
    // Without a view the hit margin is the habitat's, in world units.
    if (a2dCanvasGlobals)
        if (a2dHabitat* habitat = a2dCanvasGlobals->GetHabitat())
            m_worldHitMargin = habitat->GetHitMarginWorld();
}

a2dIterC::a2dIterC(a2dDrawingPart* drawingPart, int depth)
    : m_drawingPart(drawingPart), m_depth(depth)
{
    if (a2dDrawer2D* drawer = GetDrawer2D())
    {
        m_usertodevice = drawer->GetUserToDeviceTransform();
        m_devicetouser = drawer->GetDeviceToUserTransform();
    }
    if (m_drawingPart)
        m_worldHitMargin = ConvertPixelsToWorld(m_drawingPart->GetHitMarginDevice());
}

a2dIterC::~a2dIterC()
{
    while (!m_contextList.empty())
        Pop();
    for (a2dIterCU* level : m_pathList)
        level->Release();
    m_pathList.clear();
}

a2dDrawer2D* a2dIterC::GetDrawer2D() const
{
    return m_drawingPart ? m_drawingPart->GetDrawer2D() : nullptr;
}

a2dIterCU* a2dIterC::PushLevel(a2dIterCU* level)
{
    level->Own();
    m_contextList.push_back(level);
    if (level->IsObjectLevel())
        ++m_depth;
    if (a2dDrawer2D* drawer = GetDrawer2D())
        drawer->PushTransform(level->GetLocalTransform());
    // The level is shared: it holds the same matrices in both stacks.
    if (!m_foundCorridorObject)
        m_pathList.push_back(level->Own());
    return level;
}

a2dIterCU* a2dIterC::Push(a2dCanvasObject* object)
{
    return PushLevel(new a2dIterCU(*this, object));
}

a2dIterCU* a2dIterC::Push(const a2dAffineMatrix& matrix, wxUint8 clipStatus)
{
    return PushLevel(new a2dIterCU(*this, matrix, clipStatus));
}

void a2dIterC::Pop()
{
    wxCHECK_RET(!m_contextList.empty(), "no level to pop");
    if (a2dDrawer2D* drawer = GetDrawer2D())
        drawer->PopTransform();
    a2dIterCU* level = m_contextList.back();
    if (level->IsObjectLevel())
        --m_depth;
    if (!m_foundCorridorObject && !m_pathList.empty())
    {
        m_pathList.back()->Release();
        m_pathList.pop_back();
    }
    m_contextList.pop_back();
    level->Release();
}

const a2dAffineMatrix& a2dIterC::GetTransform() const
{
    return m_contextList.empty() ? Identity() : m_contextList.back()->GetTransform();
}

const a2dAffineMatrix& a2dIterC::GetInverseTransform() const
{
    return m_contextList.empty() ? Identity() : m_contextList.back()->GetInverseTransform();
}

a2dCanvasObject* a2dIterC::GetObject() const
{
    return m_contextList.empty() ? nullptr : m_contextList.back()->GetObject();
}

a2dIterCU* a2dIterC::GetLevel(size_t index) const
{
    wxCHECK_MSG(index < m_contextList.size(), nullptr, "level index out of range");
    return m_contextList[index];
}

a2dIterCU* a2dIterC::GetPathLevel(size_t index) const
{
    wxCHECK_MSG(index < m_pathList.size(), nullptr, "level index out of range");
    return m_pathList[index];
}

const a2dAffineMatrix& a2dIterC::GetParentTransform() const
{
    const size_t n = m_contextList.size();
    return n < 3 ? Identity() : m_contextList[n - 2]->GetTransform();
}

const a2dAffineMatrix& a2dIterC::GetInverseParentTransform() const
{
    const size_t n = m_contextList.size();
    return n < 3 ? Identity() : m_contextList[n - 2]->GetInverseTransform();
}

a2dCanvasObject* a2dIterC::GetParent() const
{
    const size_t n = m_contextList.size();
    return n < 3 ? nullptr : m_contextList[n - 2]->GetObject();
}

wxUint8 a2dIterC::GetParentClipStatus() const
{
    const size_t n = m_contextList.size();
    return n < 3 ? 2 : m_contextList[n - 2]->GetClipStatus();
}

wxUint8 a2dIterC::GetClipStatus() const
{
    return m_contextList.empty() ? 1 : m_contextList.back()->GetClipStatus();
}

void a2dIterC::SetClipStatus(wxUint8 status)
{
    if (!m_contextList.empty())
        m_contextList.back()->SetClipStatus(status);
}

double a2dIterC::GetHitMarginWorld() const
{
    return GetInverseParentTransform().TransformDistance(m_worldHitMargin);
}

double a2dIterC::ConvertPixelsToWorld(double pixels) const
{
    const double scale = m_usertodevice.GetValue(0, 0);
    return scale != 0.0 ? pixels / scale : pixels;
}

bool a2dIterC::FilterObject(a2dCanvasObject* object)
{
    return m_objectFilter ? m_objectFilter->Filter(*this, object) : true;
}

void a2dIterC::EndFilterObject(a2dCanvasObject* object)
{
    if (m_objectFilter)
        m_objectFilter->EndFilter(*this, object);
}

void a2dIterC::SetCorridorPath()
{
    m_foundCorridorEnd = false;
    for (a2dIterCU* level : m_contextList)
        if (a2dCanvasObject* object = level->GetObject())
            object->SetIsOnCorridorPath(true);
    if (a2dCanvasObject* innermost = GetObject())
        innermost->SetIsOnCorridorPath(false);
    if (!m_drawingPart || m_contextList.empty())
        return;
    a2dCanvasObject* outermost = m_contextList.front()->GetObject();
    a2dCanvasObject* end = m_contextList.size() < 3 ? outermost : GetParent();
    m_drawingPart->SetCorridor(outermost, end);
}

void a2dIterC::SetCorridorPathToObject(a2dCanvasObject* captureObject)
{
    wxCHECK_RET(captureObject, "captureObject");
    m_foundCorridorEnd = false;
    for (a2dIterCU* level : m_contextList)
        if (a2dCanvasObject* object = level->GetObject())
            object->SetIsOnCorridorPath(true);
    captureObject->SetIsOnCorridorPath(true);
    if (m_drawingPart)
        m_drawingPart->SetCorridor(m_contextList.empty() ? captureObject : m_contextList.front()->GetObject(),
                                   captureObject);
}

void a2dIterC::SetCorridorPath(bool on)
{
    if (m_drawingPart)
        m_drawingPart->ClearCorridor();
    m_foundCorridorEnd = false;
    for (a2dIterCU* level : m_contextList)
        if (a2dCanvasObject* object = level->GetObject())
            object->SetIsOnCorridorPath(on);
    if (!m_drawingPart)
        return;
    if (on && !m_contextList.empty())
        m_drawingPart->SetCorridor(m_contextList.front()->GetObject(), GetObject());
}

void a2dIterC::Reset()
{
    m_perLayerMode = true;
    m_strokeWorldExtend = 0.0;
    m_renderChildDerived = true;
    m_mode = 0;
}

// ----------------------------------------------------------------------------
// a2dIterCUScope
// ----------------------------------------------------------------------------

a2dIterCUScope::a2dIterCUScope(a2dIterC& ic, a2dCanvasObject* object)
    : m_ic(ic), m_level(ic.Push(object))
{
}

a2dIterCUScope::a2dIterCUScope(a2dIterC& ic, const a2dAffineMatrix& matrix, wxUint8 clipStatus)
    : m_ic(ic), m_level(ic.Push(matrix, clipStatus))
{
}

a2dIterCUScope::~a2dIterCUScope()
{
    m_ic.Pop();
}
