// The flag set of canvas objects: defaults, masks and their special cases.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasTestObjects.h"

typedef a2dCanvasObjectFlags F;

TEST(a2dCanvasObjectFlagsTest, NewObjectHasTheDefaultFlagsAndIsPending)
{
    a2dCanvasObjectPtr object = new a2dCanvasObject();
    EXPECT_EQ(object->GetFlags(), F::DEFAULT | F::PENDING);
    const a2dCanvasObjectFlagsMask onByDefault[] = { F::VISIBLE, F::SELECTABLE, F::SNAP_TO, F::PUSHIN };
    for (a2dCanvasObjectFlagsMask mask : onByDefault)
        EXPECT_TRUE(object->CheckMask(mask)) << std::hex << mask;
    EXPECT_FALSE(object->CheckMask(F::SELECTED));
    EXPECT_EQ(object->GetHitFlags(), a2dCanvasObject::hit_visible);
    EXPECT_EQ(object->GetChildObjectList(), wxNullCanvasObjectList);
    EXPECT_TRUE(object->GetTransformMatrix().IsIdentity());

    a2dCanvasObject::SetIgnoreAllPending(true);
    a2dCanvasObjectPtr quiet = new a2dCanvasObject(3, 4);
    a2dCanvasObject::SetIgnoreAllPending(false);
    EXPECT_FALSE(quiet->GetPending());
    EXPECT_EQ(quiet->GetPosX(), 3);
    EXPECT_EQ(quiet->GetPosY(), 4);
}

TEST(a2dCanvasObjectFlagsTest, CheckMaskSpecialCases)
{
    struct Case
    {
        const char* what;
        a2dCanvasObjectFlagsMask setOn;
        a2dCanvasObjectFlagsMask mask;
        bool expected;
    };
    const Case cases[] = {
        { "no flag on, mask 0", F::NON, F::NON, true },
        { "no flag on, all ones", F::NON, F::ALL, true },
        { "Visible alone, off", F::NON, F::VISIBLE, false },
        { "Visible alone, on", F::VISIBLE, F::VISIBLE, true },
        { "IgnoreLayer alone asks nothing", F::NON, F::IGNORELAYER, true },
        { "ChildOnlyTranslate alone asks nothing", F::NON, F::CHILDONLYTRANSLATE, true },
        { "layout bits are ignored beside others", F::SELECTED, F::SELECTED | F::IGNORELAYER, true },
        { "every named flag must be on", F::SELECTED, F::SELECTED | F::BIN, false },
        { "two flags on", F::SELECTED | F::BIN, F::SELECTED | F::BIN, true },
        { "bit 31 names no flag", F::SELECTED, F::SELECTED | (1ULL << 31), true },
        { "high bits name no flag", F::NON, 1ULL << 50, true },
        { "Visible with another flag", F::VISIBLE, F::VISIBLE | F::BIN, false },
    };
    for (const Case& test : cases)
    {
        a2dCanvasObjectFlags flags(test.setOn);
        EXPECT_EQ(flags.CheckMask(test.mask), test.expected) << test.what;
    }
}

// Asking bit by bit gives what the whole flag word gives, for masks of a few bits.
TEST(a2dCanvasObjectFlagsTest, CheckMaskAgreesWithTheFlagWord)
{
    const a2dCanvasObjectFlagsMask asked = F::DEFINED & ~(F::CHILDONLYTRANSLATE | F::IGNORELAYER);
    uint64_t seed = 12345;
    auto next = [&seed]() {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 33;
    };
    for (int round = 0; round < 3000; ++round)
    {
        const a2dCanvasObjectFlagsMask setOn = (next() << 31) ^ next();
        a2dCanvasObjectFlagsMask mask = F::NON;
        for (int bits = static_cast<int>(next() % 4) + 1; bits > 0; --bits)
            mask |= 1ULL << (next() % 48);
        a2dCanvasObjectFlags flags(setOn);
        const a2dCanvasObjectFlagsMask wanted = mask & asked;
        EXPECT_EQ(flags.CheckMask(mask), (flags.GetFlags() & wanted) == wanted) << std::hex << setOn << " " << mask;
    }
}

