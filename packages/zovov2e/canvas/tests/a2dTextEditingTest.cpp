// Editing a text in place through its edit copy: the key tables as data (text, caret,
// selection and key give text, caret, selection and commands), the clipboard through
// a scripted seam, the keypad alignments, start and end of an edit, the caret from a
// point, the mouse and the font-size handle; every change one undoable command.
#include "testsupport/a2dTestSupport.h"

#include "a2dTextTestSupport.h"
#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dClipboard.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dText.h"
#include "canvas/a2dToolContr.h"

#include <vector>

using namespace a2dTextTest;

namespace
{
class ScriptedClipboard : public a2dClipboard
{
public:
    bool m_open = true;
    bool m_hasText = false;
    wxString m_text;
    int m_bells = 0;

    bool GetText(wxString& text) override
    {
        if (!m_open || !m_hasText)
            return false;
        text = m_text;
        return true;
    }
    bool SetText(const wxString& text) override
    {
        if (!m_open)
            return false;
        m_text = text;
        m_hasText = true;
        return true;
    }
    void Bell() override { ++m_bells; }
};

// The scripted clipboard installed for the scope.
struct ClipboardScope
{
    ScriptedClipboard board;
    a2dClipboard* previous = a2dCanvasGlobal::SetClipboard(&board);
    ~ClipboardScope() { a2dCanvasGlobal::SetClipboard(previous); }
};

enum Modifiers
{
    none = 0,
    ctrl = 1,
    shift = 2,
    alt = 4
};

struct Key
{
    int code;
    int modifiers = none;
    wxChar unicode = WXK_NONE;
};

// A typed character.
Key Char(wxChar c)
{
    return Key{ c, none, c };
}

size_t CountChangeText(const a2dCommandGroup* group)
{
    size_t n = 0;
    for (const auto& command : group->GetSubCommands())
    {
        if (dynamic_cast<const a2dCommand_ChangeText*>(command.Get()))
            ++n;
        else if (const a2dCommandGroup* inner = const_cast<a2dCommand*>(command.Get())->IsCommandGroup())
            n += CountChangeText(inner);
    }
    return n;
}

// A text in a drawing, edited through a tool in character mode.
struct TextEdit
{
    FixedWidthFont font;
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("edit", new a2dHabitat);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    a2dSmrtPtr<a2dText> text;
    a2dSmrtPtr<a2dToolContr> controller = new a2dToolContr(part.Get());
    a2dSmrtPtr<a2dBaseTool> tool = new a2dBaseTool(controller.Get());
    a2dSmrtPtr<a2dText> copy;

    explicit TextEdit(const wxString& content, unsigned int firstEditable = 0, bool multiline = true,
                      wxUint16 mode = 1)
        : text(new a2dText(content, 0.0, 0.0, font, 0.0, true, wxMINX | wxMINY))
    {
        text->SetEditable(true);
        text->SetMultiLine(multiline);
        text->SetFirstEditable(firstEditable);
        top->Append(text.Get());
        top->SetRoot(drawing.Get());
        part->SetShowObject(top.Get());
        tool->SetParentObject(top.Get());
        copy = dynamic_cast<a2dText*>(text->StartEdit(tool.Get(), mode, 0));
    }
    ~TextEdit()
    {
        if (copy && copy->GetEditingRender())
            copy->EndEdit();
        part->ClearCorridor();
        part->SetShowObject(nullptr);
    }
    void Press(const Key& key)
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = key.code;
        event.m_uniChar = key.unicode;
        event.SetControlDown((key.modifiers & ctrl) != 0);
        event.SetShiftDown((key.modifiers & shift) != 0);
        event.SetAltDown((key.modifiers & alt) != 0);
        copy->ProcessEvent(event);
    }
    void Place(int caret, unsigned int s, unsigned int e)
    {
        copy->SetCaret(caret);
        copy->SetSelection(s, e);
    }
    size_t Commands() const { return CountChangeText(drawing->GetCanvasCommandProcessor()->GetRootGroup()); }
};

struct KeyCase
{
    const char* what;
    const char* text;
    unsigned int first;
    int caret;
    unsigned int s, e;
    std::vector<Key> keys;
    const char* result;
    int caretAfter;
    unsigned int sAfter, eAfter;
    size_t commands;
};
} // namespace

