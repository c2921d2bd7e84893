#include "canvas/a2dCanvasObjectPtrProperty.h"

#include "general/a2dPropertyId.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dCanvasObjectPtrProperty, a2dNamedProperty);

namespace
{
// The canvas object behind object; a failed class check is the toolkit's static-cast
// assertion and gives none.
a2dCanvasObject* CheckedCanvasObject(a2dObject* object)
{
    if (!object)
        return nullptr;
    a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object);
    if (!canvasObject)
        wxFAIL_MSG("wxStaticCast() used incorrectly");
    return canvasObject;
}
} // namespace

a2dCanvasObjectPtrProperty::a2dCanvasObjectPtrProperty() = default;

a2dCanvasObjectPtrProperty::a2dCanvasObjectPtrProperty(const a2dPropertyId* id, a2dObject* object,
                                                       bool visible, bool render)
    : a2dNamedProperty(id), m_visible(visible), m_render(render),
      m_object(CheckedCanvasObject(object))
{
}

a2dCanvasObjectPtrProperty::a2dCanvasObjectPtrProperty(const a2dCanvasObjectPtrProperty& other,
                                                       a2dObject::CloneOptions options,
                                                       a2dRefMap* refs)
    : a2dNamedProperty(other), m_visible(other.m_visible), m_render(other.m_render)
{
    const a2dPropertyId* id = other.m_id;
    if (other.m_object && (options & a2dObject::clone_properties) && id &&
        id->CheckFlags(a2dPropertyId::flag_clonedeep))
        m_object = dynamic_cast<a2dCanvasObject*>(other.m_object->Clone(options, refs));
    else
        m_object = other.m_object;
}

a2dCanvasObjectPtrProperty::~a2dCanvasObjectPtrProperty() = default;

void a2dCanvasObjectPtrProperty::Assign(const a2dNamedProperty& other)
{
    const a2dCanvasObjectPtrProperty* typed = a2dCheckedPropertyCast<a2dCanvasObjectPtrProperty>(&other);
    if (!typed || typed == this)
        return;
    m_object = typed->m_object;
    m_visible = typed->m_visible;
    m_render = typed->m_render;
}

void a2dCanvasObjectPtrProperty::SetObject(a2dObject* object)
{
    m_object = CheckedCanvasObject(object);
}

a2dObject* a2dCanvasObjectPtrProperty::GetRefObject() const
{
    return m_object.Get();
}

a2dObject* a2dCanvasObjectPtrProperty::GetRefObjectOrNull() const
{
    return m_object.Get();
}

void a2dCanvasObjectPtrProperty::DoWalker(wxObject*, a2dWalkerIOHandler& handler)
{
    if (m_object && m_render)
        m_object->Walker(this, handler);
}

a2dNamedProperty* a2dCanvasObjectPtrProperty::DoClone(a2dObject::CloneOptions options,
                                                      a2dRefMap* refs) const
{
    return new a2dCanvasObjectPtrProperty(*this, options, refs);
}
