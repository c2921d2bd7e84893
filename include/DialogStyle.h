// DialogStyle: the line-and-fill dialog, per object or global; and the collection of
// the common stroke and fill of objects that the dialog's callers start it with. The
// dialog holds what its callers set and read; its line and fill controls come with the
// style dialogs.
#pragma once

#include <wx/dialog.h>

#include "CustomColours.h"
#include "artbase/a2dFill.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dCanvasObjectFlags.h"

class a2dCanvasObjectList;
class a2dLayers;

class DialogStyle : public wxDialog
{
public:
    // Titled "Globale Linie und Füllung" when global, else "Linie und Füllung".
    DialogStyle(wxWindow* parent, bool global, bool fillEditable, bool withLayer = false);

    // Set by the caller before the dialog is shown, read after it.
    bool m_fillEditable;
    // From stroke width to the shown millimetres.
    double m_widthFactor = 1.0;
    CustomColours m_customColours;
    a2dExtStroke m_extStroke;
    a2dExtFill m_extFill;
};

// The common stroke (fill) of the objects of the list that pass mask, merged into
// stroke (fill); an object without a style of its own gives its layer's when layers is
// given. Released objects, objects of fixed style and diagram elements are skipped; for
// the stroke also signal wires, for the fill lines, polylines and arcs drawn as a
// chord. Every object taken gets its scratch flag (Bin2). Answers how many were taken.
int CollectExtStroke(a2dExtStroke& stroke, const a2dCanvasObjectList& objects, a2dCanvasObjectFlagsMask mask,
                     a2dLayers* layers);
int CollectExtFill(a2dExtFill& fill, const a2dCanvasObjectList& objects, a2dCanvasObjectFlagsMask mask,
                   a2dLayers* layers);
