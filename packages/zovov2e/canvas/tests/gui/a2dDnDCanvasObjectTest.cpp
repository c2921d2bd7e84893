// Drag and drop of canvas objects: the data object reads the CVG text of a drawing
// within the bytes given (and nothing of a failed read stays), the drop target moves
// the transferred objects to the drop point of the view, as the last children of the
// shown object, without an undo record but with the drawing modified.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDnDCanvasObjectDropTarget.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dRect.h"
#include "general/a2dGeneralGlobal.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"
#include "xmlparse/a2dXmlString.h"

#include <wx/frame.h>

#include <memory>
#include <vector>

namespace
{
const wxDataFormat ownFormat(wxS("a2dCanvasObject"));

a2dHabitat* Habitat()
{
    return a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
}

// The CVG text of a drawing whose root holds rectangles at the given positions.
std::string CvgOf(const std::vector<wxRealPoint>& positions)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing(wxEmptyString, Habitat());
    for (const wxRealPoint& at : positions)
        drawing->GetRootObject()->Append(new a2dRect(at.x, at.y, 4, 3));
    a2dStringOutputStream stream;
    a2dSmrtPtr<a2dIOHandlerXmlSerOut> out = new a2dIOHandlerXmlSerOut;
    EXPECT_TRUE(out->Save(stream, drawing.Get()));
    return stream.GetBytes();
}

std::vector<a2dCanvasObject*> ChildrenOf(a2dCanvasObject* object)
{
    std::vector<a2dCanvasObject*> children;
    if (object->HasChildren())
        for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
            children.push_back(child.Get());
    return children;
}

// Hands its bytes to the data object as the toolkit does for a drop: the answer of
// SetData is not passed on.
class ScriptedDropTarget : public a2dDnDCanvasObjectDropTarget
{
public:
    ScriptedDropTarget(a2dDrawingPart* part) : a2dDnDCanvasObjectDropTarget(new a2dDnDCanvasObjectDataCVG, part) {}
    bool GetData() override
    {
        if (!m_available)
            return false;
        GetDataObject()->SetData(ownFormat, m_bytes.size(), m_bytes.data());
        return true;
    }
    a2dDnDCanvasObjectDataCVG& Data() { return *static_cast<a2dDnDCanvasObjectDataCVG*>(GetDataObject()); }

    std::string m_bytes;
    bool m_available = true;
};

// A drawing with one object, shown by a 200 by 200 pixel part in a frame; one pixel
// is two world units, so that pixel (50, 100) is the world point (100, 200).
struct DropScene
{
    a2dSmrtPtr<a2dDrawing> drawing;
    a2dSmrtPtr<a2dDrawingPart> part;
    wxFrame* frame;
    a2dCanvasObjectPtr first;

    DropScene()
    {
        drawing = new a2dDrawing(wxEmptyString, Habitat());
        first = new a2dRect(-50, -50, 10, 10);
        drawing->GetRootObject()->Append(first.Get());
        part = new a2dDrawingPart(200, 200);
        part->SetShowObject(drawing->GetRootObject());
        part->GetDrawer2D()->SetMappingWidthHeight(0, 0, 400, 400);
        frame = new wxFrame(nullptr, wxID_ANY, wxS("drop"));
        part->SetDisplayWindow(frame);
    }
    ~DropScene()
    {
        part->SetDisplayWindow(nullptr);
        frame->Destroy();
    }
};
} // namespace

TEST(a2dDnDCanvasObjectTest, AWindowOfAPartGetsADropTargetWithAnEmptyDataObject)
{
    DropScene scene;
    a2dDnDCanvasObjectDropTarget* target = dynamic_cast<a2dDnDCanvasObjectDropTarget*>(scene.frame->GetDropTarget());
    ASSERT_TRUE(target);
    a2dDnDCanvasObjectDataCVG* data = dynamic_cast<a2dDnDCanvasObjectDataCVG*>(target->GetDataObject());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetPreferredFormat(), ownFormat);
    EXPECT_TRUE(data->IsSupported(ownFormat, wxDataObject::Set));
    EXPECT_TRUE(data->IsSupported(wxDataFormat(wxDF_UNICODETEXT), wxDataObject::Set));
    ASSERT_TRUE(data->GetDrawing());
    EXPECT_FALSE(data->GetDrawing()->GetRootObject()->HasChildren());
    EXPECT_FALSE(data->GetDrawing()->GetCanvasCommandProcessor());
    EXPECT_FALSE(data->GetHasCanvasObjects() || data->GetHasText() || data->GetHasBitmap() || data->GetHasUrl() ||
                 data->GetRefused());
    EXPECT_EQ(data->GetDataSize(ownFormat), 0u);
    EXPECT_TRUE(data->GetTextData().GetText().empty());
    EXPECT_FALSE(data->GetBitmapData().GetBitmap().IsOk());
    EXPECT_TRUE(data->GetUrlData().GetURL().empty());

    // Every new display window gets a target of its own.
    wxFrame* other = new wxFrame(nullptr, wxID_ANY, wxS("other"));
    scene.part->SetDisplayWindow(other);
    EXPECT_TRUE(dynamic_cast<a2dDnDCanvasObjectDropTarget*>(other->GetDropTarget()));
    scene.part->SetDisplayWindow(scene.frame);
    other->Destroy();
}

