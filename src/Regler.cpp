#include "Regler.h"

#include <wx/utils.h>

#include "QzDrawing.h"
#include "QzHabitat.h"
#include "QzModule.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dWalker_FilterCanvasObjects.h"
#include "canvas/a2dWalker_SetRoot.h"
#include "canvas/hittest.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

namespace
{
typedef void (wxEvtHandler::*a2dAnyEventFunction)(wxEvent&);
}

wxIMPLEMENT_CLASS(Regler, Mavo);
wxIMPLEMENT_CLASS(a2dWalker_SetRegler, a2dWalkerIOHandler);

wxBEGIN_EVENT_TABLE(Regler, Mavo)
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, wxEVENT_HANDLER_CAST(a2dAnyEventFunction, Regler::OnDoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO, wxEVENT_HANDLER_CAST(a2dAnyEventFunction, Regler::OnDoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_REDO, wxEVENT_HANDLER_CAST(a2dAnyEventFunction, Regler::OnDoEvent))
    wx__DECLARE_EVT0(a2dEVT_DRAWING_UPDATE, wxEVENT_HANDLER_CAST(a2dAnyEventFunction, Regler::OnDrawingUpdate))
wxEND_EVENT_TABLE()

Regler::Regler()
{
    m_SrcProcId = static_cast<int64_t>(wxGetProcessId());
    m_SrcAddr = static_cast<int64_t>(reinterpret_cast<intptr_t>(this));
}

Regler::Regler(double x, double y, const wxString& name)
{
    SetName(name);
    SetPosXY(x, y, false);
    const QzHabitatOutKvx* outside = GetHabitatOutKvx();
    const bool visible = outside ? outside->m_reglerVisible : false;
    if (GetVisible() != visible)
    {
        SetVisible(visible);
        SetPending(true);
    }
    m_SrcProcId = static_cast<int64_t>(wxGetProcessId());
    m_SrcAddr = static_cast<int64_t>(reinterpret_cast<intptr_t>(this));
}

Regler::Regler(const Regler& other, CloneOptions options, a2dRefMap* refs)
    : Mavo(other, options, refs), m_ClipboardCopy(other.m_ClipboardCopy), m_SrcProcId(other.m_SrcProcId),
      m_SrcAddr(other.m_SrcAddr), m_Breite(other.m_Breite), m_Hoehe(other.m_Hoehe)
{
}

Regler::~Regler()
{
    if (m_Drawing && m_Drawing->GetParent() == this)
        m_Drawing->SetParent(nullptr);
    m_Drawing = nullptr;
}

void Regler::SetModified(bool modified)
{
    m_Modified = modified;
    if (m_Drawing)
        m_Drawing->SetUpdatesPending(true);
}

void Regler::SetDrawing(a2dDrawing* drawing)
{
    if (m_Drawing && m_Drawing.Get() != drawing && m_Drawing->GetParent() == this)
        m_Drawing->SetParent(nullptr);
    m_Drawing = drawing;
    if (drawing)
        drawing->SetParent(this);
}

a2dCanvasObject* Regler::PushInTest(a2dCanvasObject*)
{
    return m_Drawing ? m_Drawing->GetRootObject() : nullptr;
}

bool Regler::LinkReference(a2dObject* other)
{
    if (!other)
        return false;
    a2dDrawing* drawing = dynamic_cast<a2dDrawing*>(other);
    if (!drawing)
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_LinkRef, _("cannot Link To: %s with name %s"),
                                                      other->GetClassInfo()->GetClassName(), other->GetName());
        return false;
    }
    SetDrawing(drawing);
    return true;
}

void Regler::DoWalker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    Mavo::DoWalker(parent, handler);
    if (!m_Drawing || handler.m_stopWalking)
        return;
    if (dynamic_cast<a2dWalker_SetRoot*>(&handler) || dynamic_cast<a2dWalker_SetPendingFlags*>(&handler))
        return;
    a2dSmrtPtr<a2dDrawing> keep(m_Drawing.Get());
    keep->Walker(parent, handler);
}

bool Regler::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double margin = ic.GetHitMarginWorld() + ic.GetExtraHitMarginWorld();
    hitEvent.m_how = HitTestRectangle(hitEvent.m_x, hitEvent.m_y, 0.0, 0.0, m_Breite, m_Hoehe, margin);
    return hitEvent.m_how.IsHit();
}

a2dBoundingBox Regler::DoGetUnTransformedBbox(int) const
{
    if (m_Breite == 0.0 && m_Hoehe == 0.0)
        return a2dBoundingBox();
    return a2dBoundingBox(0.0, 0.0, m_Breite, m_Hoehe);
}

