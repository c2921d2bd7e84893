// The controller devices: creation with and without their program drawing, the
// drawing ids by model, creation by class name, the program drawing written inside
// the controller and read back, the owner walker and the simulation link.
#include "testsupport/a2dTestSupport.h"

#include <wx/frame.h>
#include <wx/mstream.h>
#include <wx/toolbar.h>

#include <functional>

#include "CanDv6/CanDv6.h"
#include "CanGx8/CANGX8.h"
#include "CanHv4/CANHV4.h"
#include "CanPw5/CANPW5.h"
#include "CanPw7/CANPW7.h"
#include "Kvx200/KVX200.h"
#include "Kvx300/KVX300.h"
#include "Kvx500/KVX500.h"
#include "Mdk200/MDK200.h"
#include "QzDocument.h"
#include "QzDrawing.h"
#include "QzHabitat.h"
#include "QzModule.h"
#include "QzTestDocuments.h"
#include "a2dIOHandlerPelvo.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawingId.h"
#include "canvas/a2dRect.h"
#include "general/a2dGeneralGlobal.h"

namespace
{

struct DeviceCase
{
    const char* className;
    std::function<Regler*(bool)> make;
    std::function<const a2dDrawingId&()> drawingId;
    int model;
    bool newerFamily;
};

const std::vector<DeviceCase>& DeviceCases()
{
    static const std::vector<DeviceCase> cases = {
        {"KVX300", [](bool d) { return new KVX300(0, 0, "KVX300", d); }, a2dDrawingId_Kvx300, 0, false},
        {"KVX500", [](bool d) { return new KVX500(0, 0, "KVX500", d); }, a2dDrawingId_Kvx500, 0, true},
        {"MDK200", [](bool d) { return new MDK200(0, 0, "MDK200", d, 0); }, a2dDrawingId_Mdk200, 0, true},
        {"MDK200", [](bool d) { return new MDK200(0, 0, "MDK200", d, 1); }, a2dDrawingId_Mdk200MBus, 1, true},
        {"CANGX8", [](bool d) { return new CANGX8(0, 0, "CAN-GX8", d); }, a2dDrawingId_CanGx8, 0, true},
        {"CANPW5", [](bool d) { return new CANPW5(0, 0, "CAN-PW5", d); }, a2dDrawingId_CanPw5, 0, true},
        {"CANHV4", [](bool d) { return new CANHV4(0, 0, "CAN-HV4", d, 0); }, a2dDrawingId_CanHv4, 0, true},
        {"CANHV4", [](bool d) { return new CANHV4(0, 0, "CAN-HV4", d, 1); }, a2dDrawingId_CanHv4Modb, 1, true},
        {"CANHV4", [](bool d) { return new CANHV4(0, 0, "CAN-HV4", d, 2); }, a2dDrawingId_CanHv4Knx, 2, true},
        {"KVX200", [](bool d) { return new KVX200(0, 0, "KVX200", d, 0); }, a2dDrawingId_Kvx200, 0, true},
        {"KVX200", [](bool d) { return new KVX200(0, 0, "KVX200", d, 1); }, a2dDrawingId_Kvx200Modb, 1, true},
        {"CANPW7", [](bool d) { return new CANPW7(0, 0, "CAN-PW7", d); }, a2dDrawingId_CanPw7, 0, true},
        {"CanDv6", [](bool d) { return new CanDv6(0, 0, "CAN-DV6", d); }, a2dDrawingId_CanDv6, 0, true},
    };
    return cases;
}

// A document as a new drawing has it: cameleon "outsideKVX", its diagram, and the
// controller in the diagram's drawing, whose program root is shown.
struct ControllerDocument
{
    a2dSmrtPtr<QzDocument> document = new QzDocument;
    a2dSmrtPtr<a2dCameleon> cameleon;
    a2dSmrtPtr<a2dDiagram> diagram;

