#include "canvas/a2dConnectionGenerator.h"

#include "artbase/a2dVertexList.h"
#include "canvas/a2dArrow.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPort.h"
#include "canvas/a2dRouteData.h"
#include "canvas/a2dWalker_FindPinsToConnect.h"
#include "canvas/a2dWirePolylineL.h"

#include <cmath>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(a2dConnectionGenerator, a2dObject);

a2dConnectionGenerator::a2dConnectionGenerator()
{
    m_connectObject = MakeTemplateWire(wxColour(170, 0, 170, 255), 2, a2dSTROKE_SOLID, a2dPinClass::Standard,
                                       a2dPinClass::Standard, false);
}

a2dConnectionGenerator::~a2dConnectionGenerator()
{
    m_routeData = nullptr;
    m_connectObject = nullptr;
}

a2dObject* a2dConnectionGenerator::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}

void a2dConnectionGenerator::DoSave(wxObject*, a2dIOHandlerXmlSerOut&, a2dXmlSer_flag, a2dObjectList*)
{
    wxFAIL_MSG("0");
}

void a2dConnectionGenerator::DoLoad(wxObject*, a2dIOHandlerXmlSerIn&, a2dXmlSer_flag)
{
    wxFAIL_MSG("0");
}

a2dWirePolylineL* a2dConnectionGenerator::MakeTemplateWire(const wxColour& colour, int width, int style,
                                                           a2dPinClass* beginClass, a2dPinClass* endClass,
                                                           bool arrow)
{
    a2dWirePolylineL* wire = new a2dWirePolylineL();
    wire->SetStroke(a2dStroke(colour, width, static_cast<a2dStrokeStyle>(style)));
    wire->SetWireBeginClass(beginClass);
    wire->SetWireEndClass(endClass);
    if (arrow)
    {
        a2dArrow* head = new a2dArrow(0.0, 0.0, 4.0, 0.0, 2.0, false);
        head->SetStroke(wire->GetStroke());
        wire->SetEndObject(head);
    }
    return wire;
}

a2dPinClass* a2dConnectionGenerator::NewPinClass(const wxString& name)
{
    a2dPinClass* pinClass = new a2dPinClass(name);
    pinClass->SetConnectionGenerator(this);
    a2dPinClass::AllPinClasses().push_back(pinClass);
    return pinClass;
}

void a2dConnectionGenerator::SetConnectObject(a2dCanvasObject* object)
{
    m_connectObject = object;
}

namespace
{
// A class fits another when it may connect to it.
bool Fits(a2dPinClass* pinClass, a2dPinClass* other)
{
    return pinClass && other && pinClass->CanConnectTo(other);
}

// Where pins sit: pin's place in the frame of its object's parent.
wxPoint2DDouble PlaceOf(const a2dPin* pin)
{
    return pin ? pin->GetAbsXY() : wxPoint2DDouble(0, 0);
}
} // namespace

a2dCanvasObject* a2dConnectionGenerator::GetConnectObjectForPinClasses(a2dCanvasObject*, a2dPinClass* classA,
                                                                       a2dCanvasObject*, a2dPinClass* classB)
{
    a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(m_connectObject.Get());
    if (!wire)
    {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return m_connectObject.Get();
    }
    a2dPinClass* beginClass = wire->GetWireBeginClass();
    a2dPinClass* endClass = wire->GetWireEndClass();
    if (classA && classB)
    {
        if (Fits(classA, beginClass) && Fits(classB, endClass))
            m_reverse = false;
        else if (Fits(classB, beginClass) && Fits(classA, endClass))
            m_reverse = true;
        else
            return nullptr;
    }
    else if (classA)
    {
        if (Fits(classA, beginClass))
            m_reverse = false;
        else if (Fits(classA, endClass))
            m_reverse = true;
        else
            return nullptr;
    }
    else if (classB)
    {
        if (Fits(classB, endClass))
            m_reverse = false;
        else if (Fits(classB, beginClass))
            m_reverse = true;
        else
            return nullptr;
    }
    return wire;
}

