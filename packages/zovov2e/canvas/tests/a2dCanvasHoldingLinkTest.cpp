// Links read from a file that would make an object hold itself: an instance or a
// symbolic reference inside its own cameleon, a drawing or appearance linked to an
// object around it, a parameter pin inside its own port, a line whose end object is
// the line itself. They are refused with a reported a2dError_LinkRef; files that
// refer to other cameleons load as before.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasXmlTestSupport.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCameleonSymbolicRef.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dPort.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"

#include <string>
#include <vector>

using namespace a2dCanvasXmlTest;

namespace
{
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

void AddPort(a2dDrawing* drawing, double x, const wxString& name)
{
    drawing->Append(new a2dPort(drawing->GetRootObject(), x, 0, name, a2dPinClass::Standard, a2dPinClass::Standard));
}

size_t LinkErrors()
{
    size_t count = 0;
    for (const a2dError& error : a2dGeneralGlobal::GetErrors())
        count += error.GetErrorCode() == a2dError_LinkRef.GetErrorCode() ? 1 : 0;
    return count;
}
} // namespace

TEST(a2dCanvasHoldingLinkTest, InstancesInsideTheirOwnCameleonAreNotLinkedToIt)
{
    a2dPinClass::InitializeStockClasses();
    a2dSmrtPtr<a2dCanvasObject> top = new a2dCanvasObject;
    a2dCameleon* cameleon = new a2dCameleon("pump");
    top->Append(cameleon);
    a2dSymbol* symbol = cameleon->GetSymbol(true);
    a2dDiagram* diagram = cameleon->GetDiagram(true);
    AddPort(symbol->GetDrawing(), 0, "in");
    AddPort(diagram->GetDrawing(), 0, "in");
    // An instance and a symbolic reference outside, on the symbol: linked as before.
    top->Append(new a2dCameleonInst(100, 0, symbol));
    top->Append(new a2dCameleonSymbolicRef(0, 100, symbol));
    // Inside: on the diagram they lie in, on the other appearance (read before and
    // after it) and on the cameleon itself.
    diagram->GetDrawing()->Append(new a2dCameleonInst(5, 5, diagram));
    diagram->GetDrawing()->Append(new a2dCameleonInst(5, 15, symbol));
    symbol->GetDrawing()->Append(new a2dCameleonInst(5, 5, diagram));
    diagram->GetDrawing()->Append(new a2dCameleonSymbolicRef(5, 25, cameleon));
    const std::string xml = SaveXml(*top);
    // The cycles made in memory are let go by hand.
    diagram->GetDrawing()->GetRootObject()->ReleaseChildObjects();
    symbol->GetDrawing()->GetRootObject()->ReleaseChildObjects();

    a2dSmrtPtr<a2dCanvasObject> back;
    A2D_EXPECT_NO_ASSERT(back = LoadXml(xml));
    ASSERT_NE(back.Get(), nullptr) << Reports();
    // At least one for each of the four; an instance may report its appearance and
    // its cameleon.
    EXPECT_GE(LinkErrors(), 4u) << Reports();
    EXPECT_TRUE(Reports().Contains("lies inside the")) << Reports();

    std::vector<a2dCameleon*> cameleons = ChildrenOf<a2dCameleon>(back.Get());
    ASSERT_EQ(cameleons.size(), 1u);
    a2dCameleon* loaded = cameleons.front();
    std::vector<a2dCameleonInst*> outside = ChildrenOf<a2dCameleonInst>(back.Get());
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_NE(dynamic_cast<a2dSymbol*>(outside.front()->GetAppearance()), nullptr);
    EXPECT_EQ(outside.front()->GetCameleon(), loaded);
    std::vector<a2dCameleonSymbolicRef*> references = ChildrenOf<a2dCameleonSymbolicRef>(back.Get());
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references.front()->GetCameleon(), loaded);

    ASSERT_NE(loaded->GetDiagram(false), nullptr);
    ASSERT_NE(loaded->GetSymbol(false), nullptr);
    a2dCanvasObject* inDiagram = loaded->GetDiagram(false)->GetDrawing()->GetRootObject();
    a2dCanvasObject* inSymbol = loaded->GetSymbol(false)->GetDrawing()->GetRootObject();
    std::vector<a2dCameleonInst*> inside = ChildrenOf<a2dCameleonInst>(inDiagram);
    for (a2dCameleonInst* instance : ChildrenOf<a2dCameleonInst>(inSymbol))
        inside.push_back(instance);
    ASSERT_EQ(inside.size(), 3u);
    for (a2dCameleonInst* instance : inside)
    {
        EXPECT_EQ(instance->GetAppearance(), nullptr);
        EXPECT_EQ(instance->GetCameleon(), nullptr);
        // Shown as an instance without appearance.
        instance->Update(a2dCanvasObject::updatemask_force);
    }
    std::vector<a2dCameleonSymbolicRef*> insideReferences = ChildrenOf<a2dCameleonSymbolicRef>(inDiagram);
    ASSERT_EQ(insideReferences.size(), 1u);
    EXPECT_EQ(insideReferences.front()->GetCameleon(), nullptr);
    // Nothing holds itself: the leak check of the test run sees every object freed.
}

