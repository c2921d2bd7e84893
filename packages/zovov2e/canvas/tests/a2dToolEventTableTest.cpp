// The static event tables of the tool controller, the base tool and the tool event
// handler: which events they bind, in which order, and what their handlers do with
// them; the class records and property ids of the tool classes.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dToolContr.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

#include <iterator>
#include <memory>
#include <vector>

namespace
{
// Reads the protected static tables.
struct ToolTables : a2dBaseTool
{
    static const wxEventTable& Tool() { return a2dBaseTool::sm_eventTable; }
    static const wxEventTable& Object() { return a2dObject::sm_eventTable; }
};
struct ContrTables : a2dToolContr
{
    static const wxEventTable& Contr() { return a2dToolContr::sm_eventTable; }
};
struct HandlerTables : a2dToolEvtHandler
{
    static const wxEventTable& Handler() { return a2dToolEvtHandler::sm_eventTable; }
    static const wxEventTable& Base() { return wxEvtHandler::sm_eventTable; }
};

std::vector<wxEventType> TypesOf(const wxEventTable& table)
{
    std::vector<wxEventType> types;
    for (const wxEventTableEntry* e = table.entries; e->m_eventType != wxEVT_NULL; ++e)
    {
        // Every entry is for any window id.
        EXPECT_EQ(e->m_id, -1);
        EXPECT_EQ(e->m_lastId, -1);
        types.push_back(e->m_eventType);
    }
    return types;
}

const std::vector<wxEventType>& MouseTypes()
{
    static const std::vector<wxEventType> types = {
        wxEVT_LEFT_DOWN,   wxEVT_LEFT_UP,     wxEVT_LEFT_DCLICK,   wxEVT_MIDDLE_DOWN,  wxEVT_MIDDLE_UP,
        wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,     wxEVT_RIGHT_DCLICK, wxEVT_AUX1_DOWN,
        wxEVT_AUX1_UP,     wxEVT_AUX1_DCLICK, wxEVT_AUX2_DOWN,     wxEVT_AUX2_UP,      wxEVT_AUX2_DCLICK,
        wxEVT_MOTION,      wxEVT_LEAVE_WINDOW, wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL,   wxEVT_MAGNIFY,
    };
    return types;
}

// Paint events are made by the toolkit only; its class record makes one.
std::unique_ptr<wxPaintEvent> MakePaintEvent()
{
    return std::unique_ptr<wxPaintEvent>(static_cast<wxPaintEvent*>(wxCLASSINFO(wxPaintEvent)->CreateObject()));
}

// A tool that counts the paint and idle events it gets.
class CountingTool : public a2dBaseTool
{
public:
    explicit CountingTool(a2dToolContr* controller) : a2dBaseTool(controller)
    {
        Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            ++m_paints;
            event.Skip();
        });
        Bind(wxEVT_IDLE, [this](wxIdleEvent&) { ++m_idles; });
    }
    int m_paints = 0;
    int m_idles = 0;
};
} // namespace

TEST(a2dToolEventTableTest, TablesBindTheirEventsInOrderAndChainToTheirBase)
{
    std::vector<wxEventType> tool = MouseTypes();
    const wxEventType more[] = { wxEVT_CHAR, wxEVT_KEY_DOWN, wxEVT_KEY_UP, wxEVT_COM_EVENT,
                                 a2dEVT_COMMAND_DO, a2dEVT_COMMAND_UNDO, a2dEVT_COMMAND_REDO };
    tool.insert(tool.end(), std::begin(more), std::end(more));
    ASSERT_EQ(tool.size(), 27u);
    EXPECT_EQ(TypesOf(ToolTables::Tool()), tool);
    EXPECT_EQ(ToolTables::Tool().baseTable, &ToolTables::Object());

    const std::vector<wxEventType> contr = { wxEVT_PAINT, wxEVT_IDLE, wxEVT_ENTER_WINDOW };
    EXPECT_EQ(TypesOf(ContrTables::Contr()), contr);
    EXPECT_EQ(ContrTables::Contr().baseTable, &ToolTables::Object());

    const std::vector<wxEventType> handler = { wxEVT_COM_EVENT };
    EXPECT_EQ(TypesOf(HandlerTables::Handler()), handler);
    EXPECT_EQ(HandlerTables::Handler().baseTable, &HandlerTables::Base());
}

