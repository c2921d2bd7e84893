// Shadow styles with the standard styles: which fill and stroke a shadow is drawn
// with, and the "inherit" elements of style pairs in files.
#include "a2dSerTestSupport.h"

#include "artbase/a2dArtBaseModule.h"
#include "artbase/a2dStockStyles.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dShadowStyleProperty.h"
#include "general/a2dGeneralGlobal.h"

#include <string>

// Links the module into this program, so that the toolkit creates the standard styles.
static const wxClassInfo* const artBaseModule = wxCLASSINFO(a2dArtBaseModule);

namespace
{

// An object that keeps a shadow style under an id of its own.
class ShadowHolder : public a2dObject
{
    A2D_DECLARE_PROPERTY_IDS()

public:
    static a2dPropertyIdShadowStyle* ShadowId()
    {
        static a2dPropertyIdShadowStyle* id = Register();
        return id;
    }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new ShadowHolder(); }

private:
    static a2dPropertyIdShadowStyle* Register()
    {
        a2dPropertyIdShadowStyle* id = new a2dPropertyIdShadowStyle("Shadow", 0);
        AddPropertyId(id);
        return id;
    }
};

A2D_IMPLEMENT_PROPERTY_IDS(ShadowHolder, a2dObject)

} // namespace

TEST(a2dCanvasShadowStylesTest, InheritElementsGiveTheInheritStyles)
{
    ASSERT_NE(artBaseModule, nullptr);
    ASSERT_NE(a2dStockInheritFill, nullptr);
    ShadowHolder::ShadowId();
    const std::string xml = "<o classname=\"ShadowHolder\"><properties>\n"
                            "<o classname=\"a2dShadowStyleProperty\" name=\"Shadow\" depth=\"4\" angle=\"10\">\n"
                            "<fill style=\"inherit\"/>\n<stroke style=\"inherit\"></stroke>\n</o>\n"
                            "</properties></o>\n";
    ShadowHolder holder;
    ASSERT_TRUE(a2dSerTest::LoadXml(xml, holder));
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().size(), 0u);
    const a2dShadowStyleProperty* shadow =
        dynamic_cast<const a2dShadowStyleProperty*>(holder.FindProperty(ShadowHolder::ShadowId(), 0));
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->GetFill().GetRefData(), a2dStockInheritFill->GetRefData());
    EXPECT_EQ(shadow->GetStroke().GetRefData(), a2dStockInheritStroke->GetRefData());
    EXPECT_EQ(shadow->GetDepth(), 4.0);
    EXPECT_EQ(shadow->GetAngle(), 10.0);
}

TEST(a2dCanvasShadowStylesTest, ShadowStylesFollowTheShadowPropertyAndTheFilledFlag)
{
    ASSERT_NE(a2dStockNullFill, nullptr);
    a2dBlindDrawer2D* drawer = new a2dBlindDrawer2D(50, 50);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(50, 50, drawer);
    a2dIterC ic(part.Get(), 0);
    a2dSmrtPtr<a2dCanvasObject> object = new a2dCanvasObject();
    a2dShadowStyleProperty shadow(a2dCanvasObject::PROPID_Shadowstyle);

    const a2dFill current(*wxCYAN);
    const a2dStroke currentStroke(*wxCYAN, 1.0);
    drawer->SetDrawerFill(current);
    drawer->SetDrawerStroke(currentStroke);
    // Styles without data give the null styles when there is no layer setup.
    object->SetShadowStyle(ic, &shadow);
    EXPECT_EQ(drawer->GetDrawerFill().GetRefData(), a2dStockNullFill->GetRefData());
    EXPECT_EQ(drawer->GetDrawerStroke().GetRefData(), a2dStockNullStroke->GetRefData());

    // Inherit styles leave what is in force; others are set.
    drawer->SetDrawerFill(current);
    drawer->SetDrawerStroke(currentStroke);
    shadow.SetFill(*a2dStockInheritFill);
    shadow.SetStroke(*a2dStockInheritStroke);
    object->SetShadowStyle(ic, &shadow);
    EXPECT_EQ(drawer->GetDrawerFill().GetRefData(), current.GetRefData());
    EXPECT_EQ(drawer->GetDrawerStroke().GetRefData(), currentStroke.GetRefData());
    const a2dFill grey(*wxLIGHT_GREY);
    shadow.SetFill(grey);
    object->SetShadowStyle(ic, &shadow);
    EXPECT_EQ(drawer->GetDrawerFill().GetRefData(), grey.GetRefData());

    // An object that is not filled casts a transparent shadow.
    object->SetFilled(false);
    object->SetShadowStyle(ic, &shadow);
    EXPECT_EQ(drawer->GetDrawerFill().GetRefData(), a2dStockTransparentFill->GetRefData());

    // With a layer setup, styles without data and a missing property give the layer's.
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("d");
    drawing->SetLayerSetup(new a2dLayers());
    object->SetRoot(drawing.Get());
    object->SetFilled(true);
    a2dLayerInfo* layer = drawing->GetLayerSetup()->AddIfMissing(0);
    a2dShadowStyleProperty empty(a2dCanvasObject::PROPID_Shadowstyle);
    drawer->SetDrawerFill(current);
    object->SetShadowStyle(ic, &empty);
    EXPECT_EQ(drawer->GetDrawerFill().GetRefData(), layer->GetFill().GetRefData());
    EXPECT_EQ(drawer->GetDrawerStroke().GetRefData(), layer->GetStroke().GetRefData());
    drawer->SetDrawerFill(current);
    drawer->SetDrawerStroke(currentStroke);
    object->SetShadowStyle(ic, nullptr);
    EXPECT_EQ(drawer->GetDrawerFill().GetRefData(), layer->GetFill().GetRefData());
    EXPECT_EQ(drawer->GetDrawerStroke().GetRefData(), layer->GetStroke().GetRefData());
}
