#include "canvas/a2dConnectionGenerator.h"

#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dWirePolylineL.h"

#include <cmath>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(a2dConnectionGenerator, a2dObject);

a2dConnectionGenerator::a2dConnectionGenerator() = default;

a2dConnectionGenerator::a2dConnectionGenerator(const a2dConnectionGenerator& other,
                                               CloneOptions options, a2dRefMap* refs)
    : a2dObject(other, options, refs), m_generatePinsOnAnyObject(other.m_generatePinsOnAnyObject),
      m_templateWire(other.m_templateWire)
{
}

a2dConnectionGenerator::~a2dConnectionGenerator() = default;

a2dObject* a2dConnectionGenerator::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dConnectionGenerator(*this, options, refs);
}

a2dWirePolylineL* a2dConnectionGenerator::GetTemplateWire()
{
    if (!m_templateWire)
        m_templateWire = new a2dWirePolylineL();
    return m_templateWire.Get();
}

void a2dConnectionGenerator::SetTemplateWire(a2dWirePolylineL* wire)
{
    m_templateWire = wire;
}

a2dCanvasObject* a2dConnectionGenerator::GetConnectObjectForPinClasses(a2dCanvasObject*,
                                                                       a2dPinClass*,
                                                                       a2dCanvasObject*,
                                                                       a2dPinClass*)
{
    return GetTemplateWire();
}

a2dCanvasObject* a2dConnectionGenerator::CreateConnectObject(a2dCanvasObject* parent,
                                                             a2dPin* pinThis, a2dPin* pinOther,
                                                             bool undo)
{
    wxCHECK_MSG(parent, nullptr, "a connecting object needs a parent");
    a2dPinClass* classThis = pinThis ? pinThis->GetPinClass() : nullptr;
    a2dPinClass* classOther = pinOther ? pinOther->GetPinClass() : nullptr;
    a2dWirePolylineL* templateWire = dynamic_cast<a2dWirePolylineL*>(GetConnectObjectForPinClasses(
        pinThis ? pinThis->GetParent() : nullptr, classThis,
        pinOther ? pinOther->GetParent() : nullptr, classOther));
    if (!templateWire)
        return nullptr;

    // Each wire end takes the template's class, else the class of the pin it joins.
    a2dPinClass* beginClass = templateWire->GetWireBeginClass();
    if (!beginClass)
        beginClass = classThis ? classThis : classOther;
    a2dPinClass* endClass = templateWire->GetWireEndClass();
    if (!endClass)
        endClass = classOther ? classOther : classThis;
    if (!beginClass || !endClass)
        return nullptr;

    a2dCanvasCommandProcessor* processor = undo ? parent->GetCanvasCommandProcessor() : nullptr;
    wxCHECK_MSG(!undo || processor, nullptr, "undo needs the parent in a drawing");

    // The wire lies in parent's coordinates, as the pins of parent's children do.
    const wxPoint2DDouble begin =
        pinThis ? pinThis->GetAbsXY() : (pinOther ? pinOther->GetAbsXY() : wxPoint2DDouble(0, 0));
    const wxPoint2DDouble end = pinOther ? pinOther->GetAbsXY() : begin;

    a2dSmrtPtr<a2dWirePolylineL> wire(dynamic_cast<a2dWirePolylineL*>(
        templateWire->Clone(a2dObject::clone_members | a2dObject::clone_properties)));
    wxCHECK_MSG(wire, nullptr, "template wire could not be copied");
    wire->SetTransformMatrix(a2dAffineMatrix());
    a2dVertexList* points = wire->GetSegments();
    points->clear();
    points->push_back(new a2dLineSegment(begin.m_x, begin.m_y));
    points->push_back(new a2dLineSegment(end.m_x, end.m_y));
    wire->SetWireBeginClass(beginClass);
    wire->SetWireEndClass(endClass);
    wire->SetConnectionInfo(false, classThis, classOther);
    a2dPin* beginPin = wire->AddPin(wxS("begin"), begin.m_x, begin.m_y, 0, beginClass);
    a2dPin* endPin = wire->AddPin(wxS("end"), end.m_x, end.m_y, 0, endClass);

    if (processor)
    {
        processor->Submit(new a2dCommand_AddObject(parent, wire));
        if (pinThis)
            processor->Submit(new a2dCommand_ConnectPins(beginPin, pinThis));
        if (pinOther)
            processor->Submit(new a2dCommand_ConnectPins(endPin, pinOther));
    }
    else
    {
        parent->Append(wire);
        if (pinThis)
            beginPin->ConnectTo(pinThis);
        if (pinOther)
            endPin->ConnectTo(pinOther);
    }
    return wire.Get();
}