TEST(a2dToolEventTableTest, TheBaseToolSkipsWhatItGetsSoTheChainGoesOn)
{
    a2dSmrtPtr<a2dBaseTool> tool = new a2dBaseTool;
    for (wxEventType type : MouseTypes())
    {
        wxMouseEvent event(type);
        EXPECT_FALSE(tool->ProcessEvent(event)) << type;
        EXPECT_TRUE(event.GetSkipped()) << type;
    }
    for (wxEventType type : { wxEVT_CHAR, wxEVT_KEY_DOWN, wxEVT_KEY_UP })
    {
        wxKeyEvent event(type);
        EXPECT_FALSE(tool->ProcessEvent(event)) << type;
        EXPECT_TRUE(event.GetSkipped()) << type;
    }
    for (wxEventType type : { a2dEVT_COMMAND_DO, a2dEVT_COMMAND_UNDO, a2dEVT_COMMAND_REDO })
    {
        a2dCommandProcessorEvent event(type);
        EXPECT_FALSE(tool->ProcessEvent(event)) << type;
        EXPECT_TRUE(event.GetSkipped()) << type;
    }

    // A skipped event reaches the next handler.
    int reached = 0;
    wxEvtHandler next;
    next.Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent&) { ++reached; });
    tool->SetNextHandler(&next);
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    EXPECT_TRUE(tool->ProcessEvent(down));
    EXPECT_EQ(reached, 1);
    tool->SetNextHandler(nullptr);

    a2dToolEvtHandler handler;
    a2dComEvent com(tool.Get(), a2dComEvent::sm_default);
    EXPECT_FALSE(handler.ProcessEvent(com));
    EXPECT_TRUE(com.GetSkipped());
}

TEST(a2dToolEventTableTest, PaintAndIdleGoToTheTopToolAndNothingHappensWithAnEmptyStack)
{
    // Only a controller that serves a drawing part takes events.
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 100);
    a2dSmrtPtr<a2dToolContr> contr = new a2dToolContr(part.Get());
    {
        std::unique_ptr<wxPaintEvent> paint = MakePaintEvent();
        contr->ProcessEvent(*paint);
        EXPECT_FALSE(paint->GetSkipped());
        wxIdleEvent idle;
        contr->ProcessEvent(idle);
        wxMouseEvent enter(wxEVT_ENTER_WINDOW);
        EXPECT_FALSE(contr->ProcessEvent(enter));
        EXPECT_TRUE(enter.GetSkipped());
    }

    a2dSmrtPtr<CountingTool> below = new CountingTool(contr.Get());
    a2dSmrtPtr<CountingTool> top = new CountingTool(contr.Get());
    ASSERT_TRUE(contr->PushTool(below.Get()));
    ASSERT_TRUE(contr->PushTool(top.Get()));
    std::unique_ptr<wxPaintEvent> paint = MakePaintEvent();
    contr->ProcessEvent(*paint);
    // The top tool skipped it; the controller takes the skip back.
    EXPECT_FALSE(paint->GetSkipped());
    wxIdleEvent idle;
    contr->ProcessEvent(idle);
    EXPECT_EQ(top->m_paints, 1);
    EXPECT_EQ(top->m_idles, 1);
    EXPECT_EQ(below->m_paints, 0);
    EXPECT_EQ(below->m_idles, 0);
    contr->PopAllTools(true);
}

