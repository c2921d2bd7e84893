// Masked commands: the selection record of the masked group and its undo, delete and
// the drawing order, copy, move and layer with the target layer rules, group with its
// name reference and ungroup, each with undo and redo by identity; the drawing's
// flag walk and the processor's file question.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCommandMasked.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dNameReference.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRect.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

#include <string>
#include <vector>

typedef a2dCanvasObjectFlags F;

namespace
{
// Message boxes and file selectors answered at once, remembered.
class ScriptedRunner : public a2dUiRunner
{
public:
    ScriptedRunner() : m_previous(a2dGeneralGlobal::SetUiRunner(this)) {}
    ~ScriptedRunner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }
    int MessageBox(const wxString& message, const wxString& caption, long style, wxWindow*) override
    {
        m_messages.push_back(message);
        m_captions.push_back(caption);
        m_style = style;
        return wxOK;
    }
    wxString FileSelector(const wxString& message, const wxString& defaultDir, const wxString& defaultFile,
                          const wxString&, const wxString&, int flags, wxWindow*) override
    {
        m_asked.push_back(message + "|" + defaultDir + "|" + defaultFile);
        m_flags = flags;
        return m_answer;
    }
    std::vector<wxString> m_messages;
    std::vector<wxString> m_captions;
    std::vector<wxString> m_asked;
    long m_style = 0;
    int m_flags = 0;
    wxString m_answer = "/tmp/chosen.cvg";

private:
    a2dUiRunner* m_previous;
};

// A drawing whose root holds the rectangles a, b, c, d (a at x 0, then every 20), on
// layer 1.
struct MaskFixture
{
    MaskFixture()
    {
        drawing = new a2dDrawing;
        root = drawing->GetRootObject();
        for (int i = 0; i < 4; ++i)
        {
            a2dCanvasObject* rect = new a2dRect(20.0 * i, 0, 10, 10);
            rect->SetName(wxString(wxUniChar('a' + i)));
            rect->SetLayer(1);
            drawing->Append(rect);
            rect->Update(a2dCanvasObject::updatemask_force);
            objects.push_back(rect);
        }
    }
    a2dCanvasCommandProcessor* Processor() const { return drawing->GetCommandProcessor(); }
    bool Submit(a2dCommand* command) { return Processor()->Submit(command, true); }
    // The names of the root's children not released, in list order ("?" for a name
    // reference).
    std::string Order() const
    {
        std::string order;
        for (const a2dCanvasObjectPtr& child : *root->GetChildObjectList())
            if (child && !child->GetRelease())
                order += dynamic_cast<a2dNameReference*>(child.Get()) ? std::string("?") : child->GetName().utf8_string();
        return order;
    }
    // "s" selected, "p" selected and selected2, "2" only selected2, "-" neither.
    std::string State() const
    {
        std::string state;
        for (a2dCanvasObject* object : objects)
            state += object->GetSelected() ? (object->GetSelected2() ? 'p' : 's') : (object->GetSelected2() ? '2' : '-');
        return state;
    }
    void SetState(const std::string& state)
    {
        for (size_t i = 0; i < objects.size(); ++i)
        {
            objects[i]->SetSpecificFlags(state[i] == 's' || state[i] == 'p', F::SELECTED);
            objects[i]->SetSpecificFlags(state[i] == 'p' || state[i] == '2', F::SELECTED2);
        }
    }
    size_t Live() const
    {
        size_t count = 0;
        for (const a2dCanvasObjectPtr& child : *root->GetChildObjectList())
            if (child && !child->GetRelease())
                ++count;
        return count;
    }

    a2dSmrtPtr<a2dDrawing> drawing;
    a2dCanvasObject* root;
    std::vector<a2dCanvasObject*> objects;
};
} // namespace

