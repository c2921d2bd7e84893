// The "inherit" styles of canvas objects in XML: written as attributes and read back
// as the standard sentinels, not as the black styles they look like.
#include "testsupport/a2dTestSupport.h"

#include "../a2dCanvasXmlTestSupport.h"
#include "artbase/a2dArtBaseModule.h"
#include "artbase/a2dStockStyles.h"

using namespace a2dCanvasXmlTest;

// Links the module into this program, so that the toolkit creates the standard styles.
static const wxClassInfo* const artBaseModule = wxCLASSINFO(a2dArtBaseModule);

namespace
{

typedef a2dSmrtPtr<a2dCanvasObject> ObjectPtr;

bool SharesData(const wxObject& style, const wxObject* stock)
{
    return stock && style.GetRefData() && style.GetRefData() == stock->GetRefData();
}

} // namespace

TEST(a2dCanvasObjectXmlInheritTest, InheritStylesSurviveSaveAndLoad)
{
    ASSERT_NE(artBaseModule, nullptr);
    ASSERT_NE(a2dStockInheritFill, nullptr);

    ObjectPtr object = new a2dCanvasObject();
    object->SetFill(*a2dStockInheritFill);
    object->SetStroke(*a2dStockInheritStroke);
    const std::string xml = SaveXml(*object);
    EXPECT_EQ(xml.rfind("\n<o classname=\"a2dCanvasObject\" fill=\"inherit\" stroke=\"inherit\">", 0), 0u) << xml;

    ObjectPtr loaded = LoadXml(xml);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();
    EXPECT_TRUE(SharesData(loaded->GetFill(), a2dStockInheritFill));
    EXPECT_TRUE(SharesData(loaded->GetStroke(), a2dStockInheritStroke));
    EXPECT_EQ(SaveXml(*loaded), xml);

    // The black styles that look the same stay plain black.
    ObjectPtr black = new a2dCanvasObject();
    black->SetFill(*a2dStockBlackFill);
    black->SetStroke(*a2dStockBlackStroke);
    const std::string blackXml = SaveXml(*black);
    EXPECT_EQ(blackXml.find("inherit"), std::string::npos);
    loaded = LoadXml(blackXml);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(SharesData(loaded->GetFill(), a2dStockInheritFill));
    EXPECT_EQ(loaded->GetFill().GetColour(), wxColour(0, 0, 0));
    EXPECT_FALSE(SharesData(loaded->GetStroke(), a2dStockInheritStroke));
}

TEST(a2dCanvasObjectXmlInheritTest, OlderInheritElements)
{
    ObjectPtr loaded = LoadXml("<o classname=\"a2dCanvasObject\"><properties>"
                               "<o classname=\"a2dFillProperty\" name=\"Fill\"><fill style=\"inherit\"></fill></o>"
                               "<o classname=\"a2dStrokeProperty\" name=\"Stroke\"><stroke style=\"inherit\"></stroke></o>"
                               "</properties></o>");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();
    EXPECT_TRUE(SharesData(loaded->GetFill(), a2dStockInheritFill));
    EXPECT_TRUE(SharesData(loaded->GetStroke(), a2dStockInheritStroke));
}

// A drawing written to a stream has no folder of its own: with no layer folder set
// either, its pattern image cannot be written, and the save says so.
TEST(a2dCanvasObjectXmlInheritTest, SaveAnswersFalseWhenAPatternImageIsNotWritten)
{
    a2dGeneralGlobal::GetVariablesHash().SetVariableString("zovov2elayers", wxEmptyString);
    ObjectPtr object = new a2dCanvasObject();
    object->SetFill(a2dFill(wxBitmap(wxImage(4, 4, true))));
    a2dStringOutputStream stream;
    a2dIOHandlerXmlSerOut out;
    EXPECT_FALSE(out.Save(stream, object.Get()));
    EXPECT_NE(stream.GetBytes().find("a2dFill"), std::string::npos) << "the drawing itself is still written";

    ObjectPtr plain = new a2dCanvasObject();
    plain->SetFill(wxColour(1, 2, 3));
    a2dStringOutputStream plainStream;
    a2dIOHandlerXmlSerOut plainOut;
    EXPECT_TRUE(plainOut.Save(plainStream, plain.Get()));
}
