#include "canvas/a2dPort.h"

#include <wx/intl.h>

#include "a2dCanvasObjectShared.h"
#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dVertexListHitTest.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"
#include "general/a2dRefMap.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dPort, a2dCanvasObject);
wxIMPLEMENT_DYNAMIC_CLASS(a2dParPin, a2dPin);
A2D_IMPLEMENT_PROPERTY_IDS(a2dPort, a2dCanvasObject)

double a2dPort::sm_inner = 1.0;
double a2dPort::sm_notch = 2.0;
double a2dPort::sm_outer = 3.0;
double a2dPort::sm_height = 2.0;
bool a2dPort::sm_RenderPorts = true;
a2dPropertyIdCanvasObject* a2dPort::PROPID_wasConnectedTo = nullptr;

namespace
{
wxString IdText(const a2dObject& object)
{
    return a2dIntegerToText(static_cast<long long>(object.GetId()));
}

// The command id and the port's class-wide ids, registered at program start.
struct a2dPortRegistration
{
    a2dPortRegistration()
    {
        a2dCommand_Port::Id();
        a2dPort::PROPID_wasConnectedTo =
            new a2dPropertyIdCanvasObject("wasConnectedTo", a2dPropertyId::transient, a2dCanvasObjectPtr());
        a2dPort::AddPropertyId(a2dPort::PROPID_wasConnectedTo);
    }
};
a2dPortRegistration s_portRegistration;
} // namespace

// ----------------------------------------------------------------------------
// a2dPort
// ----------------------------------------------------------------------------

a2dPort::a2dPort()
    : m_parPinClass(a2dPinClass::Standard)
{
    m_name = IdText(*this);
}

a2dPort::a2dPort(a2dCanvasObject* parent, double x, double y, const wxString& name,
                 a2dPinClass* innerClass, a2dPinClass* parPinClass)
    : a2dCanvasObject(x, y), m_name(name), m_parPinClass(parPinClass), m_parent(parent)
{
    if (m_name.empty())
        m_name = IdText(*this);
    a2dPin* pin = new a2dPin(this, wxS("1"), innerClass, 0.0, 0.0, 0.0);
    // The inner pin has no size of its own: the port's outline shows where it is.
    pin->SetWidth(0.0);
    pin->SetHeight(0.0);
    pin->SetRadius(0.0);
    Append(pin);
}

a2dPort::a2dPort(const a2dPort& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_parPinClass(other.m_parPinClass), m_parent(other.m_parent)
{
    m_name = (options & clone_keepName) ? other.m_name : IdText(*this);
}

a2dObject* a2dPort::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dPort(*this, options, refs);
}

a2dPin* a2dPort::GetPin() const
{
    if (!const_cast<a2dPort*>(this)->HasChildren())
        return nullptr;
    for (const a2dCanvasObjectPtr& child : *GetChildObjectList())
        if (a2dPin* pin = dynamic_cast<a2dPin*>(child.Get()))
            return pin;
    return nullptr;
}

void a2dPort::SetShape(double inner, double notch, double outer, double height)
{
    sm_inner = inner;
    sm_notch = notch;
    sm_outer = outer;
    sm_height = height;
}

double a2dPort::Scale() const
{
    const a2dHabitat* habitat = GetHabitat();
    return habitat ? habitat->GetCameleonScale() : 1.0;
}

a2dVertexList* a2dPort::MakeOutline() const
{
    const double s = Scale();
    const double h = sm_height * s / 2.0;
    a2dVertexList* outline = new a2dVertexList;
    outline->push_back(new a2dLineSegment(0.0, 0.0));
    outline->push_back(new a2dLineSegment(sm_inner * s, h));
    outline->push_back(new a2dLineSegment(sm_outer * s, h));
    outline->push_back(new a2dLineSegment(sm_notch * s, 0.0));
    outline->push_back(new a2dLineSegment(sm_outer * s, -h));
    outline->push_back(new a2dLineSegment(sm_inner * s, -h));
    return outline;
}

void a2dPort::DoRender(a2dIterC& ic, wxUint8)
{
    if (!sm_RenderPorts)
        return;
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    a2dSmrtPtr<a2dVertexList> outline(MakeOutline());
    drawer->DrawPolygon(outline.Get(), false, wxWINDING_RULE);
}

bool a2dPort::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    a2dSmrtPtr<a2dVertexList> outline(MakeOutline());
    const double margin = ic.GetHitMarginWorld() + ic.GetExtraHitMarginWorld();
    hitEvent.m_how = HitTestPolygon(*outline, hitEvent.m_x, hitEvent.m_y, margin);
    return hitEvent.m_how.IsHit();
}

a2dBoundingBox a2dPort::DoGetUnTransformedBbox(int) const
{
    const double s = Scale();
    return a2dBoundingBox(0.0, -sm_height * s / 2.0, sm_outer * s, sm_height * s / 2.0);
}

void a2dPort::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                     a2dObjectList* towrite)
{
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts == a2dXmlSer_attrib)
        out.WriteAttribute(L"pinclass", m_parPinClass ? m_parPinClass->GetName() : wxString());
}