TEST(a2dCommandMaskedTest, UndoAndRedoGiveBackTheSelectionOfTheFirstDo)
{
    MaskFixture f;
    f.SetState("sp--");
    a2dSmrtPtr<a2dCommand_DeleteMask> command = new a2dCommand_DeleteMask(f.root);
    ASSERT_TRUE(f.Submit(command.Get()));
    EXPECT_EQ(f.Order(), "cd");
    EXPECT_EQ(command->GetObjects().size(), 2u);
    EXPECT_EQ(command->GetDestination(), f.objects[1]);
    EXPECT_EQ(command->GetSubCommands().size(), 2u);
    EXPECT_TRUE(wxString(command->GetName()).StartsWith("gr_DeleteMask_"));
    EXPECT_EQ(command->GetGroupName(), "DeleteMask");
    for (a2dCanvasObject* object : f.objects)
        EXPECT_FALSE(object->GetBin());

    // Meanwhile the user selected other objects.
    f.SetState("--ss");
    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(f.Order(), "abcd");
    EXPECT_EQ(f.State(), "sp--");

    f.SetState("---p");
    ASSERT_TRUE(f.Processor()->Redo());
    EXPECT_EQ(f.Order(), "cd");
    EXPECT_EQ(f.State(), "sp--");
    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(f.Order(), "abcd");
}

namespace
{
// Records, when its release is prepared, whether it and its partner carry the bin flag.
class BinWitness : public a2dRect
{
public:
    BinWitness() : a2dRect(0, 0, 5, 5) {}
    void DependentCommands(a2dCanvasObject* parent, a2dCommand* command) override
    {
        seen.push_back(GetBin() && partner && partner->GetBin());
        a2dRect::DependentCommands(parent, command);
    }
    a2dCanvasObject* partner = nullptr;
    std::vector<bool> seen;
};
} // namespace

TEST(a2dCommandMaskedTest, DeletedObjectsCarryTheBinFlagOnlyWhileReleased)
{
    MaskFixture f;
    BinWitness* first = new BinWitness;
    BinWitness* second = new BinWitness;
    first->partner = second;
    second->partner = first;
    for (BinWitness* witness : { first, second })
    {
        f.drawing->Append(witness);
        witness->SetSelected(true);
    }
    ASSERT_TRUE(f.Submit(new a2dCommand_DeleteMask(f.root)));
    EXPECT_EQ(first->seen, std::vector<bool>{ true });
    EXPECT_EQ(second->seen, std::vector<bool>{ true });
    EXPECT_FALSE(first->GetBin());
    EXPECT_FALSE(second->GetBin());
    EXPECT_TRUE(first->GetRelease());
}

TEST(a2dCommandMaskedTest, DeleteWithNothingSelectedStoresAnEmptyGroup)
{
    MaskFixture f;
    a2dSmrtPtr<a2dCommand_DeleteMask> command = new a2dCommand_DeleteMask(f.root);
    ASSERT_TRUE(f.Submit(command.Get()));
    EXPECT_TRUE(command->GetSubCommands().empty());
    EXPECT_EQ(f.Processor()->GetCurrentCommand(), command.Get());
    EXPECT_EQ(f.Processor()->GetCurrentGroup(), f.Processor()->GetRootGroup());
    EXPECT_TRUE(f.Processor()->Undo());
    EXPECT_TRUE(f.Processor()->Redo());
    EXPECT_EQ(f.Order(), "abcd");
    EXPECT_EQ(f.State(), "----");
}

TEST(a2dCommandMaskedTest, DrawingOrderCommandsAndTheirUndo)
{
    struct Case
    {
        const char* what;
        bool toBack;
        std::string selection;
        std::string after;
    };
    const Case cases[] = {
        { "to back: the moved ones in reverse at the front", true, "-s-s", "dbac" },
        { "to top: the moved ones in order at the end", false, "s-s-", "bdac" },
        { "to back of the first one only", true, "s---", "abcd" },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        MaskFixture f;
        f.SetState(test.selection);
        a2dCommand* command = test.toBack ? static_cast<a2dCommand*>(new a2dCommand_ToBackMask(f.root))
                                          : new a2dCommand_ToTopMask(f.root);
        ASSERT_TRUE(f.Submit(command));
        EXPECT_EQ(f.Order(), test.after);
        ASSERT_TRUE(f.Processor()->Undo());
        EXPECT_EQ(f.Order(), "abcd");
        EXPECT_EQ(f.State(), test.selection);
        ASSERT_TRUE(f.Processor()->Redo());
        EXPECT_EQ(f.Order(), test.after);
        ASSERT_TRUE(f.Processor()->Undo());
        EXPECT_EQ(f.Order(), "abcd");
    }
}