a2dCanvasObject* a2dConnectionGenerator::CreateConnectObject(a2dCanvasObject* parent, a2dPin* pinThis,
                                                             a2dPin* pinOther, bool undo)
{
    wxCHECK_MSG(parent && m_connectObject, nullptr, "a connecting object needs a parent and a template");
    m_reverse = false;
    a2dPin* beginPin = pinThis;
    a2dPin* endPin = pinOther;
    a2dPinClass* beginClass = a2dPinClass::Standard;
    a2dPinClass* endClass = a2dPinClass::Standard;
    if (a2dWirePolylineL* templ = dynamic_cast<a2dWirePolylineL*>(m_connectObject.Get()))
    {
        beginClass = templ->GetWireBeginClass();
        endClass = templ->GetWireEndClass();
        a2dPinClass* classThis = pinThis ? pinThis->GetPinClass() : nullptr;
        a2dPinClass* classOther = pinOther ? pinOther->GetPinClass() : nullptr;
        bool swap = false;
        if (pinThis && pinOther)
        {
            if (Fits(classThis, beginClass) && Fits(classOther, endClass))
                swap = false;
            else if (Fits(classOther, beginClass) && Fits(classThis, endClass))
                swap = true;
            else
                return nullptr;
        }
        else if (pinThis)
        {
            if (!Fits(classThis, beginClass) && !Fits(classThis, endClass))
                return nullptr;
            swap = !Fits(classThis, beginClass);
        }
        else if (pinOther)
        {
            if (!Fits(classOther, endClass) && !Fits(classOther, beginClass))
                return nullptr;
            swap = !Fits(classOther, endClass);
        }
        if (swap)
        {
            std::swap(beginPin, endPin);
            m_reverse = true;
        }
    }
    else
        wxFAIL_MSG("wxStaticCast() used incorrectly");

    a2dCanvasObjectPtr clone(dynamic_cast<a2dCanvasObject*>(m_connectObject->Clone(clone_deep)));
    wxCHECK_MSG(clone, nullptr, "template could not be copied");
    a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(clone.Get());

    // Every step its own command; without a history the same steps are made directly,
    // so that no wire is left half made.
    a2dCanvasCommandProcessor* processor = undo ? parent->GetCanvasCommandProcessor() : nullptr;
    if (processor)
        processor->Submit(new a2dCommand_AddObject(parent, clone));
    else
        parent->Append(clone);

    const wxPoint2DDouble anchor = PlaceOf(beginPin ? beginPin : endPin);
    a2dAffineMatrix toWire = clone->GetTransformMatrix();
    toWire.Invert();
    struct End
    {
        a2dPin* pin;
        const wchar_t* name;
        a2dPinClass* pinClass;
    };
    for (const End& end : { End{ beginPin, L"begin", beginClass }, End{ endPin, L"end", endClass } })
    {
        const wxPoint2DDouble at = end.pin ? PlaceOf(end.pin) : anchor;
        if (end.pin && wire)
        {
            if (processor)
                processor->Submit(new a2dCommand_AddPoint(wire, at.m_x, at.m_y, nullptr, true));
            else
                wire->AddPoint(at.m_x, at.m_y, -1, true);
        }
        double x, y;
        toWire.TransformPoint(at.m_x, at.m_y, x, y);
        a2dPin* wirePin = clone->AddPin(end.name, x, y, 0, end.pinClass ? end.pinClass : a2dPinClass::Standard,
                                        processor != nullptr);
        if (!end.pin || !wirePin)
            continue;
        if (processor)
            processor->Submit(new a2dCommand_ConnectPins(end.pin, wirePin));
        else
            clone->ConnectPins(parent, wirePin, end.pin, false);
    }

    if (!wire)
    {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return nullptr;
    }
    wire->SetConnectionInfo(m_reverse, beginPin ? beginPin->GetPinClass() : nullptr,
                            endPin ? endPin->GetPinClass() : nullptr);
    return wire;
}

a2dPort* a2dConnectionGenerator::CreatePortAtPin(a2dPin* pin, a2dPin*)
{
    wxCHECK_MSG(pin, nullptr, "no pin for the port");
    const wxPoint2DDouble at = pin->GetAbsXY();
    return new a2dPort(nullptr, at.m_x, at.m_y, wxS("1"), pin->GetPinClass(), pin->GetPinClass());
}

