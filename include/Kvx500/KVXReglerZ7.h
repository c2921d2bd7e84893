// ReglerZ7: the controller base of the newer family (KVX500, KVX200 and the CAN bus
// devices), holding the controller's simulation link by value. Its element
// collections, capacities and the module lists kept in step with the drawing are
// still to come.
#pragma once

#include "Kvx500/KVXReglerZ7Simulation.h"
#include "Regler.h"

class ReglerZ7 : public Regler
{
    wxDECLARE_CLASS(ReglerZ7);

public:
    ReglerZ7() : m_Simulation(this) {}
    ReglerZ7(double x, double y, const wxString& name) : Regler(x, y, name), m_Simulation(this) {}
    // A copy gets a fresh, idle link.
    ReglerZ7(const ReglerZ7& other, CloneOptions options, a2dRefMap* refs)
        : Regler(other, options, refs), m_Simulation(this)
    {
    }

    // The model code of the device; 0 for devices without models.
    virtual int GetModel() const { return 0; }

    Z7Simulation& GetSimulation() { return m_Simulation; }
    const Z7Simulation& GetSimulation() const { return m_Simulation; }

    Z7Simulation m_Simulation;
};