void a2dPort::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    m_name = parser.GetAttributeValue(L"name", IdText(*this));
    const wxString className = parser.GetAttributeValue(L"pinclass", wxEmptyString);
    m_parPinClass = a2dPinClass::FindPinClass(className);
    if (!m_parPinClass)
    {
        m_parPinClass = a2dPinClass::Standard;
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportError(
                a2dError_NoPinClass,
                wxString::Format(_("a2dPin with name %s \n Pin class %s not found (replaced with Standard)"), m_name,
                                 className));
    }
}

bool a2dPort::DoStartEdit(wxUint16, wxUint16)
{
    if (!GetEditable())
        return false;
    a2dCanvasObjectPtr original = PROPID_Original->GetPropertyValue(this);
    a2dPort* edited = dynamic_cast<a2dPort*>(original.Get());
    if (!edited)
    {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return GetEditable();
    }
    if (edited->GetSelectable() && !edited->GetSelected())
    {
        edited->SetSelectPending(true);
        edited->SetSelected(true);
    }
    const wxString answer =
        a2dGeneralGlobal::GetUiRunner()->TextFromUser(_("give name for the port:"), _("Port Naming"), GetName(), nullptr);
    if (!answer.empty())
    {
        a2dCanvasShared::SubmitOrDo(edited, new a2dCommand_Port(edited, answer));
    }
    edited->SetEditing(false);
    return true;
}

// ----------------------------------------------------------------------------
// a2dParPin
// ----------------------------------------------------------------------------

a2dParPin::a2dParPin()
{
    SetVisible(true);
}

a2dParPin::a2dParPin(a2dCanvasObject* parent, a2dPort* port, a2dPinClass* pinClass)
    : a2dPin(parent, port ? port->GetName() : wxString(), pinClass,
             port ? port->GetTransformMatrix().GetValue(2, 0) : 0.0,
             port ? port->GetTransformMatrix().GetValue(2, 1) : 0.0)
{
    a2dParPin* look = pinClass ? pinClass->GetParPinTemplate() : nullptr;
    if (look)
    {
        m_width = look->GetWidth();
        m_height = look->GetHeight();
        m_radius = look->GetRadius();
    }
    a2dPin* inner = port ? port->GetPin() : nullptr;
    wxASSERT_MSG(inner, "port without pin \"1\"");
    if (inner)
        Set(GetPosX(), GetPosY(), inner->GetAbsAngle(), m_name);
    SetVisible(true);
    m_port = port;
}

a2dParPin::a2dParPin(a2dPinClass* pinClass, double width, double height)
    : a2dPin(nullptr, wxS("unDefined"), pinClass, 0.0, 0.0, 0.0, width, height, 0.0)
{
    SetVisible(true);
}

a2dParPin::a2dParPin(const a2dParPin& other, CloneOptions options, a2dRefMap* refs)
    : a2dPin(other, options, refs), m_port(other.m_port)
{
    if ((options & clone_members) && !(options & clone_memberDrawing))
    {
        m_port = nullptr;
        if (refs && other.m_port)
        {
            wxCHECK_RET(other.m_port->GetId() != 0, "id != 0");
            refs->ResolveOrAddLink(this, IdText(*other.m_port));
        }
    }
}

a2dParPin::~a2dParPin()
{
    m_port = nullptr;
}

a2dObject* a2dParPin::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dParPin(*this, options, refs);
}

bool a2dParPin::LinkReference(a2dObject* other)
{
    if (dynamic_cast<a2dPin*>(other))
        return a2dPin::LinkReference(other);
    if (!other || m_port)
        return false;
    a2dPort* port = dynamic_cast<a2dPort*>(other);
    if (!port)
        return false;
    port->SetCheck(true);
    m_port = port;
    return true;
}

void a2dParPin::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                       a2dObjectList* towrite)
{
    a2dPin::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts == a2dXmlSer_attrib && m_port)
        out.WriteAttribute(L"portid", IdText(*m_port));
}

void a2dParPin::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dPin::DoLoad(parent, parser, xmlparts);
    // A pin inside its own port would hold it and so itself.
    if (xmlparts == a2dXmlSer_attrib && parser.HasAttribute(L"portid"))
        parser.ResolveOrAddHoldingLink(this, parser.GetAttributeValue(L"portid", wxEmptyString));
}

// ----------------------------------------------------------------------------
// a2dCommand_Port
// ----------------------------------------------------------------------------

a2dCommand_Port::a2dCommand_Port(a2dPort* port, const wxString& name)
    : a2dCommand(true, Id()), m_port(port), m_name(name)
{
}

a2dCommand_Port::~a2dCommand_Port() = default;

const a2dCommandId& a2dCommand_Port::Id()
{
    static const a2dCommandId id(wxS("a2dPort"));
    return id;
}

bool a2dCommand_Port::Do()
{
    wxCHECK_MSG(m_port, false, "no port");
    const wxString kept = m_port->GetName();
    m_port->SetName(m_name);
    m_port->SetPending(true);
    m_name = kept;
    return true;
}

bool a2dCommand_Port::Undo()
{
    return Do();
}
