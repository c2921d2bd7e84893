#include "canvas/a2dCameleon.h"

#include "canvas/a2dCameleonCommands.h"
#include "canvas/a2dCameleonFileLink.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPort.h"
#include "canvas/a2dRectC.h"
#include "canvas/a2dVisibleParameter.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dRefMap.h"
#include "general/a2dWalkerIOHandler.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(a2dCameleonInst, a2dHasParameters);

namespace
{
a2dCanvasObjectList* RootChildren(const a2dDrawing* drawing)
{
    return drawing && drawing->GetRootObject() ? drawing->GetRootObject()->GetChildObjectList() : nullptr;
}

wxDateTime JulianZero()
{
    return wxDateTime(0.0);
}

wxDateTime NowInSeconds()
{
    wxDateTime now = wxDateTime::Now();
    now.SetMillisecond(0);
    return now;
}

// The angle of the port's matrix in degrees, 180 for -180.
double PortAngle(const a2dPort& port)
{
    const a2dAffineMatrix& m = port.GetTransformMatrix();
    double angle = std::atan2(m.GetValue(0, 1), m.GetValue(0, 0)) * 180.0 / M_PI;
    if (angle == -180.0)
        angle = 180.0;
    return angle;
}

// Keeps pin, port and origin symbols of an appearance out of the instance's picture.
class HideInnerPins
{
public:
    HideInnerPins() : m_active(a2dPin::sm_RenderPins)
    {
        if (!m_active)
            return;
        a2dPin::sm_RenderPins = false;
        a2dPort::sm_RenderPorts = false;
        a2dOrigin::SetShowOrigins(false);
    }
    ~HideInnerPins()
    {
        if (!m_active)
            return;
        a2dPin::sm_RenderPins = true;
        a2dPort::sm_RenderPorts = true;
        a2dOrigin::SetShowOrigins(true);
    }

private:
    bool m_active;
};
} // namespace

// ----------------------------------------------------------------------------
// construction
// ----------------------------------------------------------------------------

a2dCameleonInst::a2dCameleonInst()
    : a2dHasParameters(0.0, 0.0), m_appearanceName(wxS("a2dSymbol")), m_syncTime(JulianZero())
{
}

a2dCameleonInst::a2dCameleonInst(double x, double y, a2dSymbol* symbol)
    : a2dHasParameters(x, y), m_appearance(symbol), m_appearanceName(wxS("a2dSymbol")), m_syncTime(JulianZero())
{
    if (!symbol)
        return;
    m_cameleon = symbol->GetCameleon();
    wxASSERT_MSG(m_cameleon, "a2dCameleon not set in a2dSymbol");
    CreatePins(symbol);
    if (a2dCanvasObjectList* children = RootChildren(symbol->GetDrawing()))
        for (const auto& child : *children)
        {
            a2dVisibleParameter* shown = dynamic_cast<a2dVisibleParameter*>(child.Get());
            if (!shown)
                continue;
            a2dSmrtPtr<a2dVisibleParameter> copy(dynamic_cast<a2dVisibleParameter*>(shown->Clone(clone_deep)));
            if (!copy)
                continue;
            copy->SetParentObject(this);
            copy->SetPending(true);
            Append(copy.Get());
        }
    if (m_cameleon)
        m_cameleon->CopyParametersToInstance(this);
}

a2dCameleonInst::a2dCameleonInst(double x, double y, a2dDiagram* diagram)
    : a2dHasParameters(x, y), m_appearance(diagram), m_appearanceName(wxS("a2dDiagram")), m_syncTime(JulianZero())
{
    if (!diagram)
        return;
    m_cameleon = diagram->GetCameleon();
    wxASSERT_MSG(m_cameleon, "a2dCameleon not set in a2dDiagram");
    CreatePins(diagram);
}

