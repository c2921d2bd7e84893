// The control holder: its window hidden until an edit in mode 1, shared by copies,
// moved to the edit copy's origin, and left alone once it is gone.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dBaseTool.h"
#include "canvas/a2dControl.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dToolContr.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>

namespace
{
class Controller : public a2dToolContr
{
public:
    using a2dToolContr::a2dToolContr;
};
} // namespace

TEST(a2dControlTest, WindowShownWhileEditedAndSharedByCopies)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(10, 10), wxSize(300, 200));
    frame->Show();
    wxButton* button = new wxButton(frame, wxID_ANY, "go");
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(300, 200);
    part->SetDisplayWindow(frame);
    part->GetDrawer2D()->SetUserToDeviceTransform(a2dAffineMatrix(1, 0, 0, 1, 0, 0));
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    a2dSmrtPtr<a2dControl> holder = new a2dControl(20, 30, 40, 10, button);
    holder->SetEditable(true);
    top->Append(holder.Get());
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("controls", new a2dHabitat);
    top->SetRoot(drawing.Get());
    part->SetShowObject(top.Get());
    EXPECT_FALSE(button->IsShown());
    EXPECT_EQ(wxClassInfo::FindClass("a2dControl")->CreateObject(), nullptr);

    a2dSmrtPtr<a2dObject> copy(holder->Clone(a2dObject::clone_flat));
    EXPECT_EQ(dynamic_cast<a2dControl*>(copy.Get())->GetControl(), button);

    a2dSmrtPtr<Controller> controller = new Controller(part.Get());
    a2dSmrtPtr<a2dBaseTool> tool = new a2dBaseTool(controller.Get());
    tool->SetParentObject(top.Get());
    a2dCanvasObjectPtr edited = holder->StartEdit(tool.Get(), 1, 0);
    ASSERT_TRUE(edited);
    EXPECT_TRUE(button->IsShown());
    EXPECT_EQ(edited->GetChildObjectsCount(), 0u);
    a2dIterC ic(part.Get(), 0);
    edited->Render(ic, a2dBoundingBox::_IN);
    EXPECT_EQ(button->GetPosition(), wxPoint(20, 30));
    edited->EndEdit();
    EXPECT_FALSE(button->IsShown());

    // Once the window is gone the object draws and edits without it.
    button->Destroy();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(holder->GetControl(), nullptr);
    holder->Render(ic, a2dBoundingBox::_IN);
    edited = holder->StartEdit(tool.Get(), 1, 0);
    ASSERT_TRUE(edited);
    edited->EndEdit();
    part->SetShowObject(nullptr);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}
