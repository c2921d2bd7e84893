#include "canvas/a2dAppear.h"

#include "artbase/a2dFont.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPort.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRectC.h"
#include "canvas/a2dVisibleParameter.h"
#include "canvas/hittest.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dWalkerIOHandler.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

wxIMPLEMENT_CLASS(a2dAppear, a2dCanvasObject);
wxIMPLEMENT_DYNAMIC_CLASS(a2dDiagram, a2dAppear);
wxIMPLEMENT_DYNAMIC_CLASS(a2dSymbol, a2dDiagram);
wxIMPLEMENT_DYNAMIC_CLASS(a2dBuildIn, a2dAppear);
wxIMPLEMENT_DYNAMIC_CLASS(a2dParameters, a2dAppear);
wxIMPLEMENT_DYNAMIC_CLASS(a2dGui, a2dAppear);

namespace
{
typedef void (wxEvtHandler::*a2dAnyEventFunction)(wxEvent&);

a2dCanvasObjectList* RootChildren(const a2dDrawing* drawing)
{
    return drawing && drawing->GetRootObject() ? drawing->GetRootObject()->GetChildObjectList() : nullptr;
}

// Stamps the cameleon when one of the drawing's ports was edited in this update.
void StampForPendingPorts(a2dCameleon* cameleon, const a2dDrawing* drawing)
{
    a2dCanvasObjectList* children = RootChildren(drawing);
    if (!cameleon || !children)
        return;
    for (const auto& child : *children)
    {
        a2dPort* port = dynamic_cast<a2dPort*>(child.Get());
        if (port && port->GetPending())
        {
            cameleon->Touch();
            return;
        }
    }
}

a2dDrawing* CloneTemplate(a2dDrawing* drawingTemplate)
{
    if (drawingTemplate)
        if (a2dDrawing* copy = dynamic_cast<a2dDrawing*>(drawingTemplate->Clone(a2dObject::clone_deep)))
            return copy;
    a2dDrawing* drawing = new a2dDrawing(wxEmptyString, nullptr);
    drawing->SetHabitat(nullptr);
    return drawing;
}

void ReportWrongLink(a2dObject* other)
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_LinkRef, _("cannot Link To: %s with name %s"),
                                                  other->GetClassInfo()->GetClassName(), other->GetName());
}

// Reads the content element "drawing": the object in it, or null.
a2dSmrtPtr<a2dObject> LoadDrawingElement(a2dObject* owner, a2dIOHandlerXmlSerIn& parser)
{
    parser.Require(START_TAG, L"drawing");
    parser.Next();
    a2dSmrtPtr<a2dObject> loaded(parser.LoadOneObject(owner));
    parser.Require(END_TAG, L"drawing");
    parser.Next();
    return loaded;
}
} // namespace

bool a2dAppear::s_yAxisUp = true;

// ----------------------------------------------------------------------------
// a2dAppear
// ----------------------------------------------------------------------------

wxBEGIN_EVENT_TABLE(a2dAppear, a2dCanvasObject)
    wx__DECLARE_EVT0(a2dEVT_DRAWING_MODIFIED, wxEVENT_HANDLER_CAST(a2dAnyEventFunction, a2dAppear::OnDrawingModified))
wxEND_EVENT_TABLE()

a2dAppear::a2dAppear(a2dCameleon* cameleon, double x, double y, bool keepOrigin)
    : a2dCanvasObject(x, y), m_cameleon(cameleon), m_keepOrigin(keepOrigin)
{
}

a2dAppear::a2dAppear(const a2dAppear& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_cameleon(other.m_cameleon.Get()),
      m_originTransform(other.m_originTransform), m_keepOrigin(other.m_keepOrigin)
{
}

a2dObject* a2dAppear::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dAppear(*this, options, refs);
}

void a2dAppear::OnDrawingModified(wxEvent& event)
{
    if (a2dCameleon* cameleon = m_cameleon.Get())
        cameleon->ProcessEvent(event);
}