a2dCameleonInst::a2dCameleonInst(double x, double y, const wxString& appearanceName)
    : a2dHasParameters(x, y), m_appearanceName(appearanceName), m_syncTime(JulianZero())
{
}

a2dCameleonInst::a2dCameleonInst(const a2dCameleonInst& other, CloneOptions options, a2dRefMap* refs)
    : a2dHasParameters(other, options, refs), m_syncTime(NowInSeconds())
{
    m_appearanceName = other.m_appearanceName;
    if ((options & clone_members) && !(options & 0x80) && other.m_cameleon)
    {
        a2dSmrtPtr<a2dObject> clone(other.m_cameleon->Clone((options & ~0x28u) | 0x08u, refs));
        a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(clone.Get());
        wxASSERT_MSG(cameleon, "wxStaticCast() used incorrectly");
        m_cameleon = cameleon;
        if (!cameleon)
            return;
        a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(cameleon->FindAppearanceByClassName(m_appearanceName));
        if (!diagram)
            return;
        m_appearance = diagram;
        if (refs)
            refs->LinkReferences(true);
        UpdatePins(diagram->GetDrawing(), diagram->GetOriginTransform(), false);
        return;
    }
    m_appearance = other.m_appearance;
    m_cameleon = other.m_cameleon;
    if (!m_cameleon)
        return;
    a2dAppear* found = m_cameleon->FindAppearanceByClassName(m_appearanceName);
    wxASSERT_MSG(found == m_appearance.Get(), "Appearance with name different from pointer");
    if (a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(m_appearance.Get()))
        UpdatePins(diagram->GetDrawing(), diagram->GetOriginTransform(), false);
}

a2dCameleonInst::~a2dCameleonInst()
{
    m_cameleon = nullptr;
    m_appearance = nullptr;
}

a2dObject* a2dCameleonInst::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dCameleonInst(*this, options, refs);
}

a2dCameleon* a2dCameleonInst::GetCameleon() const
{
    return m_appearance ? m_appearance->GetCameleon() : nullptr;
}

void a2dCameleonInst::SetAppearanceName(const wxString& name)
{
    m_appearanceName = name;
    m_cameleon = nullptr;
    m_appearance = nullptr;
}

void a2dCameleonInst::SetAppearance(a2dAppear* appearance)
{
    wxCHECK_RET(appearance, "no appearance");
    m_appearance = appearance;
    m_cameleon = appearance->GetCameleon();
    m_bbox.SetValid(false);
    SetPending(true);
}

void a2dCameleonInst::ResetSyncTime()
{
    m_syncTime = JulianZero();
}

a2dAppear* a2dCameleonInst::EnterableAppearance() const
{
    a2dAppear* appearance = m_appearance.Get();
    if (!appearance)
        return nullptr;
    const a2dCameleon* cameleon = appearance->GetCameleon();
    if (cameleon && cameleon->IsEntered())
        return nullptr;
    return appearance;
}

// ----------------------------------------------------------------------------
// parameter pins
// ----------------------------------------------------------------------------

a2dParPin* a2dCameleonInst::AddPinForPort(a2dPort* port, double dx, double dy)
{
    a2dPinClass* pinClass = port->GetParPinClass() ? port->GetParPinClass() : a2dPinClass::Standard;
    a2dParPin* parPinTemplate = pinClass ? pinClass->GetParPinTemplate() : nullptr;
    a2dSmrtPtr<a2dParPin> pin;
    if (parPinTemplate)
        pin = dynamic_cast<a2dParPin*>(parPinTemplate->Clone(clone_deep));
    if (!pin)
        pin = new a2dParPin(this, port, pinClass);
    pin->SetPort(port);
    pin->Set(port->GetPosX() + dx, port->GetPosY() + dy, PortAngle(*port), port->GetName(), false);
    Append(pin.Get());
    return pin.Get();
}