TEST(a2dDnDCanvasObjectTest, DroppedObjectsLandAtTheDropPointAsTheLastChildren)
{
    DropScene scene;
    a2dCanvasCommandProcessor* processor = scene.drawing->GetCanvasCommandProcessor();
    ASSERT_TRUE(processor);
    const bool couldUndo = processor->CanUndo();
    scene.drawing->GetRootObject()->Update(a2dCanvasObject::updatemask_force);
    const int modified = scene.drawing->GetModifiedCount();

    ScriptedDropTarget target(scene.part.Get());
    target.m_bytes = CvgOf({ { 0, 0 }, { 10, 5 } });
    EXPECT_EQ(target.OnData(50, 100, wxDragCopy), wxDragCopy);

    std::vector<a2dCanvasObject*> children = ChildrenOf(scene.drawing->GetRootObject());
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], scene.first.Get());
    EXPECT_DOUBLE_EQ(children[1]->GetPosX(), 100);
    EXPECT_DOUBLE_EQ(children[1]->GetPosY(), 200);
    EXPECT_DOUBLE_EQ(children[2]->GetPosX(), 110);
    EXPECT_DOUBLE_EQ(children[2]->GetPosY(), 205);
    for (a2dCanvasObject* dropped : { children[1], children[2] })
    {
        EXPECT_TRUE(dropped->GetPending());
        EXPECT_EQ(dropped->GetRoot(), scene.drawing.Get());
    }
    // Moved out: nothing of the drop stays in the transfer drawing.
    EXPECT_FALSE(target.Data().GetDrawing()->GetRootObject()->HasChildren());
    // No undo record, but the drawing counts as changed.
    EXPECT_EQ(processor->CanUndo(), couldUndo);
    EXPECT_EQ(scene.drawing->GetModifiedCount(), modified + 1);
    EXPECT_TRUE(scene.drawing->IsModified());
    processor->Undo();
    EXPECT_EQ(ChildrenOf(scene.drawing->GetRootObject()).size(), 3u);

    // The same pixel after zooming in is another world point; the second drop adds
    // only its own objects.
    scene.part->GetDrawer2D()->SetMappingWidthHeight(0, 0, 200, 200);
    target.m_bytes = CvgOf({ { 1, 2 } });
    EXPECT_EQ(target.OnData(50, 100, wxDragMove), wxDragMove);
    children = ChildrenOf(scene.drawing->GetRootObject());
    ASSERT_EQ(children.size(), 4u);
    EXPECT_DOUBLE_EQ(children[3]->GetPosX(), 51);
    EXPECT_DOUBLE_EQ(children[3]->GetPosY(), 102);
}

TEST(a2dDnDCanvasObjectTest, DataThatCannotBeTakenIsRefusedAndChangesNothing)
{
    DropScene scene;
    ScriptedDropTarget target(scene.part.Get());
    struct Case
    {
        const char* name;
        std::string bytes;
        bool available;
    } cases[] = {
        { "not xml", "Heizkreis 1", true },
        { "cut off", CvgOf({ { 0, 0 }, { 1, 1 } }).substr(0, 300), true },
        { "empty", "", true },
        { "no data", CvgOf({ { 0, 0 } }), false },
    };
    for (const Case& c : cases)
    {
        a2dTest::ClearLogs();
        target.m_bytes = c.bytes;
        target.m_available = c.available;
        EXPECT_EQ(target.OnData(50, 100, wxDragCopy), wxDragNone) << c.name;
        EXPECT_TRUE(a2dTest::LogContains(wxS("Failed to get drag and drop data"), wxLOG_Error)) << c.name;
        EXPECT_EQ(ChildrenOf(scene.drawing->GetRootObject()).size(), 1u) << c.name;
        EXPECT_FALSE(target.Data().GetDrawing()->GetRootObject()->HasChildren()) << c.name;
        EXPECT_FALSE(scene.drawing->IsModified()) << c.name;
    }
}

