// The start-up module's habitats and the canvas globals' choice between them.
#include "testsupport/a2dTestSupport.h"

#include "QzCanvasGlobal.h"
#include "QzDrawing.h"
#include "QzHabitat.h"
#include "QzModule.h"
#include "Regler.h"
#include "artbase/a2dFill.h"
#include "artbase/a2dFont.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dLayers.h"

#include <wx/filename.h>

TEST(QzCanvasGlobal, HabitatByDrawingId)
{
    QzCanvasGlobal* global = dynamic_cast<QzCanvasGlobal*>(a2dCanvasGlobals.Get());
    ASSERT_NE(global, nullptr);
    ASSERT_NE(GetHabitatKvx(), nullptr);
    ASSERT_NE(GetHabitatOutKvx(), nullptr);
    a2dHabitat* own = global->GetHabitat();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, static_cast<a2dHabitat*>(GetHabitatKvx()));

    static const a2dDrawingId unknown(wxS("QzHabitatTestOtherId"));
    struct Case
    {
        const a2dDrawingId& id;
        a2dHabitat* habitat;
    };
    const Case cases[] = {
        {a2dDrawingId_physical(), GetHabitatOutKvx()},
        {a2dDrawingId_programming(), GetHabitatKvx()},
        {a2dDrawingId_Kvx300(), GetHabitatKvx()},
        {a2dDrawingId_Kvx500(), GetHabitatKvx()},
        {a2dDrawingId_Mdk200(), GetHabitatKvx()},
        {a2dDrawingId_Mdk200MBus(), GetHabitatKvx()},
        {a2dDrawingId_CanPw5(), GetHabitatKvx()},
        {a2dDrawingId_CanGx8(), GetHabitatKvx()},
        {a2dDrawingId_CanHv4(), GetHabitatKvx()},
        {a2dDrawingId_CanHv4Modb(), GetHabitatKvx()},
        {a2dDrawingId_CanHv4Knx(), GetHabitatKvx()},
        {a2dDrawingId_Kvx200(), GetHabitatKvx()},
        {a2dDrawingId_Kvx200Modb(), GetHabitatKvx()},
        {a2dDrawingId_CanPw7(), GetHabitatKvx()},
        {a2dDrawingId_CanDv6(), GetHabitatKvx()},
        {a2dDrawingId_noId(), own},
        {a2dDrawingId_cameleonrefs(), own},
        {a2dDrawingId_normal(), own},
        {a2dDrawingId_appearances(), own},
        {a2dDrawingId_NoDrawing(), own},
        {a2dDrawingId_textPropCanvas(), own},
        {a2dDrawingId_previewCanvas(), own},
        {unknown, own},
    };
    for (const Case& c : cases)
        EXPECT_EQ(global->GetHabitat(c.id), c.habitat) << c.id.GetName();
}

TEST(QzHabitat, TemplatesUnitsAndLayers)
{
    a2dHabitat* habitats[] = {GetHabitatKvx(), GetHabitatOutKvx()};
    for (a2dHabitat* habitat : habitats)
    {
        ASSERT_NE(habitat, nullptr);
        QzDrawing* first = dynamic_cast<QzDrawing*>(habitat->GetDrawingTemplate());
        QzDrawing* symbol = dynamic_cast<QzDrawing*>(habitat->GetSymbolDrawingTemplate());
        QzDrawing* diagram = dynamic_cast<QzDrawing*>(habitat->GetDiagramDrawingTemplate());
        QzDrawing* buildIn = dynamic_cast<QzDrawing*>(habitat->GetBuildInDrawingTemplate());
        ASSERT_TRUE(first && symbol && diagram && buildIn);
        EXPECT_EQ(habitat->GetFifthDrawingTemplate(), first);
        EXPECT_NE(first, symbol);
        EXPECT_NE(diagram, buildIn);
        EXPECT_EQ(symbol->m_pagesX, 1);
        EXPECT_EQ(symbol->m_pagesY, 1);
        EXPECT_EQ(first->m_pagesX, 4);
        EXPECT_EQ(first->m_pagesY, 2);
        EXPECT_DOUBLE_EQ(habitat->GetUnitsScale(), 0.01);
        EXPECT_EQ(habitat->GetUnits(), "mm");
        EXPECT_EQ(habitat->GetUnitsMeasure(), "mm");
        EXPECT_EQ(habitat->GetEndSegmentMode(), 1);
        // The shipped layers file: the default layer and the three wire layers.
        a2dLayers* layers = habitat->GetLayerSetup();
        ASSERT_NE(layers, nullptr);
        EXPECT_EQ(layers->GetName(0), "Standard");
        EXPECT_EQ(layers->GetName(3), "Signal");
        EXPECT_EQ(layers->GetName(4), "Wasser");
        EXPECT_EQ(layers->GetName(5), "Elektrisch");
    }
    EXPECT_EQ(GetHabitatOutKvx()->GetDrawingTemplate()->GetDrawingId(), a2dDrawingId_physical());
    EXPECT_EQ(GetHabitatOutKvx()->GetSymbolDrawingTemplate()->GetDrawingId(), a2dDrawingId_physical());
    EXPECT_NE(GetHabitatKvx()->GetDrawingTemplate()->GetDrawingId(), a2dDrawingId_physical());
    EXPECT_DOUBLE_EQ(GetHabitatKvx()->GetCameleonRowSpacing(), 300);
    EXPECT_DOUBLE_EQ(GetHabitatKvx()->GetCameleonColumnSpacing(), 1000);
}

TEST(QzModule, ResourcesOfTheBuildTree)
{
    EXPECT_TRUE(Pelvo2Root.EndsWith("/"));
    EXPECT_TRUE(wxFileName::DirExists(Pelvo2Root + "art"));
    ASSERT_NE(GetFont220(), nullptr);
    EXPECT_DOUBLE_EQ(GetFont220()->GetSize(), 2.2 * 100);
    EXPECT_DOUBLE_EQ(GetFont160()->GetSize(), 160);
    ASSERT_NE(GetStrokeBlackWide(), nullptr);
    EXPECT_DOUBLE_EQ(GetStrokeBlackWide()->GetWidth(), 20);
    EXPECT_EQ(GetStrokeOrange()->GetColour(), wxColour(255, 102, 0));
    EXPECT_EQ(GetStrokeLightBlue()->GetColour(), wxColour(25, 154, 239));
    EXPECT_EQ(*GetColourLightGreen(), wxColour(135, 255, 135));
    EXPECT_EQ(TextLine30, wxString(30, '-'));
    EXPECT_EQ(TextDoubleLine35, wxString(35, '='));
}
