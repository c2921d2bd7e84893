#include "DialogFont.h"

#include "canvas/a2dCanvasObjectList.h"

#include <wx/intl.h>
#include <wx/sizer.h>

DialogFont::DialogFont(wxWindow* parent, bool global, bool fillEditable, a2dFontInfoList* fonts, bool)
    : wxDialog(parent, wxID_ANY, global ? _("Globale Schriftart") : _("Schriftart")),
      m_fillEditable(fillEditable), m_fontList(fonts)
{
    wxBoxSizer* main = new wxBoxSizer(wxVERTICAL);
    main->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, FromDIP(5));
    SetSizerAndFit(main);
    Centre(wxBOTH);
}

int CollectTextChanges(a2dTextChanges& changes, const a2dCanvasObjectList& objects, a2dCanvasObjectFlagsMask mask,
                       a2dLayers*)
{
    return changes.Collect(&objects, mask);
}
