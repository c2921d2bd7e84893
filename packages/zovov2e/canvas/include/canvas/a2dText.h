// a2dText: a text of one or more lines in a font at its own origin; the alignment says
// where the origin sits on the text. Position and rotation live in the local matrix.
// It lays out its lines and caret lazily, draws itself (selection, caret and the frame
// of an edit copy included), is hit on its box, turns into one vector path a line, and
// keeps its attributes in the document XML. Object tips and visible properties are
// texts. It is edited in place through an edit copy (a2dTextEditing.cpp): keys, the
// clipboard, the mouse and two handles, each change one undoable command.
#pragma once

#include "artbase/a2dFont.h"
#include "artbase/a2dFontInfo.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasPropertyIds.h"

#include <utility>
#include <vector>

class a2dDrawer2D;
class a2dCanvasObjectMouseEvent;
class a2dHandleMouseEvent;

// Bits of the text-flags word.
enum a2dTextFlags : wxUint32
{
    // Return breaks lines while editing; GetLines and GetLineCount split at line feeds.
    a2dTEXT_MULTILINE = 0x02,
    // Kept and saved; no effect.
    a2dTEXT_SPARE = 0x04,
    // The caret is placed and drawn; the text box is cached.
    a2dTEXT_CARET = 0x08,
    // Line n lies n line pitches in +y of the text's frame; clear: in -y.
    a2dTEXT_NEXTLINEUP = 0x10,
    // Drawn unmirrored and never upside down.
    a2dTEXT_READABLE = 0x20,
    // A background behind the lines.
    a2dTEXT_BACKGROUND = 0x40,
    // The text box drawn as a rectangle before the lines.
    a2dTEXT_FRAME = 0x80
};

class a2dText : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dText);
    wxDECLARE_EVENT_TABLE();

