#include "QzMaster12.h"

wxIMPLEMENT_CLASS(QzMaster12, a2dMasterTagGroups3);

QzMaster12::QzMaster12(a2dStToolContr* controller)
    : a2dMasterTagGroups3(controller)
{
}
