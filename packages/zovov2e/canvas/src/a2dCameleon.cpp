#include "canvas/a2dCameleon.h"

#include "artbase/a2dFont.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/hittest.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNamedProperty.h"
#include "general/a2dWalkerIOHandler.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

wxDEFINE_EVENT(a2dEVT_CAMELEON_ADDED, a2dCameleonEvent);
const wxEventTypeTag<a2dCameleonEvent>& a2dEVT_CAMELEON = a2dEVT_CAMELEON_ADDED;

wxIMPLEMENT_DYNAMIC_CLASS(a2dCameleon, a2dHasParameters);
A2D_IMPLEMENT_PROPERTY_IDS(a2dCameleon, a2dHasParameters)

namespace
{
typedef void (wxEvtHandler::*a2dAnyEventFunction)(wxEvent&);

// Not owned; cleared when the root dies.
a2dAutoZeroPtr<a2dCanvasObject>& CameleonRoot()
{
    static a2dAutoZeroPtr<a2dCanvasObject> root;
    return root;
}

wxDateTime NowInSeconds()
{
    wxDateTime now = wxDateTime::Now();
    now.SetMillisecond(0);
    return now;
}
} // namespace

wxBEGIN_EVENT_TABLE(a2dCameleon, a2dHasParameters)
    wx__DECLARE_EVT0(a2dEVT_DRAWING_MODIFIED, wxEVENT_HANDLER_CAST(a2dAnyEventFunction, a2dCameleon::OnDrawingModified))
wxEND_EVENT_TABLE()

bool a2dCameleon::s_yAxisUp = true;

// ----------------------------------------------------------------------------
// construction
// ----------------------------------------------------------------------------

a2dCameleon::a2dCameleon(const wxString& name, double x, double y, a2dHabitat* habitat)
    : a2dHasParameters(x, y), m_habitat(habitat), m_drawingId(a2dDrawingId_noId()), m_name(name)
{
    a2dDrawing* drawing = nullptr;
    if (habitat)
    {
        drawing = dynamic_cast<a2dDrawing*>(habitat->GetDrawingTemplate()->Clone(clone_deep));
        if (drawing)
            drawing->SetName(name);
    }
    if (!drawing)
    {
        drawing = new a2dDrawing(wxEmptyString, nullptr);
        drawing->SetHabitat(nullptr);
        m_habitat = GetHabitat();
    }
    m_appearances = drawing;
    m_appearances->SetHabitat(m_habitat.Get());
    m_appearances->SetParent(this);
    m_appearances->SetDrawingId(a2dDrawingId_appearances());
    m_modificationTime = NowInSeconds();
}

a2dCameleon::a2dCameleon(const a2dCameleon& other, CloneOptions options, a2dRefMap* refs)
    : a2dHasParameters(other, options, refs), m_habitat(other.m_habitat.Get()), m_drawingId(other.m_drawingId),
      m_isTemplate(other.m_isTemplate), m_isMultiRef(other.m_isMultiRef)
{
    if (options & 0x100)
    {
        // A drag copy shows the same appearances; the original stays their parent.
        m_name = wxS("drag");
        m_appearances = other.m_appearances;
    }
    else
    {
        m_name = wxString::Format("%lld", static_cast<long long>(GetId()));
        if ((options & clone_members) && other.m_appearances)
        {
            a2dDrawing* copy = dynamic_cast<a2dDrawing*>(other.m_appearances->Clone(options | 0x80, refs));
            wxASSERT_MSG(copy, "wxStaticCast() used incorrectly");
            m_appearances = copy ? copy : other.m_appearances.Get();
        }
        else
            m_appearances = other.m_appearances;
        if (m_appearances)
            AdoptAppearances(m_appearances.Get());
    }
    m_modificationTime = NowInSeconds();
}