    explicit ControllerDocument(Regler* controller)
    {
        cameleon = QzTest::AppendOutsideWorld(document.Get(), controller);
        diagram = cameleon->GetDiagram();
        document->SetShowObject(controller->GetDrawing()->GetRootObject());
        document->SetTitle(wxS("plan"));
    }
};

std::string SaveBytes(QzDocument* document)
{
    a2dSmrtPtr<a2dIOHandlerPelvoOut> writer = new a2dIOHandlerPelvoOut;
    wxMemoryOutputStream out;
    EXPECT_TRUE(writer->Save(out, document));
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

bool LoadBytes(QzDocument* document, const std::string& bytes)
{
    a2dSmrtPtr<a2dIOHandlerPelvoIn> reader = new a2dIOHandlerPelvoIn;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return reader->CanLoad(in, document, nullptr) && reader->Load(in, document);
}

// The first controller in the outside diagram of a loaded document.
Regler* LoadedController(QzDocument* document)
{
    a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(document->GetMainObject());
    a2dDiagram* diagram = cameleon ? cameleon->GetDiagram() : nullptr;
    if (!diagram || !diagram->GetDrawing())
        return nullptr;
    for (const auto& child : *diagram->GetDrawing()->GetRootObject()->GetChildObjectList())
        if (Regler* regler = dynamic_cast<Regler*>(child.Get()))
            return regler;
    return nullptr;
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(ReglerDevice, TableOfDevicesBuildsTheirProgramDrawings)
{
    for (const DeviceCase& device : DeviceCases())
    {
        SCOPED_TRACE(std::string(device.className) + " model " + std::to_string(device.model));
        a2dSmrtPtr<Regler> regler = device.make(true);
        EXPECT_STREQ(wxString(regler->GetClassInfo()->GetClassName()).utf8_str(), device.className);
        EXPECT_EQ(dynamic_cast<ReglerZ7*>(regler.Get()) != nullptr, device.newerFamily);
        if (ReglerZ7* z7 = dynamic_cast<ReglerZ7*>(regler.Get()))
        {
            EXPECT_EQ(z7->GetModel(), device.model);
            EXPECT_TRUE(z7->m_Simulation.IsHalted());
            EXPECT_EQ(z7->m_Simulation.GetRegler(), z7);
        }
        QzDrawing* drawing = dynamic_cast<QzDrawing*>(regler->GetDrawing());
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(drawing->GetDrawingId().GetId(), device.drawingId().GetId());
        EXPECT_EQ(drawing->GetName(), wxS("KVX Diagram"));
        EXPECT_EQ(drawing->GetParent(), regler.Get());
        EXPECT_EQ(drawing->GetHabitat(), GetHabitatKvx());
        EXPECT_EQ(regler->PushInTest(nullptr), drawing->GetRootObject());
        // The outside habitat keeps new controllers hidden.
        EXPECT_FALSE(regler->GetVisible());

        a2dSmrtPtr<Regler> bare = device.make(false);
        EXPECT_EQ(bare->GetDrawing(), nullptr);
        EXPECT_EQ(bare->PushInTest(nullptr), nullptr);

        // Registered by class name, created without a program.
        a2dSmrtPtr<Regler> made(dynamic_cast<Regler*>(wxCreateDynamicObject(device.className)));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetDrawing(), nullptr);
    }
    // The two bases cannot be created by name.
    EXPECT_EQ(wxCreateDynamicObject("Regler"), nullptr);
    EXPECT_EQ(wxCreateDynamicObject("ReglerZ7"), nullptr);
    EXPECT_NE(wxClassInfo::FindClass("ReglerZ7"), nullptr);
}

TEST(ReglerDevice, UnknownModelAssertsAndTakesTheBaseModel)
{
    a2dSmrtPtr<CANHV4> hv4;
    A2D_EXPECT_ASSERT(hv4 = new CANHV4(0, 0, "CAN-HV4", true, 3), "Assert failure");
    EXPECT_EQ(hv4->GetModel(), 0);
    EXPECT_EQ(hv4->GetDrawing()->GetDrawingId().GetId(), a2dDrawingId_CanHv4().GetId());
}

TEST(ReglerDevice, IdentityAndModifiedFlag)
{
    a2dSmrtPtr<KVX500> regler = new KVX500(5, 7, "KVX500", true);
    EXPECT_EQ(regler->GetName(), wxS("KVX500"));
    EXPECT_DOUBLE_EQ(regler->GetPosX(), 5);
    EXPECT_DOUBLE_EQ(regler->GetPosY(), 7);
    EXPECT_EQ(regler->m_SrcProcId, static_cast<int64_t>(wxGetProcessId()));
    EXPECT_EQ(regler->m_SrcAddr, static_cast<int64_t>(reinterpret_cast<intptr_t>(regler.Get())));
    EXPECT_FALSE(regler->IsModified());
    regler->SetModified(true);
    EXPECT_TRUE(regler->IsModified());

    // A clone keeps the identity, copies the program and starts unmodified with an
    // idle simulation link of its own.
    regler->GetDrawing()->GetRootObject()->Append(new a2dRect(0, 0, 10, 10));
    a2dSmrtPtr<KVX500> copy = dynamic_cast<KVX500*>(regler->Clone(a2dObject::clone_deep));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_SrcAddr, regler->m_SrcAddr);
    EXPECT_EQ(copy->m_SrcProcId, regler->m_SrcProcId);
    EXPECT_FALSE(copy->IsModified());
    ASSERT_NE(copy->GetDrawing(), nullptr);
    EXPECT_NE(copy->GetDrawing(), regler->GetDrawing());
    EXPECT_EQ(copy->GetDrawing()->GetParent(), copy.Get());
    EXPECT_EQ(copy->GetDrawing()->GetRootObject()->GetChildObjectList()->size(), 1u);
    EXPECT_EQ(copy->m_Simulation.GetRegler(), copy.Get());
}

TEST(ReglerDevice, NewDrawingRoundTripsWithItsProgram)
{
    a2dSmrtPtr<MDK200> controller = new MDK200(0, 0, "MDK200", true, 1);
    a2dSmrtPtr<a2dRect> block = new a2dRect(100, 200, 300, 400);
    block->SetName(wxS("block"));
    controller->GetDrawing()->GetRootObject()->Append(block.Get());
    ControllerDocument made(controller.Get());

    const std::string bytes = SaveBytes(made.document.Get());
    const std::string programId = std::to_string(static_cast<long long>(controller->GetDrawing()->GetId()));
    EXPECT_EQ(Count(bytes, "<o classname=\"QzDrawing\" id=\"" + programId + "\""), 1u);
    EXPECT_EQ(Count(bytes, "drawing=\"" + programId + "\""), 1u);
    EXPECT_EQ(Count(bytes, "kvxModel=\"1\""), 1u);

    a2dSmrtPtr<QzDocument> loaded = new QzDocument;
    ASSERT_TRUE(LoadBytes(loaded.Get(), bytes)) << bytes;
    MDK200* back = dynamic_cast<MDK200*>(LoadedController(loaded.Get()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetName(), wxS("MDK200"));
    EXPECT_EQ(back->GetModel(), 1);
    QzDrawing* program = dynamic_cast<QzDrawing*>(back->GetDrawing());
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->GetParent(), back);
    EXPECT_EQ(program->GetName(), wxS("KVX Diagram"));
    // The controller's drawing is read back as a program drawing.
    EXPECT_EQ(program->GetDrawingId().GetId(), a2dDrawingId_programming().GetId());
    ASSERT_EQ(program->GetRootObject()->GetChildObjectList()->size(), 1u);
    EXPECT_EQ(program->GetRootObject()->GetChildObjectList()->front()->GetName(), wxS("block"));

    // Written again, the same file but for the drawing id the reader gave.
    std::string expected = bytes;
    const std::string deviceId = "drawingId=\"a2dDrawingId_Mdk200MBus\"";
    const size_t at = expected.find(deviceId);
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, deviceId.size(), "drawingId=\"a2dDrawingId_programming\"");
    EXPECT_TRUE(SaveBytes(loaded.Get()) == expected);
}

