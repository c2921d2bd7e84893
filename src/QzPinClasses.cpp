#include "QzPinClasses.h"

#include <initializer_list>

#include "ElementConnectionGenerator.h"
#include "QzHabitat.h"
#include "QzModule.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dWirePolylineL.h"

a2dPinClass* PinClass_SensorPinOut = nullptr;
a2dPinClass* PinClass_OutputPinIn = nullptr;
a2dPinClass* PinClass_OutputPinOut = nullptr;
a2dPinClass* PinClass_FunctionPinIn = nullptr;
a2dPinClass* PinClass_FunctionPinOut = nullptr;
a2dPinClass* PinClass_NetworkPinIn = nullptr;
a2dPinClass* PinClass_NetworkPinOut = nullptr;
a2dPinClass* PinClass_QzWirePin = nullptr;
a2dPinClass* PinClass_AnyPin = nullptr;
a2dPinClass* PinClass_WaterPin = nullptr;
a2dPinClass* PinClass_ElectricPin = nullptr;

namespace
{

const double PinSize = 185.0;
const double HandleSize = 8.0;

a2dPinClass* Make(const wxString& name)
{
    a2dPinClass* pinClass = new a2dPinClass(name);
    a2dPinClass::AllPinClasses().push_back(pinClass);
    return pinClass;
}

a2dWirePolylineL* WireTemplate(a2dPinClass* ends, wxUint16 layer)
{
    a2dWirePolylineL* wire = new a2dWirePolylineL;
    wire->SetWireBeginClass(ends);
    wire->SetWireEndClass(ends);
    wire->SetLayer(layer);
    return wire;
}

} // namespace

void CreatePinClasses()
{
    PinClass_SensorPinOut = Make(wxS("SensorPinOut"));
    PinClass_OutputPinIn = Make(wxS("OutputPinIn"));
    PinClass_OutputPinOut = Make(wxS("OutputPinOut"));
    PinClass_FunctionPinIn = Make(wxS("FunctionPinIn"));
    PinClass_FunctionPinOut = Make(wxS("FunctionPinOut"));
    PinClass_NetworkPinIn = Make(wxS("NetworkPinIn"));
    PinClass_NetworkPinOut = Make(wxS("NetworkPinOut"));
    PinClass_QzWirePin = Make(wxS("QzWirePin"));
    PinClass_AnyPin = Make(wxS("AnyPin"));
    PinClass_WaterPin = Make(wxS("WaterPin"));
    PinClass_ElectricPin = Make(wxS("ElectricPin"));
}

void InitPinClassRules()
{
    CreatePinClasses();
    for (a2dHabitat* habitat : {static_cast<a2dHabitat*>(GetHabitatKvx()), static_cast<a2dHabitat*>(GetHabitatOutKvx())})
        if (habitat)
        {
            habitat->SetPinSize(PinSize);
            habitat->SetHandleSize(HandleSize);
        }

    a2dPinClass* const programClasses[] = {PinClass_SensorPinOut,   PinClass_OutputPinOut,  PinClass_OutputPinIn,
                                          PinClass_FunctionPinOut, PinClass_FunctionPinIn, PinClass_NetworkPinOut,
                                          PinClass_NetworkPinIn,   PinClass_QzWirePin,     PinClass_WaterPin,
                                          PinClass_ElectricPin,    PinClass_AnyPin};
    for (a2dPinClass* pinClass : programClasses)
        pinClass->SetShowDirection(false);

    a2dSmrtPtr<a2dWirePolylineL> signalWire = WireTemplate(PinClass_QzWirePin, 3);
    a2dSmrtPtr<a2dWirePolylineL> waterWire = WireTemplate(PinClass_WaterPin, 4);
    a2dSmrtPtr<a2dWirePolylineL> electricWire = WireTemplate(PinClass_ElectricPin, 5);

    a2dSmrtPtr<ElementConnectionGenerator> generator = new ElementConnectionGenerator;
    generator->SetConnectObject(signalWire.Get());
    generator->SetWaterWire(waterWire.Get());
    generator->SetElectricWire(electricWire.Get());
    generator->SetRouteMethod(StraightEndSegment);
    generator->SetGeneratePinsOnAnyObject(false);
    generator->SetRerouteOnDrag(false);

    if (a2dHabitat* habitat = GetHabitatKvx())
        habitat->SetConnectionGenerator(generator.Get());
    if (a2dHabitat* habitat = GetHabitatOutKvx())
        habitat->SetConnectionGenerator(generator.Get());
    for (a2dPinClass* pinClass : programClasses)
        pinClass->SetConnectionGenerator(generator.Get());

    // Every signal class joins the wire ends and the six other signal classes; the
    // wire ends join themselves and all seven.
    a2dPinClass* const signalClasses[] = {PinClass_SensorPinOut,   PinClass_OutputPinIn,  PinClass_OutputPinOut,
                                         PinClass_FunctionPinIn, PinClass_FunctionPinOut, PinClass_NetworkPinIn,
                                         PinClass_NetworkPinOut};
    for (a2dPinClass* pinClass : {PinClass_SensorPinOut, PinClass_OutputPinIn, PinClass_OutputPinOut,
                                  PinClass_FunctionPinIn, PinClass_FunctionPinOut, PinClass_NetworkPinIn,
                                  PinClass_NetworkPinOut, PinClass_QzWirePin})
    {
        pinClass->AddConnectable(PinClass_QzWirePin);
        for (a2dPinClass* other : signalClasses)
            if (other != pinClass)
                pinClass->AddConnectable(other);
    }
    PinClass_WaterPin->AddConnectable(PinClass_WaterPin);
    PinClass_ElectricPin->AddConnectable(PinClass_ElectricPin);

    if (a2dPinClass::Any)
        a2dPinClass::Any->SetConnectionGenerator(generator.Get());
}
