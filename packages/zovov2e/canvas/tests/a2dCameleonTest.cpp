// Cameleons and their appearances: getting and placing appearances, the copy rules,
// the XML form with shared drawings, the origin of diagrams, symbols built from
// ports, the stamp of edited ports, build-ins, and what outside input may not break.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCameleonSymbolicRef.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPort.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRectC.h"
#include "general/a2dRefMap.h"
#include "general/a2dWalker_SetProperty.h"

#include <string>
#include <vector>

using namespace a2dCanvasXmlTest;

namespace
{
a2dCanvasObject* Root(a2dDrawing* drawing)
{
    return drawing->GetRootObject();
}

template <class T>
std::vector<T*> ChildrenOf(a2dCanvasObject* object)
{
    std::vector<T*> found;
    if (object && object->GetChildObjectList())
        for (const auto& child : *object->GetChildObjectList())
            if (T* typed = dynamic_cast<T*>(child.Get()))
                found.push_back(typed);
    return found;
}

a2dPort* AddPort(a2dDrawing* drawing, double x, double y, const wxString& name)
{
    a2dPort* port = new a2dPort(Root(drawing), x, y, name, a2dPinClass::Standard, a2dPinClass::Standard);
    drawing->Append(port);
    return port;
}

// Restores the drawing direction the tests change.
class YAxis
{
public:
    explicit YAxis(bool up)
    {
        a2dCameleon::s_yAxisUp = up;
        a2dAppear::s_yAxisUp = up;
    }
    ~YAxis()
    {
        a2dCameleon::s_yAxisUp = true;
        a2dAppear::s_yAxisUp = true;
    }
};

class RootScope
{
public:
    explicit RootScope(a2dCanvasObject* root) { a2dCameleon::SetCameleonRoot(root); }
    ~RootScope() { a2dCameleon::SetCameleonRoot(nullptr); }
};
} // namespace

TEST(a2dCameleonTest, AppearancesAreMadeOnceAndPlacedBelowOrAbove)
{
    for (bool up : { true, false })
    {
        YAxis axis(up);
        a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("c");
        EXPECT_EQ(cameleon->GetAppearances()->GetParent(), cameleon.Get());
        EXPECT_EQ(cameleon->GetAppearances()->GetDrawingId(), a2dDrawingId_appearances());
        // An empty root counts as the point (0, 0).
        a2dSymbol* symbol = cameleon->GetSymbol(true);
        ASSERT_NE(symbol, nullptr);
        EXPECT_DOUBLE_EQ(symbol->GetPosX(), 0.0);
        EXPECT_DOUBLE_EQ(symbol->GetPosY(), -1.0);
        EXPECT_EQ(cameleon->GetSymbol(true), symbol);
        EXPECT_EQ(cameleon->GetDiagram(false), nullptr);
        EXPECT_EQ(symbol->GetCameleon(), cameleon.Get());
        EXPECT_EQ(symbol->GetDrawing()->GetParent(), symbol);

        Root(cameleon->GetAppearances())->Update(a2dCanvasObject::updatemask_force);
        const a2dBoundingBox box = Root(cameleon->GetAppearances())->GetBbox();
        a2dDiagram* diagram = cameleon->GetDiagram(true);
        ASSERT_NE(diagram, nullptr);
        EXPECT_EQ(diagram->GetClassInfo()->GetClassName(), wxString("a2dDiagram"));
        EXPECT_DOUBLE_EQ(diagram->GetPosX(), box.GetMinX());
        EXPECT_DOUBLE_EQ(diagram->GetPosY(), (up ? box.GetMaxY() : box.GetMinY()) - 1.0) << up;
        // The symbol's placeholder goes up or down with the flag.
        EXPECT_DOUBLE_EQ(up ? box.GetMaxY() : box.GetMinY(), up ? 3.0 : -5.0);
        EXPECT_EQ(cameleon->GetDiagram(false), diagram);
        EXPECT_EQ(cameleon->FindAppearanceByClassName("a2dSymbol"), symbol);
        EXPECT_EQ(cameleon->FindAppearanceByName(diagram->GetName()), diagram);
    }
}

