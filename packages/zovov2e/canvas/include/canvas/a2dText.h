// a2dText: a text placed on the canvas with a font, an angle and an alignment; used
// for object tips and visible properties. Its box follows the font's text extent and
// its editable part takes typed keys. Multi-line layout, rendering, selections, pins
// and the XML form are completed with the text and polygon objects.
#pragma once

#include "artbase/a2dFont.h"
#include "canvas/a2dCanvasObject.h"

class a2dText : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dText);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dText(const wxString& text = wxEmptyString);
    // At (x, y), turned by angle degrees, with a copy of font.
    a2dText(const wxString& text, double x, double y, const a2dFont& font, double angle = 0.0,
            bool up = false, int alignment = 0);
    a2dText(const a2dText& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    const wxString& GetText() const { return m_text; }
    void SetText(const wxString& text);
    const a2dFont& GetFont() const { return m_font; }
    void SetFont(const a2dFont& font);
    int GetAlignment() const { return m_alignment; }
    bool GetUp() const { return m_up; }
    // The caret; npos means none.
    size_t GetCaret() const { return m_caret; }
    void SetCaret(size_t caret) { m_caret = caret; }
    size_t GetFirstEditable() const { return m_firsteditable; }
    void SetFirstEditable(size_t position) { m_firsteditable = position; }
    // Set when the next update must lay the text out again.
    bool GetChanged() const { return m_changed; }
    void SetChanged(bool changed) { m_changed = changed; }

    A2D_DECLARE_PROPERTY_IDS()
    static void InitializePropertyIds();
    static a2dPropertyIdFont* PROPID_Font;

    static constexpr size_t npos = size_t(-1);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // The font's extent of the text, placed by the alignment; invalid without a font.
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    // A changed text is measured again.
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;
    // Leaves the caret. Handing an edited copy's text to its original comes with the
    // text editing tool.
    void DoEndEdit() override;
    // Typing, caret movement and deletion within the editable part (from
    // m_firsteditable on); other keys are passed on.
    void OnChar(wxKeyEvent& event);

    wxString m_text;
    a2dFont m_font;
    int m_alignment = 0;
    bool m_up = false;
    size_t m_caret = npos;
    size_t m_firsteditable = 0;
    bool m_changed = true;
};
