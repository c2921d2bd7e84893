#include "canvas/a2dStyleDialog.h"

#include <wx/intl.h>

a2dStyleDialog::a2dStyleDialog(a2dHabitat* habitat, wxWindow* parent, long style, bool okButton, bool live)
    : wxDialog(parent, wxID_ANY, _("Style"), wxDefaultPosition, wxDefaultSize, style),
      m_habitat(habitat), m_okButton(okButton), m_live(live)
{
}
