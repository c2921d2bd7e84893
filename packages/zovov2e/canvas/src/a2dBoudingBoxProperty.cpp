#include "canvas/a2dBoudingBoxProperty.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dBoudingBoxProperty, a2dNamedProperty);