bool a2dConnectionGenerator::GeneratePins(a2dCanvasObject* object, a2dPinClass* pinClass,
                                          a2dConnectTask task, double x, double y, double margin)
{
    wxCHECK_MSG(object, false, "no object to generate pins on");
    if (!m_generatePinsOnAnyObject && !dynamic_cast<a2dWirePolylineL*>(object))
        return false;
    return object->GeneratePins(pinClass, task, x, y, margin);
}

a2dPinClass* a2dConnectionGenerator::GetPinClassForTask(a2dPinClass* pinClass, a2dConnectTask task,
                                                        a2dCanvasObject*, a2dPinClass* otherPinClass,
                                                        a2dPin*)
{
    if (!pinClass)
    {
        wxFAIL_MSG("pinClass cannot be NULL, maybe use a2dPinClass::Any?");
        return task == a2dConnectTask_PinsNearPin ? otherPinClass : nullptr;
    }
    switch (task)
    {
        case a2dConnectTask_WireEndAtPoint:
            return pinClass;
        case a2dConnectTask_StartWire:
        case a2dConnectTask_DragWireEnd:
        case a2dConnectTask_MayConnect:
            return pinClass->CanConnectTo(nullptr);
        case a2dConnectTask_PinsNearPin:
            return otherPinClass;
        default:
            return nullptr;
    }
}

namespace
{
// The objects from below root down to target, outermost first.
bool PathTo(a2dCanvasObject* root, a2dCanvasObject* target, std::vector<a2dCanvasObject*>& path)
{
    if (!root->HasChildren())
        return false;
    for (const a2dCanvasObjectPtr& child : *root->GetChildObjectList())
    {
        if (!child)
            continue;
        path.push_back(child.Get());
        if (child.Get() == target || PathTo(child.Get(), target, path))
            return true;
        path.pop_back();
    }
    return false;
}

a2dPin* SearchPins(a2dCanvasObject* object, const a2dAffineMatrix& toRoot, a2dPin* pin, double x, double y,
                   double margin)
{
    if (!object->HasChildren())
        return nullptr;
    for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
    {
        if (!child || child->GetRelease())
            continue;
        if (a2dPin* other = dynamic_cast<a2dPin*>(child.Get()))
        {
            if (other == pin || other->GetParent() == pin->GetParent() || !object->GetDoConnect())
                continue;
            double ox, oy;
            toRoot.TransformPoint(other->GetPosX(), other->GetPosY(), ox, oy);
            if (std::fabs(ox - x) <= margin && std::fabs(oy - y) <= margin && pin->MayConnectTo(other))
                return other;
            continue;
        }
        if (a2dPin* found = SearchPins(child.Get(), toRoot * child->GetTransformMatrix(), pin, x, y, margin))
            return found;
    }
    return nullptr;
}
} // namespace

a2dPin* a2dConnectionGenerator::SearchPinForPin(a2dCanvasObject* root, a2dPin* pin, int, double margin)
{
    if (!root || !pin || !pin->GetParent())
        return nullptr;
    // The pin's place in root's frame: its object lies in root's tree.
    a2dAffineMatrix toRoot;
    std::vector<a2dCanvasObject*> path;
    if (!PathTo(root, pin->GetParent(), path))
        return nullptr;
    for (a2dCanvasObject* step : path)
        toRoot = toRoot * step->GetTransformMatrix();
    double x, y;
    toRoot.TransformPoint(pin->GetPosX(), pin->GetPosY(), x, y);
    return SearchPins(root, a2dAffineMatrix(), pin, x, y, margin);
}
