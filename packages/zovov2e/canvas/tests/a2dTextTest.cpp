// The text object: placement of its lines by alignment and line direction, the box of
// empty texts and trailing line feeds, the caret, its flags and ids, copying, the
// XML form with a font that cannot be found, and the first editable position kept
// within the text.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasXmlTestSupport.h"
#include "a2dTextTestSupport.h"
#include "canvas/a2dStyleProperties.h"
#include "canvas/a2dText.h"
#include "general/a2dValueProperties.h"

using namespace a2dCanvasXmlTest;
using namespace a2dTextTest;

namespace
{
// A text in the fixed-width font of size 10: characters 6 wide, lines 12 high
// (descent 3), line pitch 12 + 2.
a2dSmrtPtr<a2dText> MakeText(const wxString& text, int alignment, bool up = true)
{
    FixedWidthFont font;
    return new a2dText(text, 0.0, 0.0, font, 0.0, up, alignment);
}
} // namespace

TEST(a2dTextTest, PlacementOfOneLineByAlignment)
{
    struct Case
    {
        int alignment;
        a2dBoundingBox box;
    };
    const Case cases[] = {
        { wxMINX | wxMINY, a2dBoundingBox(0, 0, 12, 12) },
        { wxMAXX | wxMAXY, a2dBoundingBox(-12, -12, 0, 0) },
        { 0, a2dBoundingBox(-6, -6, 6, 6) },
        { wxMINX | wxMAXX | wxBASELINE, a2dBoundingBox(-6, -3, 6, 9) },
        { wxMINX | wxBASELINE_CONTRA, a2dBoundingBox(0, -9, 12, 3) },
        // The first y bit in the order of the table decides.
        { wxMINY | wxMAXY | wxBASELINE, a2dBoundingBox(-6, 0, 6, 12) },
        { wxMAXY | wxBASELINE, a2dBoundingBox(-6, -12, 6, 0) },
    };
    for (const Case& c : cases)
    {
        a2dSmrtPtr<a2dText> text = MakeText("ab", c.alignment);
        EXPECT_EQ(text->GetUnTransformedBbox(), c.box) << "alignment " << c.alignment;
    }
}

TEST(a2dTextTest, LinesEmptyTextAndTrailingLineFeed)
{
    struct Case
    {
        const char* text;
        bool up;
        a2dBoundingBox box;
    };
    const Case cases[] = {
        { "ab\ncd", true, a2dBoundingBox(0, 0, 12, 26) },
        { "ab\ncd", false, a2dBoundingBox(0, -14, 12, 12) },
        // The empty last line still counts.
        { "ab\n", true, a2dBoundingBox(0, 0, 12, 26) },
        // The size of "|".
        { "", true, a2dBoundingBox(0, 0, 6, 12) },
    };
    for (const Case& c : cases)
    {
        a2dSmrtPtr<a2dText> text = MakeText(c.text, wxMINX | wxMINY, c.up);
        EXPECT_EQ(text->GetUnTransformedBbox(), c.box) << c.text;
    }

    a2dSmrtPtr<a2dText> text = MakeText("ab\n", wxMINX | wxMINY);
    EXPECT_EQ(text->GetLineCount(), 2);
    wxArrayString lines;
    EXPECT_EQ(text->GetLines(lines), 1);
    text->SetText("ab\ncd");
    EXPECT_EQ(text->GetLine(1), "cd");
    EXPECT_EQ(text->GetLine(2), "");
    text->SetMultiLine(false);
    EXPECT_EQ(text->GetLineCount(), 1);
    lines.clear();
    EXPECT_EQ(text->GetLines(lines), 1);
    EXPECT_EQ(lines[0], "ab\ncd");
    // Layout splits at line feeds whatever the flag says.
    EXPECT_EQ(text->GetUnTransformedBbox(), a2dBoundingBox(0, 0, 12, 26));
}

