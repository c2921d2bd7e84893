// The docview globals and their module: the default document manager, replacing
// it, the recorded text, the paper database and the shared empty object list; and
// the manager's command event.
#include "a2dDocviewTestObjects.h"

#include "docview/a2dCommandEvent.h"
#include "general/a2dObjectList.h"

#include <wx/paper.h>
#include <wx/print.h>

#include <memory>

namespace
{

class CountedManager : public a2dDocumentCommandProcessor
{
public:
    explicit CountedManager(int* destroyed)
        : m_destroyed(destroyed)
    {
    }
    ~CountedManager() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

// Runs a module of its own with the program's globals, paper database and empty
// list put aside, and puts them back afterwards.
class ModuleFixture : public ::testing::Test
{
protected:
    ModuleFixture()
        : m_globals(a2dTheDocviewGlobal), m_paper(wxThePrintPaperDatabase),
          m_emptyList(wxNullRefObjectList)
    {
        a2dTheDocviewGlobal = nullptr;
        wxNullRefObjectList = nullptr;
    }
    ~ModuleFixture() override
    {
        a2dTheDocviewGlobal = m_globals;
        wxThePrintPaperDatabase = m_paper;
        wxNullRefObjectList = m_emptyList;
    }

    a2dDocviewGlobal* m_globals;
    wxPrintPaperDatabase* m_paper;
    a2dObjectList* m_emptyList;
};

} // namespace

TEST_F(ModuleFixture, StartMakesGlobalsWithAnEmptyManager)
{
    a2dDocviewModule module;
    ASSERT_TRUE(module.OnInit());
    ASSERT_NE(a2dTheDocviewGlobal, nullptr);
    a2dDocumentCommandProcessor* manager = a2dTheDocviewGlobal->GetDocviewCommandProcessor();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->GetDocTemplates().empty());
    EXPECT_TRUE(manager->GetViewTemplates().empty());
    EXPECT_TRUE(manager->GetDocuments().empty());
    EXPECT_EQ(manager->GetMaxCommands(), -1);
    EXPECT_EQ(manager->GetManagerFlags(), 0);
    EXPECT_NE(manager->GetFileHistory(), nullptr);
    EXPECT_TRUE(a2dGeneralGlobal::GetDirectLogging());
    ASSERT_NE(wxNullRefObjectList, nullptr);
    EXPECT_TRUE(wxNullRefObjectList->empty());
    EXPECT_EQ(wxNullRefObjectList->Clone(), wxNullRefObjectList);

    // The toolkit had a paper database: none is made.
    EXPECT_EQ(wxThePrintPaperDatabase, m_paper);
    EXPECT_EQ(module.GetPrintPaperDatabase(), nullptr);

    module.OnExit();
    EXPECT_EQ(a2dTheDocviewGlobal, nullptr);
    EXPECT_EQ(wxNullRefObjectList, nullptr);
    EXPECT_EQ(wxThePrintPaperDatabase, m_paper);
}

TEST_F(ModuleFixture, PaperDatabaseIsMadeOnlyWhenMissing)
{
    wxThePrintPaperDatabase = nullptr;
    a2dDocviewModule module;
    ASSERT_TRUE(module.OnInit());
    wxPrintPaperDatabase* made = module.GetPrintPaperDatabase();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(wxThePrintPaperDatabase, made);
    EXPECT_NE(made->FindPaperType(wxPAPER_A4), nullptr);

    // Another database replaced it meanwhile: the module deletes its own (the
    // sanitizer would report a leak otherwise).
    wxThePrintPaperDatabase = m_paper;
    module.OnExit();
    EXPECT_EQ(module.GetPrintPaperDatabase(), nullptr);
    EXPECT_EQ(wxThePrintPaperDatabase, m_paper);
}