wxString a2dConnectionGenerator::GetRouteMethodName(int method)
{
    static const wchar_t* const names[] = {
        L"StraightSegment",
        L"StraightEndSegment",
        L"GridRouting",
        L"StraightEndSegmentUnlessPins",
        L"StraightSegmentUnlessPins",
        L"ManhattanSegments",
        L"ManhattanEndSegments",
        L"ManhattanEndSegmentsStay",
        L"ManhattanEndSegmentsConvertAndStay",
    };
    if (method < 0 || method >= static_cast<int>(sizeof(names) / sizeof(names[0])))
        return wxS("GridRouting");
    return names[method];
}

wxString a2dConnectionGenerator::GetRouteMethodName() const
{
    return GetRouteMethodName(m_routeMethod);
}

void a2dConnectionGenerator::NextRouteMethod()
{
    switch (m_routeMethod)
    {
        case StraightSegment: m_routeMethod = StraightSegmentUnlessPins; break;
        case StraightSegmentUnlessPins: m_routeMethod = ManhattanSegments; break;
        case ManhattanSegments: m_routeMethod = ManhattanEndSegments; break;
        case ManhattanEndSegments: m_routeMethod = ManhattanEndSegmentsStay; break;
        case ManhattanEndSegmentsStay: m_routeMethod = ManhattanEndSegmentsConvertAndStay; break;
        case ManhattanEndSegmentsConvertAndStay: m_routeMethod = GridRouting; break;
        case GridRouting: m_routeMethod = StraightEndSegment; break;
        case StraightEndSegment: m_routeMethod = StraightEndSegmentUnlessPins; break;
        case StraightEndSegmentUnlessPins: m_routeMethod = StraightSegment; break;
        default: m_routeMethod = StraightEndSegment; break;
    }
}

void a2dConnectionGenerator::SetRerouteWires(const a2dCanvasObjectList& wires, a2dCanvasObject* parent)
{
    m_parent = parent;
    for (const a2dCanvasObjectPtr& wire : wires)
        m_wiresToReroute.push_back(wire);
}

void a2dConnectionGenerator::AddRerouteWire(a2dCanvasObject* object, a2dCanvasObject* parent)
{
    m_parent = parent;
    if (object && object->IsConnect())
        m_wiresToReroute.push_back(object);
}

void a2dConnectionGenerator::SetPinsToBeginState(a2dCanvasObject* object, a2dCanvasObjectFlagsMask mask)
{
    wxCHECK_RET(object, "no object");
    a2dWalker_SetPinsToBeginState walker(mask);
    // The box in the object's own coordinates.
    a2dBoundingBox box = object->GetBbox();
    a2dAffineMatrix inverse = object->GetTransformMatrix();
    inverse.Invert();
    if (box.GetValid())
        box.MapBbox(inverse);
    walker.m_bbox = box;
    walker.m_bboxRelation = 3;
    walker.Start(object);
}

void a2dConnectionGenerator::SetPinsToEndState(a2dCanvasObject* object, a2dCanvasObjectFlagsMask mask)
{
    wxCHECK_RET(object, "no object");
    a2dWalker_SetPinsToEndState walker(mask);
    walker.Start(object);
}

namespace
{
a2dBoundingBox BoxAround(double x, double y, double half)
{
    return a2dBoundingBox(x - half, y - half, x + half, y + half);
}
} // namespace

bool a2dConnectionGenerator::GeneratePinsToConnect(a2dDrawingPart* part, a2dCanvasObject* object,
                                                   a2dPinClass* pinClass, a2dConnectTask task, double x, double y,
                                                   a2dCanvasObjectFlagsMask mask)
{
    wxCHECK_MSG(part && object, false, "no drawing part or object");
    a2dIterC ic(part);
    a2dDrawer2D* drawer = part->GetDrawer2D();
    if (a2dPin::sm_WorldSizes && drawer)
        ic.SetHitMarginWorld(drawer->DeviceToWorldXRel(1.0));
    else
        ic.SetHitMarginWorld(1.0);
    a2dWalker_GeneratePinsToConnect walker(mask, pinClass, task, x, y);
    if (object == part->GetShowObject())
    {
        const a2dHabitat* habitat = object->GetHabitat();
        const double half = (habitat ? habitat->GetPinSize() : 9.0) / 2.0;
        walker.m_bbox = BoxAround(x, y, half);
        walker.m_bboxRelation = 3;
        return walker.Start(ic, object, true);
    }
    return walker.Start(ic, object, false);
}

