#include "canvas/a2dDialogStyle.h"


a2dDialogStyle::a2dDialogStyle(wxWindow* parent, bool withFill, double unitsScale)
    : wxDialog(parent, wxID_ANY, _("Stroke and Fill"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      m_withFill(withFill), m_unitsScale(unitsScale)
{
}