TEST(a2dCommandMaskedTest, CloneOfTheMaskedBaseHasNoCommandId)
{
    MaskFixture f;
    f.SetState("s---");
    a2dSmrtPtr<a2dCommand_DeleteMask> command = new a2dCommand_DeleteMask(f.root);
    ASSERT_TRUE(f.Submit(command.Get()));
    a2dSmrtPtr<a2dCommandMasked> plain = new a2dCommandMasked(f.root, nullptr);
    plain->Add(new a2dCommand_DeleteMask(f.root));
    a2dSmrtPtr<a2dObject> clone = plain->Clone(a2dObject::clone_deep);
    a2dCommandMasked* copy = dynamic_cast<a2dCommandMasked*>(clone.Get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetCommandId(), &a2dCommandId::NoCommandId());
    EXPECT_EQ(copy->GetSubCommands().size(), 1u);
    EXPECT_EQ(copy->GetParentObject(), f.root);

    a2dSmrtPtr<a2dObject> deleteClone = command->Clone(a2dObject::clone_deep);
    ASSERT_NE(dynamic_cast<a2dCommand_DeleteMask*>(deleteClone.Get()), nullptr);
}

TEST(a2dCommandMaskedTest, CopiesComeFirstUnselectedOnTheTargetLayer)
{
    MaskFixture f;
    f.drawing->GetHabitat()->SetTarget(7);
    f.SetState("-s-s");
    a2dSmrtPtr<a2dCommand_CopyMask> command = new a2dCommand_CopyMask(f.root, 0, 0, -1, true);
    ASSERT_TRUE(f.Submit(command.Get()));
    EXPECT_EQ(f.Order(), "dbabcd");
    ASSERT_EQ(command->GetCopies().size(), 2u);
    const std::vector<a2dCanvasObjectPtr> copies(command->GetCopies().begin(), command->GetCopies().end());
    for (const a2dCanvasObjectPtr& copy : copies)
    {
        EXPECT_FALSE(copy->GetSelected());
        EXPECT_EQ(copy->GetLayer(), 7);
        EXPECT_EQ(copy->GetPosX(), copy->GetName() == "d" ? 60.0 : 20.0);
    }
    EXPECT_EQ(f.objects[1]->GetLayer(), 1);
    EXPECT_TRUE(f.objects[1]->GetSelected());

    // Undo takes them out; redo brings back the same objects, not new copies.
    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(f.Order(), "abcd");
    ASSERT_TRUE(f.Processor()->Redo());
    EXPECT_EQ(f.Order(), "dbabcd");
    EXPECT_EQ(f.root->GetChildObjectList()->front(), copies[0].Get());
    EXPECT_EQ(f.root->IndexOf(copies[1]), 1);
    // A target of -1 stays the one found at the first Do.
    f.drawing->GetHabitat()->SetTarget(9);
    ASSERT_TRUE(f.Processor()->Undo());
    ASSERT_TRUE(f.Processor()->Redo());
    EXPECT_EQ(copies[0]->GetLayer(), 7);
}

TEST(a2dCommandMaskedTest, RedoneDeleteOfRedoneCopiesFindsThemInTheDrawing)
{
    MaskFixture f;
    f.SetState("s---");
    ASSERT_TRUE(f.Submit(new a2dCommand_CopyMask(f.root, 5, 5, 0, false)));
    ASSERT_EQ(f.Live(), 5u);
    // The copy gets selected and deleted.
    f.SetState("----");
    f.root->GetChildObjectList()->front()->SetSelected(true);
    ASSERT_TRUE(f.Submit(new a2dCommand_DeleteMask(f.root)));
    EXPECT_EQ(f.Live(), 4u);

    ASSERT_TRUE(f.Processor()->Undo());
    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(f.Live(), 4u);
    ASSERT_TRUE(f.Processor()->Redo());
    ASSERT_TRUE(f.Processor()->Redo());
    EXPECT_EQ(f.Live(), 4u);
    EXPECT_EQ(f.Order(), "abcd");
}