TEST(a2dTextTest, CaretFollowsLinesAndKerning)
{
    struct Case
    {
        const char* text;
        int caret;
        double x, y;
    };
    const Case cases[] = {
        // Width of "AV" (6 + 6 - 1) and half the kerning between them.
        { "AVA", 2, 10.5, 0 },
        { "AVA", 1, 6, 0 },
        { "ab\ncd", 4, 6, 14 },
        { "ab\ncd", 3, 0, 14 },
        { "", 0, 0, 0 },
    };
    for (const Case& c : cases)
    {
        a2dSmrtPtr<a2dText> text = MakeText(c.text, wxMINX | wxMINY);
        text->SetCaret(c.caret);
        text->Update(a2dCanvasObject::updatemask_force);
        EXPECT_DOUBLE_EQ(text->GetCaretX(), c.x) << c.text << " " << c.caret;
        EXPECT_DOUBLE_EQ(text->GetCaretY(), c.y) << c.text << " " << c.caret;
    }

    // No caret leaves the position as it was.
    a2dSmrtPtr<a2dText> text = MakeText("abc", wxMINX | wxMINY);
    text->SetCaret(3);
    text->Update(a2dCanvasObject::updatemask_force);
    EXPECT_DOUBLE_EQ(text->GetCaretX(), 18.0);
    text->SetCaret(-1);
    text->SetPending(true);
    text->Update(0);
    EXPECT_DOUBLE_EQ(text->GetCaretX(), 18.0);
}

