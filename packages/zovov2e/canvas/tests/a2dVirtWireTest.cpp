// Virtual wires: nets by name, the name choices, the rename command and the name
// dialog's OK and cancel flow through a scripted element-dialog runner.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dElementDialogRunner.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dVirtWire.h"
#include "canvas/a2dWalker_FilterCanvasObjects.h"

#include <wx/defs.h>

namespace
{
// Answers the name dialog with a script, and records what it was shown.
class ScriptedElementRunner : public a2dElementDialogRunner
{
public:
    ScriptedElementRunner() { m_previous = Set(this); }
    ~ScriptedElementRunner() override { Set(m_previous); }

    int VirtWireName(a2dVirtWire* wire, const wxArrayString& choices, wxString& name, wxWindow*) override
    {
        m_shownFor = wire;
        m_choices = choices;
        m_shownName = name;
        if (m_answer == wxID_OK)
            name = m_name;
        return m_answer;
    }

    int m_answer = wxID_OK;
    wxString m_name;
    a2dVirtWire* m_shownFor = nullptr;
    wxArrayString m_choices;
    wxString m_shownName;
    a2dElementDialogRunner* m_previous = nullptr;
};

a2dPin* PinOf(a2dCanvasObject* object, const wxString& name = wxS("1"))
{
    return object->HasPinNamed(name);
}

std::vector<wxString> Names(const wxArrayString& names)
{
    return std::vector<wxString>(names.begin(), names.end());
}

// parent: labels A, A, B, each joined to the pin of a block of its own.
struct Net
{
    a2dCanvasObjectPtr parent = new a2dCanvasObject();
    a2dVirtWire* a1;
    a2dVirtWire* a2;
    a2dVirtWire* b;
    a2dPin* x;
    a2dPin* y;
    a2dPin* z;

    Net()
    {
        a1 = Label("A");
        a2 = Label("A");
        b = Label("B");
        x = Block("x", a1);
        y = Block("y", a2);
        z = Block("z", b);
    }
    a2dVirtWire* Label(const wxString& name)
    {
        a2dVirtWire* label = new a2dVirtWire(parent.Get(), name, a2dPinClass::Standard);
        parent->Append(label);
        return label;
    }
    a2dPin* Block(const wxString& name, a2dVirtWire* label)
    {
        TestRect* block = new TestRect(0, 0, 4, 4, name);
        a2dPin* pin = new a2dPin(block, name, a2dPinClass::Standard, 0, 0);
        block->Append(pin);
        parent->Append(block);
        pin->ConnectTo(PinOf(label));
        return pin;
    }
    std::vector<wxString> Collect(a2dVirtWire* from)
    {
        a2dWalker_SetSpecificFlagsCanvasObjects(a2dCanvasObjectFlags::BIN).Start(parent.Get(), false);
        a2dCanvasObjectList found;
        from->FindConnectedPins(&found);
        std::vector<wxString> names;
        for (const a2dCanvasObjectPtr& pin : found)
            names.push_back(pin->GetName());
        std::sort(names.begin(), names.end());
        return names;
    }
};
} // namespace

