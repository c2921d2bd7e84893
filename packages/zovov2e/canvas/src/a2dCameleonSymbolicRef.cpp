#include "canvas/a2dCameleonSymbolicRef.h"

#include "artbase/a2dFont.h"
#include "canvas/a2dCameleonFileLink.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/hittest.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dWalkerIOHandler.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dCameleonSymbolicRef, a2dCanvasObject);

a2dCameleonSymbolicRef::a2dCameleonSymbolicRef()
    : a2dCanvasObject(0.0, 0.0)
{
}

a2dCameleonSymbolicRef::a2dCameleonSymbolicRef(double x, double y, a2dCameleon* cameleon)
    : a2dCanvasObject(x, y), m_cameleon(cameleon)
{
}

a2dCameleonSymbolicRef::a2dCameleonSymbolicRef(double x, double y, a2dSymbol* symbol)
    : a2dCanvasObject(x, y), m_appearance(symbol)
{
    wxCHECK_RET(symbol, "no symbol");
    m_cameleon = symbol->GetCameleon();
    wxASSERT_MSG(m_cameleon, "a2dCamelon not set in a2dSymbol");
}

a2dCameleonSymbolicRef::a2dCameleonSymbolicRef(double x, double y, a2dDiagram* diagram)
    : a2dCanvasObject(x, y), m_appearance(diagram)
{
    wxCHECK_RET(diagram, "no diagram");
    m_cameleon = diagram->GetCameleon();
    wxASSERT_MSG(m_cameleon, "a2dCamelon not set in a2dDiagram");
}

a2dCameleonSymbolicRef::a2dCameleonSymbolicRef(double x, double y, const wxString& appearanceName)
    : a2dCanvasObject(x, y), m_appearanceName(appearanceName)
{
}

a2dCameleonSymbolicRef::a2dCameleonSymbolicRef(const a2dCameleonSymbolicRef& other, CloneOptions options,
                                               a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_appearance(other.m_appearance), m_cameleon(other.m_cameleon)
{
}

a2dCameleonSymbolicRef::~a2dCameleonSymbolicRef()
{
    m_cameleon = nullptr;
    m_appearance = nullptr;
}

a2dObject* a2dCameleonSymbolicRef::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dCameleonSymbolicRef(*this, options, refs);
}

a2dCameleon* a2dCameleonSymbolicRef::GetCameleon() const
{
    wxASSERT_MSG(!m_appearance || m_cameleon.Get() == m_appearance->GetCameleon(),
                 "a2dCamelon not same in m_appearance");
    return m_cameleon.Get();
}

void a2dCameleonSymbolicRef::SetAppearanceName(const wxString& name)
{
    m_appearanceName = name;
    m_appearance = nullptr;
    m_bbox.SetValid(false);
    SetPending(true);
}

double a2dCameleonSymbolicRef::Scale() const
{
    const a2dHabitat* habitat = GetHabitat();
    return habitat ? habitat->GetCameleonScale() : 1.0;
}

bool a2dCameleonSymbolicRef::LinkReference(a2dObject* other)
{
    if (!other)
        return false;
    if (a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(other))
    {
        m_cameleon = cameleon;
        if (!m_appearanceName.empty())
        {
            if (a2dAppear* appearance = cameleon->FindAppearanceByName(m_appearanceName))
            {
                m_appearance = appearance;
                appearance->SetCheck(true);
            }
            else if (a2dTheGeneralGlobal)
                a2dTheGeneralGlobal->ReportErrorFormatted(
                    a2dError_LinkRef, _("Appearance with name: %s not found in a2dCameleonSymbolicRef"),
                    m_appearanceName);
        }
    }
    else if (a2dAppear* appearance = dynamic_cast<a2dAppear*>(other))
    {
        m_appearance = appearance;
        appearance->SetCheck(true);
        m_cameleon = appearance->GetCameleon();
    }
    else if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_LinkRef, _("cannot Link To: %s with name %s"),
                                                  other->GetClassInfo()->GetClassName(), other->GetName());
    m_bbox.SetValid(false);
    return true;
}