void a2dCameleonInst::CreatePins(a2dDiagram* appearance)
{
    wxCHECK_RET(appearance, "no appearance");
    appearance->UpdateOrigin();
    const a2dAffineMatrix& origin = appearance->GetOriginTransform();
    const double dx = origin.GetValue(2, 0);
    const double dy = origin.GetValue(2, 1);
    a2dCanvasObjectList* children = RootChildren(appearance->GetDrawing());
    if (!children)
        return;
    for (const auto& child : *children)
    {
        a2dPort* port = dynamic_cast<a2dPort*>(child.Get());
        if (!port || port->GetRelease())
            continue;
        a2dParPin* pin = AddPinForPort(port, dx, dy);
        // The first instance takes over the connections of the selection the
        // cameleon was made from.
        a2dCanvasObjectPtr was = a2dPort::PROPID_wasConnectedTo->GetPropertyValue(port);
        if (was)
        {
            a2dPin* outside = dynamic_cast<a2dPin*>(was.Get());
            wxASSERT_MSG(outside, "wxStaticCast() used incorrectly");
            if (outside)
                pin->ConnectTo(outside);
            port->RemoveProperty(a2dPort::PROPID_wasConnectedTo);
        }
    }
}

void a2dCameleonInst::UpdatePins(a2dDrawing* drawing, const a2dAffineMatrix& origin, bool byName)
{
    a2dCanvasObjectList* ports = RootChildren(drawing);
    const double dx = origin.GetValue(2, 0);
    const double dy = origin.GetValue(2, 1);
    if (ports)
        for (const auto& child : *ports)
        {
            a2dPort* port = dynamic_cast<a2dPort*>(child.Get());
            if (!port || port->GetRelease())
                continue;
            a2dParPin* pin = byName ? FindParPinByPortName(this, port) : FindParPinOfPort(this, port);
            if (pin)
                pin->SetPort(port);
            else
                AddPinForPort(port, dx, dy);
        }
    a2dCanvasObjectList* children = GetChildObjectList();
    if (!children)
        return;
    for (const auto& child : *children)
    {
        a2dParPin* pin = dynamic_cast<a2dParPin*>(child.Get());
        if (!pin || pin->GetRelease())
            continue;
        a2dPort* port = drawing ? FindPortOfParPin(drawing->GetRootObject(), pin) : nullptr;
        if (port)
        {
            pin->SetPosXY(port->GetPosX() + dx, port->GetPosY() + dy, false);
            continue;
        }
        // The port is gone from the cameleon.
        const std::vector<a2dPin*> connected = pin->GetConnectedPins();
        for (a2dPin* other : connected)
            if (other && !other->GetRelease())
                pin->Disconnect(other, false);
        pin->SetRelease(true);
        pin->SetPending(true);
    }
    m_bbox.SetValid(false);
    SetPending(true);
}

a2dParPin* a2dCameleonInst::FindParPinByPortName(a2dCanvasObject* object, a2dPort* port)
{
    if (!object || !port || !object->GetChildObjectList())
        return nullptr;
    for (const auto& child : *object->GetChildObjectList())
    {
        a2dParPin* pin = dynamic_cast<a2dParPin*>(child.Get());
        if (pin && !pin->GetRelease() && pin->GetPort() && pin->GetPort()->GetName() == port->GetName())
            return pin;
    }
    return nullptr;
}

a2dParPin* a2dCameleonInst::FindParPinOfPort(a2dCanvasObject* object, a2dPort* port)
{
    if (!object || !port || !object->GetChildObjectList())
        return nullptr;
    for (const auto& child : *object->GetChildObjectList())
    {
        a2dParPin* pin = dynamic_cast<a2dParPin*>(child.Get());
        if (pin && !pin->GetRelease() && pin->GetPort() == port)
            return pin;
    }
    return nullptr;
}

