// The visible property: its text built from the parent's property, refreshes on
// change events, the edit written back as one undoable command, and its attributes.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasXmlTestSupport.h"
#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dToolContr.h"
#include "canvas/a2dVisibleProperty.h"
#include "general/a2dComEvent.h"
#include "general/a2dValueProperties.h"

#include <wx/mstream.h>

typedef a2dCanvasObject C;

namespace
{
// Typing into an object as the canvas window passes keys on.
void Type(a2dCanvasObject& object, int keyCode, wxChar unicode = WXK_NONE)
{
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = keyCode;
    event.m_uniChar = unicode;
    object.ProcessEvent(event);
}

void TypeText(a2dCanvasObject& object, const wxString& text)
{
    for (wxChar c : text)
        Type(object, c, c);
}

// A parent on layer 3 in a drawing, showing its "Layer" property.
struct LayerShown
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing();
    a2dSmrtPtr<a2dRect> parent = new a2dRect(0, 0, 10, 10);
    a2dSmrtPtr<a2dVisibleProperty> shown;

    explicit LayerShown(const a2dPropertyId* id = C::PROPID_Layer)
    {
        parent->SetLayer(3);
        parent->SetRoot(drawing.Get());
        shown = new a2dVisibleProperty(parent.Get(), id, 0.0, 12.0, true, a2dFont());
        parent->Append(shown.Get());
        shown->Update(C::updatemask_force);
    }
    a2dCanvasCommandProcessor* Processor() const { return drawing->GetCanvasCommandProcessor(); }
};

// Reads the document's root element into target, loaded into parent.
class ChildReader : public a2dObject
{
public:
    ChildReader(a2dObject& target, a2dObject* parent)
        : m_target(target), m_parent(parent)
    {
    }
    void Load(wxObject*, a2dIOHandlerXmlSerIn& parser) override
    {
        parser.Next();
        m_target.Load(m_parent, parser);
    }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }

private:
    a2dObject& m_target;
    a2dObject* m_parent;
};

bool LoadInto(const std::string& xml, a2dObject& target, a2dObject* parent)
{
    wxMemoryInputStream stream(xml.data(), xml.size());
    a2dIOHandlerXmlSerIn reader;
    ChildReader root(target, parent);
    return reader.Load(stream, &root);
}
} // namespace

TEST(a2dVisiblePropertyTest, DefaultShowsNotSpecifiedUntilItsFirstUpdate)
{
    a2dSmrtPtr<a2dVisibleProperty> shown(new a2dVisibleProperty());
    EXPECT_EQ(shown->GetText(), "not specified");
    EXPECT_TRUE(shown->GetShowName());
    EXPECT_TRUE(shown->GetSubEditAsChild());
    EXPECT_FALSE(shown->GetPrerenderaschild());
    EXPECT_TRUE(shown->GetVisible());
    shown->Update(C::updatemask_force);
    EXPECT_EQ(shown->GetText(), "");
    EXPECT_EQ(shown->GetFirstEditable(), 0u);
}

TEST(a2dVisiblePropertyTest, TextIsNameAndValueOrTheValueAlone)
{
    LayerShown setup;
    EXPECT_EQ(setup.shown->GetText(), "Layer = 3");
    EXPECT_EQ(setup.shown->GetFirstEditable(), 8u);
    EXPECT_EQ(setup.shown->GetParent(), setup.parent.Get());
    EXPECT_EQ(setup.shown->GetShownPropertyId(), C::PROPID_Layer);

    setup.shown->SetShowName(false);
    setup.shown->Update(C::updatemask_force);
    EXPECT_EQ(setup.shown->GetText(), "3");
    EXPECT_EQ(setup.shown->GetFirstEditable(), 0u);

    // A parent without the property shows the prefix alone.
    LayerShown missing(C::PROPID_RefDesNr);
    EXPECT_EQ(missing.shown->GetText(), "RefDesNr = ");
}

TEST(a2dVisiblePropertyTest, CaretNeverStaysInTheName)
{
    LayerShown setup;
    EXPECT_EQ(setup.shown->GetCaret(), -1);
    setup.shown->SetCaret(2);
    setup.shown->Update(C::updatemask_force);
    EXPECT_EQ(setup.shown->GetCaret(), 8);
}