a2dCameleon::~a2dCameleon()
{
    // A drawing that outlives its parent (shared with a copy, held by an instance)
    // must not pass its events on to freed memory.
    if (m_appearances && m_appearances->GetParent() == this)
        m_appearances->SetParent(nullptr);
    m_appearances = nullptr;
}

a2dObject* a2dCameleon::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dCameleon(*this, options, refs);
}

void a2dCameleon::AdoptAppearances(a2dDrawing* drawing)
{
    m_appearances = drawing;
    drawing->SetParent(this);
    a2dCanvasObjectList* children = drawing->GetRootObject() ? drawing->GetRootObject()->GetChildObjectList() : nullptr;
    if (!children)
        return;
    for (const auto& child : *children)
    {
        a2dSmrtPtr<a2dCanvasObject> keep(child.Get());
        if (a2dAppear* appearance = dynamic_cast<a2dAppear*>(child.Get()))
            if (!appearance->GetRelease())
                appearance->SetCameleon(this);
    }
}

a2dHabitat* a2dCameleon::GetCameleonHabitat() const
{
    return m_habitat ? m_habitat.Get() : GetHabitat();
}

double a2dCameleon::Scale() const
{
    const a2dHabitat* habitat = GetCameleonHabitat();
    return habitat ? habitat->GetCameleonScale() : 1.0;
}

void a2dCameleon::Touch()
{
    wxDateTime now = NowInSeconds();
    // Whole seconds: a second change within the same second must still count.
    if (m_modificationTime.IsValid() && now <= m_modificationTime)
        now = m_modificationTime + wxTimeSpan::Seconds(1);
    m_modificationTime = now;
}

void a2dCameleon::OnDrawingModified(wxEvent& event)
{
    event.Skip();
}

// ----------------------------------------------------------------------------
// appearances
// ----------------------------------------------------------------------------

void a2dCameleon::AddAppearance(a2dAppear* appearance)
{
    wxCHECK_RET(appearance, "no appearance to add");
    wxCHECK_RET(m_appearances, "cameleon without appearances drawing");
    m_appearances->GetRootObject()->Append(appearance);
    appearance->SetCameleon(this);
}

a2dAppear* a2dCameleon::FindAppearanceByClassName(const wxString& className) const
{
    if (!m_appearances || !m_appearances->GetRootObject())
        return nullptr;
    const a2dCanvasObjectList* children = m_appearances->GetRootObject()->GetChildObjectList();
    if (!children)
        return nullptr;
    for (const auto& child : *children)
    {
        a2dAppear* appearance = dynamic_cast<a2dAppear*>(child.Get());
        if (appearance && appearance->GetClassInfo()->GetClassName() == className)
            return appearance;
    }
    return nullptr;
}

a2dAppear* a2dCameleon::FindAppearanceByName(const wxString& name) const
{
    if (!m_appearances || !m_appearances->GetRootObject())
        return nullptr;
    const a2dCanvasObjectList* children = m_appearances->GetRootObject()->GetChildObjectList();
    if (!children)
        return nullptr;
    for (const auto& child : *children)
    {
        a2dAppear* appearance = dynamic_cast<a2dAppear*>(child.Get());
        if (appearance && appearance->GetName() == name)
            return appearance;
    }
    return nullptr;
}

template <class T>
T* a2dCameleon::GetAppearance(const wxString& className, bool create)
{
    if (a2dAppear* found = FindAppearanceByClassName(className))
    {
        T* typed = dynamic_cast<T*>(found);
        wxASSERT_MSG(typed, "wxStaticCast() used incorrectly");
        return typed;
    }
    if (!create || !m_appearances)
        return nullptr;
    T* made = new T(this, 0.0, 0.0);
    const wxPoint2DDouble position = GetNewAppearancePosition();
    made->SetPosXY(position.m_x, position.m_y, false);
    AddAppearance(made);
    return made;
}

a2dDiagram* a2dCameleon::GetDiagram(bool create)
{
    return GetAppearance<a2dDiagram>(wxS("a2dDiagram"), create);
}

