// The document/view event classes: their forms, their copies and their numbering.
#include "a2dDocviewTestObjects.h"

#include "docview/a2dDocumentEvent.h"
#include "docview/a2dTemplateEvent.h"
#include "docview/a2dViewEvent.h"

#include <memory>

TEST(a2dDocumentEventTest, ViewFormHasNoFileNameAndNoFlags)
{
    a2dDocumentEvent event(wxEVT_ENABLE_VIEWS, static_cast<a2dView*>(nullptr), false, 3);
    EXPECT_TRUE(event.GetFileName().GetFullPath().empty());
    EXPECT_EQ(event.GetFlags(), 0u);
    EXPECT_FALSE(event.GetEnable());
    EXPECT_TRUE(event.GetResult());
    EXPECT_EQ(event.GetError(), a2dError_NoError);
    EXPECT_EQ(event.GetId(), 3);
    EXPECT_EQ(event.GetEventType(), wxEVT_ENABLE_VIEWS);

    a2dDocumentEvent file(wxEVT_SAVE_AS_DOCUMENT, wxFileName("/tmp/a.cvg"), 2, 0);
    EXPECT_EQ(file.GetFileName().GetFullPath(), "/tmp/a.cvg");
    EXPECT_EQ(file.GetFlags(), 2u);
    EXPECT_EQ(file.GetUpdateHint(), 0u);
    EXPECT_EQ(file.GetDocumentTemplate(), nullptr);
}

TEST(a2dDocumentEventTest, CloneKeepsResultErrorAndReportList)
{
    a2dViewList list;
    a2dDocumentEvent event(&list);
    EXPECT_EQ(event.GetEventType(), wxEVT_REPORT_VIEWS);
    event.SetResult(false);
    event.SetError(a2dError_SaveFile);
    event.SetUpdateHint(4);
    event.SetFlags(9);
    event.SetFileName(wxFileName("x.txt"));
    event.SetEnable(false);
    std::unique_ptr<wxEvent> copy(event.Clone());
    auto* clone = dynamic_cast<a2dDocumentEvent*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->GetResult());
    EXPECT_EQ(clone->GetError(), a2dError_SaveFile);
    EXPECT_EQ(clone->GetReportList(), &list);
    EXPECT_EQ(clone->GetUpdateHint(), 4u);
    EXPECT_EQ(clone->GetFlags(), 9u);
    EXPECT_EQ(clone->GetFileName().GetFullPath(), "x.txt");
    EXPECT_FALSE(clone->GetEnable());
    EXPECT_EQ(clone->GetTimestamp(), event.GetTimestamp());
}

TEST(a2dDocumentEventTest, CloseDocumentEventCopiesItsFlags)
{
    a2dCloseDocumentEvent event(12);
    EXPECT_EQ(event.GetEventType(), wxEVT_CLOSE_DOCUMENT);
    EXPECT_EQ(event.GetId(), 12);
    event.SetCanVeto(true);
    event.Veto();
    event.SetLoggingOff(true);
    std::unique_ptr<wxEvent> copy(event.Clone());
    auto* clone = dynamic_cast<a2dCloseDocumentEvent*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->CanVeto());
    EXPECT_TRUE(clone->GetVeto());
    EXPECT_TRUE(clone->GetLoggingOff());
}

TEST(a2dDocumentEventTest, EveryEventTakesTheNextSerialNumber)
{
    a2dDocumentEvent first(wxEVT_UPDATE_VIEWS, static_cast<a2dView*>(nullptr), true, 0);
    a2dCloseDocumentEvent second;
    a2dViewEvent third(wxEVT_ACTIVATE_VIEW, true, 0);
    a2dTemplateEvent fourth(wxEVT_POST_CREATE_VIEW, static_cast<a2dView*>(nullptr), 0, 0);
    EXPECT_EQ(second.GetTimestamp(), first.GetTimestamp() + 1);
    EXPECT_EQ(third.GetTimestamp(), first.GetTimestamp() + 2);
    EXPECT_EQ(fourth.GetTimestamp(), first.GetTimestamp() + 3);
}

TEST(a2dViewEventTest, ValueGoesToTheFlagOfItsType)
{
    a2dViewEvent activate(wxEVT_ACTIVATE_VIEW, true, 1);
    EXPECT_TRUE(activate.GetActive());
    EXPECT_FALSE(activate.GetEnable());
    EXPECT_TRUE(activate.IsCommandEvent());
    a2dViewEvent window(wxEVT_ACTIVATE_VIEW_WINDOW, true, 1);
    EXPECT_TRUE(window.GetActive());
    a2dViewEvent enable(wxEVT_ENABLE_VIEW, true, 1);
    EXPECT_TRUE(enable.GetEnable());
    EXPECT_FALSE(enable.GetActive());
    a2dViewEvent other(wxEVT_SET_DOCUMENT, true, 1);
    EXPECT_FALSE(other.GetEnable());
    EXPECT_FALSE(other.GetActive());
    a2dViewEvent created(wxEVT_CREATE_VIEW, 0x3Du, 1);
    EXPECT_EQ(created.GetFlags(), 0x3Du);

    std::unique_ptr<wxEvent> copy(enable.Clone());
    auto* clone = dynamic_cast<a2dViewEvent*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->GetEnable());
}

TEST(a2dViewEventTest, CloseViewVetoAndCopy)
{
    a2dCloseViewEvent event(5);
    EXPECT_EQ(event.GetEventType(), wxEVT_CLOSE_VIEW);
    EXPECT_TRUE(event.IsCommandEvent());
    EXPECT_FALSE(event.GetVeto());
    event.SetCanVeto(false);
    event.Veto();
    std::unique_ptr<wxEvent> copy(event.Clone());
    auto* clone = dynamic_cast<a2dCloseViewEvent*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->GetVeto());
    EXPECT_FALSE(clone->CanVeto());
}
