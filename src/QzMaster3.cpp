#include "QzMaster3.h"

wxIMPLEMENT_CLASS(QzMaster3, a2dMasterDrawBase);

QzMaster3::QzMaster3(a2dStToolContr* controller)
    : a2dMasterDrawBase(controller)
{
}