a2dCanvasObject* a2dCameleonSymbolicRef::PushInTest(a2dCanvasObject*)
{
    if (m_appearance)
    {
        if (a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(m_appearance.Get()))
            if (diagram->GetDrawing())
                return diagram->GetDrawing()->GetRootObject();
        return this;
    }
    if (m_cameleon && m_cameleon->GetAppearances())
        return m_cameleon->GetAppearances()->GetRootObject();
    return this;
}

void a2dCameleonSymbolicRef::DoWalker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    a2dCameleon* cameleon = m_cameleon.Get();
    // A cameleon reached again from inside its own appearances is not walked twice.
    if (m_appearance && cameleon && !cameleon->IsEntered() && !handler.m_stopWalking)
    {
        a2dSmrtPtr<a2dCameleon> keep(cameleon);
        keep->Walker(this, handler);
    }
    a2dCanvasObject::DoWalker(parent, handler);
}

bool a2dCameleonSymbolicRef::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double u = Scale();
    const double margin = ic.GetHitMarginWorld() + ic.GetExtraHitMarginWorld();
    hitEvent.m_how = HitTestRectangle(hitEvent.m_x, hitEvent.m_y, 0.0, -3.0 * u, 30.0 * u, 0.0, margin);
    return hitEvent.m_how.IsHit();
}

a2dBoundingBox a2dCameleonSymbolicRef::DoGetUnTransformedBbox(int) const
{
    const double u = Scale();
    return a2dBoundingBox(0.0, -3.0 * u, 30.0 * u, 0.0);
}

bool a2dCameleonSymbolicRef::DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                                      const a2dBoundingBox& propbox)
{
    if (m_bbox.GetValid() && m_appearance)
        return false;
    return a2dCanvasObject::DoUpdate(mode, childbox, clipbox, propbox);
}

void a2dCameleonSymbolicRef::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    const double u = Scale();
    const int alignment = wxMINX | wxMINY;
    drawer->DrawRoundedRectangle(0.0, 0.0, 30.0 * u, -3.0 * u, 0.2 * u);
    drawer->SetFont(a2dBoldFont());
    // Without a cameleon (not linked yet) the line names none.
    drawer->DrawText(wxS(" cam : ") + (m_cameleon ? m_cameleon->GetName() : wxString()), 0.0, -u, alignment, false);
    drawer->SetFont(a2dSmallFont());
    if (!m_appearance)
        return;
    drawer->DrawText(wxS(" type: ") + wxString(m_appearance->GetClassInfo()->GetClassName()), 0.0, -2.1 * u,
                     alignment, false);
    drawer->SetFont(a2dSmallFont());
    drawer->DrawText(wxS(" name: ") + m_appearance->GetName(), 0.0, -3.2 * u, alignment, false);
}

void a2dCameleonSymbolicRef::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                                    a2dObjectList* towrite)
{
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts == a2dXmlSer_attrib)
    {
        if (!m_appearance)
            return;
        if (m_cameleon)
            out.WriteAttribute(L"cameleon", m_cameleon->GetId());
        out.WriteAttribute(L"appearance", m_appearance->GetId());
        out.WriteAttribute(L"appearanceClassName", wxString(m_appearance->GetClassInfo()->GetClassName()));
        out.WriteAttribute(L"appearanceName", m_appearanceName);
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

void a2dCameleonSymbolicRef::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
    {
        m_appearanceName = parser.GetAttributeValue(L"appearanceName", wxEmptyString);
        // Never to the cameleon or appearance the reference lies in.
        a2dCameleonFileLink::Link(parser, this, parser.GetAttributeValue(L"appearance", wxEmptyString));
        a2dCameleonFileLink::Link(parser, this, parser.GetAttributeValue(L"cameleon", wxEmptyString));
        return;
    }
    if (parser.GetEventType() != START_TAG || parser.GetTagName() != L"cameleon")
        return;
    parser.Require(START_TAG, L"cameleon");
    parser.Next();
    a2dSmrtPtr<a2dObject> loaded(parser.LoadOneObject(this));
    if (a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(loaded.Get()))
        m_cameleon = cameleon;
    else if (loaded && a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_LinkRef, _("cannot Link To: %s with name %s"),
                                                  loaded->GetClassInfo()->GetClassName(), loaded->GetName());
    parser.Require(END_TAG, L"cameleon");
    parser.Next();
}
