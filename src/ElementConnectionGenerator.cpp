#include "ElementConnectionGenerator.h"

#include "Mavo.h"
#include "QzPinClasses.h"
#include "QzPort.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dWirePolylineL.h"

namespace
{

bool IsSignalClass(const a2dPinClass* pinClass)
{
    return pinClass && (pinClass == PinClass_SensorPinOut || pinClass == PinClass_OutputPinOut ||
                        pinClass == PinClass_OutputPinIn || pinClass == PinClass_FunctionPinOut ||
                        pinClass == PinClass_FunctionPinIn || pinClass == PinClass_NetworkPinOut ||
                        pinClass == PinClass_NetworkPinIn);
}

// The object as a wire, when it is one.
a2dWirePolylineL* AsWire(a2dCanvasObject* object)
{
    return object && object->IsConnect() ? dynamic_cast<a2dWirePolylineL*>(object) : nullptr;
}

} // namespace

ElementConnectionGenerator::ElementConnectionGenerator() = default;

ElementConnectionGenerator::~ElementConnectionGenerator() = default;

a2dCanvasObject* ElementConnectionGenerator::CreateConnectObject(a2dCanvasObject* parent, a2dPin* pinThis,
                                                                 a2dPin* pinOther, bool undo)
{
    wxCHECK_MSG(pinThis, nullptr, "pinThis");
    a2dCanvasObject* chosen = nullptr;
    if (pinThis->GetPinClass() == PinClass_WaterPin)
        chosen = m_waterWire.Get();
    else if (pinThis->GetPinClass() == PinClass_ElectricPin)
        chosen = m_electricWire.Get();
    if (!chosen)
        return a2dConnectionGenerator::CreateConnectObject(parent, pinThis, pinOther, undo);
    // The base clones its own template: the chosen one stands in for this call.
    a2dSmrtPtr<a2dCanvasObject> signalWire = GetConnectObject();
    SetConnectObject(chosen);
    a2dCanvasObject* made = a2dConnectionGenerator::CreateConnectObject(parent, pinThis, pinOther, undo);
    SetConnectObject(signalWire.Get());
    return made;
}

bool ElementConnectionGenerator::GeneratePins(a2dCanvasObject* object, a2dPinClass* pinClass,
                                              a2dConnectTask task, double x, double y, double margin)
{
    if (!GetGeneratePinsOnAnyObject() && !AsWire(object))
        return false;
    return a2dConnectionGenerator::GeneratePins(object, pinClass, task, x, y, margin);
}

a2dPinClass* ElementConnectionGenerator::GetPinClassForTask(a2dPinClass* pinClass, a2dConnectTask task,
                                                            a2dCanvasObject* object, a2dPinClass* otherPinClass,
                                                            a2dPin*)
{
    if (task == a2dConnectTask_MayConnect)
        return pinClass ? pinClass->CanConnectTo(otherPinClass) : nullptr;
    if (!pinClass)
        return nullptr;
    const bool waterOrElectric = pinClass == PinClass_WaterPin || pinClass == PinClass_ElectricPin;
    const bool signal = IsSignalClass(pinClass);
    const bool wirePin = pinClass == PinClass_QzWirePin;
    const bool anyClass = pinClass == a2dPinClass::Any;
    a2dWirePolylineL* wire = AsWire(object);
    switch (static_cast<int>(task))
    {
    case 0:
    case 1:
        if (waterOrElectric)
            return pinClass;
        return signal || wirePin ? PinClass_QzWirePin : nullptr;
    case 5:
        if (waterOrElectric)
            return pinClass;
        if (signal)
            return pinClass == PinClass_SensorPinOut || pinClass == PinClass_FunctionPinOut ||
                           pinClass == PinClass_FunctionPinIn
                       ? PinClass_QzWirePin
                       : nullptr;
        if (wirePin)
            return PinClass_QzWirePin;
        if (anyClass)
        {
            if (wire)
            {
                a2dPinClass* begin = wire->GetWireBeginClass();
                if (begin == PinClass_QzWirePin || begin == PinClass_WaterPin || begin == PinClass_ElectricPin)
                    return begin;
                return a2dPinClass::Standard;
            }
            return dynamic_cast<Mavo*>(object) ? PinClass_QzWirePin : a2dPinClass::Standard;
        }
        return nullptr;
    case 6:
        if (waterOrElectric)
            return pinClass;
        if (wirePin)
        {
            // Function modules and input/output symbols come with the controller
            // elements; until then a program element stands for them.
            if (dynamic_cast<Mavo*>(object))
                return PinClass_QzWirePin;
            if (wire && wire->GetWireBeginClass() == PinClass_QzWirePin)
                return PinClass_QzWirePin;
        }
        return nullptr;
    case 7:
    case 8:
        if (waterOrElectric)
            return pinClass;
        if (signal)
            return PinClass_QzWirePin;
        if (wirePin)
            return otherPinClass == PinClass_QzWirePin || otherPinClass == PinClass_SensorPinOut ||
                           otherPinClass == PinClass_FunctionPinIn || otherPinClass == PinClass_OutputPinIn ||
                           otherPinClass == PinClass_FunctionPinOut
                       ? PinClass_QzWirePin
                       : nullptr;
        return nullptr;
    default:
        // 2, 3, 4, 9 and every task above 10.
        if (waterOrElectric)
            return pinClass;
        if (signal)
        {
            if ((pinClass == PinClass_SensorPinOut && !wire) || (pinClass == PinClass_FunctionPinIn && wire))
                return PinClass_QzWirePin;
            return nullptr;
        }
        if (anyClass)
        {
            if (dynamic_cast<Mavo*>(object) || !wire)
                return PinClass_FunctionPinIn;
            if (wire->GetWireBeginClass() == PinClass_QzWirePin)
                return PinClass_QzWirePin;
        }
        return nullptr;
    }
}

a2dPort* ElementConnectionGenerator::CreatePortAtPin(a2dPin* pin, a2dPin*)
{
    wxCHECK_MSG(pin, nullptr, "pin");
    const wxPoint2DDouble at = pin->GetAbsXY();
    QzPort* port = new QzPort(nullptr, at.m_x, at.m_y, wxS("qzport_"), PinClass_FunctionPinIn, PinClass_FunctionPinIn);
    return port;
}