TEST(a2dTextTest, ConstructionFlagsAndAlignmentTexts)
{
    a2dSmrtPtr<a2dText> plain = new a2dText();
    EXPECT_EQ(plain->GetText(), "not specified");
    EXPECT_EQ(plain->GetAlignment(), wxMINX | wxMAXY);
    EXPECT_EQ(plain->GetTextFlags(), 0x1Au);
    EXPECT_EQ(plain->GetCaret(), -1);
    EXPECT_EQ(MakeText("x", 0, false)->GetTextFlags(), 0x0Au);

    FixedWidthFont font;
    a2dSmrtPtr<a2dText> text = new a2dText("x", 0, 0, font);
    EXPECT_DOUBLE_EQ(text->GetLineSpacing(), 2.0);
    text->SetFont(font, 0.5);
    EXPECT_DOUBLE_EQ(text->GetLineSpacing(), 5.0);
    text->SetDrawFrame(true);
    text->SetSpare(true);
    EXPECT_EQ(text->GetTextFlags(), 0x1Au | 0x80u | 0x04u);

    struct Case
    {
        int alignment;
        const char* name;
    };
    const Case cases[] = {
        { 0, "" },
        { 0x05, "wxMINX|wxMINY" },
        { 0x0A, "wxMAXY|wxMAXX" },
        { 0x3F, "wxMINX|wxMAXY|wxMAXX|wxMINY|wxBASELINE|wxBASELINE_CONTRA" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(a2dText::AlignmentToString(c.alignment), c.name);
    EXPECT_EQ(a2dText::AlignmentFromString("wxBASELINE_CONTRA"), 0x20);
    EXPECT_EQ(a2dText::AlignmentFromString("wxMIDX|wxMIDY"), 0);
    EXPECT_EQ(a2dText::AlignmentFromString("wxMAXX|wxBASELINE"), 0x12);
}

TEST(a2dTextTest, CopyDropsCaretAndSelection)
{
    a2dSmrtPtr<a2dText> text = MakeText("abcdef", wxMINX | wxMINY);
    text->SetFirstEditable(2);
    text->SetCaret(3);
    text->SetSelection(1, 4);
    a2dSmrtPtr<a2dText> copy(dynamic_cast<a2dText*>(text->Clone(a2dObject::clone_flat)));
    ASSERT_NE(copy.Get(), nullptr);
    EXPECT_EQ(copy->GetCaret(), -1);
    EXPECT_EQ(copy->GetSelectionStart(), copy->GetSelectionEnd());
    EXPECT_EQ(copy->GetFirstEditable(), 2u);
    EXPECT_EQ(copy->GetText(), "abcdef");
}

TEST(a2dTextTest, ShrinkingTheTextKeepsPositionsWithinIt)
{
    a2dSmrtPtr<a2dText> text = MakeText("abcdef", wxMINX | wxMINY);
    text->SetFirstEditable(5);
    text->SetCaret(6);
    text->SetSelection(4, 6);
    text->SetText("ab");
    EXPECT_EQ(text->GetFirstEditable(), 2u);
    EXPECT_EQ(text->GetCaret(), 2);
    EXPECT_EQ(text->GetSelectionStart(), 2u);
    EXPECT_EQ(text->GetSelectionEnd(), 2u);
    text->SetFirstEditable(10);
    EXPECT_EQ(text->GetFirstEditable(), 2u);
}

TEST(a2dTextTest, PropertyIds)
{
    FixedWidthFont font;
    a2dSmrtPtr<a2dText> text = MakeText("abc", 0);
    EXPECT_EQ(text->GetPropertyId("Font"), a2dText::PROPID_Font);
    EXPECT_EQ(a2dText::PROPID_Font->GetFlags(), 0x42u);
    EXPECT_EQ(a2dText::PROPID_PreEditText->GetFlags(), 0x01u);
    EXPECT_EQ(a2dText::PROPID_Font->GetPropertyValue(text.Get()).GetDescription(), font.GetDescription());

    // Stored: absent reads as empty, a set value lives on the object.
    EXPECT_EQ(a2dText::PROPID_PreEditText->GetPropertyValue(text.Get()), "");
    a2dText::PROPID_PreEditText->SetPropertyToObject(text.Get(), wxString("before"));
    EXPECT_EQ(a2dText::PROPID_PreEditText->GetPropertyValue(text.Get()), "before");
    EXPECT_NE(text->FindProperty(a2dText::PROPID_PreEditText, 0), nullptr);
}

TEST(a2dTextTest, XmlRoundTrip)
{
    FixedWidthFont font;
    a2dSmrtPtr<a2dText> text = new a2dText("one\ntwo & <three>", 1, 2, font, 0.0, false, wxMINX | wxBASELINE);
    text->SetFirstEditable(4);
    text->SetLineSpacing(3);
    const std::string xml = SaveXml(*text);
    EXPECT_NE(xml.find("linespace=\"3\" text=\"one\\ntwo &amp; &lt;three&gt;\" textflags=\"10\" "
                       "font=\"Fixed font-Fixed-Regular-10-\" firsteditable=\"4\" alignment=\"wxMINX|wxBASELINE\""),
              std::string::npos)
        << xml;

    a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(xml, 2.0);
    a2dText* back = dynamic_cast<a2dText*>(loaded.Get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetText(), "one\ntwo & <three>");
    EXPECT_EQ(back->GetTextFlags(), 10u);
    EXPECT_EQ(back->GetFirstEditable(), 4u);
    EXPECT_EQ(back->GetAlignment(), wxMINX | wxBASELINE);
    EXPECT_DOUBLE_EQ(back->GetLineSpacing(), 6.0);
    // The size scaled with the document: a font of another size, not found here.
    EXPECT_DOUBLE_EQ(back->GetFontInfo().GetSize(), 20.0);

    a2dSmrtPtr<a2dCanvasObject> same = LoadXml(xml);
    a2dText* found = dynamic_cast<a2dText*>(same.Get());
    ASSERT_NE(found, nullptr);
    EXPECT_FALSE(found->GetFontNotFound());
    EXPECT_EQ(found->GetFont().GetFontData(), font.GetFontData());
}

TEST(a2dTextTest, XmlDefaultsMissingFontAndClampedFirstEditable)
{
    const std::string xml = "<o classname=\"a2dText\" linespace=\"1\" text=\"a\\nb\" "
                            "font=\"Freetype font-Nowhere-Regular-7--nowhere.ttf\" firsteditable=\"99\"/>";
    a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(xml);
    a2dText* text = dynamic_cast<a2dText*>(loaded.Get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "a\nb");
    EXPECT_EQ(text->GetTextFlags(), 26u);
    EXPECT_EQ(text->GetAlignment(), wxMINX | wxMINY);
    EXPECT_TRUE(text->GetFontNotFound());
    // Clamped to the text: caret and edit keys index the text with it.
    EXPECT_EQ(text->GetFirstEditable(), 3u);
    // The document keeps the font it named.
    EXPECT_NE(SaveXml(*text).find("font=\"Freetype font-Nowhere-Regular-7--nowhere.ttf\""), std::string::npos);

    // "linespace", "text" and "font" are required.
    for (const char* without : { "linespace", "text", "font" })
    {
        std::string broken = xml;
        broken.replace(broken.find(without), 1, "x");
        EXPECT_EQ(LoadXml(broken).Get(), nullptr) << without;
    }
}

TEST(a2dTextTest, BackslashesAndLineFeedsReadBackAsWritten)
{
    const wxString texts[] = { "a\\nb", "c:\\new\\", "two\nlines \\\\n", "\\" };
    for (const wxString& content : texts)
    {
        a2dText text(content);
        a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(SaveXml(text));
        a2dText* back = dynamic_cast<a2dText*>(loaded.Get());
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetText(), content);
    }
    // Older files wrote a lone backslash as it is.
    a2dSmrtPtr<a2dCanvasObject> old = LoadXml("<o classname=\"a2dText\" linespace=\"1\" text=\"c:\\dir\\nx\" font=\"\"/>");
    a2dText* text = dynamic_cast<a2dText*>(old.Get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "c:\\dir\nx");
}