a2dPort* a2dCameleonInst::FindPortOfParPin(a2dCanvasObject* root, a2dParPin* pin)
{
    if (!root || !pin || !pin->GetPort() || !root->GetChildObjectList())
        return nullptr;
    for (const auto& child : *root->GetChildObjectList())
        if (child.Get() == pin->GetPort() && !child->GetRelease())
            return pin->GetPort();
    return nullptr;
}

void a2dCameleonInst::TakeDiagramFrom(a2dCameleonInst* other)
{
    if (!other || other == this)
        return;
    a2dDiagram* mine = dynamic_cast<a2dDiagram*>(m_appearance.Get());
    a2dDiagram* theirs = dynamic_cast<a2dDiagram*>(other->m_appearance.Get());
    if (!mine || !theirs || !mine->GetDrawing() || !theirs->GetDrawing())
        return;
    if (mine->GetDrawing() != theirs->GetDrawing())
    {
        mine->GetDrawing()->Assign(*theirs->GetDrawing());
        mine->GetDrawing()->SetRootObject(theirs->GetDrawing()->GetRootObject());
    }
    mine->SetOriginTransform(theirs->GetOriginTransform());
    UpdatePins(mine->GetDrawing(), mine->GetOriginTransform(), true);
}

void a2dCameleonInst::Flatten(a2dCanvasObject* parent)
{
    a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(m_appearance.Get());
    a2dCanvasObjectList* children = diagram ? RootChildren(diagram->GetDrawing()) : nullptr;
    if (!parent || !children)
        return;
    a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
    for (const auto& child : *children)
    {
        if (child->GetRelease())
            continue;
        a2dSmrtPtr<a2dCanvasObject> copy(dynamic_cast<a2dCanvasObject*>(child->Clone(clone_deep, refs.Get())));
        if (!copy)
            continue;
        a2dAffineMatrix matrix = copy->GetTransformMatrix();
        matrix.Translate(GetPosX(), GetPosY());
        copy->SetTransformMatrix(matrix);
        copy->SetPending(true);
        parent->Append(copy.Get());
    }
    refs->LinkReferences(false);
}

// ----------------------------------------------------------------------------
// drawing, hitting, box, update
// ----------------------------------------------------------------------------

void a2dCameleonInst::DoRender(a2dIterC& ic, wxUint8)
{
    a2dAppear* appearance = EnterableAppearance();
    if (!appearance)
    {
        // No appearance (or one that contains this instance): a small cross.
        a2dDrawer2D* drawer = ic.GetDrawer2D();
        if (!drawer)
            return;
        const a2dAffineMatrix& toDevice = drawer->GetUserToDeviceTransform();
        double x = 0.0, y = 0.0;
        toDevice.TransformPoint(0.0, 0.0, x, y);
        x = std::floor(x + 0.5);
        y = std::floor(y + 0.5);
        drawer->PushIdentityTransform();
        drawer->DrawLine(x - 3, y, x + 4, y);
        drawer->DrawLine(x, y + 3, x, y - 4);
        drawer->PopTransform();
        return;
    }
    if (!ic.GetRenderChildDerived())
        return;
    a2dCameleon::Entered entered(appearance->GetCameleon() ? appearance->GetCameleon() : m_cameleon.Get());
    a2dIterCUScope level(ic, appearance->GetOriginTransform(), a2dBoundingBox::_IN);
    RenderAppearance(appearance, ic, a2dBoundingBox::_IN);
}

void a2dCameleonInst::RenderAppearance(a2dAppear* appearance, a2dIterC& ic, wxUint8 clipparent)
{
    a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(appearance);
    if (!diagram || !diagram->GetDrawing())
        return;
    a2dCanvasObject* root = diagram->GetDrawing()->GetRootObject();
    wxUint8 status = a2dBoundingBox::_IN;
    if (clipparent != a2dBoundingBox::_IN)
    {
        status = root->GetClipStatus(ic, clipparent);
        if (status == a2dBoundingBox::_OUT)
            return;
    }
    HideInnerPins hide;
    root->Render(ic, status);
}