double a2dAppear::Scale() const
{
    const a2dHabitat* habitat = GetHabitat();
    return habitat ? habitat->GetCameleonScale() : 1.0;
}

void a2dAppear::RenderPlaceholder(a2dIterC& ic, double height, double radius, const wxString& first, double firstY,
                                  const wxString& second, double secondX, double secondY, int alignment)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    drawer->DrawRoundedRectangle(0.0, 0.0, 30.0 * Scale(), height, radius);
    drawer->SetFont(a2dBoldFont());
    drawer->DrawText(first, 0.0, firstY, alignment, false);
    drawer->SetFont(a2dSmallFont());
    drawer->DrawText(second, secondX, secondY, alignment, false);
}

wxUint8 a2dAppear::GetDrawingClipStatus(a2dCanvasObject* object, a2dIterC& ic, wxUint8 clipparent)
{
    a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(object);
    if (!diagram || !diagram->GetDrawing())
        return a2dBoundingBox::_OUT;
    return diagram->GetDrawing()->GetRootObject()->GetClipStatus(ic, clipparent);
}

a2dBoundingBox a2dAppear::GetAppearanceBbox(a2dCanvasObject* object)
{
    if (!object)
        return a2dBoundingBox(0.0, 0.0);
    if (a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(object))
        return diagram->GetBbox();
    return a2dBoundingBox();
}

// ----------------------------------------------------------------------------
// a2dDiagram
// ----------------------------------------------------------------------------

wxBEGIN_EVENT_TABLE(a2dDiagram, a2dAppear)
    wx__DECLARE_EVT0(a2dEVT_DRAWING_UPDATE, wxEVENT_HANDLER_CAST(a2dAnyEventFunction, a2dDiagram::OnUpdate))
wxEND_EVENT_TABLE()

a2dDiagram::a2dDiagram()
    : a2dAppear(nullptr, 0.0, 0.0, true)
{
}

a2dDiagram::a2dDiagram(a2dCameleon* cameleon, double x, double y)
    : a2dAppear(cameleon, x, y, true)
{
    wxASSERT_MSG(cameleon, "a2dCamelon not set in a2dDiagram");
    a2dHabitat* habitat = cameleon ? cameleon->GetCameleonHabitat() : nullptr;
    MakeDrawing(habitat ? habitat->GetDiagramDrawingTemplate() : nullptr);
}

a2dDiagram::a2dDiagram(const a2dDiagram& other, CloneOptions options, a2dRefMap* refs)
    : a2dAppear(other, options, refs)
{
    if ((options & clone_members) && other.m_drawing)
    {
        a2dDrawing* copy = dynamic_cast<a2dDrawing*>(other.m_drawing->Clone(options | 0x80, refs));
        if (copy)
        {
            m_drawing = copy;
            m_drawing->SetParent(this);
            return;
        }
    }
    // Shared: the drawing keeps its parent.
    m_drawing = other.m_drawing;
}

a2dDiagram::~a2dDiagram()
{
    if (m_drawing && m_drawing->GetParent() == this)
        m_drawing->SetParent(nullptr);
    m_drawing = nullptr;
}

a2dObject* a2dDiagram::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dDiagram(*this, options, refs);
}

void a2dDiagram::MakeDrawing(a2dDrawing* drawingTemplate)
{
    if (m_drawing && m_drawing->GetParent() == this)
        m_drawing->SetParent(nullptr);
    m_drawing = CloneTemplate(drawingTemplate);
    m_drawing->SetParent(this);
    a2dCameleon* cameleon = GetCameleon();
    m_drawing->SetHabitat(cameleon ? cameleon->GetCameleonHabitat() : nullptr);
}