TEST(a2dTextEditingTest, KeyTables)
{
    const KeyCase cases[] = {
        // typing
        { "typed over a selection", "abcd", 0, 2, 1, 3, { Char('x') }, "axd", 2, 2, 2, 1 },
        { "typed at the caret", "ab", 0, 1, 1, 1, { Char('x') }, "axb", 2, 2, 2, 1 },
        { "key without a character", "ab", 0, 1, 1, 1, { Key{ WXK_F5 } }, "ab", 1, 1, 1, 0 },
        { "control character", "ab", 0, 1, 1, 1, { Key{ 7, none, 7 } }, "ab", 1, 1, 1, 0 },
        { "caret raised to the first editable", "ab: c", 4, 0, 0, 0, { Char('x') }, "ab: xc", 5, 5, 5, 1 },
        // caret keys
        { "left", "abc", 0, 2, 2, 2, { Key{ WXK_LEFT } }, "abc", 1, 1, 1, 0 },
        { "left onto the selection start", "abcd", 0, 3, 1, 3, { Key{ WXK_LEFT } }, "abcd", 1, 1, 1, 0 },
        { "left stops at the first editable", "ab: c", 4, 4, 4, 4, { Key{ WXK_LEFT } }, "ab: c", 4, 4, 4, 0 },
        { "ctrl+b", "abc", 0, 2, 2, 2, { Key{ 'B', ctrl } }, "abc", 1, 1, 1, 0 },
        { "right", "abc", 0, 1, 1, 1, { Key{ WXK_RIGHT } }, "abc", 2, 2, 2, 0 },
        { "right at the end", "abc", 0, 3, 3, 3, { Key{ WXK_RIGHT } }, "abc", 3, 3, 3, 0 },
        { "shift+right three times", "abcdefg", 0, 2, 2, 2,
          { Key{ WXK_RIGHT, shift }, Key{ WXK_RIGHT, shift }, Key{ WXK_RIGHT, shift } }, "abcdefg", 5, 2, 5, 0 },
        { "then shift+left", "abcdefg", 0, 5, 2, 5, { Key{ WXK_LEFT, shift } }, "abcdefg", 4, 2, 4, 0 },
        { "word left", "one two  three", 0, 14, 14, 14, { Key{ WXK_LEFT, ctrl } }, "one two  three", 9, 9, 9, 0 },
        { "word left over spaces", "one two  three", 0, 9, 9, 9, { Key{ 'b', alt } }, "one two  three", 4, 4, 4, 0 },
        { "word right", "one two", 0, 1, 1, 1, { Key{ WXK_RIGHT, ctrl } }, "one two", 4, 4, 4, 0 },
        { "home", "ab\ncd", 0, 5, 5, 5, { Key{ WXK_HOME } }, "ab\ncd", 3, 3, 3, 0 },
        { "ctrl+home", "ab: cd", 4, 6, 6, 6, { Key{ WXK_HOME, ctrl } }, "ab: cd", 4, 4, 4, 0 },
        { "end", "ab\ncd", 0, 0, 0, 0, { Key{ WXK_END } }, "ab\ncd", 2, 2, 2, 0 },
        { "ctrl+end", "ab\ncd", 0, 0, 0, 0, { Key{ WXK_END, ctrl } }, "ab\ncd", 5, 5, 5, 0 },
        { "ctrl+n", "ab\ncd", 0, 1, 1, 1, { Key{ 'N', ctrl } }, "ab\ncd", 3, 3, 3, 0 },
        { "ctrl+p", "ab\ncd", 0, 4, 4, 4, { Key{ 'P', ctrl } }, "ab\ncd", 0, 0, 0, 0 },
        { "ctrl+a", "ab: cd", 4, 5, 5, 5, { Key{ 1, ctrl, 1 } }, "ab: cd", 6, 4, 6, 0 },
        { "down", "ab\ncd", 0, 1, 1, 1, { Key{ WXK_DOWN } }, "ab\ncd", 4, 4, 4, 0 },
        { "up", "ab\ncd", 0, 4, 4, 4, { Key{ WXK_UP } }, "ab\ncd", 1, 1, 1, 0 },
        // deleting keys
        { "backspace", "abc", 0, 2, 2, 2, { Key{ WXK_BACK } }, "ac", 1, 1, 1, 1 },
        { "backspace at the first editable", "ab: c", 4, 4, 4, 4, { Key{ WXK_BACK } }, "ab: c", 4, 4, 4, 0 },
        { "backspace removes the selection", "abcd", 0, 3, 1, 3, { Key{ WXK_BACK } }, "ad", 1, 1, 1, 1 },
        { "delete", "abc", 0, 1, 1, 1, { Key{ WXK_DELETE } }, "ac", 1, 1, 1, 1 },
        { "delete at the end", "abc", 0, 3, 3, 3, { Key{ WXK_DELETE } }, "abc", 3, 3, 3, 0 },
        { "ctrl+w", "one two", 0, 7, 7, 7, { Key{ 'W', ctrl } }, "one ", 4, 4, 4, 1 },
        { "ctrl+backspace", "one two ", 0, 8, 8, 8, { Key{ WXK_BACK, ctrl } }, "one ", 4, 4, 4, 1 },
        { "ctrl+delete on spaces", "a   b", 0, 1, 1, 1, { Key{ WXK_DELETE, ctrl } }, "ab", 1, 1, 1, 1 },
        { "ctrl+delete on a word", "one  two", 0, 1, 1, 1, { Key{ WXK_DELETE, ctrl } }, "otwo", 1, 1, 1, 1 },
        { "ctrl+delete on a line feed", "a\nb", 0, 1, 1, 1, { Key{ WXK_DELETE, ctrl } }, "a\nb", 1, 1, 1, 0 },
        { "alt+d", "one \n two", 0, 1, 1, 1, { Key{ 'd', alt } }, "otwo", 1, 1, 1, 1 },
        { "ctrl+k", "abc\nde", 0, 1, 1, 1, { Key{ 'K', ctrl } }, "a\nde", 1, 1, 1, 1 },
        { "ctrl+u", "abc\nde", 0, 1, 1, 1, { Key{ 'U', ctrl } }, "de", 0, 0, 0, 1 },
        // inserting keys
        { "return keeps the selection", "abcd", 0, 3, 1, 3, { Key{ WXK_RETURN } }, "abc\nd", 4, 4, 4, 1 },
        { "escape", "abc", 0, 1, 1, 1, { Key{ WXK_ESCAPE } }, "abc", 1, 1, 1, 0 },
    };
    ClipboardScope clipboard;
    for (const KeyCase& c : cases)
    {
        TextEdit edit(c.text, c.first);
        ASSERT_TRUE(edit.copy) << c.what;
        edit.Place(c.caret, c.s, c.e);
        for (const Key& key : c.keys)
            edit.Press(key);
        EXPECT_EQ(edit.copy->GetText(), c.result) << c.what;
        EXPECT_EQ(edit.copy->GetCaret(), c.caretAfter) << c.what;
        EXPECT_EQ(edit.copy->GetSelectionStart(), c.sAfter) << c.what;
        EXPECT_EQ(edit.copy->GetSelectionEnd(), c.eAfter) << c.what;
        EXPECT_EQ(edit.Commands(), c.commands) << c.what;
        // The edited object follows the copy.
        EXPECT_EQ(edit.text->GetText(), c.result) << c.what;
    }
}

