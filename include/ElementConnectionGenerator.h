// ElementConnectionGenerator: the one connection generator of the program, shared by
// both habitats and every program pin class. It joins pins with a signal, water or
// electric wire by their class, answers the pin class of each connect task, lets only
// wires generate pins and makes QzPort objects for the pins of a new cameleon.
#pragma once

#include "canvas/a2dConnectionGenerator.h"

class ElementConnectionGenerator : public a2dConnectionGenerator
{
public:
    ElementConnectionGenerator();
    ~ElementConnectionGenerator() override;

    void SetWaterWire(a2dCanvasObject* wire) { m_waterWire = wire; }
    a2dCanvasObject* GetWaterWire() const { return m_waterWire.Get(); }
    void SetElectricWire(a2dCanvasObject* wire) { m_electricWire = wire; }
    a2dCanvasObject* GetElectricWire() const { return m_electricWire.Get(); }

    // The wire template of the pin's class: water and electric pins have their own.
    a2dCanvasObject* CreateConnectObject(a2dCanvasObject* parent, a2dPin* pinThis, a2dPin* pinOther,
                                         bool undo = false) override;
    // Only wires generate pins while pin generation on any object is off.
    bool GeneratePins(a2dCanvasObject* object, a2dPinClass* pinClass, a2dConnectTask task, double x,
                      double y, double margin = 0.0) override;
    a2dPinClass* GetPinClassForTask(a2dPinClass* pinClass, a2dConnectTask task, a2dCanvasObject* object = nullptr,
                                    a2dPinClass* otherPinClass = nullptr, a2dPin* otherPin = nullptr) override;
    // A "FunctionPinIn" port named "qzport_" at the pin, whatever the pin's class.
    a2dPort* CreatePortAtPin(a2dPin* pin, a2dPin* other = nullptr) override;

private:
    a2dSmrtPtr<a2dCanvasObject> m_waterWire;
    a2dSmrtPtr<a2dCanvasObject> m_electricWire;
};