void a2dDiagram::SetDrawing(a2dDrawing* drawing)
{
    if (m_drawing && m_drawing.Get() != drawing && m_drawing->GetParent() == this)
        m_drawing->SetParent(nullptr);
    m_drawing = drawing;
    if (drawing)
        drawing->SetParent(this);
}

void a2dDiagram::OnUpdate(wxEvent& event)
{
    a2dDrawingEvent* update = dynamic_cast<a2dDrawingEvent*>(&event);
    if (update && (update->GetUpdateHint() & 0x200))
    {
        StampForPendingPorts(GetCameleon(), m_drawing.Get());
        UpdateOrigin();
    }
    event.Skip();
}

void a2dDiagram::UpdateOrigin()
{
    a2dAffineMatrix transform;
    a2dCanvasObjectList* children = RootChildren(m_drawing.Get());
    if (a2dCanvasObject* origin = FindOrigin())
        transform.Translate(-origin->GetPosX(), -origin->GetPosY());
    else if (m_keepOrigin)
    {
    }
    else if (a2dPort* port = GetLeftmostPort())
        transform.Translate(-port->GetPosX(), -port->GetPosY());
    else
    {
        a2dBoundingBox box;
        if (children)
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
        transform.Translate(-(box.GetMinX() + box.GetMaxX()) / 2.0, -(box.GetMinY() + box.GetMaxY()) / 2.0);
    }
    m_originTransform = transform;
}

a2dPort* a2dDiagram::GetLeftmostPort() const
{
    a2dPort* leftmost = nullptr;
    a2dCanvasObjectList* children = RootChildren(m_drawing.Get());
    if (!children)
        return nullptr;
    for (const auto& child : *children)
    {
        a2dPort* port = dynamic_cast<a2dPort*>(child.Get());
        // Of equal x the later one.
        if (port && (!leftmost || port->GetPosX() <= leftmost->GetPosX()))
            leftmost = port;
    }
    return leftmost;
}

a2dCanvasObject* a2dDiagram::FindOrigin() const
{
    a2dCanvasObjectList* children = RootChildren(m_drawing.Get());
    if (!children)
        return nullptr;
    for (const auto& child : *children)
        if (dynamic_cast<a2dOrigin*>(child.Get()))
            return child.Get();
    return nullptr;
}

a2dPort* a2dDiagram::FindPort(const wxString& name) const
{
    a2dCanvasObjectList* children = RootChildren(m_drawing.Get());
    if (!children)
        return nullptr;
    for (const auto& child : *children)
    {
        a2dPort* port = dynamic_cast<a2dPort*>(child.Get());
        if (port && port->GetName() == name)
            return port;
    }
    return nullptr;
}

a2dPort* a2dDiagram::FindPort(a2dPort* port) const
{
    return port ? FindPort(port->GetName()) : nullptr;
}

a2dPort* a2dDiagram::FindPort(a2dPin* pin) const
{
    return pin ? FindPort(pin->GetName()) : nullptr;
}

void a2dDiagram::CopyVisibleParameters(a2dCanvasObject* target) const
{
    a2dCanvasObjectList* children = RootChildren(m_drawing.Get());
    a2dHasParameters* parent = dynamic_cast<a2dHasParameters*>(target);
    if (!children || !target)
        return;
    for (const auto& child : *children)
    {
        a2dVisibleParameter* shown = dynamic_cast<a2dVisibleParameter*>(child.Get());
        if (!shown)
            continue;
        a2dSmrtPtr<a2dVisibleParameter> copy(dynamic_cast<a2dVisibleParameter*>(shown->Clone(clone_deep)));
        if (!copy)
            continue;
        copy->SetParentObject(parent);
        copy->SetPending(true);
        target->Append(copy.Get());
    }
}

void a2dDiagram::TranslateContents(double dx, double dy)
{
    a2dCanvasObjectList* children = RootChildren(m_drawing.Get());
    if (!children)
        return;
    for (const auto& child : *children)
    {
        a2dAffineMatrix matrix = child->GetTransformMatrix();
        matrix.Translate(dx, dy);
        child->SetTransformMatrix(matrix);
        child->SetPending(true);
    }
}

