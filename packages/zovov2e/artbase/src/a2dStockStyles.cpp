#include "artbase/a2dStockStyles.h"

#include <wx/gdicmn.h>

a2dFill* a2dStockBlackFill = nullptr;
a2dFill* a2dStockWhiteFill = nullptr;
a2dFill* a2dStockTransparentFill = nullptr;
a2dFill* a2dStockNullFill = nullptr;
a2dFill* a2dStockInheritFill = nullptr;
a2dStroke* a2dStockBlackStroke = nullptr;
a2dStroke* a2dStockWhiteStroke = nullptr;
a2dStroke* a2dStockTransparentStroke = nullptr;
a2dStroke* a2dStockNullStroke = nullptr;
a2dStroke* a2dStockInheritStroke = nullptr;
a2dFill* a2dStockBlackTransparentFill = nullptr;
a2dStroke* a2dStockYellowStroke = nullptr;
a2dFont* a2dStockNullFont = nullptr;
a2dFont* a2dStockDefaultFont = nullptr;

namespace
{

a2dStroke* NewStroke(const wxColour& colour, a2dStrokeStyle style, float width, bool pixelStroke)
{
    a2dStroke* stroke = new a2dStroke(colour, style);
    stroke->SetWidth(width);
    if (pixelStroke)
        stroke->SetPixelStroke(true);
    return stroke;
}

template <class T>
void DeleteStock(T*& object)
{
    delete object;
    object = nullptr;
}

} // namespace

void a2dCreateStockStyles()
{
    const wxColour black(0, 0, 0, 255);
    const wxColour white(255, 255, 255, 255);
    a2dStockBlackFill = new a2dFill(black, a2dFILL_SOLID);
    a2dStockWhiteFill = new a2dFill(white, a2dFILL_SOLID);
    a2dStockTransparentFill = new a2dFill(white, a2dFILL_TRANSPARENT);
    a2dStockNullFill = new a2dFill();
    a2dStockInheritFill = new a2dFill(black, a2dFILL_SOLID);
    a2dStockBlackStroke = NewStroke(black, a2dSTROKE_SOLID, 0.0f, false);
    a2dStockWhiteStroke = NewStroke(white, a2dSTROKE_SOLID, 0.0f, false);
    a2dStockTransparentStroke = NewStroke(white, a2dSTROKE_TRANSPARENT, 0.0f, false);
    a2dStockNullStroke = new a2dStroke();
    a2dStockInheritStroke = NewStroke(black, a2dSTROKE_SOLID, 0.0f, true);
    a2dStockBlackTransparentFill = new a2dFill(black, a2dFILL_TRANSPARENT);
    a2dStockYellowStroke = NewStroke(wxColour(255, 255, 0, 255), a2dSTROKE_SOLID, 2.0f, true);
    a2dStockNullFont = new a2dFont();
    a2dStockDefaultFont = new a2dFont(100.0, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                                      wxEmptyString, wxFONTENCODING_DEFAULT);
}

void a2dDeleteStockStyles()
{
    // Cleared as well: a late user finds no style rather than a deleted one.
    DeleteStock(a2dStockBlackFill);
    DeleteStock(a2dStockWhiteFill);
    DeleteStock(a2dStockTransparentFill);
    DeleteStock(a2dStockNullFill);
    DeleteStock(a2dStockInheritFill);
    DeleteStock(a2dStockBlackStroke);
    DeleteStock(a2dStockWhiteStroke);
    DeleteStock(a2dStockTransparentStroke);
    DeleteStock(a2dStockNullStroke);
    DeleteStock(a2dStockInheritStroke);
    DeleteStock(a2dStockBlackTransparentFill);
    DeleteStock(a2dStockYellowStroke);
    DeleteStock(a2dStockNullFont);
    DeleteStock(a2dStockDefaultFont);
}