a2dPin* a2dConnectionGenerator::FindPinsToConnectToPin(a2dCanvasObject* object, a2dPin* pin, a2dConnectTask,
                                                       double margin, a2dCanvasObjectFlagsMask mask)
{
    wxCHECK_MSG(object && pin, nullptr, "no object or pin");
    a2dWalker_FindPinsToConnectToPin walker(mask, pin, a2dConnectTask_PinsNearPin, margin);
    const wxPoint2DDouble at = pin->GetAbsXY();
    walker.m_bbox = BoxAround(at.m_x, at.m_y, margin);
    walker.m_bboxRelation = 3;
    // Not stopped at the first pin: that may be the pin itself, when it lies among the
    // candidates.
    walker.Start(object);
    for (const a2dCanvasObjectPtr& found : walker.m_foundPins)
        if (found.Get() != pin)
            return static_cast<a2dPin*>(found.Get());
    return nullptr;
}

a2dPin* a2dConnectionGenerator::FindPinsToConnect(a2dCanvasObject* object, double x, double y,
                                                  a2dPinClass* pinClass, double margin,
                                                  a2dCanvasObjectFlagsMask mask)
{
    wxCHECK_MSG(object, nullptr, "no object");
    a2dWalker_FindPinsToConnect walker(mask, pinClass, a2dConnectTask_WireEndAtPoint, x, y, margin);
    walker.m_bbox = BoxAround(x, y, margin);
    walker.m_bboxRelation = 3;
    walker.m_stopAtFirst = true;
    walker.Start(object);
    m_returnPinClass = walker.m_resultPinClass;
    m_returnPinClass2 = nullptr;
    if (walker.m_foundPins.empty())
    {
        m_returnPinClass = nullptr;
        return nullptr;
    }
    return static_cast<a2dPin*>(walker.m_foundPins.front());
}

bool a2dConnectionGenerator::GeneratePinsToConnectObject(a2dDrawingPart* part, a2dCanvasObject* parent,
                                                         a2dCanvasObject* object, a2dPinClass*,
                                                         a2dCanvasObjectFlagsMask mask)
{
    wxCHECK_MSG(part && parent && object, false, "no drawing part, parent or object");
    if (!m_generatePinsOnAnyObject && !dynamic_cast<a2dWirePolylineL*>(object))
        return false;
    a2dIterC ic(part);
    const a2dHabitat* habitat = parent->GetHabitat();
    const double half = (habitat ? habitat->GetPinSize() : 9.0) / 2.0;
    a2dDrawer2D* drawer = part->GetDrawer2D();
    if (a2dPin::sm_WorldSizes)
        ic.SetHitMarginWorld(half);
    else if (drawer)
        ic.SetHitMarginWorld(drawer->DeviceToWorldXRel(std::trunc(half)));
    a2dWalker_GeneratePinsToConnectObject walker(mask, object, a2dConnectTask_MayConnect);
    walker.Start(ic, parent);
    return true;
}

