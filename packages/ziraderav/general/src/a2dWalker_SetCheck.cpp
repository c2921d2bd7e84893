#include "general/a2dWalker_SetProperty.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dWalker_SetCheck, a2dWalkerIOHandler);

a2dWalker_SetCheck::a2dWalker_SetCheck(bool value)
    : a2dWalker_SetProperty<bool, a2dPropertyIdBool, a2dObject>(a2dObject::PROPID_Check, value)
{
}
