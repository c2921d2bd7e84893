#include "canvas/a2dTagVecProperty.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dTagVecProperty, a2dNamedProperty);
