// k500VelaGeraete: the peripheral (VELA) device list of a newer-family controller:
// the ids of its devices and the ids of the function modules each refers to. The
// devices themselves come with the peripheral device subsystem.
#pragma once

#include <map>
#include <vector>

class ReglerZ7;

class k500VelaGeraete
{
public:
    struct Eintrag
    {
        int m_Id = 0;
        // Ids of the function modules the device refers to.
        std::vector<int> m_FunkRefs;
    };

    explicit k500VelaGeraete(ReglerZ7* controller = nullptr) : m_Controller(controller) {}
    // The entries of other, for controller (a copy of other's).
    k500VelaGeraete(ReglerZ7* controller, const k500VelaGeraete& other) : m_Controller(controller), m_Eintraege(other.m_Eintraege) {}

    void AddVelaGe(int id, const std::vector<int>& funkRefs = {});
    bool HasId(int id) const;
    const std::vector<Eintrag>& GetEintraege() const { return m_Eintraege; }

    // Called on the list of a paste source: gives its devices ids that are free in
    // target (kept when sameController); idMap gets the old and new ids.
    void MapPasteVelaGs(ReglerZ7* target, bool sameController, std::map<int, int>& idMap);
    // The devices' references to function modules follow the modules' new ids.
    void MapFunkRefs(const std::map<int, int>& funkIdMap);

private:
    // Not owned.
    ReglerZ7* m_Controller;
    std::vector<Eintrag> m_Eintraege;
};
