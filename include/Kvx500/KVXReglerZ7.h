// ReglerZ7: the controller base of the newer family (KVX500, KVX200 and the CAN bus
// devices), holding the controller's simulation link by value. Its element
// collections, capacities and the module lists kept in step with the drawing are
// still to come.
#pragma once

#include "Kvx500/KVXReglerZ7Simulation.h"
#include "Kvx500/k500Funktionen.h"
#include "Kvx500/k500VelaGeraete.h"
#include "Regler.h"
#include "k500IOs.h"

class ReglerZ7 : public Regler
{
    wxDECLARE_CLASS(ReglerZ7);

public:
    ReglerZ7() : m_Simulation(this) {}
    ReglerZ7(double x, double y, const wxString& name) : Regler(x, y, name), m_Simulation(this) {}
    // A copy gets a fresh, idle link.
    ReglerZ7(const ReglerZ7& other, CloneOptions options, a2dRefMap* refs)
        : Regler(other, options, refs), m_Simulation(this), m_IOs(other.m_IOs),
          m_Funktionen(this, other.m_Funktionen), m_VelaGeraete(this, other.m_VelaGeraete)
    {
    }

    // The model code of the device; 0 for devices without models.
    virtual int GetModel() const { return 0; }

    Z7Simulation& GetSimulation() { return m_Simulation; }
    const Z7Simulation& GetSimulation() const { return m_Simulation; }

    // The collections a paste merges and its command exchanges.
    k500IOs& GetIOs() { return m_IOs; }
    const k500IOs& GetIOs() const { return m_IOs; }
    k500Funktionen& GetFunktionen() { return m_Funktionen; }
    const k500Funktionen& GetFunktionen() const { return m_Funktionen; }
    k500VelaGeraete& GetVelaGeraete() { return m_VelaGeraete; }
    const k500VelaGeraete& GetVelaGeraete() const { return m_VelaGeraete; }

    // Called on a controller that holds pasted content: its function modules and
    // peripheral devices get ids that are free in target (kept when sameController),
    // and the references between them follow.
    void MapPasteModule(ReglerZ7* target, bool sameController);

protected:
    // The devices with several models share these: a model outside 0..count-1 from
    // a caller is a mistake and the base model stands in; "kvxModel" goes ahead of
    // the controller's attributes, and a model read that the program does not know is
    // reported and read as the base model.
    static int CheckedModel(int model, int count);
    static void SaveModel(a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, int model);
    static int LoadModel(a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts, int count, const wxString& device,
                         int current);

public:
    Z7Simulation m_Simulation;
    k500IOs m_IOs;
    k500Funktionen m_Funktionen{ this };
    k500VelaGeraete m_VelaGeraete{ this };
};