TEST(a2dVirtWireTest, NewLabelShowsItsNameAndHasOnePin)
{
    a2dSmrtPtr<a2dVirtWire> label = new a2dVirtWire(nullptr, "X", a2dPinClass::Standard);
    EXPECT_EQ(label->GetText(), " X");
    EXPECT_EQ(label->GetVirtName(), "X");
    EXPECT_EQ(label->GetPinCount(), 1);
    ASSERT_NE(PinOf(label.Get()), nullptr);
    EXPECT_EQ(PinOf(label.Get())->GetParent(), label.Get());
    EXPECT_FALSE(label->GetGeneratePins());
    EXPECT_TRUE(label->IsVirtConnect());

    // A renamed label keeps its text until it is copied.
    label->SetVirtName("Y");
    EXPECT_EQ(label->GetText(), " X");
    a2dSmrtPtr<a2dVirtWire> copy(dynamic_cast<a2dVirtWire*>(label->Clone(a2dObject::clone_deep)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetText(), " Y");

    a2dSmrtPtr<a2dVirtWire> plain = new a2dVirtWire();
    EXPECT_EQ(plain->GetText(), " ");
    EXPECT_EQ(plain->GetParent(), nullptr);
}

TEST(a2dVirtWireTest, LabelsOfOneNameFormOneNet)
{
    Net net;
    EXPECT_EQ(net.Collect(net.a1), Strings({ "x", "y" }));
    EXPECT_EQ(net.Collect(net.b), Strings({ "z" }));

    // A label whose pin is released is passed over.
    a2dPin* released = PinOf(net.a2);
    released->SetRelease(true);
    EXPECT_EQ(net.Collect(net.a1), Strings({ "x" }));
    released->SetRelease(false);
    net.a2->SetRelease(true);
    EXPECT_EQ(net.Collect(net.a1), Strings({ "x" }));
}

TEST(a2dVirtWireTest, ChoicesListEachNameOnceInChildOrder)
{
    Net net;
    net.Label("C");
    net.Label("A");
    net.Label("c");
    a2dVirtWire* gone = net.Label("D");
    gone->SetRelease(true);
    EXPECT_EQ(Names(a2dVirtWire::GetNameChoices(*net.b)), Strings({ "A", "B", "C", "c" }));
    a2dSmrtPtr<a2dVirtWire> loose = new a2dVirtWire(nullptr, "L", a2dPinClass::Standard);
    EXPECT_TRUE(a2dVirtWire::GetNameChoices(*loose).empty());
}

TEST(a2dVirtWireTest, RenameCommandSwapsAndUndoes)
{
    a2dSmrtPtr<a2dVirtWire> label = new a2dVirtWire(nullptr, "A", a2dPinClass::Standard);
    a2dSmrtPtr<a2dCommand_VirtWire> command = new a2dCommand_VirtWire(label.Get(), "B");
    EXPECT_EQ(command->GetCommandId(), &a2dCommand_VirtWire::Id());
    EXPECT_EQ(a2dCommand_VirtWire::Id().GetName(), "a2dVirtWire");
    label->SetPending(false);
    EXPECT_TRUE(command->Do());
    EXPECT_EQ(label->GetVirtName(), "B");
    EXPECT_TRUE(label->GetPending());
    EXPECT_TRUE(command->Undo());
    EXPECT_EQ(label->GetVirtName(), "A");
    EXPECT_TRUE(command->Do());
    EXPECT_EQ(label->GetVirtName(), "B");
}

TEST(a2dVirtWireTest, EditingAsksTheNameAndSubmitsOneUndoableRename)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("labels", new a2dHabitat);
    a2dCanvasObject* parent = drawing->GetRootObject();
    a2dVirtWire* edited = new a2dVirtWire(parent, "A", a2dPinClass::Standard);
    parent->Append(edited);
    parent->Append(new a2dVirtWire(parent, "B", a2dPinClass::Standard));
    parent->Append(new a2dVirtWire(parent, "A", a2dPinClass::Standard));
    parent->SetRoot(drawing.Get());
    a2dCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    ASSERT_NE(processor, nullptr);

    auto editCopy = [&]() {
        a2dSmrtPtr<a2dVirtWire> copy(dynamic_cast<a2dVirtWire*>(
            edited->Clone(a2dObject::clone_deep | a2dCanvasObject::clone_setoriginal)));
        copy->SetEditingRender(true);
        edited->SetEditing(true);
        return copy;
    };

    ScriptedElementRunner runner;
    // Cancel: nothing submitted, the name stays.
    runner.m_answer = wxID_CANCEL;
    a2dSmrtPtr<a2dVirtWire> copy = editCopy();
    EXPECT_TRUE(copy->DoStartEdit(0, 0));
    EXPECT_EQ(runner.m_shownFor, copy.Get());
    EXPECT_EQ(Names(runner.m_choices), Strings({ "A", "B" }));
    EXPECT_EQ(runner.m_shownName, "A");
    EXPECT_EQ(edited->GetVirtName(), "A");
    EXPECT_FALSE(processor->CanUndo());
    EXPECT_FALSE(edited->GetEditing());
    EXPECT_TRUE(edited->GetSelected());

    // OK: one rename, undone and redone.
    runner.m_answer = wxID_OK;
    runner.m_name = "N";
    copy = editCopy();
    EXPECT_TRUE(copy->DoStartEdit(0, 0));
    EXPECT_EQ(edited->GetVirtName(), "N");
    ASSERT_TRUE(processor->CanUndo());
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(edited->GetVirtName(), "A");
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(edited->GetVirtName(), "N");

    // Not editable: no dialog.
    runner.m_shownFor = nullptr;
    copy = editCopy();
    copy->SetEditable(false);
    EXPECT_FALSE(copy->DoStartEdit(0, 0));
    EXPECT_EQ(runner.m_shownFor, nullptr);
}

TEST(a2dVirtWireTest, EditCopyOfAnotherKindAssertsAndShowsNothing)
{
    ScriptedElementRunner runner;
    a2dSmrtPtr<TestRect> other = new TestRect(0, 0, 1, 1, "other");
    a2dSmrtPtr<a2dVirtWire> copy = new a2dVirtWire(nullptr, "A", a2dPinClass::Standard);
    a2dCanvasObject::PROPID_Original->SetPropertyToObject(copy.Get(), other.Get());
    A2D_EXPECT_ASSERT(EXPECT_FALSE(copy->DoStartEdit(0, 0)), "no a2dVirtWire");
    EXPECT_EQ(runner.m_shownFor, nullptr);
}

TEST(a2dVirtWireTest, XmlKeepsTheNameAndRequiresIt)
{
    a2dSmrtPtr<a2dVirtWire> label = new a2dVirtWire(nullptr, "A&B", a2dPinClass::Standard);
    const std::string xml = a2dCanvasXmlTest::SaveXml(*label);
    EXPECT_NE(xml.find("virtName=\"A&amp;B\""), std::string::npos) << xml;
    a2dSmrtPtr<a2dCanvasObject> loaded = a2dCanvasXmlTest::LoadXml(xml);
    a2dVirtWire* back = dynamic_cast<a2dVirtWire*>(loaded.Get());
    ASSERT_TRUE(back) << xml;
    EXPECT_EQ(back->GetVirtName(), "A&B");
    EXPECT_EQ(back->GetText(), " A&B");
    // The saved pin only, not a second one made by construction.
    EXPECT_EQ(back->GetPinCount(), 1);

    std::string nameless = xml;
    nameless.erase(nameless.find("virtName=\"A&amp;B\""), std::string("virtName=\"A&amp;B\"").size());
    A2D_EXPECT_NO_ASSERT(a2dCanvasXmlTest::LoadXml(nameless));
    EXPECT_FALSE(a2dGeneralGlobal::GetErrors().empty());
}