TEST(a2dDnDCanvasObjectTest, WithoutDisplayWindowOrPartADropAddsNothing)
{
    DropScene scene;
    const std::string bytes = CvgOf({ { 0, 0 } });
    ScriptedDropTarget lost(scene.part.Get());
    lost.m_bytes = bytes;
    scene.part->SetDisplayWindow(nullptr);
    EXPECT_EQ(lost.OnData(50, 100, wxDragCopy), wxDragCopy);
    ScriptedDropTarget none(nullptr);
    none.m_bytes = bytes;
    EXPECT_EQ(none.OnData(50, 100, wxDragLink), wxDragLink);
    EXPECT_EQ(ChildrenOf(scene.drawing->GetRootObject()).size(), 1u);
    EXPECT_FALSE(scene.drawing->IsModified());
    scene.part->SetDisplayWindow(scene.frame);
}

TEST(a2dDnDCanvasObjectTest, SetDataReadsOnlyTheBytesGivenAndKeepsNothingOfAFailedRead)
{
    a2dDnDCanvasObjectDataCVG data;
    a2dCanvasObject* root = data.GetDrawing()->GetRootObject();
    const std::string two = CvgOf({ { 0, 0 }, { 10, 5 } });

    // Exactly the bytes of the text, without a terminating zero: a read past them
    // would be caught by the address sanitizer.
    std::vector<char> exact(two.begin(), two.end());
    EXPECT_TRUE(data.SetData(ownFormat, exact.size(), exact.data()));
    EXPECT_EQ(ChildrenOf(root).size(), 2u);
    EXPECT_TRUE(data.GetHasCanvasObjects());

    // A zero byte ends the text; what follows it is not read.
    std::string zeroEnded = CvgOf({ { 3, 3 } });
    zeroEnded += std::string(1, '\0') + "<garbage";
    EXPECT_TRUE(data.SetData(ownFormat, zeroEnded.size(), zeroEnded.data()));
    // Each read starts from an empty root.
    ASSERT_EQ(ChildrenOf(root).size(), 1u);
    EXPECT_DOUBLE_EQ(ChildrenOf(root)[0]->GetPosX(), 3);

    // A size that cuts the text is a failed read: nothing of it stays.
    a2dTheGeneralGlobal->ClearErrors();
    EXPECT_FALSE(data.SetData(ownFormat, exact.size() - 20, exact.data()));
    EXPECT_FALSE(root->HasChildren());
    EXPECT_FALSE(data.GetHasCanvasObjects());
    EXPECT_TRUE(data.GetRefused());
    bool reported = false;
    for (const a2dError& error : a2dGeneralGlobal::GetErrors())
        reported = reported || error.GetErrorMessage().Contains(wxS("CVG parsing error"));
    EXPECT_TRUE(reported);
    EXPECT_FALSE(data.SetData(ownFormat, 0, nullptr));
    EXPECT_FALSE(root->HasChildren());
}

TEST(a2dDnDCanvasObjectTest, OnlyCanvasObjectsAreTaken)
{
    // A stroke and an unknown class among the root's children are skipped (reported).
    std::string cvg = CvgOf({ { 7, 7 } });
    const size_t at = cvg.find("<o classname=\"a2dRect\"");
    ASSERT_NE(at, std::string::npos);
    cvg.insert(at, "<o classname=\"a2dStroke\"/><o classname=\"a2dNoSuchObject\"><o classname=\"a2dRect\"/></o>");
    a2dDnDCanvasObjectDataCVG data;
    a2dTheGeneralGlobal->ClearErrors();
    EXPECT_TRUE(data.SetData(ownFormat, cvg.size(), cvg.data()));
    const std::vector<a2dCanvasObject*> children = ChildrenOf(data.GetDrawing()->GetRootObject());
    ASSERT_EQ(children.size(), 1u);
    EXPECT_TRUE(dynamic_cast<a2dRect*>(children[0]));
    EXPECT_FALSE(a2dGeneralGlobal::GetErrors().empty());
}

TEST(a2dDnDCanvasObjectTest, TextGoesToTheTextPart)
{
    a2dDnDCanvasObjectDataCVG data;
    wxTextDataObject text(wxS("Vorlauf"));
    const size_t size = text.GetDataSize(text.GetFormat());
    std::vector<char> bytes(size);
    ASSERT_TRUE(text.GetDataHere(text.GetFormat(), bytes.data()));
    EXPECT_TRUE(data.SetData(text.GetFormat(), bytes.size(), bytes.data()));
    EXPECT_TRUE(data.GetHasText());
    EXPECT_EQ(data.GetTextData().GetText(), wxS("Vorlauf"));
    EXPECT_FALSE(data.GetDrawing()->GetRootObject()->HasChildren());
}
