#include "canvas/a2dClipPathProperty.h"

#include "canvas/a2dDrawingPart.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dPropertyId.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/log.h>

wxIMPLEMENT_DYNAMIC_CLASS(a2dClipPathProperty, a2dNamedProperty);

a2dClipPathProperty::a2dClipPathProperty() = default;

a2dClipPathProperty::a2dClipPathProperty(const a2dPropertyId* id, a2dPolygonL* clip)
    : a2dNamedProperty(id), m_clip(clip)
{
}

a2dClipPathProperty::a2dClipPathProperty(const a2dClipPathProperty& other, a2dObject::CloneOptions options)
    : a2dNamedProperty(other), m_visible(other.m_visible), m_render(other.m_render)
{
    if (other.m_clip && (options & a2dObject::clone_members))
        m_clip = dynamic_cast<a2dPolygonL*>(other.m_clip->Clone(options, nullptr));
    else
        m_clip = other.m_clip;
}

a2dClipPathProperty::~a2dClipPathProperty() = default;

void a2dClipPathProperty::Assign(const a2dNamedProperty& other)
{
    const a2dClipPathProperty* typed = a2dCheckedPropertyCast<a2dClipPathProperty>(&other);
    if (!typed || typed == this)
        return;
    m_clip = typed->m_clip;
    m_visible = typed->m_visible;
    m_render = typed->m_render;
}

void a2dClipPathProperty::PushClip(a2dDrawingPart* part, a2dBooleanClip clipoperation)
{
    if (!m_clip || !part || !part->GetDrawer2D())
        return;
    // Held for the call: the drawer may reach back into the polygon's owner.
    a2dSmrtPtr<a2dVertexList> points = m_clip->GetSegments();
    part->GetDrawer2D()->ExtendAndPushClippingRegion(points.Get(), m_clip->GetSpline(),
                                                     static_cast<wxPolygonFillMode>(m_clip->GetMode()),
                                                     clipoperation);
}

void a2dClipPathProperty::PopClip(a2dDrawingPart* part)
{
    if (!m_clip || !part || !part->GetDrawer2D())
        return;
    part->GetDrawer2D()->PopClippingRegion();
}

void a2dClipPathProperty::DoWalker(wxObject*, a2dWalkerIOHandler& handler)
{
    if (m_clip && m_render)
        m_clip->Walker(this, handler);
}

void a2dClipPathProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                                 a2dObjectList* towrite)
{
    if (xmlparts == a2dXmlSer_attrib)
    {
        out.WriteAttribute(L"clippath", m_id ? m_id->GetName() : wxString());
        return;
    }
    if (m_clip)
        m_clip->Save(this, out, towrite);
}

void a2dClipPathProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
    {
        m_clip = nullptr;
        return;
    }
    // Older files hold the element without a polygon: nothing to read then.
    if (parser.GetEventType() != START_TAG || parser.GetTagName() != L"o")
        return;
    const wxString classname = parser.GetAttributeValue(L"classname", wxEmptyString);
    if (classname != L"ref")
    {
        if (a2dSmrtPtr<a2dPolygonL> polygon = parser.CreateObjectOf<a2dPolygonL>(classname))
        {
            m_clip = polygon;
            polygon->Load(this, parser);
            return;
        }
        wxLogError(_("could not create a2dPolygonL from %s, will be skipped line %d"), classname,
                   parser.GetCurrentLineNumber());
    }
    parser.SkipSubTree();
    parser.Require(END_TAG, L"o");
    parser.Next();
}

a2dNamedProperty* a2dClipPathProperty::DoClone(a2dObject::CloneOptions options, a2dRefMap*) const
{
    return new a2dClipPathProperty(*this, options);
}