void a2dDiagram::BuildSymbol(a2dDrawing* target, double x0, double y0)
{
    wxCHECK_RET(target, "no drawing to build the symbol in");
    const a2dHabitat* habitat = GetHabitat();
    const double dy = habitat ? habitat->GetCameleonRowSpacing() : 3.0;
    const double dx = habitat ? habitat->GetCameleonColumnSpacing() : 30.0;
    std::vector<a2dSmrtPtr<a2dPort>> ports;
    if (a2dCanvasObjectList* children = RootChildren(m_drawing.Get()))
        for (const auto& child : *children)
            if (a2dPort* port = dynamic_cast<a2dPort*>(child.Get()))
                ports.emplace_back(port);
    const int n = static_cast<int>(ports.size());
    const int half = (n + 1) / 2;
    int row = 0;
    int column = 0;
    for (const auto& port : ports)
    {
        if (row == half)
        {
            ++column;
            row = 0;
        }
        a2dPinClass* innerClass = port->GetPin() ? port->GetPin()->GetPinClass() : nullptr;
        a2dSmrtPtr<a2dPort> made = new a2dPort(target->GetRootObject(), x0 + column * dx, y0 + row * dy,
                                               port->GetName(), innerClass, port->GetParPinClass());
        target->Append(made.Get());
        a2dSmrtPtr<a2dCanvasObject> was = a2dPort::PROPID_wasConnectedTo->GetPropertyValue(port.Get());
        if (was)
        {
            a2dPin* pin = dynamic_cast<a2dPin*>(was.Get());
            wxASSERT_MSG(pin, "wxStaticCast() used incorrectly");
            a2dPort::PROPID_wasConnectedTo->SetPropertyToObject(made.Get(), was.Get());
            port->RemoveProperty(a2dPort::PROPID_wasConnectedTo);
        }
        ++row;
        if (column == 0)
            made->SetRotation(180.0);
    }
    a2dSmrtPtr<a2dRect> frame = new a2dRect(x0, y0 - dy, dx, dy * (1 + (n + 2) / 2), 0.0, 0.0);
    target->Append(frame.Get());
}

bool a2dDiagram::LinkReference(a2dObject* other)
{
    if (!other)
        return false;
    a2dDrawing* drawing = dynamic_cast<a2dDrawing*>(other);
    if (!drawing)
    {
        ReportWrongLink(other);
        return false;
    }
    SetDrawing(drawing);
    return true;
}

void a2dDiagram::DependencyPending(a2dWalkerIOHandler& handler)
{
    a2dAppear::DependencyPending(handler);
}

a2dCanvasObject* a2dDiagram::PushInTest(a2dCanvasObject*)
{
    return m_drawing ? m_drawing->GetRootObject() : nullptr;
}

void a2dDiagram::DoWalker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    a2dAppear::DoWalker(parent, handler);
    if (m_drawing && !handler.m_stopWalking)
    {
        a2dDrawingPtr keep(m_drawing.Get());
        keep->Walker(this, handler);
    }
}

bool a2dDiagram::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double u = Scale();
    const double h = (s_yAxisUp ? 1.0 : -1.0) * 4.0 * u;
    const double margin = ic.GetHitMarginWorld() + ic.GetExtraHitMarginWorld();
    hitEvent.m_how = HitTestRectangle(hitEvent.m_x, hitEvent.m_y, 0.0, std::min(0.0, h), 30.0 * u,
                                      std::max(0.0, h), margin);
    return hitEvent.m_how.IsHit();
}

a2dBoundingBox a2dDiagram::DoGetUnTransformedBbox(int) const
{
    const double u = Scale();
    a2dBoundingBox box(0.0, 0.0);
    box.Expand(30.0 * u, (s_yAxisUp ? 1.0 : -1.0) * 4.0 * u);
    return box;
}