TEST(a2dVisiblePropertyTest, ChangeOfTheShownIdOnlyMakesItPending)
{
    LayerShown setup;
    a2dUint16Property layer(C::PROPID_Layer, 5);
    a2dUint16Property other(C::PROPID_Datatype, 5);

    setup.shown->SetPending(false);
    a2dComEvent otherEvent(setup.parent.Get(), &other, a2dComEvent::sm_changedProperty, false);
    setup.shown->ProcessEvent(otherEvent);
    EXPECT_FALSE(setup.shown->GetPending());

    a2dComEvent event(setup.parent.Get(), &layer, a2dComEvent::sm_changedProperty, false);
    setup.shown->ProcessEvent(event);
    EXPECT_TRUE(setup.shown->GetPending());

    // Only the constructors with a parent listen; a copy keeps parent and id only.
    a2dSmrtPtr<a2dVisibleProperty> copy(
        dynamic_cast<a2dVisibleProperty*>(setup.shown->Clone(a2dObject::clone_flat)));
    ASSERT_NE(copy.Get(), nullptr);
    EXPECT_EQ(copy->GetParent(), setup.parent.Get());
    EXPECT_EQ(copy->GetShownPropertyId(), C::PROPID_Layer);
    EXPECT_EQ(setup.shown->GetConnectedCount(wxEVT_COM_EVENT), 1u);
    EXPECT_EQ(copy->GetConnectedCount(wxEVT_COM_EVENT), 0u);
}

TEST(a2dVisiblePropertyTest, ParentPassesChangesOfTheShownIdOn)
{
    LayerShown setup;
    setup.parent->Update(C::updatemask_force);
    setup.shown->SetPending(false);
    setup.parent->SetLayer(5);
    a2dUint16Property layer(C::PROPID_Layer, 5);
    a2dComEvent event(setup.parent.Get(), &layer, a2dComEvent::sm_changedProperty, false);
    setup.parent->ProcessEvent(event);
    EXPECT_TRUE(setup.shown->GetPending());
    setup.shown->Update(0);
    EXPECT_EQ(setup.shown->GetText(), "Layer = 5");
}

TEST(a2dVisiblePropertyTest, MouseEventsGoOnToTheNextHandler)
{
    LayerShown setup;
    a2dCanvasObjectMouseEvent event(nullptr, setup.shown.Get(), a2dEVT_OBJECT_MOUSE, 0.0, 0.0,
                                    wxMouseEvent(wxEVT_LEFT_DOWN));
    setup.shown->ProcessEvent(event);
    EXPECT_TRUE(event.GetSkipped());
}

TEST(a2dVisiblePropertyTest, EditedValueIsOneUndoableCommand)
{
    // Edited like any text: through an edit copy.
    LayerShown setup;
    setup.shown->SetEditable(true);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    top->Append(setup.parent.Get());
    top->SetRoot(setup.drawing.Get());
    part->SetShowObject(top.Get());
    a2dSmrtPtr<a2dToolContr> controller = new a2dToolContr(part.Get());
    a2dSmrtPtr<a2dBaseTool> tool = new a2dBaseTool(controller.Get());
    tool->SetParentObject(setup.parent.Get());
    a2dSmrtPtr<a2dVisibleProperty> copy(dynamic_cast<a2dVisibleProperty*>(setup.shown->StartEdit(tool.Get(), 1, 0)));
    ASSERT_TRUE(copy);

    Type(*copy, WXK_END);
    Type(*copy, WXK_BACK);
    TypeText(*copy, "7");
    EXPECT_EQ(copy->GetText(), "Layer = 7");
    // Neither deletion nor caret movement reaches the name.
    Type(*copy, WXK_HOME);
    Type(*copy, WXK_BACK);
    Type(*copy, WXK_LEFT);
    EXPECT_EQ(copy->GetCaret(), 8);
    EXPECT_EQ(copy->GetText(), "Layer = 7");
    EXPECT_EQ(setup.shown->GetText(), "Layer = 7");
    EXPECT_EQ(setup.parent->GetLayer(), 3);

    copy->EndEdit();
    EXPECT_EQ(setup.parent->GetLayer(), 7);
    EXPECT_EQ(copy->GetCaret(), -1);
    ASSERT_TRUE(setup.Processor()->CanUndo());
    EXPECT_NE(dynamic_cast<a2dCommand_SetCanvasProperty*>(setup.Processor()->GetCurrentCommand()), nullptr);
    setup.Processor()->Undo();
    EXPECT_EQ(setup.parent->GetLayer(), 3);
    part->SetShowObject(nullptr);
}

