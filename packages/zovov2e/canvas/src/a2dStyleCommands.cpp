#include "canvas/a2dStyleCommands.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingCommandIds.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dLayers.h"
#include "general/a2dComEvent.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

#include <wx/msgdlg.h>
#include <wx/window.h>

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_SetStroke, a2dCommand);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_SetFill, a2dCommand);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_SetStrokeColour, a2dCommand);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_SetFillColour, a2dCommand);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_SetLayerGroup, a2dCommand);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_SetCursor, a2dCommand);

a2dCanvasCommandProcessor* a2dDrawingSettingCommand::GetDrawingProcessor() const
{
    a2dCanvasCommandProcessor* processor = dynamic_cast<a2dCanvasCommandProcessor*>(GetCommandProcessor());
    wxASSERT_MSG(processor || !GetCommandProcessor(), "wxStaticCast() used incorrectly");
    return processor;
}

a2dHabitat* a2dDrawingSettingCommand::GetHabitat() const
{
    a2dCanvasCommandProcessor* processor = GetDrawingProcessor();
    a2dDrawing* drawing = processor ? processor->GetDrawing() : nullptr;
    return drawing ? drawing->GetHabitat() : nullptr;
}

// --- current stroke and fill

a2dCommand_SetStroke::a2dCommand_SetStroke(const a2dStroke& stroke)
    : a2dDrawingSettingCommand(true, Id()), m_value(stroke)
{
}

const a2dCommandId& a2dCommand_SetStroke::Id()
{
    return a2dDrawingCommandIds::SetStroke();
}

bool a2dCommand_SetStroke::Do()
{
    a2dHabitat* habitat = GetHabitat();
    if (!habitat)
        return false;
    const a2dStroke before = habitat->GetStroke();
    habitat->SetStroke(m_value);
    m_value = before;
    return true;
}

a2dCommand_SetFill::a2dCommand_SetFill(const a2dFill& fill) : a2dDrawingSettingCommand(true, Id()), m_value(fill) {}

const a2dCommandId& a2dCommand_SetFill::Id()
{
    return a2dDrawingCommandIds::SetFill();
}

bool a2dCommand_SetFill::Do()
{
    a2dHabitat* habitat = GetHabitat();
    if (!habitat)
        return false;
    const a2dFill before = habitat->GetFill();
    habitat->SetFill(m_value);
    m_value = before;
    return true;
}

a2dCommand_SetStrokeColour::a2dCommand_SetStrokeColour(const wxColour& colour)
    : a2dDrawingSettingCommand(true, Id()), m_colour(colour)
{
}

const a2dCommandId& a2dCommand_SetStrokeColour::Id()
{
    return a2dDrawingCommandIds::SetStrokeColour();
}

bool a2dCommand_SetStrokeColour::Do()
{
    a2dHabitat* habitat = GetHabitat();
    if (!habitat)
        return false;
    a2dStroke stroke = habitat->GetStroke();
    const wxColour before = stroke.GetColour();
    stroke.SetColour(m_colour);
    habitat->SetStroke(stroke);
    m_colour = before;
    return true;
}

a2dCommand_SetFillColour::a2dCommand_SetFillColour(const wxColour& colour)
    : a2dDrawingSettingCommand(true, Id()), m_colour(colour)
{
}

const a2dCommandId& a2dCommand_SetFillColour::Id()
{
    return a2dDrawingCommandIds::SetFillColour();
}

bool a2dCommand_SetFillColour::Do()
{
    a2dHabitat* habitat = GetHabitat();
    if (!habitat)
        return false;
    a2dFill fill = habitat->GetFill();
    const wxColour before = fill.GetColour();
    fill.SetColour(m_colour);
    habitat->SetFill(fill);
    m_colour = before;
    return true;
}

// --- layer groups

a2dCommand_SetLayerGroup::a2dCommand_SetLayerGroup(int what, wxUint16 layer, const a2dLayerGroup& group)
    : a2dDrawingSettingCommand(false, Id()), m_what(what), m_layer(layer), m_group(group)
{
}

const a2dCommandId& a2dCommand_SetLayerGroup::Id()
{
    return a2dDrawingCommandIds::SetLayerGroup();
}

