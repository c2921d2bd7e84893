// a2dStyleDialog: the fill and stroke dialog, kept as one instance shared by all drawing
// processors. Its controls, live updating of the habitat and handlers come with the
// drawing menu's dialogs.
#pragma once

#include <wx/dialog.h>

#include "artbase/a2dFill.h"
#include "artbase/a2dStroke.h"

class a2dHabitat;

class a2dStyleDialog : public wxDialog
{
public:
    a2dStyleDialog() = default;
    // okButton: modal use with an OK button; live: changes reach the habitat.
    a2dStyleDialog(a2dHabitat* habitat, wxWindow* parent, long style, bool okButton = false, bool live = true);

    // What the dialog shows, and after OK the chosen styles.
    void SetFill(const a2dFill& fill) { m_fill = fill; }
    const a2dFill& GetFill() const { return m_fill; }
    void SetStroke(const a2dStroke& stroke) { m_stroke = stroke; }
    const a2dStroke& GetStroke() const { return m_stroke; }
    a2dHabitat* GetHabitat() const { return m_habitat; }

protected:
    a2dHabitat* m_habitat = nullptr;
    bool m_okButton = false;
    bool m_live = true;
    a2dFill m_fill;
    a2dStroke m_stroke;
};
