#include "QzMaster12.h"

wxIMPLEMENT_CLASS(QzMaster12, a2dMasterDrawBase);

QzMaster12::QzMaster12(a2dStToolContr* controller)
    : a2dMasterDrawBase(controller)
{
}