bool a2dCommand_SetLayerGroup::Do()
{
    a2dHabitat* habitat = GetHabitat();
    if (!habitat)
        return false;
    switch (m_what)
    {
    case SetGroupA: habitat->GetGroupA() = m_group; break;
    case SetGroupB: habitat->GetGroupB() = m_group; break;
    case AddToGroupA: habitat->GetGroupA().push_back(m_layer); break;
    case AddToGroupB: habitat->GetGroupB().push_back(m_layer); break;
    case ClearGroupA: habitat->GetGroupA().clear(); break;
    case ClearGroupB: habitat->GetGroupB().clear(); break;
    default: break;
    }
    // Not a change of the document: no done event.
    return false;
}

// --- cursor position

a2dCommand_SetCursor::a2dCommand_SetCursor(double x, double y, bool polar, bool relative)
    : a2dDrawingSettingCommand(false, Id()), m_x(x), m_y(y), m_polar(polar), m_relative(relative)
{
}

const a2dCommandId& a2dCommand_SetCursor::Id()
{
    return a2dDrawingCommandIds::SetCursor();
}

a2dObject* a2dCommand_SetCursor::DoClone(CloneOptions, a2dRefMap*) const
{
    // The old position belongs to a run of the original.
    return new a2dCommand_SetCursor(m_x, m_y, m_polar, m_relative);
}

void a2dCommand_SetCursor::WarpTo(double x, double y) const
{
    a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    wxWindow* window = part ? part->GetDisplayWindow() : nullptr;
    if (!drawer || !window)
        return;
    const a2dAffineMatrix& m = drawer->GetUserToDeviceTransform();
    const int dx = static_cast<int>(std::floor(m.GetValue(2, 0) + m.GetValue(0, 0) * x + 0.5));
    const int dy = static_cast<int>(std::floor(m.GetValue(2, 1) + m.GetValue(1, 1) * y + 0.5));
    window->WarpPointer(dx, dy);
}

bool a2dCommand_SetCursor::Do()
{
    a2dHabitat* habitat = GetHabitat();
    if (!habitat)
        return false;
    m_oldX = habitat->GetCursorX();
    m_oldY = habitat->GetCursorY();
    double x = m_x, y = m_y;
    const double angle = m_x * M_PI / 180.0;
    if (m_polar)
    {
        x = m_y * std::cos(angle);
        y = m_y * std::sin(angle);
    }
    if (m_relative)
    {
        x += m_oldX;
        y += m_oldY;
    }
    WarpTo(x, y);
    habitat->SetCursorPosition(x, y);
    return true;
}

bool a2dCommand_SetCursor::Undo()
{
    WarpTo(m_oldX, m_oldY);
    return true;
}

// --- shown object and pushing into groups

namespace
{
// The selection of object and its children is cleared before it is shown.
void ClearSelection(a2dCanvasObject* object)
{
    if (!object)
        return;
    if (object->GetSelectable())
    {
        if (object->GetSelected())
            object->SetSelectPending(true);
        object->SetSelected(false);
    }
    if (a2dCanvasObjectList* children = object->GetChildObjectList())
        children->SetSpecificFlags(false, a2dCanvasObjectFlags::SELECTED);
}

template <class Test>
a2dCanvasObject* FirstChild(a2dCanvasObject* parent, Test test)
{
    if (!parent || !parent->GetChildObjectList())
        return nullptr;
    for (const a2dCanvasObjectPtr& child : *parent->GetChildObjectList())
        if (child && test(child.Get()))
            return child.Get();
    return nullptr;
}

a2dCanvasObject* FirstSelectedChild(a2dCanvasObject* parent)
{
    return FirstChild(parent, [](a2dCanvasObject* child) { return child->GetSelected(); });
}
} // namespace

a2dCommand_SetShowObject::a2dCommand_SetShowObject(a2dDrawingPart* part, const a2dShowObjectRequest& request)
    : a2dDrawingSettingCommand(false, Id()), m_request(request), m_drawingPart(part)
{
}

a2dCommand_SetShowObject::~a2dCommand_SetShowObject() = default;

