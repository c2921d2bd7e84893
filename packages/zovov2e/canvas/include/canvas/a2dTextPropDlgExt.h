// a2dTextPropDlgExt: the modal text property dialog: font, alignment, text flags, text
// colour and background fill of the selected texts. Its controls, font lists and
// sample come with the font dialogs; it now carries what its callers hand in and read
// back.
#pragma once

#include <wx/dialog.h>

#include "artbase/a2dFill.h"
#include "artbase/a2dFontInfo.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dTextChanges.h"

class a2dHabitat;

class a2dTextPropDlgExt : public wxDialog
{
public:
    // globalFont: title "Global Font", else "Font"; allowFill: the background fill
    // is offered. fontInfoList: the available fonts (not owned).
    a2dTextPropDlgExt(a2dHabitat* habitat, wxWindow* parent, bool globalFont, bool allowFill,
                      a2dFontInfoList* fontInfoList = nullptr, bool layerFillEntry = false);

    a2dHabitat* GetHabitat() const { return m_habitat; }
    bool GetAllowFill() const { return m_allowFill; }
    // Document units to millimetres.
    void SetUnitsScale(double scale) { m_unitsScale = scale; }
    double GetUnitsScale() const { return m_unitsScale; }

    // In before showing, the chosen values after OK.
    void SetExtStroke(const a2dExtStroke& stroke) { m_extStroke = stroke; }
    const a2dExtStroke& GetExtStroke() const { return m_extStroke; }
    void SetExtFill(const a2dExtFill& fill) { m_extFill = fill; }
    const a2dExtFill& GetExtFill() const { return m_extFill; }
    void SetTextChanges(const a2dTextChanges& changes) { m_textChanges = changes; }
    const a2dTextChanges& GetTextChanges() const { return m_textChanges; }

protected:
    bool m_allowFill;
    double m_unitsScale = 1.0;
    a2dExtStroke m_extStroke;
    a2dExtFill m_extFill;
    a2dTextChanges m_textChanges;
    a2dFontInfoList* m_fontInfoList;
    bool m_layerFillEntry;
    a2dHabitat* m_habitat;
};