TEST(ReglerDevice, UnknownModelInAFileIsReported)
{
    a2dSmrtPtr<KVX200> controller = new KVX200(0, 0, "KVX200", true, 1);
    ControllerDocument made(controller.Get());
    std::string bytes = SaveBytes(made.document.Get());
    const size_t at = bytes.find("kvxModel=\"1\"");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 12, "kvxModel=\"9\"");
    a2dGeneralGlobal::GetErrors().clear();
    a2dSmrtPtr<QzDocument> loaded = new QzDocument;
    A2D_EXPECT_NO_ASSERT(LoadBytes(loaded.Get(), bytes));
    KVX200* back = dynamic_cast<KVX200*>(LoadedController(loaded.Get()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetModel(), 0);
    bool reported = false;
    for (const a2dError& error : a2dGeneralGlobal::GetErrors())
        reported = reported || error.GetErrorMessage().Contains("Modell 9");
    EXPECT_TRUE(reported);
}

TEST(ReglerDevice, WalkerSetsTheOwnerOfEveryElement)
{
    a2dSmrtPtr<KVX300> regler = new KVX300(0, 0, "KVX300", true);
    a2dSmrtPtr<Mavo> element = new Mavo;
    a2dSmrtPtr<Mavo> inner = new Mavo;
    element->Append(inner.Get());
    regler->GetDrawing()->GetRootObject()->Append(element.Get());
    a2dWalker_SetRegler walker(regler.Get());
    EXPECT_TRUE(walker.Start(regler->GetDrawing()->GetRootObject()));
    EXPECT_EQ(element->GetRegler(), regler.Get());
    EXPECT_EQ(inner->GetRegler(), regler.Get());

    // The drawing's pending update (0x800) runs the same walk.
    a2dSmrtPtr<Mavo> later = new Mavo;
    regler->GetDrawing()->GetRootObject()->Append(later.Get());
    a2dDrawingEvent update(0x800 | 0x2);
    regler->GetDrawing()->ProcessEvent(update);
    EXPECT_EQ(later->GetRegler(), regler.Get());

    // A preview controller is left alone.
    a2dSmrtPtr<KVX300> preview = new KVX300(0, 0, "KVX300_preview", true);
    a2dSmrtPtr<Mavo> shown = new Mavo;
    preview->GetDrawing()->GetRootObject()->Append(shown.Get());
    preview->GetDrawing()->ProcessEvent(update);
    EXPECT_EQ(shown->GetRegler(), nullptr);

    // 0x200 clears the modified flag.
    regler->SetModified(true);
    a2dDrawingEvent stored(0x200);
    regler->GetDrawing()->ProcessEvent(stored);
    EXPECT_FALSE(regler->IsModified());
}

TEST(ReglerDevice, SimulationLinkPauseAndToolbar)
{
    a2dSmrtPtr<KVX500> regler = new KVX500(0, 0, "KVX500", true);
    Z7Simulation& simulation = regler->m_Simulation;
    EXPECT_TRUE(simulation.IsHalted());
    EXPECT_FALSE(simulation.IsRunning());
    simulation.PauseExchange();
    EXPECT_TRUE(simulation.IsPaused());
    simulation.ResumeExchange();
    EXPECT_FALSE(simulation.IsPaused());

    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "sim");
    wxToolBar* bar = simulation.CreateSimToolbar(frame);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetParent(), frame);
    EXPECT_EQ(bar->GetToolsCount(), 0u);
    wxToolBar* again = nullptr;
    A2D_EXPECT_ASSERT(again = simulation.CreateSimToolbar(frame), "m_toolbar == NULL");
    EXPECT_EQ(again, bar);
    frame->Destroy();
}
