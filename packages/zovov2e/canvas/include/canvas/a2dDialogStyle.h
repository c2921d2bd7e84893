// a2dDialogStyle: the modal stroke-and-fill dialog for the selected objects, working on
// extended styles in which each attribute may be left unset. Its controls come with
// the style dialogs; it now carries what its callers hand in and read back.
#pragma once

#include <wx/dialog.h>

#include "artbase/a2dFill.h"
#include "artbase/a2dStroke.h"

class a2dDialogStyle : public wxDialog
{
public:
    // withFill: the fill part is active; unitsScale: the drawing's units scale, in
    // which the stroke width is shown.
    a2dDialogStyle(wxWindow* parent, bool withFill, double unitsScale = 1.0);

    bool GetWithFill() const { return m_withFill; }
    double GetUnitsScale() const { return m_unitsScale; }
    void SetUnitsScale(double scale) { m_unitsScale = scale; }

    // In before showing, the chosen styles after OK.
    void SetExtStroke(const a2dExtStroke& stroke) { m_extStroke = stroke; }
    const a2dExtStroke& GetExtStroke() const { return m_extStroke; }
    void SetExtFill(const a2dExtFill& fill) { m_extFill = fill; }
    const a2dExtFill& GetExtFill() const { return m_extFill; }

protected:
    bool m_withFill;
    double m_unitsScale;
    a2dExtStroke m_extStroke;
    a2dExtFill m_extFill;
};