TEST(a2dTextEditingTest, EachChangeIsOneUndoStep)
{
    TextEdit edit("abcd");
    edit.Place(2, 1, 3);
    edit.Press(Char('x'));
    edit.Press(Char('y'));
    EXPECT_EQ(edit.text->GetText(), "axyd");
    a2dCanvasCommandProcessor* processor = edit.drawing->GetCanvasCommandProcessor();
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(edit.text->GetText(), "axd");
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(edit.text->GetText(), "abcd");
    EXPECT_EQ(a2dText::PROPID_PreEditText->GetPropertyValue(edit.copy.Get()), "abcd");
}

TEST(a2dTextEditingTest, ReturnWithoutMultiLineRingsTheBell)
{
    ClipboardScope clipboard;
    TextEdit edit("ab", 0, false);
    edit.Place(1, 1, 1);
    edit.Press(Key{ WXK_RETURN });
    EXPECT_EQ(edit.copy->GetText(), "ab");
    EXPECT_EQ(clipboard.board.m_bells, 1);
    EXPECT_EQ(edit.Commands(), 0u);
}

TEST(a2dTextEditingTest, ClipboardCopyCutAndPaste)
{
    ClipboardScope clipboard;
    TextEdit edit("hello world");
    edit.Place(5, 0, 5);
    edit.Press(Key{ 'C', ctrl });
    EXPECT_EQ(clipboard.board.m_text, "hello");
    EXPECT_EQ(edit.Commands(), 0u);

    // Ctrl+X without a selection leaves the clipboard untouched.
    clipboard.board.m_text = "kept";
    edit.Place(3, 3, 3);
    edit.Press(Key{ 'X', ctrl });
    EXPECT_EQ(clipboard.board.m_text, "kept");
    EXPECT_EQ(edit.copy->GetText(), "hello world");

    // A cut whose copy fails removes nothing.
    clipboard.board.m_open = false;
    edit.Place(11, 6, 11);
    edit.Press(Key{ 'X', ctrl });
    EXPECT_EQ(edit.copy->GetText(), "hello world");
    clipboard.board.m_open = true;
    edit.Press(Key{ WXK_DELETE, shift });
    EXPECT_EQ(clipboard.board.m_text, "world");
    EXPECT_EQ(edit.copy->GetText(), "hello ");
    EXPECT_EQ(edit.Commands(), 1u);

    // Pasted line ends become line feeds, forbidden characters are dropped, and a
    // selection stays.
    clipboard.board.m_text = wxString("a\r\nb\rc") + wxUniChar(0x1) + wxUniChar(0xFFFF) + "d";
    edit.Place(6, 0, 2);
    edit.Press(Key{ 'V', ctrl });
    EXPECT_EQ(edit.copy->GetText(), "hello a\nb\ncd");
    EXPECT_EQ(edit.copy->GetCaret(), 12);
    EXPECT_EQ(edit.text->GetText(), "hello a\nb\ncd");

    // Nothing on the clipboard: nothing happens.
    clipboard.board.m_hasText = false;
    edit.Press(Key{ WXK_INSERT, shift });
    EXPECT_EQ(edit.copy->GetText(), "hello a\nb\ncd");
}