bool a2dConnectionGenerator::ConnectToPinsObject(a2dCanvasObject* parent, a2dCanvasObject* object, double margin,
                                                 a2dPinClass*, a2dCanvasObjectFlagsMask mask)
{
    wxCHECK_MSG(parent && object, false, "no parent or object");
    a2dWalker_ConnectToPinsObject walker(mask, object, a2dConnectTask_MayConnect, margin);
    walker.Start(parent, true);
    return true;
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

// ----------------------------------------------------------------------------
// the variants
// ----------------------------------------------------------------------------

a2dPinClass* a2dConnectionGenerator::PartnerForTask(a2dPinClass* pinClass, a2dConnectTask task)
{
    switch (task)
    {
        case a2dConnectTask_StartWire:
        case a2dConnectTask_DragWireEnd:
        case a2dConnectTask_MayConnect:
            return pinClass ? pinClass->CanConnectTo(nullptr) : nullptr;
        case a2dConnectTask_WireEndAtPoint:
        case a2dConnectTask_PinsNearPin:
        {
            auto found = m_partners.find(pinClass);
            return found == m_partners.end() ? nullptr : found->second;
        }
        default:
            return nullptr;
    }
}

std::vector<a2dPinClass*> a2dConnectionGenerator::MakePinClasses(const std::vector<PinClassRule>& rules)
{
    std::vector<a2dPinClass*> classes;
    for (const PinClassRule& rule : rules)
        classes.push_back(NewPinClass(rule.name));
    for (size_t i = 0; i < rules.size(); ++i)
    {
        for (int index : { rules[i].connect1, rules[i].connect2 })
            if (index >= 0)
                classes[i]->AddConnectable(classes[index]);
        m_partners[classes[i]] = classes[rules[i].partner];
    }
    return classes;
}


wxIMPLEMENT_DYNAMIC_CLASS(a2dConnectionGeneratorInOut, a2dConnectionGenerator);
wxIMPLEMENT_DYNAMIC_CLASS(a2dConnectionGeneratorObjectWire, a2dConnectionGenerator);
wxIMPLEMENT_DYNAMIC_CLASS(a2dConnectionGeneratorDirectedFlow, a2dConnectionGenerator);
wxIMPLEMENT_DYNAMIC_CLASS(a2dConnectionGeneratorTwoFlow, a2dConnectionGenerator);

a2dPinClass* a2dConnectionGeneratorInOut::Input = nullptr;
a2dPinClass* a2dConnectionGeneratorInOut::Output = nullptr;
a2dPinClass* a2dConnectionGeneratorObjectWire::Object = nullptr;
a2dPinClass* a2dConnectionGeneratorObjectWire::Wire = nullptr;
a2dPinClass* a2dConnectionGeneratorDirectedFlow::ObjectInput = nullptr;
a2dPinClass* a2dConnectionGeneratorDirectedFlow::ObjectOutput = nullptr;
a2dPinClass* a2dConnectionGeneratorDirectedFlow::WireInput = nullptr;
a2dPinClass* a2dConnectionGeneratorDirectedFlow::WireOutput = nullptr;
a2dPinClass* a2dConnectionGeneratorTwoFlow::FlowAinput = nullptr;
a2dPinClass* a2dConnectionGeneratorTwoFlow::FlowAoutput = nullptr;
a2dPinClass* a2dConnectionGeneratorTwoFlow::FlowAwireinput = nullptr;
a2dPinClass* a2dConnectionGeneratorTwoFlow::FlowAwireoutput = nullptr;
a2dPinClass* a2dConnectionGeneratorTwoFlow::FlowBinput = nullptr;
a2dPinClass* a2dConnectionGeneratorTwoFlow::FlowBoutput = nullptr;
a2dPinClass* a2dConnectionGeneratorTwoFlow::FlowBwireinput = nullptr;
a2dPinClass* a2dConnectionGeneratorTwoFlow::FlowBwireoutput = nullptr;

a2dConnectionGeneratorInOut::a2dConnectionGeneratorInOut()
{
    const std::vector<a2dPinClass*> c = MakePinClasses({ { L"input", 1, -1, 1 }, { L"output", 0, -1, 0 } });
    Input = c[0];
    Output = c[1];
    m_connectObject = MakeTemplateWire(wxColour(0, 50, 0, 255), 2, a2dSTROKE_LONG_DASH, Input, Output, true);
}

a2dPinClass* a2dConnectionGeneratorInOut::GetPinClassForTask(a2dPinClass* pinClass, a2dConnectTask task,
                                                             a2dCanvasObject*, a2dPinClass*, a2dPin*)
{
    return PartnerForTask(pinClass, task);
}

a2dConnectionGeneratorObjectWire::a2dConnectionGeneratorObjectWire()
{
    const std::vector<a2dPinClass*> c = MakePinClasses({ { L"object", 1, -1, 1 }, { L"wire", 0, -1, 0 } });
    Object = c[0];
    Wire = c[1];
    m_connectObject = MakeTemplateWire(wxColour(100, 250, 100, 255), 2, a2dSTROKE_LONG_DASH, Wire, Wire, true);
}

a2dPinClass* a2dConnectionGeneratorObjectWire::GetPinClassForTask(a2dPinClass* pinClass, a2dConnectTask task,
                                                                  a2dCanvasObject*, a2dPinClass*, a2dPin*)
{
    return PartnerForTask(pinClass, task);
}

namespace
{
// objectinput, objectoutput, wireinput, wireoutput with the given prefix.
std::vector<a2dConnectionGenerator::PinClassRule> FlowRules(const wchar_t* const names[4])
{
    return {
        { names[0], 3, 1, 3 },
        { names[1], 2, 0, 2 },
        { names[2], 1, 3, 1 },
        { names[3], 0, 2, 0 },
    };
}
} // namespace

a2dConnectionGeneratorDirectedFlow::a2dConnectionGeneratorDirectedFlow()
{
    static const wchar_t* const names[4] = { L"objectinput", L"objectoutput", L"wireinput", L"wireoutput" };
    const std::vector<a2dPinClass*> c = MakePinClasses(FlowRules(names));
    ObjectInput = c[0];
    ObjectOutput = c[1];
    WireInput = c[2];
    WireOutput = c[3];
    m_connectObject =
        MakeTemplateWire(wxColour(55, 250, 250, 255), 2, a2dSTROKE_LONG_DASH, WireInput, WireOutput, true);
}

a2dPinClass* a2dConnectionGeneratorDirectedFlow::GetPinClassForTask(a2dPinClass* pinClass, a2dConnectTask task,
                                                                    a2dCanvasObject*, a2dPinClass*, a2dPin*)
{
    return PartnerForTask(pinClass, task);
}

a2dConnectionGeneratorTwoFlow::a2dConnectionGeneratorTwoFlow()
{
    static const wchar_t* const namesA[4] = { L"FlowAinput", L"FlowAoutput", L"FlowAwireinput", L"FlowAwireoutput" };
    static const wchar_t* const namesB[4] = { L"FlowBinput", L"FlowBoutput", L"FlowBwireinput", L"FlowBwireoutput" };
    const std::vector<a2dPinClass*> a = MakePinClasses(FlowRules(namesA));
    const std::vector<a2dPinClass*> b = MakePinClasses(FlowRules(namesB));
    FlowAinput = a[0];
    FlowAoutput = a[1];
    FlowAwireinput = a[2];
    FlowAwireoutput = a[3];
    FlowBinput = b[0];
    FlowBoutput = b[1];
    FlowBwireinput = b[2];
    FlowBwireoutput = b[3];
    m_connectObject =
        MakeTemplateWire(wxColour(5, 250, 250, 255), 2, a2dSTROKE_LONG_DASH, FlowAwireinput, FlowAwireoutput, true);
    m_connectObjectFlowB =
        MakeTemplateWire(wxColour(25, 0, 25, 255), 1, a2dSTROKE_SOLID, FlowBwireinput, FlowBwireoutput, true);
}

a2dConnectionGeneratorTwoFlow::~a2dConnectionGeneratorTwoFlow()
{
    m_connectObjectFlowB = nullptr;
}

a2dPinClass* a2dConnectionGeneratorTwoFlow::GetPinClassForTask(a2dPinClass* pinClass, a2dConnectTask task,
                                                               a2dCanvasObject*, a2dPinClass*, a2dPin*)
{
    return PartnerForTask(pinClass, task);
}

a2dCanvasObject* a2dConnectionGeneratorTwoFlow::CreateConnectObject(a2dCanvasObject* parent, a2dPin* pinThis,
                                                                    a2dPin* pinOther, bool undo)
{
    auto isFlowA = [](const a2dPin* pin) {
        const a2dPinClass* pinClass = pin ? pin->GetPinClass() : nullptr;
        return pinClass && (pinClass == FlowAinput || pinClass == FlowAoutput || pinClass == FlowAwireinput ||
                            pinClass == FlowAwireoutput);
    };
    const a2dPin* decides = pinThis ? pinThis : pinOther;
    if (isFlowA(decides))
        return a2dConnectionGenerator::CreateConnectObject(parent, pinThis, pinOther, undo);
    // The flow B template stands in for the call; flow A's is put back afterwards.
    a2dCanvasObjectPtr flowA = m_connectObject;
    m_connectObject = m_connectObjectFlowB;
    a2dCanvasObject* made = a2dConnectionGenerator::CreateConnectObject(parent, pinThis, pinOther, undo);
    m_connectObject = flowA;
    return made;
}
