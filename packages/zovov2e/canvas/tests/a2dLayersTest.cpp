// Layers: the layer info's defaults, copies, change events and attributes; the
// layer table's lazy indexes, layers made on demand, names, whole-table operations
// and availability.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dPinClass.h"

#include <functional>

namespace
{
std::vector<wxUint16> Orders(const a2dLayerSort& list)
{
    std::vector<wxUint16> orders;
    for (const auto& layer : list)
        orders.push_back(layer->GetOrder());
    return orders;
}

// A table whose children are appended as given, without rebuilding.
a2dSmrtPtr<a2dLayers> TableOf(std::initializer_list<std::pair<wxUint16, const char*>> layers)
{
    a2dSmrtPtr<a2dLayers> table = new a2dLayers;
    for (const auto& layer : layers)
        table->Append(new a2dLayerInfo(layer.first, layer.second));
    table->SetPending(true);
    return table;
}
} // namespace

// ----------------------------------------------------------------------------
// layer info
// ----------------------------------------------------------------------------

TEST(a2dLayersTest, LayerInfoDefaultsFollowTheIndex)
{
    a2dSmrtPtr<a2dLayerInfo> five = new a2dLayerInfo(5, "five");
    EXPECT_EQ(five->GetLayer(), 5);
    EXPECT_EQ(five->GetOrder(), 5);
    EXPECT_EQ(five->GetInMap(), 5);
    EXPECT_EQ(five->GetOutMap(), 5);
    EXPECT_EQ(five->GetName(), "five");
    EXPECT_EQ(five->GetFill().GetColour(), wxColour(0, 0, 0, 255));
    EXPECT_EQ(five->GetFill().GetStyle(), a2dFILL_SOLID);
    EXPECT_EQ(five->GetStroke().GetColour(), wxColour(255, 0, 0, 255));
    EXPECT_EQ(five->GetStroke().GetWidth(), 0.0f);
    EXPECT_TRUE(five->GetStroke().GetPixelStroke());
    EXPECT_EQ(five->GetType(), "SIGNAL");
    EXPECT_EQ(five->GetSide(), "TOP");
    EXPECT_EQ(five->GetPinClass(), a2dPinClass::Standard);

    a2dSmrtPtr<a2dLayerInfo> plain = new a2dLayerInfo;
    EXPECT_EQ(plain->GetLayer(), 0);
    EXPECT_EQ(plain->GetName(), "");
    EXPECT_FALSE(plain->GetFill().GetRefData());
    EXPECT_FALSE(plain->GetStroke().GetRefData());

    {
        a2dTest::AssertScope scope;
        a2dSmrtPtr<a2dLayerInfo> reserved = new a2dLayerInfo(32766, "reserved");
        EXPECT_TRUE(scope.Saw(" wxLAYER_ALL layer is reserved do not use"));
        EXPECT_EQ(reserved->GetLayer(), 32766);
    }
    a2dSmrtPtr<a2dLayerInfo> last = new a2dLayerInfo(32765, "last");
    EXPECT_EQ(last->GetLayer(), 32765);
}

TEST(a2dLayersTest, CopyStartsUncounted)
{
    a2dSmrtPtr<a2dLayerInfo> layer = new a2dLayerInfo(2, "two");
    layer->SetObjectCount(7);
    layer->SetPreviousObjectCount(3);
    layer->SetFeature("f");
    layer->SetSpan("a", "b");
    layer->SetVisible(false);
    layer->SetSelectable(false);
    layer->SetOrder(9);
    layer->SetSide("BOTTOM");
    a2dSmrtPtr<a2dLayerInfo> copy = dynamic_cast<a2dLayerInfo*>(layer->Clone(a2dObject::clone_deep));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetObjectCount(), 0u);
    EXPECT_EQ(copy->GetPreviousObjectCount(), 0u);
    EXPECT_EQ(copy->GetName(), "two");
    EXPECT_EQ(copy->GetFeature(), "f");
    EXPECT_EQ(copy->GetSpanTo(), "b");
    EXPECT_FALSE(copy->GetVisible());
    EXPECT_FALSE(copy->GetSelectable());
    EXPECT_EQ(copy->GetOrder(), 9);
    EXPECT_EQ(copy->GetSide(), "BOTTOM");
    EXPECT_EQ(copy->GetPinClass(), layer->GetPinClass());
}