TEST(a2dTextEditingTest, CtrlAndTheKeypadAlign)
{
    const struct
    {
        int key;
        int alignment;
    } keys[] = {
        { WXK_NUMPAD7, wxMINX | wxMAXY }, { WXK_NUMPAD_HOME, wxMINX | wxMAXY }, { WXK_NUMPAD3, wxMAXX | wxMINY },
        { WXK_NUMPAD_PAGEDOWN, wxMAXX | wxMINY }, { WXK_NUMPAD0, wxBASELINE }, { WXK_NUMPAD_INSERT, wxBASELINE },
        { WXK_NUMPAD5, 0 }, { WXK_NUMPAD_BEGIN, 0 }, { WXK_NUMPAD8, wxMAXY }, { WXK_NUMPAD_UP, wxMAXY },
    };
    for (const auto& k : keys)
    {
        TextEdit edit("ab");
        edit.copy->SetAlignment(k.alignment == 0 ? wxMINX : 0);
        edit.text->SetAlignment(edit.copy->GetAlignment());
        edit.Press(Key{ k.key, ctrl });
        EXPECT_EQ(edit.copy->GetAlignment(), k.alignment) << k.key;
        EXPECT_EQ(edit.text->GetAlignment(), k.alignment) << k.key;
        EXPECT_EQ(edit.Commands(), 1u) << k.key;
        // Again: unchanged, nothing submitted.
        edit.Press(Key{ k.key, ctrl });
        EXPECT_EQ(edit.Commands(), 1u) << k.key;
    }
    // Other Ctrl combinations go on.
    TextEdit edit("ab");
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = 'G';
    event.SetControlDown(true);
    edit.copy->ProcessEvent(event);
    EXPECT_EQ(edit.copy->GetText(), "ab");
}

TEST(a2dTextEditingTest, OnlyAnEditCopyReacts)
{
    FixedWidthFont font;
    a2dSmrtPtr<a2dText> text = new a2dText("ab", 0, 0, font);
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = 'x';
    event.m_uniChar = 'x';
    text->ProcessEvent(event);
    EXPECT_EQ(text->GetText(), "ab");
}

