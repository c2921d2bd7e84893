// The standard style objects, created when the art-base module starts and deleted when
// it ends; null outside that time. Callers copy them (sharing their data) or compare
// with them; the two inherit styles are recognised by the identity of their data.
#pragma once

#include "artbase/a2dFill.h"
#include "artbase/a2dFont.h"
#include "artbase/a2dStroke.h"

extern a2dFill* a2dStockBlackFill;
extern a2dFill* a2dStockWhiteFill;
extern a2dFill* a2dStockTransparentFill;
extern a2dFill* a2dStockNullFill;
extern a2dFill* a2dStockInheritFill;
extern a2dStroke* a2dStockBlackStroke;
extern a2dStroke* a2dStockWhiteStroke;
extern a2dStroke* a2dStockTransparentStroke;
extern a2dStroke* a2dStockNullStroke;
extern a2dStroke* a2dStockInheritStroke;
extern a2dFill* a2dStockBlackTransparentFill;
extern a2dStroke* a2dStockYellowStroke;
extern a2dFont* a2dStockNullFont;
// The application may delete it and install a font of its own at start-up.
extern a2dFont* a2dStockDefaultFont;

// Creates every standard style, in the order above (the default font is a device font,
// so the toolkit's display must be open).
void a2dCreateStockStyles();
// Deletes every standard style in the same order and clears the pointers.
void a2dDeleteStockStyles();
