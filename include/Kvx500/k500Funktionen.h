// k500Funktionen: the function-module list of a newer-family controller: the ids of
// its modules and the ids of the peripheral (VELA) devices each refers to. The
// modules themselves come with the module subsystem.
#pragma once

#include <map>
#include <vector>

class ReglerZ7;

class k500Funktionen
{
public:
    struct Eintrag
    {
        int m_Id = 0;
        // Ids of the peripheral devices the module refers to.
        std::vector<int> m_VelaRefs;
    };

    explicit k500Funktionen(ReglerZ7* controller = nullptr) : m_Controller(controller) {}
    // The entries of other, for controller (a copy of other's).
    k500Funktionen(ReglerZ7* controller, const k500Funktionen& other) : m_Controller(controller), m_Eintraege(other.m_Eintraege) {}

    void Add(int id, const std::vector<int>& velaRefs = {});
    bool HasId(int id) const;
    const std::vector<Eintrag>& GetEintraege() const { return m_Eintraege; }

    // Called on the list of a paste source: gives its modules ids that are free in
    // target (kept when sameController); idMap gets the old and new ids. The source
    // must be transient.
    void MapPasteFunks(ReglerZ7* target, bool sameController, std::map<int, int>& idMap);
    // The modules' references to peripheral devices follow the devices' new ids.
    void MapVelaRefs(const std::map<int, int>& velaIdMap);

private:
    // Not owned.
    ReglerZ7* m_Controller;
    std::vector<Eintrag> m_Eintraege;
};
