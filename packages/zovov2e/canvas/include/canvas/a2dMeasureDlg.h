// a2dMeasureDlg: the measure dialog, kept as one instance shared by all drawing
// processors; made by class name. Its fields and its link to the measuring
// notifications come with the measure tool.
#pragma once

#include <wx/dialog.h>

class a2dMeasureDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(a2dMeasureDlg);

public:
    a2dMeasureDlg() = default;
};
