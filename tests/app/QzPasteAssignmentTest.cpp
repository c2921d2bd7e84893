// The paste assignment of both families: a source slot keeps its number where the
// target's slot is identical or free, otherwise it is a conflict of its kind; the
// wizard's answer gives it a free slot or its own; applying writes the source's
// slots into copies of the target's collections.
#include "testsupport/a2dTestSupport.h"

#include "QzPasteAssignment.h"
#include "QzPasteTestSupport.h"
#include "k300IOs.h"
#include "k500IOs.h"

namespace
{
using QzTest::Slot;
const QzPasteSlot unused;

std::vector<const QzPasteSlots*> Kinds(const k300IOs& ios)
{
    std::vector<const QzPasteSlots*> kinds;
    for (int k = 0; k < k300IOs::kindCount; ++k)
        kinds.push_back(&ios.Get(k));
    return kinds;
}
std::vector<QzPasteSlots*> Copies(k300IOs& ios)
{
    std::vector<QzPasteSlots*> kinds;
    for (int k = 0; k < k300IOs::kindCount; ++k)
        kinds.push_back(&ios.Get(k));
    return kinds;
}
} // namespace

TEST(QzPasteAssignment, SameNumberWhenIdenticalOrFreeElseConflict)
{
    k300IOs target;
    target.m_Eingaenge = { Slot(1, "T1"), Slot(2, "Vorlauf"), unused, Slot(1, "T4") };
    target.m_Ausgaenge = { Slot(1, "Pumpe"), unused };
    target.m_BenDefBez = { unused };
    k300IOs source;
    // Input 1 differs (conflict), 2 is identical, 3 is free, 4 is unused in the
    // source; a fifth lies beyond the target's slots and is free.
    source.m_Eingaenge = { Slot(1, "S1"), Slot(2, "Vorlauf"), Slot(3, "S3"), unused, Slot(1, "S5") };
    source.m_Ausgaenge = { unused, Slot(1, "Brenner") };
    source.m_BenDefBez = { Slot(1, "Heizkreis") };

    QzPasteAssignment assignment;
    assignment.Init(Kinds(target), Kinds(source));
    ASSERT_EQ(assignment.GetKindCount(), 3);
    struct Row
    {
        int kind;
        int q;
        bool paste;
        int ziel;
    };
    const Row rows[] = {
        { 0, 0, true, -1 }, { 0, 1, true, 1 },  { 0, 2, true, 2 }, { 0, 3, false, -1 }, { 0, 4, true, 4 },
        { 1, 0, false, -1 }, { 1, 1, true, 1 }, { 2, 0, true, 0 }, { 0, 9, false, -1 }, { 7, 0, false, -1 },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "kind " << row.kind << " slot " << row.q);
        EXPECT_EQ(assignment.IsEinzufuegen(row.kind, row.q), row.paste);
        EXPECT_EQ(assignment.GetZiel(row.kind, row.q), row.ziel);
    }
    EXPECT_TRUE(assignment.HasConflict(0));
    EXPECT_FALSE(assignment.HasConflict(1));
    EXPECT_TRUE(assignment.HasConflict());
    EXPECT_EQ(assignment.GetAnzNichtZugewiesen(0), 1);
    wxArrayString lines;
    wxArrayString names;
    for (const char* name : { "Eingänge", "Ausgänge", "Bezeichnungen" })
        names.Add(wxString::FromUTF8(name));
    assignment.GetNichtZugewiesen(names, lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], wxString::FromUTF8("Eingänge: 1 S1"));

    // The wizard's answer: no slot of the target is free any more, so input 1 takes
    // its own number and overwrites the target's.
    assignment.ZuweisenFrei();
    EXPECT_FALSE(assignment.HasConflict());
    EXPECT_EQ(assignment.GetZiel(0, 0), 0);

    k300IOs merged = target;
    assignment.Apply(Copies(merged));
    const QzPasteSlots inputs = { Slot(1, "S1"), Slot(2, "Vorlauf"), Slot(3, "S3"), Slot(1, "T4"), Slot(1, "S5") };
    EXPECT_EQ(merged.m_Eingaenge, inputs);
    const QzPasteSlots outputs = { Slot(1, "Pumpe"), Slot(1, "Brenner") };
    EXPECT_EQ(merged.m_Ausgaenge, outputs);
    EXPECT_EQ(merged.m_BenDefBez, QzPasteSlots{ Slot(1, "Heizkreis") });
}

TEST(QzPasteAssignment, WizardAnswerTakesAFreeSlotFirst)
{
    k500IOs target;
    target.Get(k500IOs::kindFixwerte) = { Slot(1, "20"), unused, unused };
    k500IOs source;
    source.Get(k500IOs::kindFixwerte) = { Slot(1, "45") };
    std::vector<const QzPasteSlots*> targetKinds;
    std::vector<const QzPasteSlots*> sourceKinds;
    for (int k = 0; k < k500IOs::kindCount; ++k)
    {
        targetKinds.push_back(&target.Get(k));
        sourceKinds.push_back(&source.Get(k));
    }
    QzPasteAssignment assignment;
    assignment.Init(targetKinds, sourceKinds);
    EXPECT_EQ(assignment.GetKindCount(), 16);
    EXPECT_TRUE(assignment.HasConflict(k500IOs::kindFixwerte));
    assignment.ZuweisenFrei();
    EXPECT_EQ(assignment.GetZiel(k500IOs::kindFixwerte, 0), 1);
    k500IOs merged = target;
    std::vector<QzPasteSlots*> copies;
    for (int k = 0; k < k500IOs::kindCount; ++k)
        copies.push_back(&merged.Get(k));
    assignment.Apply(copies);
    const QzPasteSlots fixed = { Slot(1, "20"), Slot(1, "45"), unused };
    EXPECT_EQ(merged.Get(k500IOs::kindFixwerte), fixed);
    // Every other kind stays as it was.
    merged.Get(k500IOs::kindFixwerte) = target.Get(k500IOs::kindFixwerte);
    EXPECT_EQ(merged, target);
}

TEST(QzPasteAssignment, MismatchedKindsAreCallersMistakes)
{
    QzPasteAssignment assignment;
    QzPasteSlots slots = { Slot(1, "a") };
    A2D_EXPECT_ASSERT(assignment.Init({ &slots }, {}), "target and source differ in kinds");
    assignment.Init({ &slots }, { &slots });
    A2D_EXPECT_ASSERT(assignment.Apply({}), "copies and kinds differ");
    EXPECT_FALSE(assignment.HasConflict());
}