void a2dCameleonInst::RenderAppearanceClipped(a2dAppear* appearance, a2dIterC& ic, wxUint8 clipparent)
{
    if (ic.GetRenderChildDerived())
        RenderAppearance(appearance, ic, clipparent);
}

bool a2dCameleonInst::HitAppearance(a2dAppear* appearance, a2dIterC& ic, a2dHitEvent& hitEvent)
{
    a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(appearance);
    if (!diagram || !diagram->GetDrawing())
        return false;
    return diagram->GetDrawing()->GetRootObject()->IsHitWorld(ic, hitEvent) != nullptr;
}

bool a2dCameleonInst::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    a2dAppear* appearance = EnterableAppearance();
    if (!appearance)
        return false;
    a2dCameleon::Entered entered(appearance->GetCameleon() ? appearance->GetCameleon() : m_cameleon.Get());
    a2dIterCUScope level(ic, appearance->GetOriginTransform(), a2dBoundingBox::_IN);
    return HitAppearance(appearance, ic, hitEvent);
}

a2dBoundingBox a2dCameleonInst::DoGetUnTransformedBbox(int) const
{
    a2dAppear* appearance = EnterableAppearance();
    if (!appearance)
        return a2dBoundingBox(0.0, 0.0);
    a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(appearance);
    if (!diagram)
        return a2dBoundingBox();
    a2dCameleon::Entered entered(appearance->GetCameleon() ? appearance->GetCameleon() : m_cameleon.Get());
    a2dBoundingBox box;
    if (a2dCanvasObjectList* children = RootChildren(diagram->GetDrawing()))
        for (const auto& child : *children)
        {
            if (!child || child->GetRelease())
                continue;
            if (dynamic_cast<a2dPort*>(child.Get()))
                box.Expand(child->GetPosX(), child->GetPosY());
            else
            {
                const a2dBoundingBox childBox = child->GetBbox();
                if (childBox.GetValid())
                    box.Expand(childBox);
            }
        }
    if (!box.GetValid())
        box = a2dBoundingBox(0.0, 0.0);
    box.MapBbox(diagram->GetOriginTransform());
    return box;
}

bool a2dCameleonInst::DoUpdate(int mode, const a2dBoundingBox&, const a2dBoundingBox&, const a2dBoundingBox&)
{
    a2dAppear* appearance = EnterableAppearance();
    bool changed = false;
    if (appearance && appearance->GetCameleon())
    {
        a2dCameleon* cameleon = appearance->GetCameleon();
        a2dCameleon::Entered entered(cameleon);
        changed = cameleon->UpdateAppearanceBox(appearance, mode);
    }
    if (m_bbox.GetValid() && !changed)
        return false;
    m_bbox = DoGetUnTransformedBbox();
    if (m_bbox.GetValid())
        m_bbox.MapBbox(m_lworld);
    return true;
}

// ----------------------------------------------------------------------------
// walks and dependencies
// ----------------------------------------------------------------------------

void a2dCameleonInst::DoWalker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    a2dCameleon* cameleon = m_cameleon.Get();
    if (cameleon && !cameleon->IsEntered() && !handler.m_stopWalking &&
        wxString(handler.GetClassInfo()->GetClassName()) != wxS("a2dWalker_SetRoot"))
    {
        a2dSmrtPtr<a2dCameleon> keep(cameleon);
        keep->Walker(this, handler);
    }
    a2dHasParameters::DoWalker(parent, handler);
}

void a2dCameleonInst::DependencyPending(a2dWalkerIOHandler& handler)
{
    a2dCameleon* cameleon = GetCameleon();
    if (cameleon)
    {
        const wxDateTime& modified = cameleon->GetModificationTime();
        // A cameleon without a valid time counts as never modified.
        if (modified.IsValid() && m_syncTime.GetValue() < modified.GetValue())
        {
            m_syncTime = NowInSeconds();
            if (a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(m_appearance.Get()))
                UpdatePins(diagram->GetDrawing(), diagram->GetOriginTransform(), false);
            if (GetPending())
                SetPending(true);
        }
    }
    a2dHasParameters::DependencyPending(handler);
}