const a2dCommandId& a2dCommand_SetShowObject::Id()
{
    return a2dDrawingCommandIds::SetShowObject();
}

bool a2dCommand_SetShowObject::Do()
{
    a2dDrawingPart* part = m_drawingPart.Get();
    if (!part)
        return false;
    a2dCanvasCommandProcessor* processor = GetDrawingProcessor();
    a2dDrawing* drawing = processor ? processor->GetDrawing() : nullptr;
    a2dCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    a2dCanvasObject* chosen = nullptr;
    if (m_request.m_idGiven || m_request.m_nameGiven)
    {
        if (m_request.m_idGiven)
            chosen = FirstChild(root, [&](a2dCanvasObject* child) { return child->GetId() == m_request.m_id; });
        else
            chosen = FirstChild(root, [&](a2dCanvasObject* child) {
                return child->GetName().Matches(m_request.m_name);
            });
        if (!chosen)
        {
            if (a2dTheGeneralGlobal)
                a2dTheGeneralGlobal->ReportErrorFormatted(
                    a2dError_NotSpecified, _("No Object with id %d in a2dCanvasCommandProcessor::SetShowObject()"),
                    m_request.m_id);
            return false;
        }
    }
    else if (m_request.m_selectedGiven)
        chosen = FirstSelectedChild(part->GetShowObject());
    else if (m_request.m_objectGiven)
        chosen = m_request.m_object.Get();
    if (!chosen)
        return true;
    m_oldShown = part->GetShowObject();
    m_newShown = chosen;
    ClearSelection(chosen);
    part->SetShowObject(chosen);
    return true;
}

bool a2dCommand_SetShowObject::Undo()
{
    a2dDrawingPart* part = m_drawingPart.Get();
    if (!part)
        return false;
    m_newShown = m_oldShown;
    m_oldShown = part->GetShowObject();
    ClearSelection(m_newShown.Get());
    part->SetShowObject(m_newShown.Get());
    return false;
}

a2dCommand_PushInto::a2dCommand_PushInto(a2dDrawingPart* part, const a2dPushIntoRequest& request)
    : a2dDrawingSettingCommand(true, Id()), m_request(request), m_drawingPart(part)
{
}

a2dCommand_PushInto::~a2dCommand_PushInto() = default;

const a2dCommandId& a2dCommand_PushInto::Id()
{
    return a2dDrawingCommandIds::PushInto();
}

bool a2dCommand_PushInto::Do()
{
    a2dDrawingPart* part = m_drawingPart.Get();
    if (!part)
        return false;
    a2dCanvasObject* shown = part->GetShowObject();
    a2dCanvasObject* candidate = nullptr;
    if (m_request.m_nameGiven)
        candidate = FirstChild(shown, [&](a2dCanvasObject* child) { return child->GetName().Matches(m_request.m_name); });
    else if (m_request.m_selectedGiven)
        candidate = FirstSelectedChild(shown);
    else if (m_request.m_objectGiven)
        candidate = m_request.m_object.Get();
    m_group = candidate ? candidate->PushInTest(shown) : nullptr;
    if (!m_group)
    {
        a2dGeneralGlobal::GetUiRunner()->MessageBox(_("Does not contain a group, unable to push into"), _("push into"),
                                      wxOK | wxICON_INFORMATION, nullptr);
        return true;
    }
    m_previous = shown;
    ClearSelection(m_group.Get());
    part->PushIn(m_group.Get());
    return true;
}

bool a2dCommand_PushInto::Undo()
{
    a2dDrawingPart* part = m_drawingPart.Get();
    if (!part || !m_group)
        return false;
    m_group = m_previous;
    m_previous = part->GetShowObject();
    ClearSelection(m_previous.Get());
    part->PopOut();
    return true;
}

// --- all layers of a setup

a2dCommand_SetLayersProperty::a2dCommand_SetLayersProperty(a2dLayers* layers, int what, bool value)
    : a2dDrawingSettingCommand(true, Id()), m_value(value), m_what(what), m_layers(layers)
{
}

a2dCommand_SetLayersProperty::~a2dCommand_SetLayersProperty() = default;

const a2dCommandId& a2dCommand_SetLayersProperty::Id()
{
    return a2dDrawingCommandIds::SetLayersProperty();
}

