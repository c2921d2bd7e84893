#include "canvas/a2dMasterTagGroups3.h"

wxIMPLEMENT_CLASS(a2dMasterTagGroups3, a2dMasterDrawBase);

a2dMasterTagGroups3::a2dMasterTagGroups3(a2dStToolContr* controller)
    : a2dMasterDrawBase(controller)
{
}