void a2dDiagram::DoRender(a2dIterC& ic, wxUint8)
{
    const double u = Scale();
    const double s = s_yAxisUp ? 1.0 : -1.0;
    const int alignment = s_yAxisUp ? (wxMINX | wxMAXY) : (wxMINX | wxMINY);
    RenderPlaceholder(ic, s * 4.0 * u, u, wxS(" diagram : ") + GetName(), s * 1.5 * u,
                      wxS("type: ") + wxString(GetClassInfo()->GetClassName()), 2.0, s * 2.6 * u, alignment);
}

void a2dDiagram::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                        a2dObjectList* towrite)
{
    a2dAppear::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts == a2dXmlSer_attrib)
    {
        if (m_drawing)
            out.WriteAttribute(L"drawing", m_drawing->GetId());
        return;
    }
    if (!m_drawing || m_drawing->GetCheck())
        return;
    a2dDrawingPtr keep(m_drawing.Get());
    out.WriteStartElement(L"drawing", true);
    out.SetWriteIdOnce();
    keep->SaveFrom(this, out, towrite, keep->GetRootObject());
    out.TakeWriteIdOnce();
    out.WriteEndElement(true);
}

void a2dDiagram::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dAppear::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
    {
        // A drawing around the diagram would come to hold itself.
        const wxString id = parser.GetAttributeValue(L"drawing", wxEmptyString);
        if (!id.empty())
            parser.ResolveOrAddHoldingLink(this, id);
        return;
    }
    if (parser.GetEventType() != START_TAG || parser.GetTagName() != L"drawing")
        return;
    a2dSmrtPtr<a2dObject> loaded = LoadDrawingElement(this, parser);
    if (loaded)
        LinkReference(loaded.Get());
    UpdateOrigin();
}

// ----------------------------------------------------------------------------
// a2dSymbol
// ----------------------------------------------------------------------------

a2dSymbol::a2dSymbol() = default;

a2dSymbol::a2dSymbol(a2dCameleon* cameleon, double x, double y)
    : a2dDiagram()
{
    SetPosXY(x, y, false);
    m_cameleon = cameleon;
    wxASSERT_MSG(cameleon, "a2dCamelon not set in a2dDiagram");
    a2dHabitat* habitat = cameleon ? cameleon->GetCameleonHabitat() : nullptr;
    MakeDrawing(habitat ? habitat->GetSymbolDrawingTemplate() : nullptr);
}

a2dSymbol::a2dSymbol(const a2dSymbol& other, CloneOptions options, a2dRefMap* refs)
    : a2dDiagram(other, options, refs)
{
}

a2dObject* a2dSymbol::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dSymbol(*this, options, refs);
}

void a2dSymbol::DoRender(a2dIterC& ic, wxUint8)
{
    const double u = Scale();
    const double s = s_yAxisUp ? 1.0 : -1.0;
    const int alignment = s_yAxisUp ? (wxMINX | wxMAXY) : (wxMINX | wxMINY);
    RenderPlaceholder(ic, s * 4.0 * u, 1.0, wxS(" symbol : ") + GetName(), s * 1.5 * u,
                      wxS("type: ") + wxString(GetClassInfo()->GetClassName()), 2.0 * u, s * 2.6 * u, alignment);
}

// ----------------------------------------------------------------------------
// a2dBuildIn
// ----------------------------------------------------------------------------

wxBEGIN_EVENT_TABLE(a2dBuildIn, a2dAppear)
    wx__DECLARE_EVT0(a2dEVT_DRAWING_UPDATE, wxEVENT_HANDLER_CAST(a2dAnyEventFunction, a2dBuildIn::OnUpdate))
wxEND_EVENT_TABLE()

a2dBuildIn::a2dBuildIn()
    : a2dAppear(nullptr, 0.0, 0.0, true)
{
}