a2dSymbol* a2dCameleon::GetSymbol(bool create)
{
    return GetAppearance<a2dSymbol>(wxS("a2dSymbol"), create);
}

a2dGui* a2dCameleon::GetGui(bool create)
{
    return GetAppearance<a2dGui>(wxS("a2dGui"), create);
}

a2dBuildIn* a2dCameleon::GetBuildIn(bool create)
{
    if (a2dAppear* found = FindAppearanceByClassName(wxS("a2dBuildIn")))
    {
        a2dBuildIn* typed = dynamic_cast<a2dBuildIn*>(found);
        wxASSERT_MSG(typed, "wxStaticCast() used incorrectly");
        return typed;
    }
    if (!create || !m_appearances)
        return nullptr;
    a2dBuildIn* made = new a2dBuildIn(this, 0.0, 0.0, nullptr);
    const wxPoint2DDouble position = GetNewAppearancePosition();
    made->SetPosXY(position.m_x, position.m_y, false);
    AddAppearance(made);
    return made;
}

wxPoint2DDouble a2dCameleon::GetNewAppearancePosition() const
{
    if (!m_appearances || !m_appearances->GetRootObject())
        return wxPoint2DDouble(0.0, -1.0);
    a2dCanvasObject* root = m_appearances->GetRootObject();
    // Appending does not invalidate the root's box: it is computed afresh.
    root->Update(a2dCanvasObject::updatemask_force);
    a2dBoundingBox box = root->GetBbox();
    // An empty root counts as the point (0, 0).
    if (!box.GetValid())
        box = a2dBoundingBox(0.0, 0.0, 0.0, 0.0);
    return wxPoint2DDouble(box.GetMinX(), (s_yAxisUp ? box.GetMaxY() : box.GetMinY()) - 1.0);
}

// ----------------------------------------------------------------------------
// instances
// ----------------------------------------------------------------------------

void a2dCameleon::CopyParametersToInstance(a2dCameleonInst* instance) const
{
    wxCHECK_RET(instance, "no instance");
    for (const auto& entry : m_parameters)
    {
        if (!entry.first || !entry.second || !(entry.first->GetFlags() & 0x200))
            continue;
        a2dSmrtPtr<a2dNamedProperty> value(entry.second->Clone(clone_deep));
        instance->SetParameter(entry.first.Get(), value.Get());
    }
}

bool a2dCameleon::UpdateAppearanceBox(a2dAppear* appearance, int mode)
{
    const a2dAffineMatrix& matrix = GetTransformMatrix();
    if (!appearance)
    {
        if (m_appearanceBox.GetValid())
            return false;
        m_appearanceBox = a2dBoundingBox(0.0, 0.0, 0.0, 0.0);
        return true;
    }
    a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(appearance);
    if (!diagram)
    {
        if (m_appearanceBox.GetValid())
            return false;
        m_appearanceBox = a2dBoundingBox();
        return true;
    }
    a2dDrawing* drawing = diagram->GetDrawing();
    if (!drawing || !drawing->GetUpdatesPending())
        return false;
    const bool changed = drawing->GetRootObject()->Update(mode);
    drawing->SetUpdatesPending(false);
    if (m_appearanceBox.GetValid() && !changed)
        return false;
    m_appearanceBox = diagram->GetBbox();
    if (m_appearanceBox.GetValid())
        m_appearanceBox.MapBbox(matrix);
    return true;
}

// ----------------------------------------------------------------------------
// cameleon root
// ----------------------------------------------------------------------------

a2dCanvasObject* a2dCameleon::GetCameleonRoot()
{
    return CameleonRoot().Get();
}

void a2dCameleon::SetCameleonRoot(a2dCanvasObject* root)
{
    CameleonRoot() = root;
}