TEST(a2dCommandMaskedTest, TargetLayerAllIsRefusedByMessage)
{
    MaskFixture f;
    f.SetState("s---");
    struct Case
    {
        const char* what;
        a2dCommand* command;
    };
    const Case cases[] = {
        { "copy", new a2dCommand_CopyMask(f.root, 10, 0, wxLAYER_ALL, true) },
        { "move", new a2dCommand_MoveMask(f.root, 10, 0, 40000, true) },
        { "set layer", new a2dCommand_SetLayerMask(f.root, wxLAYER_ALL) },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        ScriptedRunner runner;
        a2dSmrtPtr<a2dCommand> command = test.command;
        EXPECT_FALSE(command->Do());
        ASSERT_EQ(runner.m_messages.size(), 1u);
        EXPECT_EQ(runner.m_messages[0], "Target Layer is not available");
        EXPECT_EQ(runner.m_captions[0], "Layers");
        EXPECT_EQ(runner.m_style, wxOK | wxICON_INFORMATION);
        EXPECT_TRUE(command->Undo());
        EXPECT_EQ(f.Order(), "abcd");
        EXPECT_EQ(f.objects[0]->GetPosX(), 0.0);
        EXPECT_EQ(f.objects[0]->GetLayer(), 1);
    }
}

TEST(a2dCommandMaskedTest, MoveAndSetLayerUndoAndRedoOnTheSameObjects)
{
    MaskFixture f;
    f.drawing->GetHabitat()->SetTarget(4);
    f.SetState("ss--");
    ASSERT_TRUE(f.Submit(new a2dCommand_MoveMask(f.root, 3, -2, -1, true)));
    EXPECT_EQ(f.objects[1]->GetPosX(), 23.0);
    EXPECT_EQ(f.objects[1]->GetPosY(), -2.0);
    EXPECT_EQ(f.objects[1]->GetLayer(), 4);
    EXPECT_EQ(f.objects[2]->GetPosX(), 40.0);

    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(f.objects[1]->GetPosX(), 20.0);
    EXPECT_EQ(f.objects[1]->GetPosY(), 0.0);
    EXPECT_EQ(f.objects[1]->GetLayer(), 1);
    // Redo moves what the first Do moved, whatever is selected now.
    f.SetState("--s-");
    ASSERT_TRUE(f.Processor()->Redo());
    EXPECT_EQ(f.objects[0]->GetPosX(), 3.0);
    EXPECT_EQ(f.objects[2]->GetPosX(), 40.0);

    f.SetState("---s");
    ASSERT_TRUE(f.Submit(new a2dCommand_SetLayerMask(f.root, 12)));
    EXPECT_EQ(f.objects[3]->GetLayer(), 12);
    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(f.objects[3]->GetLayer(), 1);
    f.SetState("----");
    ASSERT_TRUE(f.Processor()->Redo());
    EXPECT_EQ(f.objects[3]->GetLayer(), 12);
}

namespace
{
size_t NameReferences(a2dCanvasObject* root)
{
    size_t count = 0;
    for (const a2dCanvasObjectPtr& child : *root->GetChildObjectList())
        if (child && !child->GetRelease() && dynamic_cast<a2dNameReference*>(child.Get()))
            ++count;
    return count;
}
} // namespace

TEST(a2dCommandMaskedTest, GroupRedoBringsBackTheSameGroupWithOneNameReference)
{
    MaskFixture f;
    f.objects[3]->SetPosXY(60, 5);
    f.objects[3]->Update(a2dCanvasObject::updatemask_force);
    f.SetState("-s-s");
    a2dSmrtPtr<a2dCommand_GroupMask> command = new a2dCommand_GroupMask(f.root, "pump");
    ASSERT_TRUE(f.Submit(command.Get()));
    a2dCanvasObjectPtr group = command->GetGroup();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetName(), "pump");
    EXPECT_EQ(group->GetPosX(), 20.0);
    EXPECT_EQ(group->GetPosY(), 0.0);
    EXPECT_EQ(f.objects[3]->GetPosX(), 40.0);
    EXPECT_EQ(f.objects[3]->GetPosY(), 5.0);
    EXPECT_EQ(f.State(), "----");
    EXPECT_EQ(NameReferences(f.root), 1u);
    EXPECT_EQ(f.Order(), "acpump?");

    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(f.Order(), "abcd?");
    EXPECT_EQ(f.objects[3]->GetPosX(), 60.0);
    EXPECT_EQ(f.objects[3]->GetPosY(), 5.0);
    EXPECT_EQ(f.objects[1]->GetPosX(), 20.0);
    // The name reference stays.
    EXPECT_EQ(NameReferences(f.root), 1u);

    ASSERT_TRUE(f.Processor()->Redo());
    EXPECT_EQ(command->GetGroup(), group.Get());
    EXPECT_EQ(f.root->IndexOf(group), 3);
    EXPECT_EQ(group->GetChildObjectList()->size(), 2u);
    EXPECT_EQ(f.objects[3]->GetPosX(), 40.0);
    EXPECT_EQ(NameReferences(f.root), 1u);
    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(f.Order(), "abcd?");
}

