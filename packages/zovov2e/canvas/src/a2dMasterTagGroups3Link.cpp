#include "canvas/a2dMasterTagGroups3Link.h"

wxIMPLEMENT_CLASS(a2dMasterTagGroups3Link, a2dMasterTagGroups3);

a2dMasterTagGroups3Link::a2dMasterTagGroups3Link(a2dStToolContr* controller)
    : a2dMasterTagGroups3(controller)
{
}
