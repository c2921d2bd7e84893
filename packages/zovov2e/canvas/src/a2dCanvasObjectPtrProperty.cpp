#include "canvas/a2dCanvasObjectPtrProperty.h"

#include "a2dSkipUnreadObject.h"

#include "general/a2dGeneralGlobal.h"
#include "general/a2dPropertyId.h"
#include "general/a2dRefMap.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/intl.h>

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
        m_object = other.m_object->Clone(options, refs);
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

void a2dCanvasObjectPtrProperty::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                                        a2dObjectList* towrite)
{
    if (xmlparts == a2dXmlSer_Content && m_object)
        m_object->Save(parent, out, towrite);
}

void a2dCanvasObjectPtrProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
    {
        m_object = nullptr;
        return;
    }
    if (parser.GetEventType() != START_TAG || parser.GetTagName() != L"o")
        return;
    parser.Require(START_TAG, L"o");
    const wxString classname = parser.GetAttributeValue(L"classname", wxEmptyString);
    a2dCanvasObjectPtr object = parser.CreateObjectOf<a2dCanvasObject>(classname);
    if (!object)
    {
        a2dSkipUnreadObject(parser, _("could not create a2dCanvasObject %s, will be skipped line %d"), classname);
        return;
    }
    m_object = object;
    object->Load(this, parser);
    // Read as a "refid": the placeholder gives way to the object referred to.
    if (object->GetCheck())
        parser.ResolveOrAdd(&m_object);
}

void a2dCanvasObjectPtrProperty::HandOverPendingReferences(a2dRefMap& refs, a2dNamedProperty* keeper)
{
    a2dCanvasObjectPtrProperty* kept = dynamic_cast<a2dCanvasObjectPtrProperty*>(keeper);
    refs.MovePending(&m_object, kept ? &kept->m_object : nullptr, kept);
}