void a2dCameleon::AddToRoot(bool autoPlace)
{
    a2dCanvasObject* root = GetCameleonRoot();
    if (!root)
        return;
    if (const a2dCanvasObjectList* children = root->GetChildObjectList())
        for (const auto& child : *children)
            if (child.Get() == this)
                return;
    if (autoPlace)
    {
        root->Update(a2dCanvasObject::updatemask_force);
        a2dBoundingBox box = root->GetBbox();
        if (!box.GetValid())
            box = a2dBoundingBox(0.0, 0.0, 0.0, 0.0);
        SetPosXY(box.GetMinX(), (s_yAxisUp ? box.GetMaxY() : box.GetMinY()) - 1.0, false);
    }
    root->Append(this);
}

a2dCameleon* a2dCameleon::FindCameleonByName(const wxString& name)
{
    a2dCanvasObject* root = GetCameleonRoot();
    if (!root || !root->GetChildObjectList())
        return nullptr;
    for (const auto& child : *root->GetChildObjectList())
    {
        a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(child.Get());
        if (cameleon && cameleon->GetName() == name)
            return cameleon;
    }
    return nullptr;
}

// ----------------------------------------------------------------------------
// canvas object
// ----------------------------------------------------------------------------

a2dCanvasObject* a2dCameleon::PushInTest(a2dCanvasObject* child)
{
    if (a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(child))
    {
        a2dAppear* shown = instance->GetAppearance();
        a2dDiagram* diagram = GetDiagram(false);
        a2dSymbol* symbol = GetSymbol(false);
        a2dDiagram* target = nullptr;
        if (shown && diagram && shown == diagram)
            target = diagram;
        else if (shown && symbol && shown == symbol)
            target = diagram ? diagram : static_cast<a2dDiagram*>(symbol);
        if (target)
            return target->PushInTest(child);
    }
    return m_appearances ? m_appearances->GetRootObject() : nullptr;
}

void a2dCameleon::DoWalker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    a2dCanvasObject::DoWalker(parent, handler);
    if (handler.m_skipAppearances || !m_appearances || handler.m_stopWalking)
        return;
    // A cameleon reached again through its own appearances is not walked twice.
    if (IsEntered())
        return;
    Entered entered(this);
    a2dDrawingPtr keep(m_appearances.Get());
    keep->Walker(parent, handler);
}

bool a2dCameleon::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double u = Scale();
    const double s = s_yAxisUp ? 1.0 : -1.0;
    const double margin = ic.GetHitMarginWorld() + ic.GetExtraHitMarginWorld();
    hitEvent.m_how = HitTestRectangle(hitEvent.m_x, hitEvent.m_y, 0.0, std::min(0.0, s * 10.0 * u), 30.0 * u,
                                      std::max(0.0, s * 10.0 * u), margin);
    return hitEvent.m_how.IsHit();
}

a2dBoundingBox a2dCameleon::DoGetUnTransformedBbox(int) const
{
    const double u = Scale();
    const double s = s_yAxisUp ? 1.0 : -1.0;
    a2dBoundingBox box(0.0, 0.0, 0.0, 0.0);
    box.Expand(30.0 * u, s * 10.0 * u);
    return box;
}

void a2dCameleon::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    const double u = Scale();
    const double s = s_yAxisUp ? 1.0 : -1.0;
    const int alignment = s_yAxisUp ? (wxMINX | wxMAXY) : (wxMINX | wxMINY);
    drawer->DrawRoundedRectangle(0.0, 0.0, 30.0 * u, s * 10.0 * u, u);
    drawer->SetFont(a2dBoldFont());
    drawer->DrawText(wxS(" cam : ") + GetName(), 0.0, s * 2.0 * u, alignment, false);
    drawer->SetFont(a2dSmallFont());
    double y = s * 3.1 * u;
    if (!m_appearances || !m_appearances->GetRootObject())
        return;
    a2dCanvasObjectList* children = m_appearances->GetRootObject()->GetChildObjectList();
    if (!children)
        return;
    for (const auto& child : *children)
    {
        a2dSmrtPtr<a2dCanvasObject> keep(child.Get());
        a2dAppear* appearance = dynamic_cast<a2dAppear*>(child.Get());
        if (!appearance || appearance->GetRelease())
            continue;
        drawer->DrawText(wxS("type: ") + wxString(appearance->GetClassInfo()->GetClassName()), 2.0 * u, y,
                         alignment, false);
        drawer->SetFont(a2dSmallFont());
        y += s * 1.2 * u;
        drawer->DrawText(wxS("name: ") + appearance->GetName(), 2.0 * u, y, alignment, false);
        y += s * 1.2 * u;
    }
}

