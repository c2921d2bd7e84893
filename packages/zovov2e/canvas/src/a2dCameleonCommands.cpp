#include "canvas/a2dCameleonCommands.h"

#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPort.h"
#include "general/a2dRefMap.h"

#include <deque>

// ----------------------------------------------------------------------------
// a2dCommand_CameleonInst
// ----------------------------------------------------------------------------

a2dCommand_CameleonInst::a2dCommand_CameleonInst(a2dCanvasObject* instance, a2dCameleonInst* other)
    : a2dCommand(true, Id()), m_instance(instance), m_other(other)
{
}

a2dCommand_CameleonInst::~a2dCommand_CameleonInst()
{
    m_other = nullptr;
    m_instance = nullptr;
}

const a2dCommandId& a2dCommand_CameleonInst::Id()
{
    static const a2dCommandId id(wxS("edit CameleonInst"));
    return id;
}

bool a2dCommand_CameleonInst::Do()
{
    a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(m_instance.Get());
    if (!instance)
        return true;
    const bool selected = instance->GetSelected();
    const bool selected2 = instance->GetSelected2();

    // The state before this step, kept with a cameleon of its own.
    a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
    a2dSmrtPtr<a2dCameleonInst> snapshot(
        dynamic_cast<a2dCameleonInst*>(instance->Clone(a2dObject::clone_deep, refs.Get())));
    refs->LinkReferences(true);

    a2dDiagram* mine = dynamic_cast<a2dDiagram*>(instance->GetAppearance());
    if (m_other && m_other.Get() != instance && mine)
    {
        a2dDiagram* theirs = dynamic_cast<a2dDiagram*>(m_other->GetAppearance());
        if (theirs && mine->GetDrawing() && theirs->GetDrawing() && mine->GetDrawing() != theirs->GetDrawing())
        {
            mine->GetDrawing()->Assign(*theirs->GetDrawing());
            mine->GetDrawing()->SetRootObject(theirs->GetDrawing()->GetRootObject());
            mine->SetOriginTransform(theirs->GetOriginTransform());
        }
        instance->UpdatePins(mine->GetDrawing(), mine->GetOriginTransform(), true);
        if (a2dCameleon* cameleon = instance->GetCameleon())
            cameleon->Touch();
    }
    m_other = snapshot;

    if (instance->GetSelectable())
    {
        if (instance->GetSelected() != selected)
            instance->SetSelectPending(true);
        instance->SetSelected(selected);
        instance->SetSelected2(selected2);
    }
    return true;
}

// ----------------------------------------------------------------------------
// a2dCommand_ReplaceCameleonInst
// ----------------------------------------------------------------------------

a2dCommand_ReplaceCameleonInst::a2dCommand_ReplaceCameleonInst(a2dCameleonInst* camold, a2dCameleonInst* camnew)
    : a2dCommand(true, Id()), m_camold(camold), m_camnew(camnew)
{
    wxASSERT_MSG(camold, "camold");
    wxASSERT_MSG(camnew, "camnew");
    if (!camnew || !camnew->GetChildObjectList())
        return;
    for (const auto& child : *camnew->GetChildObjectList())
        if (a2dParPin* pin = dynamic_cast<a2dParPin*>(child.Get()))
        {
            wxASSERT_MSG(pin->GetPort(), "pin->GetPort()");
            wxASSERT_MSG(!pin->IsConnectedTo(nullptr), "!pin->IsConnected( __null )");
        }
}

a2dCommand_ReplaceCameleonInst::~a2dCommand_ReplaceCameleonInst()
{
    m_camnew = nullptr;
    m_camold = nullptr;
}

const a2dCommandId& a2dCommand_ReplaceCameleonInst::Id()
{
    static const a2dCommandId id(wxS("ReplaceCameleonInst"));
    return id;
}

bool a2dCommand_ReplaceCameleonInst::Do()
{
    if (!m_camold || !m_camnew)
        return true;
    a2dCanvasCommandProcessor* processor = dynamic_cast<a2dCanvasCommandProcessor*>(GetCommandProcessor());
    wxCHECK_MSG(processor, true, "wxStaticCast() used incorrectly");

    // Pins are paired by order: the k-th connection goes to the k-th new pin.
    std::deque<a2dSmrtPtr<a2dPin>> toConnect;
    if (a2dCanvasObjectList* children = m_camold->GetChildObjectList())
        for (const auto& child : *children)
        {
            a2dParPin* pin = dynamic_cast<a2dParPin*>(child.Get());
            if (!pin || pin->GetRelease() || !pin->GetPort())
                continue;
            wxLogDebug("Name: %s", pin->GetPinClass() ? pin->GetPinClass()->GetName() : wxString());
            const std::vector<a2dPin*> connected = pin->GetConnectedPins();
            for (a2dPin* other : connected)
            {
                if (!other || other->GetRelease())
                    continue;
                toConnect.emplace_back(other);
                processor->Submit(new a2dCommand_DisConnectPins(pin, other), true);
            }
        }
    if (a2dCanvasObjectList* children = m_camnew->GetChildObjectList())
        for (const auto& child : *children)
        {
            a2dParPin* pin = dynamic_cast<a2dParPin*>(child.Get());
            if (!pin || pin->GetRelease() || !pin->GetPort())
                continue;
            wxLogDebug("Name: %s", pin->GetPinClass() ? pin->GetPinClass()->GetName() : wxString());
            if (toConnect.empty())
                break;
            a2dSmrtPtr<a2dPin> other = toConnect.front();
            toConnect.pop_front();
            processor->Submit(new a2dCommand_ConnectPins(pin, other.Get()), true);
        }
    std::swap(m_camold, m_camnew);
    return true;
}
