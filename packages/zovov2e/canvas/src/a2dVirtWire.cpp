#include "canvas/a2dVirtWire.h"

#include <wx/intl.h>

#include "artbase/a2dStockStyles.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dElementDialogRunner.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dVirtWire, a2dText);

a2dVirtWire::a2dVirtWire() : a2dVirtWire(nullptr, wxEmptyString, a2dPinClass::Standard) {}

a2dVirtWire::a2dVirtWire(a2dCanvasObject* parent, const wxString& name, a2dPinClass* pinClass)
    : a2dText(wxEmptyString, 0.0, 0.0, a2dStockDefaultFont ? *a2dStockDefaultFont : a2dFont(), 0.0, true, 1),
      m_virtName(name), m_parent(parent)
{
    SetText(wxS(" ") + name);
    SetGeneratePins(false);
    a2dPin* pin = new a2dPin(this, wxS("1"), a2dPinClass::Standard, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    Append(pin);
    pin->SetPinClass(pinClass);
}

a2dVirtWire::a2dVirtWire(const a2dVirtWire& other, CloneOptions options, a2dRefMap* refs)
    : a2dText(other, options, refs), m_virtName(other.m_virtName), m_parent(other.m_parent)
{
    SetText(wxS(" ") + m_virtName);
}

a2dObject* a2dVirtWire::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dVirtWire(*this, options, refs);
}

bool a2dVirtWire::FindConnectedPins(a2dCanvasObjectList* result, a2dPin* pin, bool walkWires,
                                    a2dPinClass* pinClass, a2dCanvasObject* isConnectedTo)
{
    bool found = a2dText::FindConnectedPins(result, pin, walkWires, pinClass, isConnectedTo);
    SetBin(true);
    if (!m_parent || !m_parent->HasChildren())
        return found;
    // A copy of the child list: the searches below may change nothing in it, but a
    // label's walk must not depend on that.
    const std::vector<a2dCanvasObjectPtr> siblings(m_parent->GetChildObjectList()->begin(),
                                                   m_parent->GetChildObjectList()->end());
    for (const a2dCanvasObjectPtr& sibling : siblings)
    {
        a2dVirtWire* label = dynamic_cast<a2dVirtWire*>(sibling.Get());
        if (!label || label == this || label->GetBin() || label->GetRelease() || label->m_virtName != m_virtName)
            continue;
        if (!label->HasChildren())
            continue;
        const std::vector<a2dCanvasObjectPtr> children(label->GetChildObjectList()->begin(),
                                                       label->GetChildObjectList()->end());
        for (const a2dCanvasObjectPtr& child : children)
        {
            a2dPin* labelPin = dynamic_cast<a2dPin*>(child.Get());
            if (!labelPin || labelPin->GetRelease() || labelPin->GetBin())
                continue;
            if (label->FindConnectedPins(result, nullptr, walkWires, pinClass, isConnectedTo))
                found = true;
        }
    }
    return found;
}

void a2dVirtWire::DoRender(a2dIterC& ic, wxUint8 clipparent)
{
    if (a2dDrawer2D* drawer = ic.GetDrawer2D())
    {
        const a2dBoundingBox box = a2dText::DoGetUnTransformedBbox(0);
        if (box.GetValid())
            drawer->DrawRoundedRectangle(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0.0);
    }
    a2dText::DoRender(ic, clipparent);
}

void a2dVirtWire::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                         a2dObjectList* towrite)
{
    a2dText::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts == a2dXmlSer_attrib)
        out.WriteAttribute(L"virtName", m_virtName);
}

void a2dVirtWire::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    // The saved label holds its pin among its children: the one made by construction
    // gives way to it, so that a loaded label has one pin, not two.
    a2dSmrtPtr<a2dPin> made;
    if (xmlparts == a2dXmlSer_Content)
        made = HasPinNamed(wxS("1"));
    a2dText::DoLoad(parent, parser, xmlparts);
    // Required: a label without a name fails to load.
    if (xmlparts == a2dXmlSer_attrib)
        m_virtName = parser.GetAttributeValue(L"virtName");
    if (made && GetPinCount() > 1 && !made->IsConnectedTo())
        ReleaseChild(made.Get(), false, false, true);
}

wxArrayString a2dVirtWire::GetNameChoices(const a2dVirtWire& wire)
{
    wxArrayString names;
    a2dCanvasObject* parent = wire.GetParent();
    if (!parent || !parent->HasChildren())
        return names;
    for (const a2dCanvasObjectPtr& child : *parent->GetChildObjectList())
    {
        const a2dVirtWire* label = dynamic_cast<const a2dVirtWire*>(child.Get());
        if (label && !label->GetRelease() && names.Index(label->GetVirtName(), true) == wxNOT_FOUND)
            names.Add(label->GetVirtName());
    }
    return names;
}

bool a2dVirtWire::DoStartEdit(wxUint16, wxUint16)
{
    if (!GetEditable())
        return false;
    a2dVirtWire* edited = dynamic_cast<a2dVirtWire*>(GetOriginal());
    if (!edited)
    {
        wxFAIL_MSG("the edited object of a virtual wire's editing copy is no a2dVirtWire");
        return false;
    }
    a2dSmrtPtr<a2dVirtWire> keep(edited);
    if (edited->GetSelectable() && !edited->GetSelected())
    {
        edited->SetSelectPending(true);
        edited->SetSelected(true);
    }

    wxString name = GetVirtName();
    const int answer =
        a2dElementDialogRunner::Get()->VirtWireName(this, GetNameChoices(*this), name, nullptr);
    if (answer == wxID_OK)
    {
        a2dCommand_VirtWire* command = new a2dCommand_VirtWire(edited, name);
        if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->Submit(command, true);
        else
        {
            a2dSmrtPtr<a2dCommand_VirtWire> direct(command);
            direct->Do();
        }
    }
    edited->SetEditing(false);
    return GetEditable();
}

// ----------------------------------------------------------------------------
// a2dCommand_VirtWire
// ----------------------------------------------------------------------------

a2dCommand_VirtWire::a2dCommand_VirtWire(a2dVirtWire* wire, const wxString& name)
    : a2dCommand(true, Id()), m_wire(wire), m_name(name)
{
}

a2dCommand_VirtWire::~a2dCommand_VirtWire() = default;

const a2dCommandId& a2dCommand_VirtWire::Id()
{
    static const a2dCommandId id(wxS("a2dVirtWire"));
    return id;
}

a2dObject* a2dCommand_VirtWire::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_VirtWire(m_wire.Get(), m_name);
}

bool a2dCommand_VirtWire::Do()
{
    wxCHECK_MSG(m_wire, false, "no virtual wire to rename");
    const wxString old = m_wire->GetVirtName();
    m_wire->SetVirtName(m_name);
    m_name = old;
    m_wire->SetPending(true);
    return true;
}

bool a2dCommand_VirtWire::Undo()
{
    return Do();
}
