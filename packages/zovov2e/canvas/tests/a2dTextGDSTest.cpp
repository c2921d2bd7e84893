// Chip-layout texts: the presentation word and the alignment bits it adds, the font
// of the font number, the attributes written, and a reload that keeps the text in
// place. The stroke font "nen.chr" is written into a fresh font directory.
#include "testsupport/a2dTestSupport.h"

#include "../../artbase/tests/a2dFontTestSupport.h"
#include "a2dCanvasXmlTestSupport.h"

#include "canvas/a2dTextGDS.h"

#include <string>

namespace
{
// "nen.chr" with one glyph, on a font path of its own.
struct GlyphFileScene
{
    a2dTest::TempDir dir;
    a2dFontTest::FontPathGuard guard;

    GlyphFileScene()
    {
        a2dFontTest::ChrFont font;
        font.first = 'A';
        font.glyphs.resize(1);
        font.glyphs[0].width = 8;
        font.glyphs[0].commands = { { 2, 0, 0 }, { 3, 4, 10 }, { 3, 8, 0 } };
        EXPECT_TRUE(font.Write(dir.File("nen.chr")));
        guard.Use({ dir.Path() });
    }
};
} // namespace

TEST(a2dTextGDSTest, PresentationGivesAlignmentAndFont)
{
    GlyphFileScene scene;
    a2dSmrtPtr<a2dTextGDS> plain = new a2dTextGDS();
    EXPECT_EQ(plain->GetAlignment(), wxMINX | wxMINY);
    EXPECT_EQ(plain->GetFont().GetType(), a2dFONT_STROKED);
    EXPECT_EQ(plain->GetFont().GetWeight(), 2.0);
    EXPECT_DOUBLE_EQ(plain->GetLineSpacing(), 0.1);
    EXPECT_FALSE(plain->GetBackground());

    struct Case
    {
        wxUint16 presentation;
        int alignment;
    };
    for (const Case& c : { Case{ 0x00, 5 }, Case{ 0x01, 0 }, Case{ 0x02, 10 }, Case{ 0x03, 5 } })
    {
        a2dSmrtPtr<a2dTextGDS> text = new a2dTextGDS(a2dTextGDS::fontkind_stroke, "T", 2.0, c.presentation);
        EXPECT_EQ(text->GetAlignment(), c.alignment) << c.presentation;
    }

    // Setters only add bits.
    plain->SetHorizontal(0);
    plain->SetHorizontal(2);
    EXPECT_EQ(plain->GetAlignment() & (wxMINX | wxMAXX), wxMINX | wxMAXX);
    EXPECT_EQ(plain->GetHorizontal(), 2);
    a2dSmrtPtr<a2dTextGDS> centred = new a2dTextGDS(a2dTextGDS::fontkind_stroke, "T", 2.0, 0x01);
    centred->SetVertical(0);
    EXPECT_EQ(centred->GetAlignment(), wxMAXY);
    centred->SetVertical(1);
    EXPECT_EQ(centred->GetAlignment(), wxMAXY);
    centred->SetVertical(2);
    EXPECT_EQ(centred->GetAlignment(), wxMAXY | wxMINY);
    EXPECT_EQ(centred->GetVertical(), 2);

    // The font number: pen weight of the stroke font at the same size.
    a2dSmrtPtr<a2dTextGDS> stroke = new a2dTextGDS(a2dTextGDS::fontkind_stroke, "T", 3.0, 0);
    stroke->SetPending(false);
    stroke->SetFontGDS(3);
    EXPECT_EQ(stroke->GetFontGDS(), 3);
    EXPECT_EQ(stroke->GetFont().GetWeight(), 12.0);
    EXPECT_DOUBLE_EQ(stroke->GetFont().GetSize(), 3.0);
    EXPECT_TRUE(stroke->GetPending());
    stroke->SetFontGDS(5);
    EXPECT_EQ(stroke->GetFontGDS(), 1);
    EXPECT_EQ(stroke->GetFont().GetWeight(), 2.0);

    a2dSmrtPtr<a2dTextGDS> device = new a2dTextGDS(a2dTextGDS::fontkind_device, "T", 4.0, 0);
    device->SetFontGDS(2);
    EXPECT_EQ(device->GetFontGDS(), 2);
    EXPECT_EQ(device->GetFont().GetType(), a2dFONT_WXDC);
    EXPECT_EQ(device->GetFont().GetFont().GetFamily(), wxFONTFAMILY_SWISS);
    EXPECT_DOUBLE_EQ(device->GetFont().GetSize(), 4.0);
    EXPECT_DOUBLE_EQ(device->GetLineSpacing(), 0.1);

    // Another font kind keeps its font.
    a2dSmrtPtr<a2dTextGDS> other = new a2dTextGDS(0, "T", 4.0, 0);
    const a2dFont before = other->GetFont();
    other->SetFontGDS(2);
    EXPECT_EQ(other->GetFontGDS(), 0);
    EXPECT_EQ(other->GetFont().GetDescription(), before.GetDescription());

    // A copy has everything.
    stroke->SetTextType(7);
    stroke->SetPathType(2);
    a2dSmrtPtr<a2dObject> copy(stroke->Clone(a2dObject::clone_flat));
    a2dTextGDS* copied = dynamic_cast<a2dTextGDS*>(copy.Get());
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->GetPresentationFlags(), stroke->GetPresentationFlags());
    EXPECT_EQ(copied->GetTextType(), 7);
    EXPECT_EQ(copied->GetPathType(), 2);
    EXPECT_EQ(copied->GetFontKind(), a2dTextGDS::fontkind_stroke);
    EXPECT_TRUE(copied->GetMonoSpaced());
}

