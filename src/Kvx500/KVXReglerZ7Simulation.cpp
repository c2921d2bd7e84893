#include "Kvx500/KVXReglerZ7Simulation.h"

#include <wx/toolbar.h>

wxToolBar* Z7Simulation::CreateSimToolbar(wxWindow* parent)
{
    wxCHECK_MSG(!m_toolbar, m_toolbar, "m_toolbar == NULL");
    wxCHECK_MSG(parent, nullptr, "parent");
    // Its buttons come with the simulation session.
    m_toolbar = new wxToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT);
    m_toolbar->Realize();
    return m_toolbar;
}