TEST(a2dCameleonTest, CopyTable)
{
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("c");
    cameleon->SetTemplate(true);
    cameleon->SetMultiRef(false);
    a2dSymbol* symbol = cameleon->GetSymbol(true);
    a2dDrawing* drawing = cameleon->GetAppearances();

    // Drag: named "drag", the same drawing, the original stays its parent.
    a2dSmrtPtr<a2dCameleon> drag(dynamic_cast<a2dCameleon*>(cameleon->Clone(a2dObject::clone_deep | 0x100)));
    EXPECT_EQ(drag->GetName(), "drag");
    EXPECT_EQ(drag->GetAppearances(), drawing);
    EXPECT_EQ(drawing->GetParent(), cameleon.Get());
    EXPECT_TRUE(drag->GetTemplate());
    EXPECT_FALSE(drag->GetMultiRef());

    // Deep: its own drawing whose appearances point to the copy.
    a2dSmrtPtr<a2dCameleon> deep(dynamic_cast<a2dCameleon*>(cameleon->Clone(a2dObject::clone_deep)));
    EXPECT_EQ(deep->GetName(), wxString::Format("%lld", static_cast<long long>(deep->GetId())));
    EXPECT_NE(deep->GetAppearances(), drawing);
    EXPECT_EQ(deep->GetAppearances()->GetParent(), deep.Get());
    ASSERT_NE(deep->GetSymbol(false), nullptr);
    EXPECT_NE(deep->GetSymbol(false), symbol);
    EXPECT_EQ(deep->GetSymbol(false)->GetCameleon(), deep.Get());
    EXPECT_EQ(symbol->GetCameleon(), cameleon.Get());

    // Shallow: the drawing is shared and the copy becomes its parent.
    a2dSmrtPtr<a2dCameleon> shallow(dynamic_cast<a2dCameleon*>(cameleon->Clone(a2dObject::clone_childs)));
    EXPECT_EQ(shallow->GetAppearances(), drawing);
    EXPECT_EQ(drawing->GetParent(), shallow.Get());

    // The shallow copy dies first: the shared drawing forgets it as its parent, and
    // events sent to the drawing reach nobody freed.
    shallow = nullptr;
    EXPECT_EQ(drawing->GetParent(), nullptr);
    a2dDrawingEvent modified(0, a2dEVT_DRAWING_MODIFIED, drawing);
    drawing->ProcessEvent(modified);

    // The cameleon dies before its appearance: the appearance forgets it.
    a2dSmrtPtr<a2dSymbol> kept(symbol);
    a2dSmrtPtr<a2dDrawing> keptDrawing(drawing);
    cameleon = nullptr;
    drag = nullptr;
    EXPECT_EQ(kept->GetCameleon(), nullptr);
    EXPECT_EQ(keptDrawing->GetParent(), nullptr);
    a2dDrawingEvent again(0, a2dEVT_DRAWING_MODIFIED, kept->GetDrawing());
    kept->GetDrawing()->ProcessEvent(again);
}

TEST(a2dCameleonTest, CameleonRootIsNotOwnedAndClearedWhenItDies)
{
    EXPECT_EQ(a2dCameleon::FindCameleonByName("a"), nullptr);
    a2dSmrtPtr<a2dCameleon> a = new a2dCameleon("a");
    a->AddToRoot(true);  // no root: nothing
    {
        a2dSmrtPtr<a2dCanvasObject> root = new a2dCanvasObject;
        RootScope scope(root.Get());
        a->AddToRoot(true);
        a->AddToRoot(true);
        ASSERT_EQ(root->GetChildObjectList()->size(), 1u);
        EXPECT_EQ(a2dCameleon::FindCameleonByName("a"), a.Get());
        EXPECT_EQ(a2dCameleon::FindCameleonByName("A"), nullptr);
        root = nullptr;
        EXPECT_EQ(a2dCameleon::GetCameleonRoot(), nullptr);
        EXPECT_EQ(a2dCameleon::FindCameleonByName("a"), nullptr);
    }
}

