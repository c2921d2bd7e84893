#include "canvas/a2dMeasureDlg.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dMeasureDlg, wxDialog);
