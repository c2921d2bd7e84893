// The tool that places several new objects together: copies follow the pointer, a
// click adds copies keeping their places to each other, diagram elements get the
// target controller, and a group opened before the first motion (the merge of a
// paste) is one undo step with the placing, or undone when the tool is aborted.
#include "../../../packages/zovov2e/canvas/tests/gui/a2dDragToolTestSupport.h"

#include "Mavo.h"
#include "QzDragMultiNewTool.h"
#include "Regler.h"

namespace
{
// An undoable change of a value, standing in for a merge of inputs and outputs.
class SetValueCommand : public a2dCommand
{
public:
    SetValueCommand(int& value, int to) : m_value(value), m_other(to) {}
    bool Do() override
    {
        std::swap(m_value, m_other);
        return true;
    }
    bool Undo() override { return Do(); }

private:
    int& m_value;
    int m_other;
};

struct Carried
{
    a2dSmrtPtr<a2dRect> rect = new a2dRect(0, 0, 10, 10);
    a2dSmrtPtr<Mavo> element = new Mavo;
    a2dCanvasObjectList list;
    Carried()
    {
        element->SetPosXY(30, 5);
        element->Append(new a2dRect(0, 0, 4, 4));
        list.push_back(rect.Get());
        list.push_back(element.Get());
    }
};
} // namespace

TEST(QzDragMultiNewTool, ClickPlacesCopiesTogetherForTheTarget)
{
    ToolFixture f;
    NoSnap(f);
    Carried carried;
    a2dSmrtPtr<Regler> source = new Regler;
    a2dSmrtPtr<Regler> target = new Regler;
    a2dSmrtPtr<QzDragMultiNewTool> tool =
        new QzDragMultiNewTool(f.controller.Get(), carried.list, source.Get(), target.Get());
    tool->SetOneShot(true);
    EXPECT_EQ(tool->GetSourceController(), source.Get());
    EXPECT_EQ(tool->GetTargetController(), target.Get());
    f.Push(tool.Get());
    f.Move(300, 100);
    EXPECT_TRUE(tool->GetBusy());
    f.Move(310, 120);
    EXPECT_EQ(LiveOf<a2dRect>(f).size(), 4u);
    f.Click(310, 120);

    std::vector<a2dRect*> rects = LiveOf<a2dRect>(f);
    ASSERT_EQ(rects.size(), 5u);
    EXPECT_NE(rects.back(), carried.rect.Get());
    EXPECT_DOUBLE_EQ(rects.back()->GetPosX(), 310.0);
    EXPECT_DOUBLE_EQ(rects.back()->GetPosY(), 120.0);
    std::vector<Mavo*> elements = LiveOf<Mavo>(f);
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_DOUBLE_EQ(elements[0]->GetPosX(), 340.0);
    EXPECT_DOUBLE_EQ(elements[0]->GetPosY(), 125.0);
    EXPECT_EQ(elements[0]->GetRegler(), target.Get());
    // The carried objects themselves stay where they were.
    EXPECT_DOUBLE_EQ(carried.element->GetPosX(), 30.0);
    EXPECT_EQ(carried.element->GetRegler(), nullptr);
    EXPECT_EQ(f.Groups().size(), 1u);
    // One-shot: the tool has left the stack.
    EXPECT_NE(f.Top(), tool.Get());
    f.Processor()->Undo();
    EXPECT_EQ(LiveOf<a2dRect>(f).size(), 4u);
    EXPECT_TRUE(LiveOf<Mavo>(f).empty());
}

TEST(QzDragMultiNewTool, CentringHoldsTheCommonBoxUnderThePointer)
{
    ToolFixture f;
    NoSnap(f);
    Carried carried;
    a2dSmrtPtr<QzDragMultiNewTool> tool = new QzDragMultiNewTool(f.controller.Get(), carried.list, nullptr, nullptr);
    tool->SetCentreOnPointer(true);
    f.Push(tool.Get());
    f.Move(300, 100);
    f.Click(300, 100);
    // The box runs from (0, 0) to (34, 10): its centre (17, 5) lands on the pointer.
    std::vector<a2dRect*> rects = LiveOf<a2dRect>(f);
    ASSERT_EQ(rects.size(), 5u);
    EXPECT_DOUBLE_EQ(rects.back()->GetPosX(), 283.0);
    EXPECT_DOUBLE_EQ(rects.back()->GetPosY(), 95.0);
    std::vector<Mavo*> elements = LiveOf<Mavo>(f);
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0]->GetRegler(), nullptr);
}

TEST(QzDragMultiNewTool, GroupOpenedBeforeIsOneUndoOrUndoneOnAbort)
{
    for (bool place : { true, false })
    {
        SCOPED_TRACE(place ? "placed" : "aborted");
        ToolFixture f;
        NoSnap(f);
        Carried carried;
        int merged = 1;
        a2dSmrtPtr<QzDragMultiNewTool> tool =
            new QzDragMultiNewTool(f.controller.Get(), carried.list, nullptr, nullptr);
        tool->SetOneShot(true);
        ASSERT_TRUE(tool->OpenCommandGroupNamed(wxS("paste objects and merge IOs")));
        f.Processor()->Submit(new SetValueCommand(merged, 2));
        EXPECT_EQ(merged, 2);
        f.Push(tool.Get());
        if (place)
        {
            f.Move(300, 100);
            f.Click(300, 100);
            EXPECT_EQ(f.Groups(), std::vector<wxString>{ "paste objects and merge IOs" });
            EXPECT_EQ(LiveOf<a2dRect>(f).size(), 5u);
            f.Processor()->Undo();
        }
        else
            tool->StopTool(true);
        EXPECT_EQ(merged, 1);
        EXPECT_EQ(LiveOf<a2dRect>(f).size(), 4u);
        EXPECT_EQ(tool->GetCommandGroup(), nullptr);
    }
}

TEST(QzDragMultiNewTool, ArrowKeysDoNotMoveTheSelection)
{
    ToolFixture f;
    NoSnap(f);
    Carried carried;
    f.rect1->SetSelected(true);
    const double x = f.rect1->GetPosX();
    a2dSmrtPtr<QzDragMultiNewTool> tool = new QzDragMultiNewTool(f.controller.Get(), carried.list, nullptr, nullptr);
    f.Push(tool.Get());
    f.Stroke(WXK_RIGHT);
    f.Press(50, 220);
    f.Release(50, 220);
    EXPECT_DOUBLE_EQ(f.rect1->GetPosX(), x);
}