TEST(a2dCameleonTest, PushInTestDescendsIntoTheDiagram)
{
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("c");
    a2dSymbol* symbol = cameleon->GetSymbol(true);
    a2dSmrtPtr<a2dCameleonInst> onSymbol = new a2dCameleonInst(0, 0, symbol);
    EXPECT_EQ(onSymbol->PushInTest(nullptr), Root(symbol->GetDrawing()));
    a2dDiagram* diagram = cameleon->GetDiagram(true);
    EXPECT_EQ(onSymbol->PushInTest(nullptr), Root(diagram->GetDrawing()));
    a2dSmrtPtr<a2dCanvasObject> plain = new a2dCanvasObject;
    EXPECT_EQ(cameleon->PushInTest(plain.Get()), Root(cameleon->GetAppearances()));
}

TEST(a2dCameleonTest, SavedWithSharedDrawingsOnceAndReadBackShared)
{
    a2dPinClass::InitializeStockClasses();
    a2dSmrtPtr<a2dCanvasObject> top = new a2dCanvasObject;
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("pump");
    cameleon->SetTemplate(true);
    cameleon->SetDrawingId(a2dDrawingId_physical());
    a2dDiagram* diagram = cameleon->GetDiagram(true);
    AddPort(diagram->GetDrawing(), 5, 6, "in");
    cameleon->GetSymbol(true);
    a2dSmrtPtr<a2dCameleon> drag(dynamic_cast<a2dCameleon*>(cameleon->Clone(0x100)));
    drag->SetName("other");
    top->Append(cameleon.Get());
    top->Append(drag.Get());

    const std::string xml = SaveXml(*top);
    // The appearances drawing is written once, inside the first cameleon.
    size_t count = 0;
    for (size_t at = xml.find("<appearances"); at != std::string::npos; at = xml.find("<appearances", at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << xml;
    EXPECT_NE(xml.find("isTemplate=\"true\""), std::string::npos);
    EXPECT_NE(xml.find("isMultiRef=\"true\""), std::string::npos);
    EXPECT_NE(xml.find("drawingId=\"a2dDrawingId_physical\""), std::string::npos);

    a2dSmrtPtr<a2dCanvasObject> back = LoadXml(xml);
    ASSERT_NE(back.Get(), nullptr) << Reports();
    std::vector<a2dCameleon*> cameleons = ChildrenOf<a2dCameleon>(back.Get());
    ASSERT_EQ(cameleons.size(), 2u);
    EXPECT_EQ(cameleons[0]->GetName(), "pump");
    EXPECT_EQ(cameleons[1]->GetName(), "other");
    ASSERT_NE(cameleons[0]->GetAppearances(), nullptr);
    EXPECT_EQ(cameleons[0]->GetAppearances(), cameleons[1]->GetAppearances());
    EXPECT_TRUE(cameleons[0]->GetTemplate());
    EXPECT_EQ(cameleons[0]->GetDrawingId(), a2dDrawingId_physical());
    a2dDiagram* loadedDiagram = cameleons[0]->GetDiagram(false);
    ASSERT_NE(loadedDiagram, nullptr);
    ASSERT_NE(loadedDiagram->GetDrawing(), nullptr);
    EXPECT_EQ(loadedDiagram->GetCameleon(), cameleons[0]);
    EXPECT_EQ(loadedDiagram->GetDrawing()->GetParent(), loadedDiagram);
    EXPECT_EQ(ChildrenOf<a2dPort>(Root(loadedDiagram->GetDrawing())).size(), 1u);
    EXPECT_NE(cameleons[0]->GetSymbol(false), nullptr);
}

TEST(a2dCameleonTest, LoadingDefaultsAndNames)
{
    const std::string xml = "<o classname=\"a2dCameleon\"/>";
    a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(xml);
    a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(loaded.Get());
    ASSERT_NE(cameleon, nullptr);
    EXPECT_TRUE(cameleon->GetMultiRef());
    EXPECT_FALSE(cameleon->GetTemplate());
    EXPECT_EQ(cameleon->GetDrawingId(), a2dDrawingId_normal());
    EXPECT_EQ(cameleon->GetName(), wxString::Format("%lld", static_cast<long long>(cameleon->GetId())));

    a2dSmrtPtr<a2dCanvasObject> unknown = LoadXml("<o classname=\"a2dCameleon\" drawingId=\"noSuchKind\"/>");
    ASSERT_NE(unknown.Get(), nullptr);
    EXPECT_EQ(dynamic_cast<a2dCameleon*>(unknown.Get())->GetDrawingId(), a2dDrawingId_noId());
}

TEST(a2dCameleonTest, WrongClassIdsAreReportedAndLeaveTheMembers)
{
    // "appearances" and "drawing" naming objects of another kind.
    const std::string xml =
        "<o classname=\"a2dCanvasObject\">"
        "<o classname=\"a2dCanvasObject\" id=\"900\"/>"
        "<o classname=\"a2dCameleon\" name=\"c\" appearances=\"900\"/>"
        "<o classname=\"a2dDiagram\" drawing=\"900\"/>"
        "</o>";
    a2dSmrtPtr<a2dCanvasObject> back;
    A2D_EXPECT_NO_ASSERT(back = LoadXml(xml));
    ASSERT_NE(back.Get(), nullptr);
    EXPECT_TRUE(Reports().Contains("cannot Link To: a2dCanvasObject")) << Reports();
    std::vector<a2dCameleon*> cameleons = ChildrenOf<a2dCameleon>(back.Get());
    ASSERT_EQ(cameleons.size(), 1u);
    ASSERT_NE(cameleons[0]->GetAppearances(), nullptr);
    EXPECT_EQ(cameleons[0]->GetAppearances()->GetParent(), cameleons[0]);
    std::vector<a2dDiagram*> diagrams = ChildrenOf<a2dDiagram>(back.Get());
    ASSERT_EQ(diagrams.size(), 1u);
    EXPECT_EQ(diagrams[0]->GetDrawing(), nullptr);
}

TEST(a2dAppearTest, OriginTransformCases)
{
    a2dPinClass::InitializeStockClasses();
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("c");
    struct Case
    {
        const char* what;
        bool keepOrigin;
        std::function<void(a2dDrawing*)> fill;
        double dx, dy;
    };
    const Case cases[] = {
        { "origin symbol", false, [](a2dDrawing* d) { d->Append(new a2dOrigin(1, 1)); Root(d)->GetChildObjectList()->back()->SetPosXY(10, 20); AddPort(d, -50, 0, "p"); }, -10, -20 },
        { "keep origin", true, [](a2dDrawing* d) { AddPort(d, 5, 7, "p"); }, 0, 0 },
        { "leftmost port, the later of equal x", false, [](a2dDrawing* d) { AddPort(d, 5, 1, "a"); AddPort(d, 5, 2, "b"); AddPort(d, 9, 3, "c"); }, -5, -2 },
        { "centre of the contents", false, [](a2dDrawing* d) { d->Append(new a2dRect(0, 0, 10, 4)); }, -5, -2 },
        { "nothing", false, [](a2dDrawing*) {}, 0, 0 },
    };
    for (const Case& c : cases)
    {
        a2dSmrtPtr<a2dDiagram> diagram = new a2dDiagram(cameleon.Get(), 0, 0);
        c.fill(diagram->GetDrawing());
        if (!c.keepOrigin)
        {
            // A diagram that does not keep its origin: built through a test subclass.
            struct Loose : a2dDiagram
            {
                Loose(a2dCameleon* cam) : a2dDiagram(cam, 0, 0) { m_keepOrigin = false; }
            };
            a2dSmrtPtr<Loose> loose = new Loose(cameleon.Get());
            loose->SetDrawing(diagram->GetDrawing());
            loose->UpdateOrigin();
            EXPECT_DOUBLE_EQ(loose->GetOriginTransform().GetValue(2, 0), c.dx) << c.what;
            EXPECT_DOUBLE_EQ(loose->GetOriginTransform().GetValue(2, 1), c.dy) << c.what;
        }
        else
        {
            diagram->UpdateOrigin();
            EXPECT_TRUE(diagram->GetOriginTransform().IsIdentity()) << c.what;
        }
    }
}

TEST(a2dAppearTest, BuildSymbolPutsPortsInTwoColumns)
{
    a2dPinClass::InitializeStockClasses();
    for (int n : { 5, 4, 0 })
    {
        a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("c");
        a2dDiagram* diagram = cameleon->GetDiagram(true);
        for (int i = 0; i < n; ++i)
            AddPort(diagram->GetDrawing(), i * 10.0, 0.0, wxString::Format("p%d", i));
        a2dSmrtPtr<a2dPin> outside = new a2dPin(nullptr, "outside", a2dPinClass::Standard, 0, 0);
        a2dPort* first = n ? ChildrenOf<a2dPort>(Root(diagram->GetDrawing()))[0] : nullptr;
        if (first)
            a2dPort::PROPID_wasConnectedTo->SetPropertyToObject(first, outside.Get());

        a2dSymbol* symbol = cameleon->GetSymbol(true);
        diagram->BuildSymbol(symbol->GetDrawing(), 100.0, 200.0);
        std::vector<a2dPort*> ports = ChildrenOf<a2dPort>(Root(symbol->GetDrawing()));
        ASSERT_EQ(ports.size(), static_cast<size_t>(n));
        const int half = (n + 1) / 2;
        for (int i = 0; i < n; ++i)
        {
            const int column = i < half ? 0 : 1;
            const int row = i < half ? i : i - half;
            EXPECT_EQ(ports[i]->GetName(), wxString::Format("p%d", i));
            EXPECT_DOUBLE_EQ(ports[i]->GetPosX(), 100.0 + column * 30.0) << n << " " << i;
            EXPECT_DOUBLE_EQ(ports[i]->GetPosY(), 200.0 + row * 3.0) << n << " " << i;
            EXPECT_NEAR(std::fabs(ports[i]->GetTransformMatrix().GetRotation()), column == 0 ? 180.0 : 0.0, 1e-9) << n << " " << i;
        }
        std::vector<a2dRect*> frames = ChildrenOf<a2dRect>(Root(symbol->GetDrawing()));
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_DOUBLE_EQ(frames[0]->GetHeight(), 3.0 * (1 + (n + 2) / 2)) << n;
        EXPECT_DOUBLE_EQ(frames[0]->GetWidth(), 30.0);
        EXPECT_DOUBLE_EQ(frames[0]->GetPosY(), 197.0);
        if (first)
        {
            // "wasConnectedTo" moves to the new port.
            EXPECT_FALSE(a2dPort::PROPID_wasConnectedTo->GetPropertyValue(first));
            EXPECT_EQ(a2dPort::PROPID_wasConnectedTo->GetPropertyValue(ports[0]).Get(), outside.Get());
        }
    }
}

TEST(a2dAppearTest, UpdateEventStampsOnlyWith0x200AndEditedPorts)
{
    a2dPinClass::InitializeStockClasses();
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("c");
    a2dDiagram* diagram = cameleon->GetDiagram(true);
    a2dDrawing* drawing = diagram->GetDrawing();
    a2dPort* port = AddPort(drawing, 5, 5, "p");
    drawing->Append(new a2dOrigin(1, 1));
    Root(drawing)->GetChildObjectList()->back()->SetPosXY(3, 4);

    const wxDateTime before(wxDateTime(1, wxDateTime::Jan, 2000));
    cameleon->SetModificationTime(before);
    port->SetPending(true);
    a2dDrawingEvent plain(0x102, a2dEVT_DRAWING_UPDATE, drawing);
    drawing->ProcessEvent(plain);
    EXPECT_EQ(cameleon->GetModificationTime(), before);
    EXPECT_TRUE(diagram->GetOriginTransform().IsIdentity());

    a2dDrawingEvent after(0x202, a2dEVT_DRAWING_UPDATE, drawing);
    drawing->ProcessEvent(after);
    EXPECT_GT(cameleon->GetModificationTime(), before);
    EXPECT_DOUBLE_EQ(diagram->GetOriginTransform().GetValue(2, 0), -3.0);

    // Without an edited port nothing is stamped.
    cameleon->SetModificationTime(before);
    port->SetPending(false);
    drawing->ProcessEvent(after);
    EXPECT_EQ(cameleon->GetModificationTime(), before);
}

TEST(a2dAppearTest, CopiesOfDiagramsAndPlaceholderBoxes)
{
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("c");
    a2dDiagram* diagram = cameleon->GetDiagram(true);
    a2dSmrtPtr<a2dDiagram> own(dynamic_cast<a2dDiagram*>(diagram->Clone(a2dObject::clone_deep)));
    EXPECT_NE(own->GetDrawing(), diagram->GetDrawing());
    EXPECT_EQ(own->GetDrawing()->GetParent(), own.Get());
    a2dSmrtPtr<a2dDiagram> shared(dynamic_cast<a2dDiagram*>(diagram->Clone(a2dObject::clone_childs)));
    EXPECT_EQ(shared->GetDrawing(), diagram->GetDrawing());
    EXPECT_EQ(diagram->GetDrawing()->GetParent(), diagram);

    {
        YAxis down(false);
        EXPECT_EQ(diagram->GetUnTransformedBbox(), a2dBoundingBox(0, -4, 30, 0));
    }
    EXPECT_EQ(diagram->GetUnTransformedBbox(), a2dBoundingBox(0, 0, 30, 4));
    a2dBuildIn* buildIn = cameleon->GetBuildIn(true);
    EXPECT_EQ(buildIn->GetUnTransformedBbox(), a2dBoundingBox(0, -4, 30, 0));
    EXPECT_EQ(cameleon->GetUnTransformedBbox(), a2dBoundingBox(0, 0, 30, 10));

    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, drawer);
    a2dIterC ic(part.Get(), 0);
    cameleon->Render(ic, 1);
    std::vector<wxString> texts;
    for (const auto& call : drawer->m_calls)
        if (call.m_what == "text")
            texts.push_back(call.m_text);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], " cam : c");
    EXPECT_EQ(texts[1], "type: a2dDiagram");
}