a2dCanvasObject* a2dCameleonInst::PushInTest(a2dCanvasObject*)
{
    if (m_appearance && m_appearance->GetCameleon())
        return m_appearance->GetCameleon()->PushInTest(this);
    return this;
}

void a2dCameleonInst::MakeReferencesUnique()
{
    if (m_cameleon)
    {
        // The instance gets a cameleon of its own; its appearance, pins and ports
        // follow the copy, connections stay.
        a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
        a2dSmrtPtr<a2dObject> clone(m_cameleon->Clone(clone_deep, refs.Get()));
        a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(clone.Get());
        wxASSERT_MSG(cameleon, "wxStaticCast() used incorrectly");
        if (cameleon)
        {
            const wxString className =
                m_appearance ? wxString(m_appearance->GetClassInfo()->GetClassName()) : m_appearanceName;
            a2dAppear* appearance = cameleon->FindAppearanceByClassName(className);
            m_cameleon = cameleon;
            m_appearance = appearance;
            const a2dHashMapIntToObject& copies = refs->GetObjectHashMap();
            if (a2dCanvasObjectList* children = GetChildObjectList())
                for (const auto& child : *children)
                {
                    a2dParPin* pin = dynamic_cast<a2dParPin*>(child.Get());
                    if (!pin || !pin->GetPort())
                        continue;
                    auto found = copies.find(wxString::Format("%lld", static_cast<long long>(pin->GetPort()->GetId())));
                    if (found != copies.end())
                        if (a2dPort* port = dynamic_cast<a2dPort*>(found->second))
                            pin->SetPort(port);
                }
            refs->LinkReferences(true);
            if (a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(appearance))
                UpdatePins(diagram->GetDrawing(), diagram->GetOriginTransform(), false);
        }
        else
        {
            m_cameleon = nullptr;
            m_appearance = nullptr;
        }
        m_bbox.SetValid(false);
        SetPending(true);
    }
    a2dHasParameters::MakeReferencesUnique();
}

// ----------------------------------------------------------------------------
// editing
// ----------------------------------------------------------------------------

bool a2dCameleonInst::DoStartEdit(wxUint16, wxUint16)
{
    if (!GetEditable())
        return false;
    a2dCanvasObjectPtr original = PROPID_Original->GetPropertyValue(this);
    a2dCameleonInst* source = dynamic_cast<a2dCameleonInst*>(original.Get());
    wxCHECK_MSG(source, false, "wxStaticCast() used incorrectly");
    if (source->GetSelectable() && !source->GetSelected())
    {
        source->SetSelectPending(true);
        source->SetSelected(true);
    }
    a2dDrawing* drawing = source->GetRoot();
    a2dCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    a2dCommandGroup* group = processor ? processor->CommandGroupBegin(wxS("a2dCameleonInst edit")) : nullptr;
    // The habitat of the drawing the edited instance lies in.
    a2dHabitat* habitat = source->GetHabitat();
    const bool confirmed = habitat && habitat->OpenObjectEditor(source, this);
    if (confirmed)
    {
        if (a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(m_appearance.Get()))
            UpdatePins(diagram->GetDrawing(), diagram->GetOriginTransform(), false);
        a2dSmrtPtr<a2dCommand_CameleonInst> command = new a2dCommand_CameleonInst(source, this);
        if (processor)
        {
            processor->Submit(command.Get(), true);
            processor->CommandGroupEnd(group);
        }
        else
            command->Do();
    }
    else if (processor)
    {
        processor->CommandGroupEnd(group);
        processor->Undo();
    }
    source->SetEditing(false);
    return true;
}

