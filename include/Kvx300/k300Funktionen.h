// k300Funktionen: the function list of an older-family controller: the ids of its
// function modules and the function ids each refers to. The modules themselves come
// with the function subsystem.
#pragma once

#include <vector>

class KVX300;

class k300Funktionen
{
public:
    struct Eintrag
    {
        int m_Id = 0;
        // Ids of the functions this one refers to.
        std::vector<int> m_Refs;
    };

    explicit k300Funktionen(KVX300* controller = nullptr) : m_Controller(controller) {}
    // The entries of other, for controller (a copy of other's).
    k300Funktionen(KVX300* controller, const k300Funktionen& other) : m_Controller(controller), m_Eintraege(other.m_Eintraege) {}

    void Add(int id, const std::vector<int>& refs = {});
    bool HasId(int id) const;
    const std::vector<Eintrag>& GetEintraege() const { return m_Eintraege; }

    // Called on the list of a paste source: gives its functions ids that are free in
    // target (kept when sameController) and maps the references to them. The source
    // must be transient.
    void MapPasteFunks(KVX300* target, bool sameController);

private:
    // Not owned.
    KVX300* m_Controller;
    std::vector<Eintrag> m_Eintraege;
};