public:
    // The text "not specified".
    a2dText();
    // At the origin in the default canvas font, alignment wxMINX | wxMAXY.
    explicit a2dText(const wxString& text);
    // At (x, y), turned by angle degrees; with up the next line lies in +y.
    a2dText(const wxString& text, double x, double y, const a2dFont& font, double angle = 0.0,
            bool up = true, int alignment = wxMINX | wxMAXY);
    // Without caret or selection.
    a2dText(const a2dText& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    const wxString& GetText() const { return m_text; }
    // Keeps first editable, caret and selection within the text.
    void SetText(const wxString& text);
    const a2dFont& GetFont() const { return m_font; }
    // The line spacing becomes lineSpaceFactor times the font size.
    void SetFont(const a2dFont& font, double lineSpaceFactor = 0.1);
    // The description read from the document, and whether no font could be made of it.
    const a2dFontInfo& GetFontInfo() const { return m_fontinfo; }
    bool GetFontNotFound() const { return m_fontnotfound; }
    double GetLineSpacing() const { return m_linespace; }
    void SetLineSpacing(double linespace);
    int GetAlignment() const { return m_alignment; }
    void SetAlignment(int alignment);

    wxUint32 GetTextFlags() const { return m_textflags; }
    void SetTextFlags(wxUint32 flags);
    bool GetMultiLine() const { return (m_textflags & a2dTEXT_MULTILINE) != 0; }
    void SetMultiLine(bool on);
    bool GetSpare() const { return (m_textflags & a2dTEXT_SPARE) != 0; }
    void SetSpare(bool on);
    bool GetCaretShow() const { return (m_textflags & a2dTEXT_CARET) != 0; }
    void SetCaretShow(bool on);
    bool GetNextLineUp() const { return (m_textflags & a2dTEXT_NEXTLINEUP) != 0; }
    void SetNextLineUp(bool on);
    bool GetReadable() const { return (m_textflags & a2dTEXT_READABLE) != 0; }
    void SetReadable(bool on);
    bool GetBackground() const { return (m_textflags & a2dTEXT_BACKGROUND) != 0; }
    void SetBackground(bool on);
    bool GetDrawFrame() const { return (m_textflags & a2dTEXT_FRAME) != 0; }
    void SetDrawFrame(bool on);

    // Character index of the caret; -1: none.
    int GetCaret() const { return m_caret; }
    void SetCaret(int caret) { m_caret = caret; }
    // The caret's foot in the text's own frame, as the last update placed it.
    double GetCaretX() const { return m_caretx; }
    double GetCaretY() const { return m_carety; }
    unsigned int GetFirstEditable() const { return m_firsteditable; }
    // At most the text length.
    void SetFirstEditable(unsigned int position);
    unsigned int GetSelectionStart() const { return m_selectionstart; }
    unsigned int GetSelectionEnd() const { return m_selectionend; }
    // Ordered and kept within the text; start = end is no selection.
    void SetSelection(unsigned int start, unsigned int end);

    // 1 + the line feeds with a2dTEXT_MULTILINE, else 1.
    int GetLineCount() const;
    // Appends the lines (with a2dTEXT_MULTILINE split at line feeds, an empty last line
    // left out; else the whole text) and returns how many.
    int GetLines(wxArrayString& lines) const;
    // The characters after the n-th line feed up to the next one or the end.
    wxString GetLine(int n) const;
    // H plus the line spacing: the distance of two lines.
    double GetLinePitch() const;

    // "wxMINX|wxMAXY" and so on; 0 gives "".
    static wxString AlignmentToString(int alignment);
    static int AlignmentFromString(const wxString& text);

    // Undoes mirroring and turns a text that would be upside down by 180 degrees about
    // its box centre; in the text's own frame.
    a2dAffineMatrix GetReadableMatrix(a2dIterC& ic);
    // One vector path a line (an empty line gives an empty path).
    a2dCanvasObjectList* ConvertToVpaths(bool transform = true) override;

    // --- editing (a2dTextEditing.cpp)
    // The characters from selection start to selection end.
    wxString GetSelectedText() const;
    // Selects from the first editable position to the end; the caret at the end.
    void SelectAll();
    void ClearSelection();
    // The caret nearest to (x, y) in the text's own frame, never before the first
    // editable position.
    void SetCaretFromPoint(double x, double y);
    // The same for a world point, mapped through ic (and the readable correction).
    bool SetCaretFromWorldPoint(a2dIterC& ic, double x, double y);
    // Removes the selection and submits the change to the edited object.
    void DeleteSelectedText();
    // The selection, else the character at the caret.
    void DeleteCharacter();
    void InsertAtCaret(const wxString& text);
    void ReplaceSelection(const wxString& text);
    // Set while an edit copy is dragged by its border; one for the whole process.
    static bool GetFrameDrag();
    // Handle names of the font size and the rotation.
    static const wxString fontSizeHandleName;
    static const wxString rotateHandleName;

    // --- pins and snapping (a2dTextPins.cpp)
    // With GeneratePins: "pinc" and "pin1" ... "pin8" on the untransformed box, each
    // added while no unconnected pin has its name.
    bool GeneratePins(a2dPinClass* pinClass, a2dConnectTask task, double x, double y,
                      double margin = 0.0) override;
    // After a change of shape: the first pin of each name back onto the box; whether
    // the text has pins.
    bool AdjustPinLocation();
    // Pins, the origin and nine points of the box (one corner twice).
    a2dCanvasObjectList* GetSnapVpath(wxUint32 snapToWhat) override;

    A2D_DECLARE_PROPERTY_IDS()
    static void InitializePropertyIds();
    static a2dPropertyIdFont* PROPID_Font;
    static a2dPropertyIdString* PROPID_PreEditText;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // The union of the line boxes; an empty text has the box of "|".
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    // The box, then the caret position.
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    // The box grown by the hit margin.
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    // On the edit copy: caret at 0, the edited object hidden with edit style bit 0;
    // mode 1 edits characters, mode 0 shows handles (font size and rotation for a
    // device font, the standard ones else).
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;
    // No caret on the copy; the edited object shown again.
    void DoEndEdit() override;
    // The key table of an edit copy; other texts consume keys without acting.
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(a2dCanvasObjectMouseEvent& event);
    void OnHandleEvent(a2dHandleMouseEvent& event);
    void OnMouseEventEntry(wxEvent& event);
    void OnHandleEventEntry(wxEvent& event);

    // The object this edit copy edits; null when it is none.
    a2dText* GetEditedText() const;
    // Submits the copy's text, caret, font, spacing, flags and alignment to the edited
    // object as one undoable step.
    void SubmitChange();
    // Removes [from, to) and puts caret and selection at from.
    void EraseText(size_t from, size_t to);
    // Inserts at the caret; caret and selection after it.
    void InsertText(const wxString& text);

    // Start and end index of every line, always split at line feeds: a trailing line
    // feed gives a last, empty line; the empty text is one empty line.
    std::vector<std::pair<size_t, size_t>> LineRanges() const;
    // The box of one line, aligned, at line number i.
    a2dBoundingBox LineBox(const wxString& line, size_t i) const;
    // Places the caret as the update does.
    void PlaceCaret(const a2dBoundingBox& box);
    // Keeps first editable, caret and selection within the text.
    void ClampToText();
    void InvalidateBox() { m_utbboxinvalid = true; }
    // Lines with the selected part highlighted.
    void RenderLines(a2dDrawer2D& drawer);

    a2dFont m_font;
    a2dFontInfo m_fontinfo;
    bool m_fontnotfound = false;
    double m_linespace = 0.0;
    wxString m_text;
    wxUint32 m_textflags = a2dTEXT_MULTILINE | a2dTEXT_CARET | a2dTEXT_NEXTLINEUP;
    int m_caret = -1;
    double m_caretx = 0.0;
    double m_carety = 0.0;
    mutable a2dBoundingBox m_untransbbox;
    mutable bool m_utbboxinvalid = true;
    unsigned int m_selectionstart = 0;
    unsigned int m_selectionend = 0;
    unsigned int m_firsteditable = 0;
    int m_alignment = wxMINX | wxMAXY;
};