TEST(a2dCanvasHoldingLinkTest, DrawingsAndAppearancesLinkedToAnObjectAroundThemAreRefused)
{
    // The appearances drawing names the cameleon around it as its root, a diagram in
    // it names that drawing as its own, and a cameleon in it names it as its
    // appearances.
    const std::string xml =
        "<o classname=\"a2dCanvasObject\">"
        "<o classname=\"a2dCameleon\" id=\"2\" name=\"pump\"><appearances>"
        "<o classname=\"a2dDrawing\" id=\"3\" rootobject=\"2\" drawingId=\"a2dDrawingId_appearances\"><drawing>"
        "<o classname=\"a2dCanvasObject\" id=\"4\">"
        "<o classname=\"a2dDiagram\" id=\"5\" drawing=\"3\"/>"
        "<o classname=\"a2dCameleon\" id=\"6\" name=\"inner\" appearances=\"3\"/>"
        "</o></drawing></o>"
        "</appearances></o>"
        "</o>";
    a2dSmrtPtr<a2dCanvasObject> back;
    A2D_EXPECT_NO_ASSERT(back = LoadXml(xml));
    ASSERT_NE(back.Get(), nullptr) << Reports();
    EXPECT_EQ(LinkErrors(), 3u) << Reports();
    EXPECT_TRUE(Reports().Contains("would contain itself")) << Reports();
    std::vector<a2dCameleon*> cameleons = ChildrenOf<a2dCameleon>(back.Get());
    ASSERT_EQ(cameleons.size(), 1u);
    a2dDrawing* appearances = cameleons.front()->GetAppearances();
    ASSERT_NE(appearances, nullptr);
    EXPECT_NE(appearances->GetRootObject(), cameleons.front());
    for (a2dDiagram* diagram : ChildrenOf<a2dDiagram>(appearances->GetRootObject()))
        EXPECT_NE(diagram->GetDrawing(), appearances);
    for (a2dCameleon* inner : ChildrenOf<a2dCameleon>(appearances->GetRootObject()))
        EXPECT_NE(inner->GetAppearances(), appearances);
}

TEST(a2dCanvasHoldingLinkTest, AParameterPinInsideItsOwnPortIsNotBoundToIt)
{
    a2dPinClass::InitializeStockClasses();
    const std::string xml =
        "<o classname=\"a2dCanvasObject\">"
        "<o classname=\"a2dPort\" id=\"7\" name=\"in\" pinclass=\"standard\">"
        "<o classname=\"a2dParPin\" name=\"in\" width=\"9\" height=\"9\" pinclass=\"standard\" portid=\"7\"/>"
        "</o>"
        "<o classname=\"a2dCameleonInst\">"
        "<o classname=\"a2dParPin\" name=\"in\" width=\"9\" height=\"9\" pinclass=\"standard\" portid=\"7\"/>"
        "</o>"
        "</o>";
    a2dSmrtPtr<a2dCanvasObject> back;
    A2D_EXPECT_NO_ASSERT(back = LoadXml(xml));
    ASSERT_NE(back.Get(), nullptr) << Reports();
    EXPECT_EQ(LinkErrors(), 1u) << Reports();
    std::vector<a2dPort*> ports = ChildrenOf<a2dPort>(back.Get());
    ASSERT_EQ(ports.size(), 1u);
    std::vector<a2dParPin*> inside = ChildrenOf<a2dParPin>(ports.front());
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside.front()->GetPort(), nullptr);
    // The pin of an instance beside the port is bound as before.
    std::vector<a2dCameleonInst*> instances = ChildrenOf<a2dCameleonInst>(back.Get());
    ASSERT_EQ(instances.size(), 1u);
    std::vector<a2dParPin*> beside = ChildrenOf<a2dParPin>(instances.front());
    ASSERT_EQ(beside.size(), 1u);
    EXPECT_EQ(beside.front()->GetPort(), ports.front());
}

TEST(a2dCanvasHoldingLinkTest, ALineWhoseEndIsTheLineItselfKeepsItsOwnEndObject)
{
    // "end" names the line itself; the object in "derived" under the same id is the
    // end read as before, and "begin" names an object read later.
    const std::string xml =
        "<o classname=\"a2dCanvasObject\">"
        "<o classname=\"a2dPolylineL\" id=\"502\" begin=\"501\" end=\"502\">"
        "<xy x=\"0\" y=\"0\"/><xy x=\"10\" y=\"0\"/>"
        "<derived>"
        "<o classname=\"a2dCanvasObject\" id=\"501\"/>"
        "<o classname=\"a2dCanvasObject\" id=\"502\"/>"
        "</derived>"
        "</o>"
        "</o>";
    a2dSmrtPtr<a2dCanvasObject> back;
    A2D_EXPECT_NO_ASSERT(back = LoadXml(xml));
    ASSERT_NE(back.Get(), nullptr) << Reports();
    EXPECT_EQ(LinkErrors(), 1u) << Reports();
    std::vector<a2dPolylineL*> lines = ChildrenOf<a2dPolylineL>(back.Get());
    ASSERT_EQ(lines.size(), 1u);
    a2dPolylineL* line = lines.front();
    ASSERT_NE(line->GetBeginObject(), nullptr);
    EXPECT_EQ(line->GetBeginObject()->GetId(), 501);
    ASSERT_NE(line->GetEndObject(), nullptr);
    EXPECT_NE(line->GetEndObject(), line);
}