a2dBuildIn::a2dBuildIn(a2dCameleon* cameleon, double x, double y, a2dCanvasObject* buildIn)
    : a2dAppear(cameleon, x, y, true)
{
    wxASSERT_MSG(cameleon, "a2dCamelon not set in a2dDiagram");
    a2dHabitat* habitat = cameleon ? cameleon->GetCameleonHabitat() : nullptr;
    m_drawing = CloneTemplate(habitat ? habitat->GetBuildInDrawingTemplate() : nullptr);
    m_drawing->SetHabitat(habitat);
    if (buildIn)
        m_drawing->GetRootObject()->Append(buildIn);
    Listen(m_drawing.Get());
    m_drawing->SetMayEdit(false);
}

a2dBuildIn::a2dBuildIn(const a2dBuildIn& other, CloneOptions options, a2dRefMap* refs)
    : a2dAppear(other, options, refs)
{
    if ((options & clone_members) && other.m_drawing)
    {
        a2dDrawing* copy = dynamic_cast<a2dDrawing*>(other.m_drawing->Clone(options | 0x80, nullptr));
        if (copy)
        {
            m_drawing = copy;
            Listen(copy);
            return;
        }
    }
    m_drawing = other.m_drawing;
}

a2dBuildIn::~a2dBuildIn()
{
    StopListening();
    m_drawing = nullptr;
}

a2dObject* a2dBuildIn::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dBuildIn(*this, options, refs);
}

void a2dBuildIn::Listen(a2dDrawing* drawing)
{
    StopListening();
    if (!drawing)
        return;
    drawing->ConnectEvent(a2dEVT_DRAWING_UPDATE, this);
    m_listened = drawing;
}

void a2dBuildIn::StopListening()
{
    if (a2dDrawing* drawing = m_listened.Get())
        drawing->DisconnectEvent(a2dEVT_DRAWING_UPDATE, this);
    m_listened = nullptr;
}

void a2dBuildIn::OnUpdate(wxEvent& event)
{
    a2dDrawingEvent* update = dynamic_cast<a2dDrawingEvent*>(&event);
    if (!update || !(update->GetUpdateHint() & 0x200))
        return;
    StampForPendingPorts(GetCameleon(), m_drawing.Get());
    event.Skip();
}

a2dCanvasObject* a2dBuildIn::GetBuildInObject() const
{
    a2dCanvasObjectList* children = RootChildren(m_drawing.Get());
    if (!children || children->empty())
        return nullptr;
    return children->front();
}

void a2dBuildIn::SetBuildInObject(a2dCanvasObject* object)
{
    wxCHECK_RET(m_drawing, "build-in without drawing");
    a2dSmrtPtr<a2dCanvasObject> keep(object);
    m_drawing->GetRootObject()->ReleaseChildObjects();
    if (object)
        m_drawing->GetRootObject()->Append(object);
}

bool a2dBuildIn::LinkReference(a2dObject* other)
{
    if (!other)
        return false;
    a2dDrawing* drawing = dynamic_cast<a2dDrawing*>(other);
    if (!drawing)
    {
        ReportWrongLink(other);
        return false;
    }
    m_drawing = drawing;
    Listen(drawing);
    return true;
}

a2dCanvasObject* a2dBuildIn::PushInTest(a2dCanvasObject*)
{
    return m_drawing ? m_drawing->GetRootObject() : nullptr;
}

void a2dBuildIn::DoWalker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    a2dAppear::DoWalker(parent, handler);
    if (m_drawing && !handler.m_stopWalking)
    {
        a2dDrawingPtr keep(m_drawing.Get());
        keep->Walker(this, handler);
    }
}

bool a2dBuildIn::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double u = Scale();
    const double margin = ic.GetHitMarginWorld() + ic.GetExtraHitMarginWorld();
    hitEvent.m_how = HitTestRectangle(hitEvent.m_x, hitEvent.m_y, 0.0, -4.0 * u, 30.0 * u, 0.0, margin);
    return hitEvent.m_how.IsHit();
}