TEST(a2dTextEditingTest, StartHidesWithStyleBitZeroAndEndShowsAgain)
{
    FixedWidthFont font;
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("edit", new a2dHabitat);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    a2dSmrtPtr<a2dText> text = new a2dText("abc", 0, 0, font);
    text->SetEditable(true);
    top->Append(text.Get());
    top->SetRoot(drawing.Get());
    part->SetShowObject(top.Get());
    a2dSmrtPtr<a2dToolContr> controller = new a2dToolContr(part.Get());
    a2dSmrtPtr<a2dBaseTool> tool = new a2dBaseTool(controller.Get());
    tool->SetParentObject(top.Get());
    a2dSmrtPtr<a2dText> copy(dynamic_cast<a2dText*>(text->StartEdit(tool.Get(), 1, 1)));
    ASSERT_TRUE(copy);
    EXPECT_FALSE(text->GetVisible());
    EXPECT_EQ(copy->GetCaret(), 0);
    EXPECT_TRUE(copy->GetCaretShow());
    copy->EndEdit();
    EXPECT_TRUE(text->GetVisible());
    EXPECT_EQ(copy->GetCaret(), -1);
    EXPECT_FALSE(text->GetCaretShow());
    part->SetShowObject(nullptr);
}

TEST(a2dTextEditingTest, CaretFromAPoint)
{
    // Characters 6 wide; lines 12 high and 14 apart upwards.
    TextEdit edit("abc\ndef", 0);
    const struct
    {
        double x, y;
        int caret;
    } points[] = {
        { 0.0, 1.0, 0 },   { 2.9, 1.0, 0 },  { 3.1, 1.0, 1 }, { 100.0, 1.0, 3 },
        { 7.0, 15.0, 5 },  { -5.0, -20.0, 0 }, { 7.0, 80.0, 0 },
    };
    for (const auto& p : points)
    {
        edit.copy->SetCaretFromPoint(p.x, p.y);
        EXPECT_EQ(edit.copy->GetCaret(), p.caret) << p.x << "," << p.y;
    }
    TextEdit fixed("ab: cd", 4);
    fixed.copy->SetCaretFromPoint(0.0, 1.0);
    EXPECT_EQ(fixed.copy->GetCaret(), 4);
}

TEST(a2dTextEditingTest, PublicChangesSubmitForTheEditedObject)
{
    TextEdit edit("abcd");
    edit.Place(1, 1, 3);
    EXPECT_EQ(edit.copy->GetSelectedText(), "bc");
    edit.copy->ReplaceSelection("XY");
    EXPECT_EQ(edit.text->GetText(), "aXYd");
    edit.copy->InsertAtCaret("!");
    EXPECT_EQ(edit.text->GetText(), "aXY!d");
    edit.copy->SelectAll();
    edit.copy->DeleteSelectedText();
    EXPECT_EQ(edit.text->GetText(), "");
    EXPECT_EQ(edit.Commands(), 3u);
}

TEST(a2dTextEditingTest, ClickInsidePlacesTheCaretOutsideEndsTheEdit)
{
    TextEdit edit("abcdef");
    edit.copy->Update(a2dCanvasObject::updatemask_force);
    a2dIterC ic(edit.part.Get(), 0);
    a2dIterCUScope level(ic, edit.copy.Get());
    // As the tool sends it: hit on the copy, or not.
    auto click = [&](double x, double y, bool hit) {
        wxMouseEvent mouse(wxEVT_LEFT_DOWN);
        mouse.SetLeftDown(true);
        a2dCanvasObjectMouseEvent event(&ic, edit.copy.Get(), hit ? a2dHit::stock_fill : a2dHit::stock_nohit, x, y,
                                        mouse);
        edit.copy->ProcessEvent(event);
    };
    // Characters 6 wide: (20, 5) lies past the middle of the fourth.
    click(20.0, 6.0, true);
    EXPECT_EQ(edit.copy->GetCaret(), 3);
    EXPECT_FALSE(a2dText::GetFrameDrag());
    // The border starts a drag of the whole text.
    EXPECT_EQ(edit.Commands(), 1u);
    click(0.0, 6.0, true);
    EXPECT_TRUE(a2dText::GetFrameDrag());
    EXPECT_EQ(edit.copy->GetCaret(), 3);
    wxMouseEvent release(wxEVT_LEFT_UP);
    a2dCanvasObjectMouseEvent up(&ic, edit.copy.Get(), a2dEVT_OBJECT_MOUSE, 0.0, 5.0, release);
    edit.copy->ProcessEvent(up);
    EXPECT_FALSE(a2dText::GetFrameDrag());
    click(200.0, 200.0, false);
    EXPECT_FALSE(edit.copy->GetEditingRender());
}