TEST(a2dCommandMaskedTest, GroupWithoutNameMakesNoNameReference)
{
    MaskFixture f;
    f.SetState("ss--");
    ASSERT_TRUE(f.Submit(new a2dCommand_GroupMask(f.root)));
    EXPECT_EQ(NameReferences(f.root), 0u);
    EXPECT_EQ(f.Live(), 3u);
    // Nothing matched: no group.
    a2dSmrtPtr<a2dCommand_GroupMask> empty = new a2dCommand_GroupMask(f.root, "x");
    ASSERT_TRUE(f.Submit(empty.Get()));
    EXPECT_FALSE(empty->GetGroup());
    EXPECT_EQ(NameReferences(f.root), 0u);
}

TEST(a2dCommandMaskedTest, UngroupUndoPutsTheChildrenBackAndRevivesTheGroup)
{
    a2dPinClass::InitializeStockClasses();
    MaskFixture f;
    // A group at (100, 50), turned a quarter, holding a and b and a pin joined to a
    // pin of d; c stays outside.
    a2dCanvasObjectPtr group = new a2dCanvasObject(100, 50);
    group->SetName("g");
    a2dAffineMatrix turned;
    turned.Rotate(90);
    turned.Translate(100, 50);
    group->SetTransformMatrix(turned);
    for (int i = 0; i < 2; ++i)
    {
        a2dCanvasObjectPtr member = f.objects[i];
        f.root->GetChildObjectList()->RemoveFirst(member);
        group->Append(member);
    }
    a2dPin* groupPin = group->AddPin("p", 0, 0, 0, a2dPinClass::Standard);
    groupPin->SetName("q");
    f.root->Insert(1, group);
    a2dPin* outside = f.objects[3]->AddPin("p", 0, 0, 0, a2dPinClass::Standard);
    groupPin->ConnectTo(outside);
    ASSERT_EQ(f.Order(), "cgd");
    const a2dAffineMatrix memberB = f.objects[1]->GetTransformMatrix();
    group->SetSelected(true);

    a2dSmrtPtr<a2dCommand_UnGroupMask> command = new a2dCommand_UnGroupMask(f.root);
    ASSERT_TRUE(f.Submit(command.Get()));
    ASSERT_EQ(command->GetGroups().size(), 1u);
    EXPECT_EQ(command->GetPositions()[0], 1);
    EXPECT_EQ(f.Order(), "cdabq");
    EXPECT_TRUE(group->GetRelease());
    EXPECT_TRUE(f.objects[1]->GetSelected());
    EXPECT_EQ(f.objects[1]->GetTransformMatrix(), turned * memberB);
    EXPECT_NEAR(f.objects[1]->GetPosX(), 100.0, 1e-9);
    EXPECT_NEAR(f.objects[1]->GetPosY(), 70.0, 1e-9);
    EXPECT_EQ(groupPin->IsConnectedTo(outside), nullptr);

    // The group leaves the list at the next update.
    f.root->Update(a2dCanvasObject::updatemask_force);
    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(f.Order(), "cgd");
    EXPECT_FALSE(group->GetRelease());
    EXPECT_FALSE(f.objects[1]->GetSelected());
    EXPECT_EQ(f.objects[1]->GetTransformMatrix(), memberB);
    ASSERT_EQ(group->GetChildObjectList()->size(), 3u);
    EXPECT_EQ(group->GetChildObjectList()->front(), f.objects[0]);
    EXPECT_EQ(groupPin->GetParent(), group.Get());
    EXPECT_EQ(groupPin->IsConnectedTo(outside), outside);
    EXPECT_EQ(outside->IsConnectedTo(groupPin), groupPin);

    ASSERT_TRUE(f.Processor()->Redo());
    EXPECT_EQ(f.Order(), "cdabq");
    EXPECT_EQ(groupPin->IsConnectedTo(outside), nullptr);
    EXPECT_EQ(f.objects[1]->GetTransformMatrix(), turned * memberB);
    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(f.Order(), "cgd");
    EXPECT_EQ(f.objects[1]->GetTransformMatrix(), memberB);
    EXPECT_EQ(groupPin->IsConnectedTo(outside), outside);
}