TEST_F(DocviewFixture, ReplacingTheManagerReleasesTheOldOne)
{
    int destroyed = 0;
    a2dSmrtPtr<TestDocument> document(new TestDocument);
    {
        a2dSmrtPtr<CountedManager> manager(new CountedManager(&destroyed));
        a2dTheDocviewGlobal->SetDocviewCommandProcessor(manager);
        auto* view = new TestView;
        view->SetDocument(document);
        EXPECT_EQ(manager->GetCurrentView(), view);

        // Installing it again leaves it without a current view.
        a2dTheDocviewGlobal->SetDocviewCommandProcessor(manager);
        EXPECT_EQ(manager->GetCurrentView(), nullptr);
        EXPECT_EQ(a2dTheDocviewGlobal->GetDocviewCommandProcessor(), manager.Get());
        view->Close(true);
    }
    EXPECT_EQ(destroyed, 0);
    a2dTheDocviewGlobal->SetDocviewCommandProcessor(nullptr);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(a2dTheDocviewGlobal->GetDocviewCommandProcessor(), nullptr);
}

TEST_F(DocviewFixture, RecordedTextTravelsInTheEvent)
{
    auto texts = std::make_shared<std::vector<wxString>>();
    auto senders = std::make_shared<std::vector<wxObject*>>();
    auto record = [texts, senders](a2dCommandProcessorEvent& event) {
        auto* commandEvent = dynamic_cast<a2dCommandEvent*>(&event);
        texts->push_back(commandEvent ? commandEvent->GetMessage() : wxString("<none>"));
        senders->push_back(event.GetEventObject());
    };
    a2dTheDocviewGlobal->Bind(a2dEVT_RECORD_TEXT, record);
    a2dSmrtPtr<TestDocument> sender(new TestDocument);
    a2dTheDocviewGlobal->RecordText(sender.Get(), "move %d by %s", 3, "10%");
    a2dTheDocviewGlobal->RecordText("plain");
    ASSERT_EQ(texts->size(), 2u);
    EXPECT_EQ((*texts)[0], "move 3 by 10%");
    EXPECT_EQ((*senders)[0], sender.Get());
    EXPECT_EQ((*texts)[1], "plain");
    EXPECT_EQ((*senders)[1], a2dTheDocviewGlobal);
    a2dTheDocviewGlobal->Unbind(a2dEVT_RECORD_TEXT, record);

    // The general globals' record event carries no text.
    a2dGeneralGlobal general;
    general.SetNonDynamic();
    general.Bind(a2dEVT_RECORD_TEXT, record);
    general.RecordText("x");
    EXPECT_EQ(texts->back(), "<none>");
}

TEST(a2dCommandEventTest, CarriesDocumentAndMessage)
{
    a2dSmrtPtr<TestDocument> document(new TestDocument);
    a2dCommandEvent event(wxEVT_DOCUMENT_ADDED, document);
    EXPECT_EQ(event.GetEventType(), wxEVT_DOCUMENT_ADDED);
    EXPECT_EQ(event.GetDocument(), document.Get());
    EXPECT_EQ(event.GetCommand(), nullptr);
    EXPECT_TRUE(event.GetMessage().empty());
    EXPECT_FALSE(event.CanUndo());
    event.SetMessage("text");
    std::unique_ptr<wxEvent> copy(event.Clone());
    auto* typed = dynamic_cast<a2dCommandEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->GetDocument(), document.Get());
    EXPECT_EQ(typed->GetMessage(), "text");

    const wxEventType types[] = { wxEVT_DOCUMENT_ADDED, wxEVT_DOCUMENT_REMOVED,
                                  wxEVT_CURRENT_DOCUMENT_CHANGED, wxEVT_DOCUMENT_LOAD_FAILED };
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(types[i], types[i - 1] + 1) << "allocated in order";
}

TEST(a2dDocviewClassesTest, RegisteredByName)
{
    for (const char* name : { "a2dDocumentCommandProcessor", "a2dDocviewModule", "a2dDocumentPrintout",
                              "a2dFileHistory" })
        EXPECT_NE(wxClassInfo::FindClass(name), nullptr) << name;

    std::unique_ptr<wxObject> manager(wxCreateDynamicObject("a2dDocumentCommandProcessor"));
    auto* typed = dynamic_cast<a2dDocumentCommandProcessor*>(manager.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->GetMaxCommands(), -1);
    EXPECT_TRUE(typed->IsKindOf(CLASSINFO(a2dCommandProcessor)));

    std::unique_ptr<wxObject> printout(wxCreateDynamicObject("a2dDocumentPrintout"));
    ASSERT_NE(dynamic_cast<wxPrintout*>(printout.get()), nullptr);
}