bool a2dCommand_SetLayersProperty::Get(a2dLayerInfo* layer) const
{
    switch (m_what)
    {
    case 0: return layer->GetVisible();
    case 1: return layer->a2dLayerInfo::GetSelectable();
    case 2: return layer->GetRead();
    default: return layer->GetFill().GetFillEnabled();
    }
}

void a2dCommand_SetLayersProperty::Set(a2dLayerInfo* layer, bool value) const
{
    switch (m_what)
    {
    case 0: layer->SetVisible(value); break;
    case 1: layer->a2dLayerInfo::SetSelectable(value); break;
    case 2: layer->SetRead(value); break;
    default:
    {
        a2dFill fill = layer->GetFill();
        fill.SetFilling(value);
        layer->SetFill(fill);
        break;
    }
    }
}

void a2dCommand_SetLayersProperty::Announce() const
{
    a2dCanvasCommandProcessor* processor = GetDrawingProcessor();
    if (a2dDrawing* drawing = processor ? processor->GetDrawing() : nullptr)
    {
        a2dComEvent event(drawing, a2dDrawing::sm_changedLayerSetup);
        drawing->ProcessEvent(event);
    }
}

bool a2dCommand_SetLayersProperty::Do()
{
    if (!m_layers)
        return false;
    // Every layer of the index: the table's indexes need not run without gaps.
    for (const auto& entry : m_layers->GetLayerIndex())
    {
        a2dLayerInfo* layer = entry.second.Get();
        if (!layer || layer == wxNullLayerInfo.Get())
            continue;
        m_oldValues.push_back(Get(layer));
        Set(layer, m_value);
    }
    Announce();
    return true;
}

bool a2dCommand_SetLayersProperty::Undo()
{
    if (!m_layers)
        return false;
    auto old = m_oldValues.begin();
    for (const auto& entry : m_layers->GetLayerIndex())
    {
        a2dLayerInfo* layer = entry.second.Get();
        if (!layer || layer == wxNullLayerInfo.Get())
            continue;
        if (old == m_oldValues.end())
            break;
        Set(layer, *old++);
    }
    m_oldValues.clear();
    Announce();
    return true;
}

// --- the style of one object

a2dCommand_ChangeCanvasObjectStyle::a2dCommand_ChangeCanvasObjectStyle(a2dCanvasObject* object, const a2dFill& fill)
    : a2dCommand(true, a2dDrawingCommandIds::SetCanvasObjectFillStyleCommand()), m_object(object), m_fill(fill),
      m_changesFill(fill.GetRefData() != nullptr)
{
}

a2dCommand_ChangeCanvasObjectStyle::a2dCommand_ChangeCanvasObjectStyle(a2dCanvasObject* object,
                                                                       const a2dStroke& stroke)
    : a2dCommand(true, a2dDrawingCommandIds::SetCanvasObjectStrokeStyleCommand()), m_object(object),
      m_stroke(stroke), m_changesStroke(stroke.GetRefData() != nullptr)
{
}

a2dCommand_ChangeCanvasObjectStyle::a2dCommand_ChangeCanvasObjectStyle(a2dCanvasObject* object, const a2dFill& fill,
                                                                       const a2dStroke& stroke)
    : a2dCommand(true, a2dDrawingCommandIds::SetCanvasObjectStyleCommand()), m_object(object), m_fill(fill),
      m_stroke(stroke), m_changesFill(fill.GetRefData() != nullptr), m_changesStroke(stroke.GetRefData() != nullptr)
{
}

a2dCommand_ChangeCanvasObjectStyle::~a2dCommand_ChangeCanvasObjectStyle() = default;

bool a2dCommand_ChangeCanvasObjectStyle::Do()
{
    if (!m_object)
        return true;
    // Swapped also when the object had no style of its own, so that undo gives it back.
    if (m_changesFill)
    {
        const a2dFill before = m_object->GetFill();
        m_object->SetFill(m_fill);
        m_fill = before;
    }
    if (m_changesStroke)
    {
        const a2dStroke before = m_object->GetStroke();
        m_object->SetStroke(m_stroke);
        m_stroke = before;
    }
    return true;
}
