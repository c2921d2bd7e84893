// a2dText: a text placed on the canvas with a font, an angle and an alignment; used
// for object tips and visible properties. Layout, rendering, editing, pins and the
// XML form are completed with the text and polygon objects.
#pragma once

#include "artbase/a2dFont.h"
#include "canvas/a2dCanvasObject.h"

class a2dText : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dText);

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

    A2D_DECLARE_PROPERTY_IDS()
    static void InitializePropertyIds();
    static a2dPropertyIdFont* PROPID_Font;

    static const size_t npos = size_t(-1);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    wxString m_text;
    a2dFont m_font;
    int m_alignment = 0;
    bool m_up = false;
    size_t m_caret = npos;
    size_t m_firsteditable = 0;
    bool m_changed = true;
};
