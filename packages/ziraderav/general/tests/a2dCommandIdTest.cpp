// Command ids and menu id items: registries, fallbacks, ids from the resource table,
// accelerators in labels.
#include "testsupport/a2dTestSupport.h"

#include "general/a2dCommandId.h"
#include "general/a2dMenuIdItem.h"

#include <wx/accel.h>
#include <wx/menuitem.h>
#include <wx/xrc/xmlres.h>

#include <memory>

TEST(a2dCommandIdTest, FoundationIdsAreRegisteredUnderTheirNames)
{
    const struct
    {
        const a2dCommandId& id;
        const char* name;
    } cases[] = {
        { a2dCommandId::NoCommandId(), "NoCommandId" },
        { a2dCommandId::NoCommandTypeId(), "NoCommandTypeId" },
        { a2dCommandId::GroupCommandId(), "GroupCommandId" },
        { a2dCommandId::SetPropertyId(), "SetProperty" },
        { a2dCommandId::SetVariableId(), "SetVariable" },
        { a2dCommandId::SetEnvId(), "SetEnv" },
        { a2dCommandId::GetVariableId(), "GetVariable" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.id.GetName(), c.name);
        EXPECT_EQ(&a2dCommandId::GetCommandByName(c.name), &c.id);
        EXPECT_EQ(c.id.GetIdClassName(), "a2dCommandId");
    }
    EXPECT_NE(&a2dCommandId::NoCommandId(), &a2dCommandId::NoCommandTypeId());
}

TEST(a2dCommandIdTest, UnknownNameGivesNoCommandId)
{
    EXPECT_EQ(&a2dCommandId::GetCommandByName("NeverRegisteredCommandId"), &a2dCommandId::NoCommandId());
    EXPECT_EQ(&a2dCommandId::GetCommandByName(""), &a2dCommandId::NoCommandId());
}

TEST(a2dCommandIdTest, NewIdIsFoundByExactNameOnly)
{
    a2dCommandId id("TestMoveObject");
    EXPECT_EQ(&a2dCommandId::GetCommandByName("TestMoveObject"), &id);
    EXPECT_EQ(&a2dCommandId::GetCommandByName("testmoveobject"), &a2dCommandId::NoCommandId());
}

TEST(a2dCommandIdTest, DuplicateNameAssertsOnceAndTakesOver)
{
    a2dCommandId first("TestDuplicateId");
    std::unique_ptr<a2dCommandId> second;
    {
        a2dTest::AssertScope scope;
        second.reset(new a2dCommandId("TestDuplicateId"));
        EXPECT_EQ(scope.Count(), 1u);
        EXPECT_TRUE(scope.Saw("The command id name 'TestDuplicateId' already exists")) << scope.Describe().utf8_string();
    }
    EXPECT_EQ(&a2dCommandId::GetCommandByName("TestDuplicateId"), second.get());

    // The deleted id is never handed out; the one it replaced no longer holds the name.
    second.reset();
    EXPECT_EQ(&a2dCommandId::GetCommandByName("TestDuplicateId"), &a2dCommandId::NoCommandId());
}

TEST(a2dCommandIdTest, DeletedIdIsNoLongerFound)
{
    {
        a2dCommandId id("TestShortLivedId");
        EXPECT_EQ(&a2dCommandId::GetCommandByName("TestShortLivedId"), &id);
    }
    EXPECT_EQ(&a2dCommandId::GetCommandByName("TestShortLivedId"), &a2dCommandId::NoCommandId());
    // The name can be used again without complaint.
    A2D_EXPECT_NO_ASSERT(a2dCommandId again("TestShortLivedId"));
}

// ----------------------------------------------------------------------------
// menu id items
// ----------------------------------------------------------------------------

TEST(a2dMenuIdItemTest, UnknownNameGivesTheNoCommandIdItem)
{
    const a2dMenuIdItem& item = a2dMenuIdItem::GetItemByName("NeverRegisteredMenu");
    EXPECT_EQ(item.GetIdName(), "NoCommandId");
    EXPECT_TRUE(item.GetLabel().empty());
    EXPECT_TRUE(item.GetHelp().empty());
    EXPECT_EQ(item.GetKind(), 0);
    EXPECT_EQ(&a2dMenuIdItem::GetItemByName("NoCommandId"), &item);
}

TEST(a2dMenuIdItemTest, ConstructionStoresTextsAndStartsEnabledUnchecked)
{
    a2dMenuIdItem item("TestMenu_Open", "&Open\tCtrl+O", "Open a file", wxITEM_CHECK);
    EXPECT_EQ(&a2dMenuIdItem::GetItemByName("TestMenu_Open"), &item);
    EXPECT_EQ(item.GetIdName(), "TestMenu_Open");
    EXPECT_EQ(item.GetLabel(), "&Open\tCtrl+O");
    EXPECT_EQ(item.GetHelp(), "Open a file");
    EXPECT_EQ(item.GetKind(), wxITEM_CHECK);
    EXPECT_TRUE(item.IsEnabled());
    EXPECT_FALSE(item.IsChecked());
    EXPECT_FALSE(item.GetBitmapBundle().IsOk());
    EXPECT_TRUE(item.IsKindOf(wxCLASSINFO(a2dMenuIdItem)));

    item.Check(true);
    item.Enable(false);
    item.SetCheckable(false);
    item.SetHelp("other");
    EXPECT_TRUE(item.IsChecked());
    EXPECT_FALSE(item.IsEnabled());
    EXPECT_EQ(item.GetKind(), 0);
    EXPECT_EQ(item.GetHelp(), "other");
    item.SetCheckable(true);
    EXPECT_EQ(item.GetKind(), 1);
}

