#include "a2dCanvasTestObjects.h"

wxIMPLEMENT_DYNAMIC_CLASS(TestRect, a2dCanvasObject);
