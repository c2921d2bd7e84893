#include "canvas/a2dPolyHandleL.h"

#include "canvas/a2dPin.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dPolyHandleL, a2dHandle);
A2D_IMPLEMENT_PROPERTY_IDS(a2dPolyHandleL, a2dHandle)

a2dPropertyIdDouble* a2dPolyHandleL::PROPID_tmpXIH = nullptr;
a2dPropertyIdDouble* a2dPolyHandleL::PROPID_tmpYIH = nullptr;
a2dPropertyIdDouble* a2dPolyHandleL::PROPID_tmpXIV1 = nullptr;
a2dPropertyIdDouble* a2dPolyHandleL::PROPID_tmpYIV1 = nullptr;
a2dPropertyIdDouble* a2dPolyHandleL::PROPID_tmpXIV2 = nullptr;
a2dPropertyIdDouble* a2dPolyHandleL::PROPID_tmpYIV2 = nullptr;

void a2dPolyHandleL::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    auto add = [](a2dPropertyIdDouble*& slot, const char* name) {
        slot = new a2dPropertyIdDouble(name, 1, 0.0);
        AddPropertyId(slot);
    };
    add(PROPID_tmpXIH, "tmpXIH");
    add(PROPID_tmpYIH, "tmpYIH");
    add(PROPID_tmpXIV1, "tmpXIV1");
    add(PROPID_tmpYIV1, "tmpYIV1");
    add(PROPID_tmpXIV2, "tmpXIV2");
    add(PROPID_tmpYIV2, "tmpYIV2");
}

namespace
{
struct a2dPolyHandleLIdsInit
{
    a2dPolyHandleLIdsInit() { a2dPolyHandleL::InitializePropertyIds(); }
};
a2dPolyHandleLIdsInit s_a2dPolyHandleLIdsInit;
} // namespace

a2dSmrtPtr<a2dNamedProperty> a2dPolyHandleL::FindPropertyByName(const wxString& name)
{
    if (const a2dPropertyId* id = RegistryFind(PropertyIdRegistry(), name))
        return FindProperty(id, 0);
    return a2dHandle::FindPropertyByName(name);
}

a2dPolyHandleL::a2dPolyHandleL()
    : a2dHandle(nullptr, 0.0, 0.0, wxS("dummy"))
{
}

a2dPolyHandleL::a2dPolyHandleL(a2dCanvasObject* parent, a2dLineSegment* segment, a2dLineSegment* sourceSegment,
                               a2dVertexList* segments, a2dVertexList* sourceSegments, const wxString& name)
    : a2dHandle(parent, segment ? segment->m_x : 0.0, segment ? segment->m_y : 0.0, name),
      m_segment(segment), m_sourceSegment(sourceSegment), m_segments(segments), m_sourceSegments(sourceSegments)
{
}

a2dPolyHandleL::a2dPolyHandleL(a2dCanvasObject* parent, a2dLineSegment* segment, a2dLineSegment* sourceSegment,
                               a2dVertexList* segments, a2dVertexList* sourceSegments, double x, double y,
                               const wxString& name)
    : a2dHandle(parent, x, y, name), m_segment(segment), m_sourceSegment(sourceSegment), m_segments(segments),
      m_sourceSegments(sourceSegments)
{
}

a2dPolyHandleL::a2dPolyHandleL(const a2dPolyHandleL& other, CloneOptions options, a2dRefMap* refs)
    : a2dHandle(other, options, refs), m_arcHandle(other.m_arcHandle), m_segment(other.m_segment),
      m_sourceSegment(other.m_sourceSegment), m_segments(other.m_segments),
      m_sourceSegments(other.m_sourceSegments)
{
}

a2dPolyHandleL::~a2dPolyHandleL()
{
    m_pin = nullptr;
    m_sourceSegments = nullptr;
    m_segments = nullptr;
}

a2dObject* a2dPolyHandleL::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dPolyHandleL(*this, options, refs);
}

void a2dPolyHandleL::SetBinding(a2dLineSegment* segment, a2dLineSegment* sourceSegment, a2dVertexList* segments,
                                a2dVertexList* sourceSegments)
{
    m_segment = segment;
    m_sourceSegment = sourceSegment;
    m_segments = segments;
    m_sourceSegments = sourceSegments;
}

a2dPin* a2dPolyHandleL::GetPin() const
{
    return static_cast<a2dPin*>(m_pin.Get());
}

void a2dPolyHandleL::SetPin(a2dPin* pin)
{
    m_pin = pin;
}