void Regler::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                    a2dObjectList* towrite)
{
    Mavo::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts == a2dXmlSer_attrib)
    {
        if (m_Drawing)
            out.WriteAttribute(L"drawing", m_Drawing->GetId());
        return;
    }
    if (!m_Drawing || m_Drawing->GetCheck())
        return;
    a2dSmrtPtr<a2dDrawing> keep(m_Drawing.Get());
    out.WriteStartElement(L"drawing", true);
    out.SetWriteIdOnce();
    keep->SaveFrom(this, out, towrite, keep->GetRootObject());
    out.TakeWriteIdOnce();
    out.WriteEndElement(true);
}

void Regler::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    Mavo::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
    {
        // A drawing around the controller would come to hold itself.
        const wxString id = parser.GetAttributeValue(L"drawing", wxEmptyString);
        if (!id.empty())
            parser.ResolveOrAddHoldingLink(this, id);
        return;
    }
    if (parser.GetEventType() != START_TAG)
        return;
    const bool wrapped = parser.GetTagName() == L"drawing";
    if (wrapped)
    {
        parser.Require(START_TAG, L"drawing");
        parser.Next();
    }
    // Older files hold the drawing's object element directly.
    a2dSmrtPtr<a2dObject> loaded(parser.LoadOneObject(this));
    if (wrapped)
    {
        parser.Require(END_TAG, L"drawing");
        parser.Next();
    }
    if (!loaded)
        return;
    if (!LinkReference(loaded.Get()))
        return;
    if (wrapped)
        m_Drawing->SetDrawingId(a2dDrawingId_programming());
}

void Regler::CreateProgramDrawing(const a2dDrawingId& drawingId)
{
    a2dHabitat* habitat = GetHabitatKvx();
    a2dSmrtPtr<a2dDrawing> drawing;
    if (a2dDrawing* diagramTemplate = habitat ? habitat->GetDiagramDrawingTemplate() : nullptr)
        drawing = dynamic_cast<a2dDrawing*>(diagramTemplate->Clone(a2dObject::clone_deep));
    if (!drawing)
        drawing = new QzDrawing(wxEmptyString, habitat);
    drawing->SetHabitat(habitat);
    drawing->SetName(wxS("KVX Diagram"));
    drawing->SetDrawingId(drawingId);
    SetDrawing(drawing.Get());
}

void Regler::CopyProgramDrawing(const Regler& other, CloneOptions options, a2dRefMap* refs)
{
    if (!other.m_Drawing)
        return;
    a2dSmrtPtr<a2dObject> copy(other.m_Drawing->Clone(options | clone_deep, refs));
    if (a2dDrawing* drawing = dynamic_cast<a2dDrawing*>(copy.Get()))
        SetDrawing(drawing);
}

void Regler::OnDrawingUpdate(wxEvent& event)
{
    event.Skip();
    a2dDrawingEvent* update = dynamic_cast<a2dDrawingEvent*>(&event);
    if (!update || !m_Drawing || GetName() == wxS("KVX300_preview"))
        return;
    if (update->GetUpdateHint() & 0x800)
    {
        a2dWalker_SetRegler setRegler(this);
        setRegler.Start(m_Drawing->GetRootObject());
        // The elements' own modified marks come with the diagram elements.
    }
    else if (update->GetUpdateHint() & 0x200)
    {
        m_Modified = false;
        m_Drawing->SetUpdatesPending(true);
    }
}

bool a2dWalker_SetRegler::Start(a2dObject* object)
{
    a2dWalkerIOHandler::Start(object);
    return true;
}

bool a2dWalker_SetRegler::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event != a2dWalker_CanvasObjectStart)
        return true;
    if (a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(object))
    {
        a2dCameleon* cameleon = instance->GetCameleon();
        if (!cameleon)
            return true;
        if (a2dDiagram* diagram = cameleon->GetDiagram(false))
            if (a2dDrawing* drawing = diagram->GetDrawing())
            {
                a2dWalker_SetRegler inner(m_Regler);
                inner.Start(drawing->GetRootObject());
            }
        if (a2dSymbol* symbol = cameleon->GetSymbol(false))
            if (a2dDrawing* drawing = symbol->GetDrawing())
            {
                a2dWalker_SetRegler inner(m_Regler);
                inner.Start(drawing->GetRootObject());
            }
        return true;
    }
    if (Mavo* mavo = dynamic_cast<Mavo*>(object))
        mavo->SetRegler(m_Regler);
    return true;
}
