#include "canvas/a2dTextPropDlgExt.h"

a2dTextPropDlgExt::a2dTextPropDlgExt(a2dHabitat* habitat, wxWindow* parent, bool globalFont, bool allowFill,
                                     a2dFontInfoList* fontInfoList, bool layerFillEntry)
    : wxDialog(parent, wxID_ANY, globalFont ? _("Global Font") : _("Font"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      m_allowFill(allowFill), m_fontInfoList(fontInfoList), m_layerFillEntry(layerFillEntry), m_habitat(habitat)
{
}
