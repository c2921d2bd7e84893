// The habitat's colour setters: a copy of the current stroke or fill in the new colour,
// announced as the style setters announce theirs.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dHabitat.h"
#include "general/a2dComEvent.h"

#include <vector>

namespace
{
struct HabitatEvents : wxEvtHandler
{
    HabitatEvents() { a2dCanvasGlobals->Bind(wxEVT_COM_EVENT, &HabitatEvents::On, this); }
    ~HabitatEvents() override { a2dCanvasGlobals->Unbind(wxEVT_COM_EVENT, &HabitatEvents::On, this); }
    void On(a2dComEvent& event)
    {
        ids.push_back(event.GetId());
        event.Skip();
    }
    std::vector<int> ids;
};
} // namespace

TEST(a2dHabitatColourTest, ColourSettersCopyTheCurrentStyle)
{
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    habitat->SetFill(a2dFill(wxColour(1, 1, 1, 100), a2dFILL_HORIZONTAL_HATCH));
    habitat->SetStroke(a2dStroke(wxColour(9, 9, 9), 3.0));
    const a2dFill fillBefore = habitat->GetFill();
    const a2dStroke strokeBefore = habitat->GetStroke();
    HabitatEvents events;

    habitat->SetFillColour(10, 20, 30);
    EXPECT_EQ(habitat->GetFill().GetColour(), wxColour(10, 20, 30, 255));
    EXPECT_EQ(habitat->GetFill().GetStyle(), a2dFILL_HORIZONTAL_HATCH);
    EXPECT_EQ(fillBefore.GetColour(), wxColour(1, 1, 1, 100));

    habitat->SetStrokeColour(40, 50, 60);
    EXPECT_EQ(habitat->GetStroke().GetColour(), wxColour(40, 50, 60, 255));
    EXPECT_EQ(habitat->GetStroke().GetWidth(), 3.0);
    EXPECT_EQ(strokeBefore.GetColour(), wxColour(9, 9, 9));
    EXPECT_EQ(events.ids, (std::vector<int>{ a2dHabitat::FillChangedId, a2dHabitat::StrokeChangedId }));

    // From no style at all: a plain one of the colour.
    habitat->SetFill(a2dFill());
    habitat->SetStroke(a2dStroke());
    A2D_EXPECT_NO_ASSERT(habitat->SetFillColour(1, 2, 3));
    A2D_EXPECT_NO_ASSERT(habitat->SetStrokeColour(4, 5, 6));
    EXPECT_EQ(habitat->GetFill().GetColour(), wxColour(1, 2, 3));
    EXPECT_EQ(habitat->GetStroke().GetColour(), wxColour(4, 5, 6));
}
