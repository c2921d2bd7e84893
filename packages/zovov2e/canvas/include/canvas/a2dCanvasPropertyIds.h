// The typed property-id classes of the canvas whose property classes live in the
// canvas itself. Declarations only, so a2dCanvasObject.h can name its ids.
#pragma once

#include <cstdint>
#include <vector>

#include "general/a2dPropertyId.h"

class a2dFill;
class a2dStroke;
class a2dFont;
class a2dBoundingBox;
class a2dFillProperty;
class a2dStrokeProperty;
class a2dFontProperty;
class a2dBoudingBoxProperty;
class a2dTagVecProperty;
class a2dShadowStyleProperty;

// A tag list: unsigned bytes.
typedef std::vector<wxUint8> a2dTagVec;

typedef a2dPropertyIdTyped<a2dFill, a2dFillProperty> a2dPropertyIdFill;
typedef a2dPropertyIdTyped<a2dStroke, a2dStrokeProperty> a2dPropertyIdStroke;
typedef a2dPropertyIdTyped<a2dFont, a2dFontProperty> a2dPropertyIdFont;
typedef a2dPropertyIdTyped<a2dBoundingBox, a2dBoudingBoxProperty> a2dPropertyIdBoundingBox;
typedef a2dPropertyIdTyped<a2dTagVec, a2dTagVecProperty> a2dPropertyIdTagVec;
typedef a2dPropertyIdProp<a2dShadowStyleProperty> a2dPropertyIdShadowStyle;
