// The drawing processors' shared dialogs: one instance per kind, held weakly so
// that a dialog destroyed elsewhere is never reached; a new processor forgets them
// without closing them, a processor that goes away destroys them.
#include "testsupport/a2dTestSupport.h"

#include <wx/app.h>

#include <iterator>

#include "canvas/IdentifyDialog.h"
#include "canvas/LayerPropertiesDialog.h"
#include "canvas/ToolDlg.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectsDialog.h"
#include "canvas/a2dCoordinateEntry.h"
#include "canvas/a2dLayerDlg.h"
#include "canvas/a2dLayerOrderDlg.h"
#include "canvas/a2dMeasureDlg.h"
#include "canvas/a2dPathSettings.h"
#include "canvas/a2dSettings.h"
#include "canvas/a2dSnapSettings.h"
#include "canvas/a2dStyleDialog.h"
#include "canvas/a2dTransDlg.h"

typedef a2dCanvasCommandProcessor P;

namespace
{
template <class T>
T* Made()
{
    T* dialog = new T;
    dialog->Create(nullptr, wxID_ANY, wxS("dialog"));
    return dialog;
}

// Runs the toolkit's deferred destruction of windows.
void DestroyPending()
{
    wxTheApp->ProcessIdle();
}
} // namespace

TEST(a2dCanvasCommandProcessorDialogsTest, EachKindHasItsSlotAndShownQuery)
{
    struct Case
    {
        P::Dialog slot;
        wxDialog* dialog;
        bool (P::*shown)() const;
    };
    a2dSmrtPtr<P> processor = new P;
    const Case cases[] = {
        {P::dlg_layers, Made<a2dLayerDlg>(), nullptr},
        {P::dlg_canvasObjects, Made<a2dCanvasObjectsDialog>(), &P::IsShowningCanvasObjectsDialog},
        {P::dlg_trans, Made<a2dTransDlg>(), &P::IsShowningTransDlg},
        {P::dlg_settings, Made<a2dSettings>(), &P::IsShowningSettings},
        {P::dlg_pathSettings, Made<a2dPathSettings>(), &P::IsShowningPathSettings},
        {P::dlg_measure, Made<a2dMeasureDlg>(), &P::IsShowningMeasureDlg},
        {P::dlg_coordinateEntry, Made<a2dCoordinateEntry>(), &P::IsShowningCoordinateEntry},
        {P::dlg_snapSettings, Made<a2dSnapSettings>(), &P::IsShowningSnapSettings},
        {P::dlg_identify, Made<IdentifyDialog>(), &P::IsShowningIdentifyDialog},
        {P::dlg_layerOrder, Made<a2dLayerOrderDlg>(), &P::IsShowningLayerOrderDlg},
        {P::dlg_layerProperties, Made<LayerPropertiesDialog>(), &P::IsShowningLayerPropertiesDialog},
        {P::dlg_tools, Made<ToolDlg>(), &P::IsShowningToolDlg},
        {P::dlg_style, Made<a2dStyleDialog>(), &P::IsShowningStyleDialog},
    };
    ASSERT_EQ(std::size(cases), static_cast<size_t>(P::dlg_count));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dialog->GetClassInfo()->GetClassName());
        P::SetDialog(c.slot, c.dialog);
        EXPECT_EQ(P::GetDialog(c.slot), c.dialog);
        if (c.shown)
        {
            EXPECT_FALSE((processor.Get()->*c.shown)());
        }
        c.dialog->Show();
        if (c.shown)
        {
            EXPECT_TRUE((processor.Get()->*c.shown)());
        }
        EXPECT_TRUE(P::IsShownDialog(c.slot));
    }

    // Destroyed elsewhere (closed by its user): the slot empties.
    cases[2].dialog->Destroy();
    DestroyPending();
    EXPECT_EQ(P::GetDialog(P::dlg_trans), nullptr);
    EXPECT_FALSE(processor->IsShowningTransDlg());

    // A processor that goes away destroys the rest and empties every slot.
    processor = nullptr;
    DestroyPending();
    for (int slot = 0; slot < P::dlg_count; ++slot)
        EXPECT_EQ(P::GetDialog(static_cast<P::Dialog>(slot)), nullptr);
}

TEST(a2dCanvasCommandProcessorDialogsTest, NewProcessorForgetsWithoutClosing)
{
    a2dStyleDialog* dialog = Made<a2dStyleDialog>();
    P::SetDialog(P::dlg_style, dialog);
    dialog->Show();
    {
        a2dSmrtPtr<P> second = new P;
        EXPECT_EQ(P::GetDialog(P::dlg_style), nullptr);
        // Still open: the next request makes a new instance.
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_FALSE(dialog->IsBeingDeleted());
    }
    dialog->Destroy();
    DestroyPending();
}

TEST(a2dCanvasCommandProcessorDialogsTest, MeasureDialogIsMadeByClassName)
{
    wxObject* made = wxCreateDynamicObject(wxS("a2dMeasureDlg"));
    a2dMeasureDlg* dialog = dynamic_cast<a2dMeasureDlg*>(made);
    ASSERT_NE(dialog, nullptr);
    // Made by the default constructor: no window yet, so plain deletion.
    delete dialog;
    EXPECT_EQ(wxCreateDynamicObject(wxS("a2dTransDlg")), nullptr);
}
