// What a paste of one controller into another does before anything is placed: the
// source's modules and peripheral devices get ids that are free in the target, the
// references follow, the assignment reads both controllers' collections, and the
// paste commands exchange the merged collections with the target's on do and undo.
#include "testsupport/a2dTestSupport.h"

#include "Kvx300/KVX300.h"
#include "Kvx300/a2dCommand_k300CopyPasteIOs.h"
#include "Kvx300/k300CopyPaste.h"
#include "Kvx500/KVX500.h"
#include "Kvx500/a2dCommand_k500CopyPasteIOs.h"
#include "Kvx500/k500CopyPaste.h"
#include "QzPasteTestSupport.h"
#include "general/a2dCommandProcessor.h"

namespace
{
using QzTest::Slot;

std::vector<int> Ids(const std::vector<k300Funktionen::Eintrag>& entries)
{
    std::vector<int> ids;
    for (const auto& entry : entries)
        ids.push_back(entry.m_Id);
    return ids;
}
} // namespace

TEST(k300Funktionen, PastedFunctionsTakeFreeIdsAndTheirReferencesFollow)
{
    a2dSmrtPtr<KVX300> target = new KVX300;
    target->GetFunktionen().Add(1);
    target->GetFunktionen().Add(2);
    target->GetFunktionen().Add(4);
    a2dSmrtPtr<KVX300> source = new KVX300;
    source->GetFunktionen().Add(2, { 5 });
    source->GetFunktionen().Add(5, { 2, 9 });
    source->GetFunktionen().Add(1);

    // Not transient: a caller's mistake, nothing renumbered.
    A2D_EXPECT_ASSERT(source->GetFunktionen().MapPasteFunks(target.Get(), false), "src->m_Transient");
    EXPECT_EQ(Ids(source->GetFunktionen().GetEintraege()), (std::vector<int>{ 2, 5, 1 }));

    source->m_Transient = true;
    source->GetFunktionen().MapPasteFunks(target.Get(), true);
    EXPECT_EQ(Ids(source->GetFunktionen().GetEintraege()), (std::vector<int>{ 2, 5, 1 }));

    source->GetFunktionen().MapPasteFunks(target.Get(), false);
    // 2 is taken: the first free id is 3; 5 is free; 1 is taken: 6 (3, 4, 5 are gone).
    const auto& entries = source->GetFunktionen().GetEintraege();
    EXPECT_EQ(Ids(entries), (std::vector<int>{ 3, 5, 6 }));
    EXPECT_EQ(entries[0].m_Refs, std::vector<int>{ 5 });
    // A reference to a function that was not pasted stays.
    EXPECT_EQ(entries[1].m_Refs, (std::vector<int>{ 3, 9 }));
    // A copy of the controller keeps its list, for itself.
    a2dSmrtPtr<KVX300> copy = static_cast<KVX300*>(source->Clone(a2dObject::clone_deep));
    EXPECT_EQ(Ids(copy->GetFunktionen().GetEintraege()), (std::vector<int>{ 3, 5, 6 }));
}

TEST(ReglerZ7_MapPasteModule, ModulesAndDevicesRenumberedAndCrossReferencesFollow)
{
    a2dSmrtPtr<KVX500> target = new KVX500;
    target->GetFunktionen().Add(1);
    target->GetVelaGeraete().AddVelaGe(1);
    a2dSmrtPtr<KVX500> source = new KVX500;
    source->m_Transient = true;
    source->GetFunktionen().Add(1, { 1 });
    source->GetVelaGeraete().AddVelaGe(1, { 1 });
    source->GetVelaGeraete().AddVelaGe(3);

    source->MapPasteModule(target.Get(), false);
    const auto& funks = source->GetFunktionen().GetEintraege();
    const auto& velas = source->GetVelaGeraete().GetEintraege();
    ASSERT_EQ(funks.size(), 1u);
    ASSERT_EQ(velas.size(), 2u);
    EXPECT_EQ(funks[0].m_Id, 2);
    EXPECT_EQ(velas[0].m_Id, 2);
    EXPECT_EQ(velas[1].m_Id, 3);
    EXPECT_EQ(funks[0].m_VelaRefs, std::vector<int>{ 2 });
    EXPECT_EQ(velas[0].m_FunkRefs, std::vector<int>{ 2 });
    // The target is not touched.
    EXPECT_TRUE(target->GetFunktionen().HasId(1));
    EXPECT_FALSE(target->GetFunktionen().HasId(2));
}