TEST(a2dAppearTest, BuildInRoundTripAndForeignClasses)
{
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("c");
    a2dSmrtPtr<a2dBuildIn> buildIn = new a2dBuildIn(cameleon.Get(), 0, 0, new a2dRect(0, 0, 2, 2));
    EXPECT_FALSE(buildIn->GetDrawing()->GetMayEdit());
    EXPECT_EQ(buildIn->GetDrawing()->GetParent(), nullptr);
    const std::string xml = SaveXml(*buildIn);
    EXPECT_NE(xml.find("buildin=\"a2dRect\""), std::string::npos) << xml;
    EXPECT_EQ(xml.find("<drawing"), std::string::npos) << xml;

    a2dSmrtPtr<a2dCanvasObject> back = LoadXml(xml);
    a2dBuildIn* loaded = dynamic_cast<a2dBuildIn*>(back.Get());
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->GetBuildInObject(), nullptr);
    EXPECT_EQ(wxString(loaded->GetBuildInObject()->GetClassInfo()->GetClassName()), "a2dRect");
    EXPECT_FALSE(loaded->GetDrawing()->GetMayEdit());

    // The update event of the build-in's drawing reaches it through the connection:
    // with 0x200 it stamps for edited ports, without it the event is left alone.
    a2dSmrtPtr<a2dCameleon> owner = new a2dCameleon("o");
    owner->AddAppearance(loaded);
    const wxDateTime before(wxDateTime(1, wxDateTime::Jan, 2000));
    owner->SetModificationTime(before);
    a2dPort* port = AddPort(loaded->GetDrawing(), 0, 0, "p");
    port->SetPending(true);
    a2dDrawingEvent update(0x202, a2dEVT_DRAWING_UPDATE, loaded->GetDrawing());
    loaded->GetDrawing()->ProcessEvent(update);
    EXPECT_GT(owner->GetModificationTime(), before);

    // A class that is no canvas object, or none at all: reported, an empty drawing.
    for (const char* name : { "a2dDrawing", "a2dRefMap", "noSuchClass" })
    {
        const std::string foreign = std::string("<o classname=\"a2dBuildIn\" buildin=\"") + name + "\"/>";
        a2dSmrtPtr<a2dCanvasObject> odd;
        A2D_EXPECT_NO_ASSERT(odd = LoadXml(foreign));
        a2dBuildIn* built = dynamic_cast<a2dBuildIn*>(odd.Get());
        ASSERT_NE(built, nullptr) << name;
        ASSERT_NE(built->GetDrawing(), nullptr);
        EXPECT_EQ(built->GetBuildInObject(), nullptr) << name;
        EXPECT_FALSE(built->GetDrawing()->GetMayEdit());
        EXPECT_TRUE(Reports().Contains("is no canvas object")) << Reports();
    }
}