TEST(a2dCanvasObjectFlagsTest, SetSpecificFlagsLeavesTheseAlone)
{
    // Each of these keeps its value when all flags are set to the opposite.
    struct Case
    {
        const char* what;
        bool (a2dCanvasObject::*get)() const;
        void (a2dCanvasObject::*set)(bool);
    };
    const Case kept[] = {
        { "FixedStyle", &a2dCanvasObject::GetFixedStyle, &a2dCanvasObject::SetFixedStyle },
        { "ChildOnlyTranslate", &a2dCanvasObject::GetChildOnlyTranslate,
          &a2dCanvasObject::SetChildOnlyTranslate },
        { "IgnoreLayer", &a2dCanvasObject::GetIgnoreLayer, &a2dCanvasObject::SetIgnoreLayer },
        { "Used", &a2dCanvasObject::GetUsed, &a2dCanvasObject::SetUsed },
    };
    for (bool value : { false, true })
        for (const Case& test : kept)
        {
            a2dCanvasObjectPtr object = new a2dCanvasObject();
            (object.Get()->*test.set)(!value);
            object->SetSpecificFlags(value, F::ALL);
            EXPECT_EQ((object.Get()->*test.get)(), !value) << test.what << " set to " << value;
        }

    // HasToolObjects and EmptyPlainObject are kept by Update alone.
    a2dCanvasObjectFlags flags;
    flags.m_hasToolObjects = true;
    flags.m_emptyPlainObject = true;
    flags.SetSpecificFlags(false, F::ALL);
    EXPECT_TRUE(flags.m_hasToolObjects);
    EXPECT_TRUE(flags.m_emptyPlainObject);
    EXPECT_FALSE(flags.m_visible);
    EXPECT_FALSE(flags.m_pushin);
    flags.SetSpecificFlags(true, F::ALL);
    EXPECT_FALSE(flags.m_used);
    EXPECT_FALSE(flags.m_fixedStyle);
    EXPECT_TRUE(flags.m_template);
    EXPECT_TRUE(flags.m_external);
    EXPECT_TRUE(flags.m_pendingFromChildren);
    EXPECT_TRUE(flags.m_spare2);

    // Outside the all-ones mask the layout bits and EmptyPlainObject are ignored too.
    a2dCanvasObjectFlags some;
    some.SetSpecificFlags(true, F::IGNORELAYER | F::CHILDONLYTRANSLATE | F::EMPTYPLAINOBJECT |
                                    F::FIXEDSTYLE | F::BIN);
    EXPECT_FALSE(some.m_ignoreLayer);
    EXPECT_FALSE(some.m_childOnlyTranslate);
    EXPECT_FALSE(some.m_emptyPlainObject);
    EXPECT_TRUE(some.m_fixedStyle);
    EXPECT_TRUE(some.m_bin);

    // Exactly the Pending mask changes that one flag.
    a2dCanvasObjectFlags pending(F::VISIBLE);
    pending.SetSpecificFlags(true, F::PENDING);
    EXPECT_EQ(pending.GetFlags(), F::VISIBLE | F::PENDING);
}

TEST(a2dCanvasObjectFlagsTest, FlagSetFromAllOnesAndSetFlags)
{
    a2dCanvasObjectFlags all(F::ALL);
    EXPECT_FALSE(all.m_childOnlyTranslate);
    EXPECT_FALSE(all.m_ignoreLayer);
    EXPECT_FALSE(all.m_used);
    EXPECT_FALSE(all.m_hasToolObjects);
    EXPECT_TRUE(all.m_template);
    EXPECT_TRUE(all.m_pendingFromChildren);
    EXPECT_EQ(all.GetFlags(), F::DEFINED & ~(F::CHILDONLYTRANSLATE | F::IGNORELAYER));

    a2dCanvasObjectFlags flags(F::ALL);
    flags.m_used = true;
    flags.SetFlags(F::SELECTED | F::IGNORELAYER);
    EXPECT_EQ(flags.GetFlags(), F::SELECTED | F::IGNORELAYER);
    EXPECT_TRUE(flags.m_template);
    EXPECT_TRUE(flags.m_used);
    EXPECT_TRUE(flags.m_pendingFromChildren);
}

TEST(a2dCanvasObjectFlagsTest, GetFlagNamesExactlyOneSupportedFlag)
{
    a2dCanvasObjectFlags flags(F::BIN2 | F::SELECTPENDING | F::IGNORELAYER);
    EXPECT_TRUE(flags.GetFlag(F::BIN2));
    EXPECT_TRUE(flags.GetFlag(F::SELECTPENDING));
    EXPECT_FALSE(flags.GetFlag(F::BIN));
    const a2dCanvasObjectFlagsMask unsupported[] = { F::NON, F::BIN | F::BIN2, F::IGNORELAYER,
                                                     F::CHILDONLYTRANSLATE, 1ULL << 31 };
    for (a2dCanvasObjectFlagsMask mask : unsupported)
    {
        bool value = true;
        A2D_EXPECT_ASSERT(value = flags.GetFlag(mask), "This Flag not implemented");
        EXPECT_FALSE(value) << std::hex << mask;
    }
}

TEST(a2dCanvasObjectFlagsTest, HitFlagsAreSevenBits)
{
    a2dCanvasObjectPtr object = new a2dCanvasObject();
    object->SetHitFlags(0xff);
    EXPECT_EQ(object->GetHitFlags(), 0x7f);
    object->SetHitFlags(a2dCanvasObject::hit_fill | a2dCanvasObject::hit_stroke);
    EXPECT_EQ(object->GetHitFlags(), 0x6);
}