// ----------------------------------------------------------------------------
// XML
// ----------------------------------------------------------------------------

bool a2dCameleonInst::LinkReference(a2dObject* other)
{
    if (!other || m_appearance)
        return false;
    if (a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(other))
    {
        m_cameleon = cameleon;
        a2dAppear* appearance = cameleon->FindAppearanceByName(m_appearanceName);
        // Files name appearances by class; the name is the first choice.
        if (!appearance)
            appearance = cameleon->FindAppearanceByClassName(m_appearanceName);
        if (appearance)
        {
            m_appearance = appearance;
            appearance->SetCheck(true);
        }
        else if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_LinkRef,
                                                      _("Appearance with name: %s not found in a2dCameleonInst"),
                                                      m_appearanceName);
    }
    else if (a2dAppear* appearance = dynamic_cast<a2dAppear*>(other))
    {
        m_appearance = appearance;
        appearance->SetCheck(true);
        m_cameleon = appearance->GetCameleon();
    }
    else
    {
        // A wrong class leaves the members as they are.
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_LinkRef, _("cannot Link To: %s with name %s"),
                                                      other->GetClassInfo()->GetClassName(), other->GetName());
    }
    ResetSyncTime();
    m_bbox.SetValid(false);
    return true;
}

void a2dCameleonInst::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                             a2dObjectList* towrite)
{
    a2dHasParameters::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts == a2dXmlSer_attrib)
    {
        if (m_cameleon)
            out.WriteAttribute(L"cameleon", m_cameleon->GetId());
        if (m_appearance)
            out.WriteAttribute(L"appearance", m_appearance->GetId());
        return;
    }
    if (!m_cameleon || m_cameleon->GetCheck())
        return;
    out.WriteStartElement(L"cameleon", true);
    out.SetWriteIdOnce();
    m_cameleon->Save(this, out, towrite);
    out.TakeWriteIdOnce();
    out.WriteEndElement(true);
}

void a2dCameleonInst::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dHasParameters::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
    {
        // Bound through LinkReference, which checks the class first; never to the
        // cameleon or appearance the instance lies in.
        const wxString cameleon = parser.GetAttributeValue(L"cameleon", wxEmptyString);
        const wxString appearance = parser.GetAttributeValue(L"appearance", wxEmptyString);
        m_appearanceIdRead = appearance;
        a2dCameleonFileLink::Link(parser, this, appearance);
        a2dCameleonFileLink::Link(parser, this, cameleon);
        ResetSyncTime();
        return;
    }
    if (parser.GetEventType() != START_TAG || parser.GetTagName() != L"cameleon")
        return;
    parser.Require(START_TAG, L"cameleon");
    parser.Next();
    a2dSmrtPtr<a2dObject> loaded(parser.LoadOneObject(this));
    if (a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(loaded.Get()))
    {
        m_cameleon = cameleon;
        a2dAppear* appearance = nullptr;
        if (!m_appearanceIdRead.empty())
        {
            // The appearance read with the cameleon, when the file names one.
            const a2dHashMapIntToObject& read = parser.GetObjectHashMap();
            auto found = read.find(m_appearanceIdRead);
            if (found != read.end())
                appearance = dynamic_cast<a2dAppear*>(found->second);
        }
        if (!appearance && m_appearanceIdRead.empty())
            if (a2dDrawing* drawing = cameleon->GetAppearances())
            if (a2dCanvasObjectList* children = RootChildren(drawing))
                for (const auto& child : *children)
                    if (a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(child.Get()))
                    {
                        appearance = diagram;
                        break;
                    }
        if (appearance)
            m_appearance = appearance;
    }
    else if (loaded && a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_LinkRef, _("cannot Link To: %s with name %s"),
                                                  loaded->GetClassInfo()->GetClassName(), loaded->GetName());
    parser.Require(END_TAG, L"cameleon");
    parser.Next();
    ResetSyncTime();
}