TEST(a2dTextEditingTest, TabSwitchesBetweenHandlesAndCharacters)
{
    TextEdit edit("abc");
    ASSERT_TRUE(edit.copy);
    edit.Press(Key{ WXK_TAB });
    EXPECT_EQ(a2dCanvasObject::PROPID_Editmode->GetPropertyValue(edit.copy.Get()), 0);
    // Mode 0 with an outline font: the standard handles, no children of the text.
    EXPECT_FALSE(a2dCanvasObject::PROPID_IncludeChildren->GetPropertyValue(edit.copy.Get()));
    EXPECT_TRUE(a2dCanvasObject::PROPID_Allowskew->GetPropertyValue(edit.copy.Get()));
    edit.Press(Key{ WXK_TAB });
    EXPECT_EQ(a2dCanvasObject::PROPID_Editmode->GetPropertyValue(edit.copy.Get()), 1);
    edit.Press(Char('x'));
    EXPECT_EQ(edit.text->GetText(), "xabc");
}

TEST(a2dTextEditingTest, DraggingOverTheTextSelects)
{
    TextEdit edit("abcdef");
    edit.copy->Update(a2dCanvasObject::updatemask_force);
    a2dIterC ic(edit.part.Get(), 0);
    a2dIterCUScope level(ic, edit.copy.Get());
    edit.Place(1, 1, 1);
    wxMouseEvent drag(wxEVT_MOTION);
    drag.SetLeftDown(true);
    a2dCanvasObjectMouseEvent event(&ic, edit.copy.Get(), a2dHit::stock_fill, 20.0, 6.0, drag);
    edit.copy->ProcessEvent(event);
    EXPECT_EQ(edit.copy->GetCaret(), 3);
    EXPECT_EQ(edit.copy->GetSelectionStart(), 1u);
    EXPECT_EQ(edit.copy->GetSelectionEnd(), 3u);
    EXPECT_EQ(edit.Commands(), 0u);
}

TEST(a2dTextEditingTest, DeviceFontHandlesSizeAndFlipTheText)
{
    a2dFont device(10.0, wxFONTFAMILY_SWISS);
    if (device.GetType() != a2dFONT_WXDC)
        GTEST_SKIP() << "no device font here";
    TextEdit edit("ab", 0, true, 0);
    edit.copy->EndEdit();
    edit.text->SetFont(device);
    edit.copy = dynamic_cast<a2dText*>(edit.text->StartEdit(edit.tool.Get(), 0, 0));
    ASSERT_TRUE(edit.copy);
    a2dCanvasObject* size = edit.copy->Find(a2dText::fontSizeHandleName);
    ASSERT_NE(size, nullptr);
    EXPECT_NE(edit.copy->Find(a2dText::rotateHandleName), nullptr);
    EXPECT_DOUBLE_EQ(size->GetPosY(), 10.0);

    a2dIterC ic(edit.part.Get(), 0);
    a2dIterCUScope level(ic, edit.copy.Get());
    auto handle = [&](wxEventType type, bool held, double x, double y) {
        wxMouseEvent mouse(type);
        mouse.SetLeftDown(held);
        a2dHandleMouseEvent event(&ic, size, x, y, mouse);
        edit.copy->ProcessEvent(event);
    };
    // Dragged to the other side of the origin: the lines now go down.
    handle(wxEVT_MOTION, true, 0.0, -16.0);
    EXPECT_DOUBLE_EQ(edit.copy->GetFont().GetSize(), 16.0);
    EXPECT_FALSE(edit.copy->GetNextLineUp());
    EXPECT_DOUBLE_EQ(size->GetPosY(), -16.0);
    EXPECT_TRUE(edit.text->GetNextLineUp());
    handle(wxEVT_LEFT_UP, false, 0.0, -16.0);
    EXPECT_DOUBLE_EQ(edit.text->GetFont().GetSize(), 16.0);
    EXPECT_FALSE(edit.text->GetNextLineUp());

    // The rotation handle turns the copy to point at the pointer.
    a2dCanvasObject* rotate = edit.copy->Find(a2dText::rotateHandleName);
    ASSERT_NE(rotate, nullptr);
    wxMouseEvent mouse(wxEVT_MOTION);
    mouse.SetLeftDown(true);
    a2dHandleMouseEvent turn(&ic, rotate, 0.0, 10.0, mouse);
    edit.copy->ProcessEvent(turn);
    EXPECT_NEAR(edit.copy->GetTransformMatrix().GetRotation(), 90.0, 1e-9);
}