TEST(a2dVisiblePropertyTest, NothingSubmittedWithoutAPropertyOrAParent)
{
    // "Original" values cannot be made from text.
    LayerShown noProperty(C::PROPID_Original);
    TypeText(*noProperty.shown, "x");
    A2D_EXPECT_NO_ASSERT(noProperty.shown->EndEdit());
    EXPECT_FALSE(noProperty.Processor()->CanUndo());

    LayerShown noParent;
    noParent.shown->SetParent(nullptr);
    TypeText(*noParent.shown, "1");
    A2D_EXPECT_NO_ASSERT(noParent.shown->EndEdit());
    EXPECT_FALSE(noParent.Processor()->CanUndo());
    EXPECT_EQ(noParent.parent->GetLayer(), 3);
}

TEST(a2dVisiblePropertyTest, ParentThatDiesIsForgotten)
{
    a2dSmrtPtr<a2dVisibleProperty> shown;
    {
        a2dSmrtPtr<a2dRect> parent(new a2dRect(0, 0, 1, 1));
        shown = new a2dVisibleProperty(parent.Get(), C::PROPID_Layer, 0, 0, true, a2dFont());
        parent->Append(shown.Get());
    }
    EXPECT_EQ(shown->GetParent(), nullptr);
    shown->Update(C::updatemask_force);
    EXPECT_EQ(shown->GetText(), "Layer = ");
}

TEST(a2dVisiblePropertyTest, AttributesWrittenAndRead)
{
    LayerShown setup;
    setup.shown->SetShowName(false);
    const std::string hidden = a2dCanvasXmlTest::SaveXml(*setup.shown);
    EXPECT_EQ(hidden.find("showname"), std::string::npos) << hidden;
    EXPECT_NE(hidden.find(" propertyId=\"Layer\""), std::string::npos) << hidden;

    a2dSmrtPtr<a2dVisibleProperty> loaded(new a2dVisibleProperty());
    ASSERT_TRUE(LoadInto(hidden, *loaded, setup.parent.Get()));
    EXPECT_FALSE(loaded->GetShowName());
    EXPECT_EQ(loaded->GetParent(), setup.parent.Get());
    EXPECT_EQ(loaded->GetShownPropertyId(), C::PROPID_Layer);

    LayerShown second;
    const std::string named = a2dCanvasXmlTest::SaveXml(*second.shown);
    EXPECT_NE(named.find(" showname=\"true\" propertyId=\"Layer\""), std::string::npos) << named;
    a2dSmrtPtr<a2dVisibleProperty> loadedNamed(new a2dVisibleProperty());
    ASSERT_TRUE(LoadInto(named, *loadedNamed, setup.parent.Get()));
    EXPECT_TRUE(loadedNamed->GetShowName());
}

TEST(a2dVisiblePropertyTest, LoadIntoANonCanvasObjectLeavesNoParent)
{
    LayerShown setup;
    const std::string xml = a2dCanvasXmlTest::SaveXml(*setup.shown);
    a2dSmrtPtr<a2dVisibleProperty> loaded(new a2dVisibleProperty());
    a2dSmrtPtr<a2dDrawing> notCanvas(new a2dDrawing());
    // The parent comes from the file: a reported load error, no assertion.
    A2D_EXPECT_NO_ASSERT(LoadInto(xml, *loaded, notCanvas.Get()));
    EXPECT_TRUE(a2dCanvasXmlTest::Reports().Contains(
        "a2dVisibleProperty is not inside an object of the kind it belongs to"))
        << a2dCanvasXmlTest::Reports();
    EXPECT_EQ(loaded->GetParent(), nullptr);
    EXPECT_EQ(loaded->GetShownPropertyId(), nullptr);
}
