// A new document: the device question, the controller of each device type, the
// cameleon "outsideKVX" with its diagram, cancelling, libraries, and the document's
// own command processor.
#include "testsupport/a2dTestSupport.h"

#include <wx/choice.h>

#include "CanHv4/CANHV4.h"
#include "Kvx500/KVXReglerZ7.h"
#include "Mdk200/MDK200.h"
#include "Kvx200/KVX200.h"
#include "QzDocument.h"
#include "QzNewDocumentDialog.h"
#include "Regler.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawingId.h"
#include "docview/a2dDocumentEvent.h"
#include "general/a2dCommandProcessor.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

namespace
{

// Answers the device question with a chosen type, or cancels it.
class DeviceRunner : public a2dUiRunner
{
public:
    DeviceRunner() : m_previous(a2dGeneralGlobal::SetUiRunner(this)) {}
    ~DeviceRunner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }
    int ShowModal(wxDialog& dialog) override
    {
        ++shown;
        QzNewDocumentDialog* question = dynamic_cast<QzNewDocumentDialog*>(&dialog);
        if (!question)
            return wxID_CANCEL;
        preselected = question->GetSelDevType();
        question->SetSelDevType(devType);
        return answer;
    }
    int shown = 0;
    int32_t preselected = -1;
    int32_t devType = 1;
    int answer = wxID_OK;

private:
    a2dUiRunner* m_previous;
};

bool SendNew(QzDocument* document)
{
    a2dDocumentEvent event(wxEVT_NEW_DOCUMENT, wxFileName(), 1);
    event.SetResult(true);
    document->ProcessEvent(event);
    return event.GetResult();
}

a2dDiagram* OutsideDiagram(QzDocument* document)
{
    a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(document->GetMainObject());
    return cameleon ? cameleon->GetDiagram() : nullptr;
}

} // namespace

TEST(QzDocumentNew, EachDeviceTypeGetsItsController)
{
    struct Row
    {
        int32_t devType;
        const char* className;
        const char* name;
        int model;
    };
    const Row rows[] = {
        {0, "KVX300", "KVX300", 0},   {1, "KVX500", "KVX500", 0},   {2, "MDK200", "MDK200", 0},
        {3, "MDK200", "MDK200", 1},   {4, "CANGX8", "CAN-GX8", 0},  {5, "CANPW5", "CAN-PW5", 0},
        {6, "CANHV4", "CAN-HV4", 0},  {7, "CANHV4", "CAN-HV4", 1},  {8, "CANHV4", "CAN-HV4", 2},
        {9, "KVX200", "KVX200", 0},   {10, "KVX200", "KVX200", 1},  {11, "CANPW7", "CAN-PW7", 0},
        {12, "CanDv6", "CAN-DV6", 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.devType);
        DeviceRunner runner;
        runner.devType = row.devType;
        a2dSmrtPtr<QzDocument> document = new QzDocument;
        ASSERT_TRUE(SendNew(document.Get()));
        EXPECT_EQ(runner.shown, 1);
        EXPECT_EQ(runner.preselected, 1);

        a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(document->GetMainObject());
        ASSERT_NE(cameleon, nullptr);
        EXPECT_EQ(cameleon->GetName(), wxS("outsideKVX"));
        EXPECT_DOUBLE_EQ(cameleon->GetPosX(), 10);
        EXPECT_DOUBLE_EQ(cameleon->GetPosY(), 30);
        EXPECT_EQ(document->GetDrawing()->GetRootObject()->GetChildObjectList()->front(), cameleon);
        a2dDiagram* diagram = OutsideDiagram(document.Get());
        ASSERT_NE(diagram, nullptr);
        EXPECT_EQ(diagram->GetName(), wxS("The outside world"));
        EXPECT_DOUBLE_EQ(diagram->GetPosY(), 50);
        EXPECT_EQ(diagram->GetDrawing()->GetName(), wxS("outsideKVX"));
        EXPECT_EQ(diagram->GetDrawing()->GetDrawingId().GetId(), a2dDrawingId_physical().GetId());

        a2dCanvasObjectList* placed = diagram->GetDrawing()->GetRootObject()->GetChildObjectList();
        ASSERT_EQ(placed->size(), 1u);
        Regler* controller = dynamic_cast<Regler*>(placed->front());
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(wxString(controller->GetClassInfo()->GetClassName()), wxString(row.className));
        EXPECT_EQ(controller->GetName(), wxString(row.name));
        EXPECT_DOUBLE_EQ(controller->GetPosX(), 0);
        if (ReglerZ7* z7 = dynamic_cast<ReglerZ7*>(controller))
        {
            EXPECT_EQ(z7->GetModel(), row.model);
        }
        ASSERT_NE(controller->GetDrawing(), nullptr);
        EXPECT_EQ(document->GetShowObject(), controller->GetDrawing()->GetRootObject());

        EXPECT_FALSE(document->GetSavedYet());
        EXPECT_FALSE(document->IsModified());
        EXPECT_FALSE(document->GetTitle().empty());
    }
}

TEST(QzDocumentNew, CancelFailsTheEvent)
{
    DeviceRunner runner;
    runner.answer = wxID_CANCEL;
    a2dSmrtPtr<QzDocument> document = new QzDocument;
    EXPECT_FALSE(SendNew(document.Get()));
    EXPECT_EQ(runner.shown, 1);
    EXPECT_EQ(document->GetShowObject(), nullptr);
}

TEST(QzDocumentNew, LibraryGetsTheCameleonWithoutQuestionOrController)
{
    DeviceRunner runner;
    a2dSmrtPtr<QzDocument> document = new QzDocument;
    document->m_purpose = 2;
    EXPECT_TRUE(SendNew(document.Get()));
    EXPECT_EQ(runner.shown, 0);
    a2dDiagram* diagram = OutsideDiagram(document.Get());
    ASSERT_NE(diagram, nullptr);
    EXPECT_TRUE(diagram->GetDrawing()->GetRootObject()->GetChildObjectList()->empty());
    EXPECT_EQ(document->GetShowObject(), nullptr);
}

TEST(QzDocumentNew, DeviceTypeOutsideTheTableAsserts)
{
    Regler* none = nullptr;
    A2D_EXPECT_ASSERT(none = QzDocument::CreateDeviceController(13), "Assert failure");
    EXPECT_EQ(none, nullptr);
}

TEST(QzDocumentNew, OwnCommandProcessorWithoutUndoLimit)
{
    a2dSmrtPtr<QzDocument> document = new QzDocument;
    a2dCommandProcessor* processor = document->GetCommandProcessor();
    ASSERT_NE(processor, nullptr);
    EXPECT_EQ(processor->GetMaxCommands(), -1);
}