TEST(a2dDrawingIdTest, RegistryByNameDefaultAndDuplicates)
{
    EXPECT_EQ(&a2dDrawingId::GetByName("a2dDrawingId_physical"), &a2dDrawingId_physical());
    EXPECT_EQ(&a2dDrawingId::GetByName("never registered"), &a2dDrawingId_noId());
    const a2dDrawingId plain;
    EXPECT_EQ(plain, a2dDrawingId_noId());
    EXPECT_EQ(plain.GetName(), a2dDrawingId_noId().GetName());
    const a2dDrawingId* ids[] = { &a2dDrawingId_noId(), &a2dDrawingId_normal(), &a2dDrawingId_cameleonrefs(),
                                  &a2dDrawingId_physical(), &a2dDrawingId_programming(), &a2dDrawingId_appearances() };
    for (size_t i = 0; i < 6; ++i)
        for (size_t j = i + 1; j < 6; ++j)
            EXPECT_NE(*ids[i], *ids[j]) << i << " " << j;
    static const a2dDrawingId first("test kind");
    A2D_EXPECT_ASSERT(static const a2dDrawingId second("test kind"); EXPECT_NE(second, first), "duplicate id");
    EXPECT_EQ(&a2dDrawingId::GetByName("test kind"), &first);
}

TEST(a2dCameleonSymbolicRefTest, OnACameleonOnlyAndOnASymbol)
{
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("pump");
    a2dSymbol* symbol = cameleon->GetSymbol(true);

    a2dSmrtPtr<a2dCameleonSymbolicRef> plain = new a2dCameleonSymbolicRef(0, 0, cameleon.Get());
    EXPECT_EQ(plain->GetUnTransformedBbox(), a2dBoundingBox(0, -3, 30, 0));
    EXPECT_EQ(plain->PushInTest(nullptr), Root(cameleon->GetAppearances()));
    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, drawer);
    a2dIterC ic(part.Get(), 0);
    plain->Render(ic, 1);
    ASSERT_EQ(drawer->Count("text"), 1u);
    EXPECT_EQ(drawer->Find("text")->m_text, " cam : pump");

    std::string xml = SaveXml(*plain);
    EXPECT_EQ(xml.find("appearanceClassName"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<cameleon"), std::string::npos) << xml;
    a2dSmrtPtr<a2dCanvasObject> back = LoadXml(xml);
    a2dCameleonSymbolicRef* loaded = dynamic_cast<a2dCameleonSymbolicRef*>(back.Get());
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->GetCameleon(), nullptr);
    EXPECT_EQ(loaded->GetCameleon()->GetName(), "pump");
    EXPECT_EQ(loaded->GetAppearance(), nullptr);

    // On the symbol: four attributes, both ids resolve again.
    a2dSmrtPtr<a2dCanvasObject> top = new a2dCanvasObject;
    a2dCameleonSymbolicRef* onSymbol = new a2dCameleonSymbolicRef(0, 0, symbol);
    top->Append(onSymbol);
    top->Append(new a2dCameleonSymbolicRef(50, 0, symbol));
    // The first save marked the cameleon written; a document's save clears the marks
    // of its whole tree first, through the references into the cameleon.
    a2dWalker_SetCheck(false).Start(top.Get());
    xml = SaveXml(*top);
    for (const char* attribute : { "cameleon=", "appearance=", "appearanceClassName=\"a2dSymbol\"", "appearanceName=" })
        EXPECT_NE(xml.find(attribute), std::string::npos) << attribute << xml;
    back = LoadXml(xml);
    ASSERT_NE(back.Get(), nullptr) << Reports();
    std::vector<a2dCameleonSymbolicRef*> refs = ChildrenOf<a2dCameleonSymbolicRef>(back.Get());
    ASSERT_EQ(refs.size(), 2u);
    for (a2dCameleonSymbolicRef* ref : refs)
    {
        ASSERT_NE(ref->GetAppearance(), nullptr) << Reports() << xml;
        EXPECT_EQ(wxString(ref->GetAppearance()->GetClassInfo()->GetClassName()), "a2dSymbol");
        A2D_EXPECT_NO_ASSERT(EXPECT_EQ(ref->GetCameleon(), ref->GetAppearance()->GetCameleon()));
        EXPECT_EQ(ref->PushInTest(nullptr), Root(dynamic_cast<a2dSymbol*>(ref->GetAppearance())->GetDrawing()));
    }
    EXPECT_EQ(refs[0]->GetCameleon(), refs[1]->GetCameleon());

    // A copy shares both and has no name; a name finds the appearance when linked.
    onSymbol->SetAppearanceName("nope");
    a2dSmrtPtr<a2dCameleonSymbolicRef> copy(dynamic_cast<a2dCameleonSymbolicRef*>(onSymbol->Clone(a2dObject::clone_deep)));
    EXPECT_EQ(copy->GetCameleon(), cameleon.Get());
    EXPECT_EQ(copy->GetAppearanceName(), "");
    a2dTheGeneralGlobal->ClearErrors();
    EXPECT_TRUE(onSymbol->LinkReference(cameleon.Get()));
    EXPECT_EQ(onSymbol->GetAppearance(), nullptr);
    EXPECT_TRUE(Reports().Contains("Appearance with name: nope not found")) << Reports();
    onSymbol->SetAppearanceName(symbol->GetName());
    onSymbol->LinkReference(cameleon.Get());
    EXPECT_EQ(onSymbol->GetAppearance(), symbol);

    // In the program's habitats the box is 3000 by 300.
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    habitat->SetCameleonScale(100.0);
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("d", habitat.Get());
    a2dCameleonSymbolicRef* big = new a2dCameleonSymbolicRef(0, 0, cameleon.Get());
    drawing->Append(big);
    EXPECT_EQ(big->GetUnTransformedBbox(), a2dBoundingBox(0, -300, 3000, 0));
}