TEST(a2dLayersTest, PropertyChangesReachTheDrawingAccessorsDoNot)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    drawing->SetLayerSetup(new a2dLayers);
    a2dLayerInfo* layer = drawing->GetLayerSetup()->GetLayerInfo(1);
    ASSERT_EQ(layer->GetRoot(), drawing.Get());
    std::vector<const a2dPropertyId*> changed;
    drawing->Bind(wxEVT_COM_EVENT, [&](a2dComEvent& event) {
        if (event.GetId() == a2dLayerInfo::sm_changedLayerInfo)
            changed.push_back(event.GetPropertyId());
        event.Skip();
    });
    drawing->GetLayerSetup()->SetPending(false);

    layer->SetVisible(false);
    EXPECT_TRUE(changed.empty());
    EXPECT_FALSE(drawing->GetLayerSetup()->GetPending());

    a2dLayerInfo::PROPID_layerVisible->SetPropertyToObject(layer, true);
    EXPECT_TRUE(layer->GetVisible());
    ASSERT_EQ(changed.size(), 1u);
    // The drawing marks its layer setup pending, so the views are rebuilt.
    EXPECT_TRUE(drawing->GetLayerSetup()->GetPending());

    layer->SignalChange();
    EXPECT_EQ(changed.size(), 2u);
}