TEST(a2dToolEventTableTest, OnlyTheOwnPartsShownObjectNotificationRetargetsOrStopsTheTool)
{
    a2dSmrtPtr<a2dDrawingPart> own = new a2dDrawingPart(200, 100);
    a2dSmrtPtr<a2dDrawingPart> foreign = new a2dDrawingPart(200, 100);
    a2dSmrtPtr<a2dToolContr> contr = new a2dToolContr(own.Get());
    a2dSmrtPtr<a2dBaseTool> tool = new a2dBaseTool(contr.Get());
    a2dSmrtPtr<a2dCanvasObject> shown = new a2dCanvasObject;
    // A tool's parent object belongs to a drawing.
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    shown->SetRoot(drawing.Get());

    struct Case
    {
        a2dDrawingPart* sender;
        int id;
        a2dCanvasObject* value;
        bool retargets;
        bool stops;
    } cases[] = {
        { foreign.Get(), a2dDrawingPart::sig_changedShowObject, shown.Get(), false, false },
        { foreign.Get(), a2dDrawingPart::sig_changedShowObject, nullptr, false, false },
        { own.Get(), a2dDrawingPart::sig_changedLayers, nullptr, false, false },
        { own.Get(), a2dDrawingPart::sig_changedShowObject, shown.Get(), true, false },
        { own.Get(), a2dDrawingPart::sig_changedShowObject, nullptr, false, true },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.sender == own.Get() ? "own" : "foreign") << " " << c.id);
        tool->SetCorridor(a2dCorridor());
        tool->SetOneShot(false);
        ASSERT_TRUE(contr->PushTool(tool.Get()));
        a2dComEvent event(c.sender, static_cast<a2dObject*>(c.value), c.id);
        tool->ProcessEvent(event);
        EXPECT_TRUE(event.GetSkipped());
        if (c.retargets)
        {
            ASSERT_EQ(tool->GetCorridor().size(), 1u);
            EXPECT_EQ(tool->GetCorridor().front(), shown.Get());
        }
        else
            EXPECT_TRUE(tool->GetCorridor().empty());
        EXPECT_EQ(tool->GetStopTool(), c.stops);
        contr->PopAllTools(true);
    }

    // A tool without a drawing part ignores the notification.
    a2dSmrtPtr<a2dBaseTool> loose = new a2dBaseTool;
    a2dComEvent event(own.Get(), static_cast<a2dObject*>(nullptr), a2dDrawingPart::sig_changedShowObject);
    loose->ProcessEvent(event);
    EXPECT_FALSE(loose->GetStopTool());
}

TEST(a2dToolEventTableTest, ToolClassRecordsAndPropertyIds)
{
    for (const char* name : { "a2dBaseTool", "a2dToolContr" })
    {
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        ASSERT_TRUE(info) << name;
        EXPECT_EQ(info->GetBaseClass1(), wxCLASSINFO(a2dObject)) << name;
        EXPECT_FALSE(info->IsDynamic()) << name;
    }

    // Three distinct stack signals, taken in a row from the toolkit's counter.
    EXPECT_EQ(a2dToolContr::toolPushedSignal, a2dToolContr::toolBeforePushSignal + 1);
    EXPECT_EQ(a2dToolContr::toolPoppedSignal, a2dToolContr::toolPushedSignal + 1);

    a2dSmrtPtr<a2dBaseTool> tool = new a2dBaseTool;
    const char* names[] = { "Oneshot", "Stop", "Layer", "Fill", "Stroke" };
    EXPECT_EQ(a2dBaseTool::PropertyIdRegistry().size(), 5u);
    for (const char* name : names)
    {
        a2dPropertyId* id = tool->GetPropertyId(name);
        ASSERT_TRUE(id) << name;
        EXPECT_TRUE(tool->HasPropertyId(id)) << name;
    }
    a2dBaseTool::PROPID_Oneshot->SetPropertyToObject(tool.Get(), true);
    EXPECT_TRUE(tool->GetOneShot());
    a2dBaseTool::PROPID_Layer->SetPropertyToObject(tool.Get(), uint16_t(7));
    EXPECT_EQ(tool->GetLayer(), 7);
}

// The change notifications of the canvas globals and their habitat: the habitat's
// eleven are taken in a row at start-up, the active part's apart from them.
TEST(a2dToolEventTableTest, CanvasGlobalsNotificationIdsExistInOrder)
{
    const int habitat[] = { a2dHabitat::StrokeChangedId,     a2dHabitat::FillChangedId,
                            a2dHabitat::TargetChangedId,     a2dHabitat::FontChangedId,
                            a2dHabitat::LayerChangedId,      a2dHabitat::ContourWidthChangedId,
                            a2dHabitat::PathTypeChangedId,   a2dHabitat::TextStrokeChangedId,
                            a2dHabitat::TextFillChangedId,   a2dHabitat::TextFontChangedId,
                            a2dHabitat::SymbolEditorId };
    for (size_t i = 1; i < sizeof(habitat) / sizeof(habitat[0]); ++i)
        EXPECT_EQ(habitat[i], habitat[i - 1] + 1) << i;
    for (int id : habitat)
        EXPECT_NE(id, a2dCanvasGlobal::sig_changedActiveDrawingPart);
}