TEST(a2dCommandMaskedTest, DeepUngroupTakesNestedGroupsApart)
{
    MaskFixture f;
    a2dCanvasObject* outer = new a2dCanvasObject(10, 0);
    outer->SetName("o");
    a2dCanvasObject* inner = new a2dCanvasObject(5, 0);
    inner->SetName("i");
    a2dCanvasObject* leaf = new a2dRect(1, 0, 2, 2);
    leaf->SetName("l");
    inner->Append(leaf);
    outer->Append(inner);
    outer->SetSelected(true);
    f.root->Append(outer);

    for (bool deep : { false, true })
    {
        SCOPED_TRACE(deep);
        ASSERT_TRUE(f.Submit(new a2dCommand_UnGroupMask(f.root, deep)));
        EXPECT_EQ(f.Order(), deep ? "abcdl" : "abcdi");
        // The nested group is held by the undo record, so the walk moves up copies.
        a2dCanvasObject* moved = f.root->GetChildObjectList()->back();
        EXPECT_NEAR(moved->GetPosX(), deep ? 16.0 : 15.0, 1e-12);
        ASSERT_TRUE(f.Processor()->Undo());
        EXPECT_EQ(f.Order(), "abcdo");
        EXPECT_EQ(leaf->GetPosX(), 1.0);
        EXPECT_EQ(inner->GetPosX(), 5.0);
        EXPECT_EQ(inner->GetChildObjectList()->front(), leaf);
        EXPECT_EQ(outer->GetChildObjectList()->front(), inner);
    }
}

TEST(a2dCommandMaskedTest, DrawingSetsFlagsOverItsTree)
{
    MaskFixture f;
    a2dCanvasObjectPtr group = new a2dCanvasObject;
    a2dCanvasObjectPtr nested = new a2dRect(0, 0, 1, 1);
    group->Append(nested);
    f.root->Append(group);
    f.objects[2]->SetVisible(false);

    f.drawing->SetSpecificFlags(true, F::BIN2);
    EXPECT_TRUE(nested->GetBin2());
    EXPECT_TRUE(f.objects[2]->GetBin2());
    // Only visible ones lose it again.
    f.drawing->SetSpecificFlags(false, F::BIN2, F::VISIBLE);
    EXPECT_FALSE(nested->GetBin2());
    EXPECT_FALSE(f.objects[0]->GetBin2());
    EXPECT_TRUE(f.objects[2]->GetBin2());
}

TEST(a2dCommandMaskedTest, AskFileExpandsTheDirectoryOrReports)
{
    MaskFixture f;
    ScriptedRunner runner;
    wxSetEnv("A2D_MASK_DIR", "/tmp/layers");
    EXPECT_EQ(f.Processor()->AskFile("Save layers", "$A2D_MASK_DIR", "a.cvg", "cvg", "*.cvg", 6), "/tmp/chosen.cvg");
    ASSERT_EQ(runner.m_asked.size(), 1u);
    EXPECT_EQ(runner.m_asked[0], "Save layers|/tmp/layers|a.cvg");
    EXPECT_EQ(runner.m_flags, 6);

    runner.m_answer = wxEmptyString;
    EXPECT_EQ(f.Processor()->AskFile("Open layers", "", "", "cvg", "*.cvg", 17), "");

    a2dGeneralGlobal::GetErrors().clear();
    EXPECT_EQ(f.Processor()->AskFile("Open layers", "%{}", "", "cvg", "*.cvg", 17), "");
    EXPECT_EQ(runner.m_asked.size(), 2u);
    ASSERT_FALSE(a2dGeneralGlobal::GetErrors().empty());
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().back().GetErrorCode(), a2dError_CouldNotEvaluatePath.GetErrorCode());
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().back().GetErrorMessage(), "Could not expand %{}");
    a2dGeneralGlobal::GetErrors().clear();
}