TEST(a2dMenuIdItemTest, IdsComeFromTheResourceIdTable)
{
    a2dMenuIdItem undo("wxID_UNDO", "&Undo");
    EXPECT_EQ(undo.GetId(), wxID_UNDO);

    a2dMenuIdItem own("TestMenu_OwnId", "Own");
    EXPECT_NE(own.GetId(), wxID_NONE);
    EXPECT_NE(own.GetId(), wxID_ANY);
    // The same name gives the same id again in this process.
    EXPECT_EQ(own.GetId(), wxXmlResource::GetXRCID("TestMenu_OwnId"));

    a2dMenuIdItem any("wxID_ANY", "Any");
    EXPECT_NE(any.GetId(), wxID_ANY);
}

TEST(a2dMenuIdItemTest, SeparatorNameForcesSeparatorKind)
{
    for (int kind : { 0, 1, 2 })
    {
        a2dMenuIdItem separator("wxID_SEPARATOR", "", "", kind);
        EXPECT_EQ(separator.GetId(), -2);
        EXPECT_EQ(separator.GetKind(), -1);
    }
}

TEST(a2dMenuIdItemTest, DuplicateNameAssertsAndFirstItemStays)
{
    a2dMenuIdItem first("TestMenu_Duplicate", "first");
    A2D_EXPECT_ASSERT(a2dMenuIdItem second("TestMenu_Duplicate", "second");
                      EXPECT_EQ(&a2dMenuIdItem::GetItemByName("TestMenu_Duplicate"), &first),
                      "duplicate id");
    // The second item's end does not take the first one's name away.
    EXPECT_EQ(&a2dMenuIdItem::GetItemByName("TestMenu_Duplicate"), &first);
}

TEST(a2dMenuIdItemTest, NamesDifferingInCaseAreDistinct)
{
    a2dMenuIdItem lower("testmenu_case", "lower");
    A2D_EXPECT_NO_ASSERT(a2dMenuIdItem upper("TESTMENU_CASE", "upper");
                         EXPECT_EQ(&a2dMenuIdItem::GetItemByName("TESTMENU_CASE"), &upper));
    EXPECT_EQ(&a2dMenuIdItem::GetItemByName("testmenu_case"), &lower);
}

TEST(a2dMenuIdItemTest, DestroyedItemIsNoLongerFound)
{
    {
        a2dMenuIdItem item("TestMenu_ShortLived", "gone");
    }
    EXPECT_EQ(a2dMenuIdItem::GetItemByName("TestMenu_ShortLived").GetIdName(), "NoCommandId");
}

TEST(a2dMenuIdItemTest, GetAccelParsesTheTextAfterTheFirstTab)
{
    const struct
    {
        const char* label;
        bool found;
        int flags;
        int key;
    } cases[] = {
        { "&Open\tCtrl+O", true, wxACCEL_CTRL, 'O' },
        { "Save &As\tCtrl+Shift+S", true, wxACCEL_CTRL | wxACCEL_SHIFT, 'S' },
        { "Help\tF1", true, wxACCEL_NORMAL, WXK_F1 },
        { "Open", false, 0, 0 },
        { "F1", false, 0, 0 }, // without a tab there is no accelerator text
        { "Open\t", false, 0, 0 },
        { "", false, 0, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        a2dMenuIdItem item("TestMenu_Accel", c.label);
        std::unique_ptr<wxAcceleratorEntry> accel(item.GetAccel());
        ASSERT_EQ(accel != nullptr, c.found);
        if (accel)
        {
            EXPECT_EQ(accel->GetFlags(), c.flags);
            EXPECT_EQ(accel->GetKeyCode(), c.key);
        }
    }
}

TEST(a2dMenuIdItemTest, SetAccelReplacesOrRemovesTheAcceleratorText)
{
    a2dMenuIdItem item("TestMenu_SetAccel", "&Print\tCtrl+P");
    item.SetAccel(nullptr);
    EXPECT_EQ(item.GetLabel(), "&Print");
    std::unique_ptr<wxAcceleratorEntry> none(item.GetAccel());
    EXPECT_EQ(none, nullptr);

    wxAcceleratorEntry entry(wxACCEL_ALT, 'Q');
    item.SetAccel(&entry);
    EXPECT_EQ(item.GetLabel(), "&Print\t" + entry.ToString());
    std::unique_ptr<wxAcceleratorEntry> back(item.GetAccel());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetFlags(), wxACCEL_ALT);
    EXPECT_EQ(back->GetKeyCode(), 'Q');

    // Only the text before the first tab survives a replacement.
    a2dMenuIdItem tabs("TestMenu_Tabs", "A\tB\tC");
    tabs.SetAccel(nullptr);
    EXPECT_EQ(tabs.GetLabel(), "A");
}

TEST(a2dMenuIdItemTest, GetLabelTextStripsMnemonicsAndAccelerator)
{
    EXPECT_EQ(a2dMenuIdItem::GetLabelText("&Open\tCtrl+O"), "Open");
    EXPECT_EQ(a2dMenuIdItem::GetLabelText("Save &As..."), "Save As...");
    EXPECT_EQ(a2dMenuIdItem::GetLabelText("Plain"), "Plain");
}

TEST(a2dMenuIdItemTest, BitmapSizeStartsAtSixteen)
{
    // Nothing in the tests changes it, so this is the value at start.
    EXPECT_EQ(a2dMenuIdItem::GetBitmapSize(), wxSize(16, 16));
}