TEST(a2dTextGDSTest, AttributesWrittenAndAReloadKeepsTheTextInPlace)
{
    GlyphFileScene scene;
    a2dSmrtPtr<a2dTextGDS> none = new a2dTextGDS(a2dTextGDS::fontkind_stroke, "T", 2.0, 0);
    std::string xml = a2dCanvasXmlTest::SaveXml(*none);
    EXPECT_NE(xml.find("texttype=\"0\" pathtype=\"0\""), std::string::npos) << xml;
    for (const char* absent : { "horizontal=", "vertical=", "fontgds=" })
        EXPECT_EQ(xml.find(absent), std::string::npos) << absent;
    a2dSmrtPtr<a2dTextGDS> fontOnly = new a2dTextGDS(a2dTextGDS::fontkind_stroke, "T", 2.0, 0x20);
    xml = a2dCanvasXmlTest::SaveXml(*fontOnly);
    EXPECT_NE(xml.find("fontgds=\"2\""), std::string::npos) << xml;
    EXPECT_EQ(xml.find("horizontal="), std::string::npos);

    // Right and top (wxMAXX | wxMAXY): loading adds no bottom bit.
    a2dSmrtPtr<a2dTextGDS> top = new a2dTextGDS(a2dTextGDS::fontkind_stroke, "T", 5.0, 0x02 | 0x10);
    ASSERT_EQ(top->GetAlignment(), wxMAXX | wxMAXY);
    a2dSmrtPtr<a2dCanvasObject> loaded = a2dCanvasXmlTest::LoadXml(a2dCanvasXmlTest::SaveXml(*top));
    a2dTextGDS* back = dynamic_cast<a2dTextGDS*>(loaded.Get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetAlignment(), wxMAXX | wxMAXY);
    EXPECT_EQ(back->GetPresentationFlags(), top->GetPresentationFlags());
    EXPECT_EQ(back->GetText(), "T");
    EXPECT_DOUBLE_EQ(back->GetFont().GetSize(), 5.0);
    EXPECT_EQ(back->GetFont().GetWeight(), 4.0);
    back->SetCheck(false);
    loaded = a2dCanvasXmlTest::LoadXml(a2dCanvasXmlTest::SaveXml(*back));
    ASSERT_TRUE(dynamic_cast<a2dTextGDS*>(loaded.Get()));
    EXPECT_EQ(dynamic_cast<a2dTextGDS*>(loaded.Get())->GetAlignment(), wxMAXX | wxMAXY);

    // A device text comes back in the stroke font.
    a2dSmrtPtr<a2dTextGDS> device = new a2dTextGDS(a2dTextGDS::fontkind_device, "D", 5.0, 0x01);
    loaded = a2dCanvasXmlTest::LoadXml(a2dCanvasXmlTest::SaveXml(*device));
    back = dynamic_cast<a2dTextGDS*>(loaded.Get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetFontKind(), a2dTextGDS::fontkind_stroke);
    EXPECT_EQ(back->GetFont().GetType(), a2dFONT_STROKED);
    EXPECT_EQ(back->GetPresentationFlags(), 0x01);
}