TEST(a2dLayersTest, LayerInfoAttributes)
{
    using a2dCanvasXmlTest::LoadXml;
    using a2dCanvasXmlTest::SaveXml;

    a2dSmrtPtr<a2dLayerInfo> plain = new a2dLayerInfo(4, "four");
    const std::string plainFile = SaveXml(*plain);
    const std::string plainXml = plainFile.substr(0, plainFile.find('>'));
    EXPECT_EQ(plainXml.find("width="), std::string::npos);
    EXPECT_EQ(plainXml.find("height="), std::string::npos);
    EXPECT_NE(plainXml.find(" span=\":\""), std::string::npos);
    EXPECT_NE(plainXml.find(" layervisible=\"true\" layerselectable=\"true\" readlayer=\"true\" inmap=\"4\" outmap=\"4\" order=\"4\""),
              std::string::npos);

    a2dSmrtPtr<a2dLayerInfo> widened = new a2dLayerInfo(4, "four");
    widened->SetWidth(50);
    const std::string wideFile = SaveXml(*widened);
    const std::string wide = wideFile.substr(0, wideFile.find('>'));
    const size_t width = wide.find("width=\"50");
    ASSERT_NE(width, std::string::npos) << wideFile;
    EXPECT_EQ(wide.find_last_not_of(' ', width - 1), wide.rfind('\n', width - 1));

    struct Case
    {
        const char* name;
        const char* attributes;
        std::function<void(const a2dLayerInfo&)> check;
    };
    const Case cases[] = {
        {"span without colon", "span=\"abc\"",
         [](const a2dLayerInfo& l) { EXPECT_EQ(l.GetSpanFrom(), "abc"); EXPECT_EQ(l.GetSpanTo(), ""); }},
        {"span with one colon", "span=\"a:b\"",
         [](const a2dLayerInfo& l) { EXPECT_EQ(l.GetSpanFrom(), "a"); EXPECT_EQ(l.GetSpanTo(), "b"); }},
        {"span with two colons", "span=\"a:b:c\"",
         [](const a2dLayerInfo& l) { EXPECT_EQ(l.GetSpanFrom(), "a"); EXPECT_EQ(l.GetSpanTo(), "b:c"); }},
        {"maps follow the layer", "layer=\"4\"",
         [](const a2dLayerInfo& l) {
             EXPECT_EQ(l.GetOrder(), 4);
             EXPECT_EQ(l.GetInMap(), 4);
             EXPECT_EQ(l.GetOutMap(), 4);
         }},
        {"maps without layer", "",
         [](const a2dLayerInfo& l) { EXPECT_EQ(l.GetOrder(), 0); EXPECT_EQ(l.GetInMap(), 0); }},
        {"visibility is not read", "layervisible=\"false\" layerselectable=\"false\"",
         [](const a2dLayerInfo& l) { EXPECT_TRUE(l.GetVisible()); EXPECT_TRUE(l.GetSelectable()); }},
        {"values", "layer=\"2\" order=\"7\" width=\"3\" readlayer=\"false\" polarity=\"false\" area=\"1.5\" type=\"MASK\"",
         [](const a2dLayerInfo& l) {
             EXPECT_EQ(l.GetOrder(), 7);
             EXPECT_EQ(l.GetInMap(), 2);
             EXPECT_EQ(l.GetWidth(), 3.0);
             EXPECT_EQ(l.GetHeight(), 100.0);
             EXPECT_FALSE(l.GetRead());
             EXPECT_FALSE(l.GetPolarity());
             EXPECT_EQ(l.GetArea(), 1.5);
             EXPECT_EQ(l.GetType(), "MASK");
         }},
        {"order out of range keeps the layer's", "layer=\"3\" order=\"70000\"",
         [](const a2dLayerInfo& l) { EXPECT_EQ(l.GetOrder(), 3); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string xml =
            std::string("<?xml version=\"1.0\"?>\n<o classname=\"a2dLayerInfo\" name=\"n\" ") + c.attributes + "/>";
        a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(xml);
        a2dLayerInfo* layer = dynamic_cast<a2dLayerInfo*>(loaded.Get());
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->GetName(), "n");
        c.check(*layer);
    }
}

// ----------------------------------------------------------------------------
// layer table
// ----------------------------------------------------------------------------

TEST(a2dLayersTest, TableEdgeCases)
{
    struct Case
    {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"new table is empty",
         [] {
             a2dSmrtPtr<a2dLayers> table = new a2dLayers;
             EXPECT_TRUE(table->GetLayerIndex().empty());
             EXPECT_TRUE(table->GetLayerSort().empty());
         }},
        {"layer made on demand",
         [] {
             a2dSmrtPtr<a2dLayers> table = new a2dLayers;
             EXPECT_TRUE(table->GetVisible(7));
             ASSERT_EQ(table->GetLayerIndex().count(7), 1u);
             a2dLayerInfo* layer = table->GetLayerInfo(7);
             EXPECT_EQ(layer->GetName(), "Layer 7");
             EXPECT_EQ(layer->GetFill().GetStyle(), a2dFILL_SOLID);
             EXPECT_LT(layer->GetFill().GetColour().Red(), 254);
             EXPECT_EQ(layer->GetFill().GetColour().Alpha(), 255);
             EXPECT_EQ(table->GetChildObjectList()->size(), 1u);
         }},
        {"duplicate index",
         [] {
             a2dSmrtPtr<a2dLayers> table = TableOf({{3, "first"}, {3, "second"}});
             table->UpdateIndexes();
             EXPECT_TRUE(a2dTest::LogContains("layer index 3 defined twice", wxLOG_Warning));
             EXPECT_EQ(table->GetLayerIndex().at(3)->GetName(), "second");
             EXPECT_EQ(table->GetLayerSort().size(), 2u);
             EXPECT_EQ(table->GetOrderSort().size(), 2u);
         }},
        {"duplicate name",
         [] {
             a2dSmrtPtr<a2dLayers> table = TableOf({{1, "same"}, {2, "same"}});
             table->UpdateIndexes();
             EXPECT_TRUE(a2dTest::LogContains("layer name same defined twice, was 1 set to 2", wxLOG_Warning));
             EXPECT_EQ(table->GetLayerIndexByName("same"), 2);
         }},
        {"add by name",
         [] {
             a2dSmrtPtr<a2dLayers> empty = new a2dLayers;
             EXPECT_EQ(empty->AddLayerByName("signal"), 0);
             EXPECT_EQ(empty->GetName(0), "Layer 0");
             a2dSmrtPtr<a2dLayers> table = TableOf({{2, "two"}, {7, "seven"}});
             EXPECT_EQ(table->AddLayerByName("eight"), 8);
             EXPECT_EQ(table->GetName(8), "eight");
             EXPECT_EQ(table->AddLayerByName("two"), 2);
             EXPECT_EQ(table->GetLayerIndex().size(), 3u);
             EXPECT_EQ(table->GetLayerIndexByName("nine"), -1);
             EXPECT_EQ(table->GetLayerIndex().size(), 3u);
             EXPECT_EQ(table->GetLayerIndexByName("nine", true), 9);
         }},
        {"rename",
         [] {
             a2dSmrtPtr<a2dLayers> table = TableOf({{2, "two"}, {5, "five"}});
             table->SetName(2, "five");
             EXPECT_TRUE(a2dTest::LogContains("layer with name five already defined with index 5, 2 not renamed",
                                              wxLOG_Warning));
             EXPECT_EQ(table->GetName(2), "two");
             table->SetName(2, "deux");
             EXPECT_EQ(table->GetName(2), "deux");
             EXPECT_EQ(table->GetLayerIndexByName("deux"), -1);
             EXPECT_EQ(table->GetLayerIndexByName("two"), 2);
             table->SetPending(true);
             EXPECT_EQ(table->GetLayerIndexByName("deux"), 2);
         }},
        {"order lists",
         [] {
             a2dSmrtPtr<a2dLayers> table = TableOf({{0, "a"}, {1, "b"}, {2, "c"}});
             table->SetOrder(0, 5);
             table->SetOrder(1, 1);
             table->SetOrder(2, 3);
             // Writes do not re-sort: the lists keep the order of the last rebuild.
             EXPECT_EQ(Orders(table->GetOrderSort()), (std::vector<wxUint16>{5, 1, 3}));
             table->Append(wxNullLayerInfo);
             table->SetPending(true);
             EXPECT_EQ(Orders(table->GetOrderSort()), (std::vector<wxUint16>{1, 3, 5, 0}));
             EXPECT_EQ(Orders(table->GetReverseOrderSort()), (std::vector<wxUint16>{5, 3, 1, 0}));
             EXPECT_EQ(table->GetOrderSort().back(), wxNullLayerInfo);
             EXPECT_EQ(table->GetLayerSort().back(), wxNullLayerInfo);
             table->ReleaseChild(wxNullLayerInfo, false, false, true);
         }},
        {"create layers",
         [] {
             a2dSmrtPtr<a2dLayers> table = TableOf({{3, "old"}});
             table->CreateLayers(40000, false);
             EXPECT_EQ(table->GetLayerIndex().size(), 32766u);
             EXPECT_EQ(table->GetLayerIndex().rbegin()->first, 32765);
             EXPECT_EQ(table->GetName(3), "Layer 3");
             table->CreateLayers(2, true);
             const wxColour grey = table->GetFill(1).GetColour();
             EXPECT_EQ(grey.Red(), grey.Green());
             EXPECT_EQ(grey.Red(), grey.Blue());
             table->CreateLayers(0, false);
             EXPECT_TRUE(table->GetLayerIndex().empty());
         }},
        {"default layer",
         [] {
             a2dSmrtPtr<a2dLayers> table = new a2dLayers;
             table->AddDefaultIfMissing();
             EXPECT_EQ(table->GetName(0), "default");
             EXPECT_EQ(table->GetStroke(0).GetColour(), wxColour(0, 255, 255, 255));
             table->AddDefaultIfMissing();
             EXPECT_EQ(table->GetChildObjectList()->size(), 1u);
         }},
        {"availability",
         [] {
             a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
             drawing->SetLayerSetup(TableOf({{1, "one"}, {2, "two"}}));
             a2dLayers* layers = drawing->GetLayerSetup();
             layers->SetAvailableAll(true);
             drawing->SetAvailable();
             EXPECT_TRUE(layers->GetAvailable(0));
             EXPECT_FALSE(layers->GetAvailable(1));
             EXPECT_FALSE(layers->GetAvailable(2));
             TestRect* rect = new TestRect(0, 0, 1, 1, "r");
             rect->SetLayer(2);
             drawing->Append(rect);
             drawing->SetAvailable();
             EXPECT_TRUE(layers->GetAvailable(2));

             a2dSmrtPtr<a2dLayers> other = TableOf({{4, "four"}});
             other->SetAvailable(4, true);
             a2dSmrtPtr<a2dLayers> target = new a2dLayers;
             target->CopyAvailable(other);
             EXPECT_TRUE(target->GetAvailable(4));
             EXPECT_TRUE(target->GetAvailable(0));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        a2dTest::ClearLogs();
        c.run();
    }
}

TEST(a2dLayersTest, WholeTableOperationsSignalTheDrawing)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    drawing->SetLayerSetup(TableOf({{0, "a"}, {1, "b"}}));
    a2dLayers* layers = drawing->GetLayerSetup();
    std::vector<int> signals;
    drawing->Bind(wxEVT_COM_EVENT, [&](a2dComEvent& event) {
        if (event.GetEventObject() == layers)
            signals.push_back(event.GetId());
        event.Skip();
    });
    layers->SetPending(false);

    layers->SetVisibleAll(false);
    layers->SetSelectableAll(false);
    layers->SetReadAll(false);
    layers->SetOutlineAll(true);
    layers->SetAvailableAll(true);
    EXPECT_EQ(signals, (std::vector<int>{a2dLayers::sm_visibleAll, a2dLayers::sm_selectableAll,
                                         a2dLayers::sm_readAll, a2dLayers::sm_outlineAll,
                                         a2dLayers::sm_availableAll}));
    for (wxUint16 index : {0, 1})
    {
        EXPECT_FALSE(layers->GetVisible(index));
        EXPECT_FALSE(layers->GetSelectable(index));
        EXPECT_FALSE(layers->GetRead(index));
        EXPECT_FALSE(layers->GetFill(index).GetFillEnabled());
        EXPECT_TRUE(layers->GetAvailable(index));
    }
    // The visibility change makes the drawing redraw its layers.
    EXPECT_TRUE(layers->GetPending());
}