// ----------------------------------------------------------------------------
// XML
// ----------------------------------------------------------------------------

bool a2dCameleon::LinkReference(a2dObject* other)
{
    if (!other)
        return false;
    a2dDrawing* drawing = dynamic_cast<a2dDrawing*>(other);
    if (!drawing)
    {
        // The file named an object of another kind: the member stays as it is.
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_LinkRef, _("cannot Link To: %s with name %s"),
                                                      other->GetClassInfo()->GetClassName(), other->GetName());
        return false;
    }
    AdoptAppearances(drawing);
    return true;
}

void a2dCameleon::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                         a2dObjectList* towrite)
{
    a2dHasParameters::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts == a2dXmlSer_attrib)
    {
        if (m_appearances)
            out.WriteAttribute(L"appearances", m_appearances->GetId());
        out.WriteAttribute(L"isMultiRef", wxString(m_isMultiRef ? wxS("true") : wxS("false")));
        out.WriteAttribute(L"isTemplate", wxString(m_isTemplate ? wxS("true") : wxS("false")));
        out.WriteAttribute(L"drawingId", m_drawingId.GetName());
        return;
    }
    if (!m_appearances || m_appearances->GetCheck())
        return;
    a2dDrawingPtr keep(m_appearances.Get());
    out.WriteStartElement(L"appearances", true);
    out.SetWriteIdOnce();
    keep->SaveFrom(this, out, towrite, keep->GetRootObject());
    out.TakeWriteIdOnce();
    out.WriteEndElement(true);
}

void a2dCameleon::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dHasParameters::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
    {
        if (parser.HasAttribute(L"appearances"))
        {
            const wxString id = parser.GetAttributeValue(L"appearances", wxEmptyString);
            // Never the drawing the cameleon lies in.
            if (!id.empty())
                parser.ResolveOrAddHoldingLink(this, id);
        }
        m_isMultiRef = parser.GetAttributeValue(L"isMultiRef", wxS("true")) == wxS("true");
        m_isTemplate = parser.GetAttributeValue(L"isTemplate", wxS("false")) == wxS("true");
        m_drawingId = a2dDrawingId::GetByName(parser.GetAttributeValue(L"drawingId", a2dDrawingId_normal().GetName()));
        m_name = parser.GetAttributeValue(L"name", m_name);
        AddToRoot(true);
        return;
    }
    if (m_name.empty())
        m_name = a2dObject::GetName();
    if (parser.GetEventType() != START_TAG || parser.GetTagName() != L"appearances")
        return;
    parser.Require(START_TAG, L"appearances");
    parser.Next();
    a2dSmrtPtr<a2dObject> loaded(parser.LoadOneObject(this));
    if (a2dDrawing* drawing = dynamic_cast<a2dDrawing*>(loaded.Get()))
        AdoptAppearances(drawing);
    else if (loaded)
        LinkReference(loaded.Get());
    parser.Require(END_TAG, L"appearances");
    parser.Next();
    AddToRoot(true);
}

// ----------------------------------------------------------------------------
// a2dCameleonEvent
// ----------------------------------------------------------------------------

a2dCameleonEvent::a2dCameleonEvent(wxObject* sender, a2dCameleon* cameleon)
    : a2dEvent(0, a2dEVT_CAMELEON_ADDED), m_cameleon(cameleon)
{
    SetEventObject(sender);
}
