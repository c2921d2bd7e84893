// The program's pin classes and their connection rules: seven signal classes of the
// function diagram, the signal wire ends, water and electric connection points of the
// hydraulic scheme and the auxiliary "AnyPin". Their own template pins come with the
// program pins.
#pragma once

class a2dPinClass;

extern a2dPinClass* PinClass_SensorPinOut;
extern a2dPinClass* PinClass_OutputPinIn;
extern a2dPinClass* PinClass_OutputPinOut;
extern a2dPinClass* PinClass_FunctionPinIn;
extern a2dPinClass* PinClass_FunctionPinOut;
extern a2dPinClass* PinClass_NetworkPinIn;
extern a2dPinClass* PinClass_NetworkPinOut;
extern a2dPinClass* PinClass_QzWirePin;
extern a2dPinClass* PinClass_AnyPin;
extern a2dPinClass* PinClass_WaterPin;
extern a2dPinClass* PinClass_ElectricPin;

// Creates the eleven classes and adds them to the kit's list of pin classes.
void CreatePinClasses();
// The classes, their rules, the habitats' pin and handle sizes and the connection
// generator of both habitats and of every program class. Called once at start-up.
void InitPinClassRules();