TEST(a2dCommand_k300CopyPasteIOs, MergeOfControllersIsExchangedOnDoAndUndo)
{
    a2dSmrtPtr<KVX300> target = new KVX300;
    target->GetIOs().m_Eingaenge = { Slot(1, "T1"), QzPasteSlot() };
    a2dSmrtPtr<KVX300> source = new KVX300;
    source->GetIOs().m_Eingaenge = { QzPasteSlot(), Slot(2, "Vorlauf") };
    source->GetIOs().m_BenDefBez = { Slot(1, "Heizkreis") };
    const k300IOs before = target->GetIOs();

    k300CopyPaste copyPaste;
    copyPaste.Init(target.Get(), source.Get());
    EXPECT_EQ(copyPaste.GetZiel(), target.Get());
    EXPECT_EQ(copyPaste.GetQuelle(), source.Get());
    EXPECT_FALSE(copyPaste.IsWizardNoetig());
    k300IOs merged = target->GetIOs();
    copyPaste.Anwenden(merged);

    a2dSmrtPtr<a2dCommandProcessor> processor = new a2dCommandProcessor;
    processor->Submit(new a2dCommand_k300CopyPasteIOs(target.Get(), merged), true);
    EXPECT_EQ(target->GetIOs().m_Eingaenge, (QzPasteSlots{ Slot(1, "T1"), Slot(2, "Vorlauf") }));
    EXPECT_EQ(target->GetIOs().m_BenDefBez, QzPasteSlots{ Slot(1, "Heizkreis") });
    EXPECT_TRUE(target->IsModified());
    processor->Undo();
    EXPECT_EQ(target->GetIOs(), before);
    processor->Redo();
    EXPECT_EQ(target->GetIOs(), merged);

    A2D_EXPECT_ASSERT(copyPaste.Init(nullptr, source.Get()), "no paste controllers");
}

TEST(a2dCommand_k500CopyPasteIOs, EveryKindIsExchangedOnDoAndUndo)
{
    a2dSmrtPtr<KVX500> target = new KVX500;
    a2dSmrtPtr<KVX500> source = new KVX500;
    // One item of every kind but the output pairs; the target's first CAN analog
    // input differs, a conflict of that kind only.
    for (int k = 0; k < k500IOs::kindCount; ++k)
        if (k != k500IOs::kindAusgangspaare)
            source->GetIOs().Get(k) = { Slot(1, "S") };
    target->GetIOs().Get(k500IOs::kindCANAnaEin) = { Slot(1, "T") };
    const k500IOs before = target->GetIOs();

    k500CopyPaste copyPaste;
    copyPaste.Init(target.Get(), source.Get());
    EXPECT_TRUE(copyPaste.IsZuordnungOffen());
    for (int k = 0; k < k500IOs::kindCount; ++k)
        EXPECT_EQ(copyPaste.HasConflict(k), k == k500IOs::kindCANAnaEin) << k;
    copyPaste.GetZuordnung().ZuweisenFrei();
    k500IOs merged = target->GetIOs();
    copyPaste.Uebernehmen(merged);

    a2dSmrtPtr<a2dCommandProcessor> processor = new a2dCommandProcessor;
    processor->Submit(new a2dCommand_k500CopyPasteIOs(target.Get(), merged), true);
    for (int k = 0; k < k500IOs::kindCount; ++k)
        EXPECT_EQ(target->GetIOs().Get(k), source->GetIOs().Get(k)) << k;
    processor->Undo();
    EXPECT_EQ(target->GetIOs(), before);
}