TEST(a2dCanvasHoldingLinkTest, ARingThroughSeveralCameleonsIsBrokenAtTheLinkThatClosesIt)
{
    // Side by side, each of two (then three) cameleons holds on its diagram an
    // instance of the next; the last one's instance of the first closes the ring.
    // Within a ring, a symbolic reference closes it as well. Each link alone is
    // harmless: no object lies inside the one it refers to.
    struct Ring
    {
        const char* what;
        int cameleons;
        bool symbolic;
    };
    const Ring rings[] = { { "two cameleons", 2, false },
                           { "three cameleons", 3, false },
                           { "two cameleons, a symbolic reference", 2, true } };
    for (const Ring& ring : rings)
    {
        SCOPED_TRACE(ring.what);
        std::string xml = "<o classname=\"a2dCanvasObject\">";
        for (int i = 0; i < ring.cameleons; ++i)
        {
            const int base = 10 * (i + 1), next = 10 * ((i + 1) % ring.cameleons + 1);
            const bool symbolic = ring.symbolic && i == ring.cameleons - 1;
            const auto id = [](int n) { return std::to_string(n); };
            xml += "<o classname=\"a2dCameleon\" id=\"" + id(base) + "\" name=\"c" + id(i) + "\" appearances=\"" +
                   id(base + 1) + "\"><appearances>"
                   "<o classname=\"a2dDrawing\" id=\"" + id(base + 1) + "\" rootobject=\"" + id(base + 2) +
                   "\" drawingId=\"a2dDrawingId_appearances\"><drawing>"
                   "<o classname=\"a2dCanvasObject\" id=\"" + id(base + 2) + "\">"
                   "<o classname=\"a2dDiagram\" id=\"" + id(base + 3) + "\" drawing=\"" + id(base + 4) + "\"><drawing>"
                   "<o classname=\"a2dDrawing\" id=\"" + id(base + 4) + "\" rootobject=\"" + id(base + 5) +
                   "\"><drawing><o classname=\"a2dCanvasObject\" id=\"" + id(base + 5) + "\">"
                   "<o classname=\"" + (symbolic ? "a2dCameleonSymbolicRef" : "a2dCameleonInst") + "\" id=\"" +
                   id(base + 6) + "\" cameleon=\"" + id(next) + "\" appearance=\"" + id(next + 3) + "\"/>"
                   "</o></drawing></o></drawing></o>"
                   "</o></drawing></o></appearances></o>";
        }
        xml += "</o>";

        a2dSmrtPtr<a2dCanvasObject> back;
        A2D_EXPECT_NO_ASSERT(back = LoadXml(xml));
        ASSERT_NE(back.Get(), nullptr) << Reports();
        // A symbolic reference takes the drawing it shows as its own, so the ring is
        // then found by the inside test.
        EXPECT_TRUE(Reports().Contains("which holds it through other references, not linked") ||
                    (ring.symbolic && Reports().Contains("lies inside the")))
            << Reports();
        // One holder of the ring is refused; an instance may report both its
        // appearance and its cameleon.
        EXPECT_GE(LinkErrors(), 1u) << Reports();
        EXPECT_LE(LinkErrors(), 2u) << Reports();
        size_t linked = 0, unlinked = 0;
        std::vector<a2dCameleon*> cameleons = ChildrenOf<a2dCameleon>(back.Get());
        ASSERT_EQ(cameleons.size(), size_t(ring.cameleons));
        for (a2dCameleon* cameleon : cameleons)
        {
            ASSERT_NE(cameleon->GetDiagram(false), nullptr);
            a2dCanvasObject* root = cameleon->GetDiagram(false)->GetDrawing()->GetRootObject();
            for (a2dCameleonInst* instance : ChildrenOf<a2dCameleonInst>(root))
                (instance->GetCameleon() ? linked : unlinked) += 1;
            for (a2dCameleonSymbolicRef* reference : ChildrenOf<a2dCameleonSymbolicRef>(root))
                (reference->GetCameleon() ? linked : unlinked) += 1;
        }
        EXPECT_EQ(linked, size_t(ring.cameleons - 1));
        EXPECT_EQ(unlinked, 1u);
        // The ring is open: the tree updates without end, and the leak check of the
        // test run sees every object freed.
        back->Update(a2dCanvasObject::updatemask_force);
    }
}