a2dBoundingBox a2dBuildIn::DoGetUnTransformedBbox(int) const
{
    const double u = Scale();
    return a2dBoundingBox(0.0, -4.0 * u, 30.0 * u, 0.0);
}

void a2dBuildIn::DoRender(a2dIterC& ic, wxUint8)
{
    const double u = Scale();
    const int alignment = s_yAxisUp ? (wxMINX | wxMAXY) : (wxMINX | wxMINY);
    wxString kind = wxS("Not Defined");
    if (a2dCanvasObject* object = GetBuildInObject())
        kind = object->GetClassInfo()->GetClassName() ? wxString(object->GetClassInfo()->GetClassName()) : wxString();
    RenderPlaceholder(ic, -4.0 * u, u, wxS(" buildin : ") + GetName() + wxS(" : ") + kind, -2.0 * u,
                      wxS("type: ") + wxString(GetClassInfo()->GetClassName()), 2.0 * u, -3.1 * u, alignment);
}

void a2dBuildIn::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                        a2dObjectList* towrite)
{
    a2dAppear::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    if (a2dCanvasObject* object = GetBuildInObject())
        out.WriteAttribute(L"buildin", wxString(object->GetClassInfo()->GetClassName()));
}

void a2dBuildIn::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dAppear::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
    {
        m_buildInClassName = parser.GetAttributeValue(L"buildin", wxEmptyString);
        const wxString id = parser.GetAttributeValue(L"drawing", wxEmptyString);
        if (!id.empty())
            parser.ResolveOrAddHoldingLink(this, id);
        return;
    }
    if (parser.GetEventType() == START_TAG && parser.GetTagName() == L"drawing")
    {
        a2dSmrtPtr<a2dObject> loaded = LoadDrawingElement(this, parser);
        if (loaded)
            LinkReference(loaded.Get());
        return;
    }
    // Rebuilt from its class name, in a drawing that is not edited.
    a2dDrawing* drawing = new a2dDrawing(wxEmptyString, nullptr);
    m_drawing = drawing;
    drawing->SetHabitat(nullptr);
    Listen(drawing);
    drawing->SetMayEdit(false);
    const wxString className = m_buildInClassName;
    m_buildInClassName.clear();
    if (className.empty())
        return;
    const wxClassInfo* info = wxClassInfo::FindClass(className);
    // Only canvas objects are built; anything else the file names is reported.
    if (!info || !info->IsKindOf(wxCLASSINFO(a2dCanvasObject)) || !info->IsDynamic())
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_LoadObject,
                                                      _("build-in class %s is no canvas object"), className);
        return;
    }
    wxObject* created = info->CreateObject();
    a2dSmrtPtr<a2dCanvasObject> object(dynamic_cast<a2dCanvasObject*>(created));
    if (!object)
    {
        delete created;
        return;
    }
    drawing->GetRootObject()->Append(object.Get());
}

// ----------------------------------------------------------------------------
// a2dParameters, a2dGui
// ----------------------------------------------------------------------------

a2dParameters::a2dParameters(a2dCameleon* cameleon, double x, double y)
    : a2dAppear(cameleon, x, y, true)
{
}

a2dParameters::a2dParameters(const a2dParameters& other, CloneOptions options, a2dRefMap* refs)
    : a2dAppear(other, options, refs)
{
}

a2dObject* a2dParameters::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dParameters(*this, options, refs);
}

a2dGui::a2dGui(a2dCameleon* cameleon, double x, double y)
    : a2dAppear(cameleon, x, y, true)
{
}

a2dGui::a2dGui(const a2dGui& other, CloneOptions options, a2dRefMap* refs)
    : a2dAppear(other, options, refs)
{
}

a2dObject* a2dGui::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dGui(*this, options, refs);
}
