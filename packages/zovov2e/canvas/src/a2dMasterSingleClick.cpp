#include "canvas/a2dMasterSingleClick.h"

wxIMPLEMENT_CLASS(a2dMasterSingleClick, a2dMasterDrawBase);

a2dMasterSingleClick::a2dMasterSingleClick(a2dStToolContr* controller)
    : a2dMasterDrawBase(controller)
{
}
