// DialogFont: the font dialog for texts, per object or global; and the collection of
// the common text style of texts that its callers start it with. The dialog holds what
// its callers set and read; its font lists, colour boxes, alignment buttons and preview
// come with the style dialogs.
#pragma once

#include <wx/dialog.h>

#include "CustomColours.h"
#include "artbase/a2dFill.h"
#include "artbase/a2dFontInfo.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dCanvasObjectFlags.h"
#include "canvas/a2dTextChanges.h"

class a2dCanvasObjectList;
class a2dLayers;

class DialogFont : public wxDialog
{
public:
    // Titled "Globale Schriftart" when global, else "Schriftart". fonts, not owned, are
    // the fonts offered.
    DialogFont(wxWindow* parent, bool global, bool fillEditable, a2dFontInfoList* fonts, bool withLayer = false);

    // Set by the caller before the dialog is shown, read after OK.
    bool m_fillEditable;
    // Millimetres per unit of the drawing edited.
    double m_unitsScale = 1.0;
    CustomColours m_customColours;
    // A text is drawn with its stroke: the text colour.
    a2dExtStroke m_extStroke;
    // The background of the text box.
    a2dExtFill m_extFill;
    a2dTextChanges m_textChanges;

protected:
    a2dFontInfoList* m_fontList;
};

// The common font, alignment and text flags of the texts of the list that pass mask
// (released texts and texts of fixed style left out) into changes; each text taken gets
// its scratch flag (Bin2). layers is not used. Answers how many were taken.
int CollectTextChanges(a2dTextChanges& changes, const a2dCanvasObjectList& objects, a2dCanvasObjectFlagsMask mask,
                       a2dLayers* layers);
