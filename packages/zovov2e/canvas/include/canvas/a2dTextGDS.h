// a2dTextGDS: the text of a chip-layout drawing: a text that also carries a text type,
// a path type and a presentation word (bits 0-1 horizontal, 2-3 vertical
// justification, 4-5 font number). The font follows from the font number and the
// font kind chosen at construction: the stroke font "nen.chr" (kind 3) with a pen
// weight growing with the number, or a device font of one of four families (kind 1).
#pragma once

#include "canvas/a2dText.h"

class a2dTextGDS : public a2dText
{
    wxDECLARE_DYNAMIC_CLASS(a2dTextGDS);

public:
    enum : int
    {
        fontkind_device = 1,
        fontkind_stroke = 3,
    };

    // A stroke-font text "not specified" of size 1, presentation 0.
    a2dTextGDS();
    a2dTextGDS(int fontkind, const wxString& text, double size, wxUint16 presentation);
    a2dTextGDS(const a2dTextGDS& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    wxUint16 GetPresentationFlags() const { return m_presentation; }
    int GetHorizontal() const { return m_presentation & 0x3; }
    int GetVertical() const { return (m_presentation >> 2) & 0x3; }
    int GetFontGDS() const { return (m_presentation >> 4) & 0x3; }
    // These only ever add alignment bits.
    void SetPresentationFlags(wxUint16 presentation);
    void SetHorizontal(int horizontal);
    // Adds wxMAXY for the top (0, and 3), nothing for the middle, wxMINY for the bottom.
    void SetVertical(int vertical);
    // The font of the number at the current size; kinds other than 1 and 3 keep theirs.
    void SetFontGDS(wxUint8 font);

    int GetFontKind() const { return m_fontkind; }
    wxUint16 GetTextType() const { return m_texttype; }
    void SetTextType(wxUint16 type) { m_texttype = type; }
    int GetPathType() const { return m_pathtype; }
    void SetPathType(int type) { m_pathtype = type; }
    bool GetMonoSpaced() const { return m_monoSpaced; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    // The presentation fields as read; the alignment stays as the file gave it.
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    wxUint16 m_texttype = 0;
    int m_fontkind = fontkind_stroke;
    int m_pathtype = 0;
    // Copied, otherwise unused.
    float m_extra = 0.0f;
    bool m_monoSpaced = true;
    wxUint16 m_presentation = 0;
};
