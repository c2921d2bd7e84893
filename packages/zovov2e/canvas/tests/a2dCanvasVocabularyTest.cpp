// What exists at start-up before any canvas object is made: the run-time class
// records of the canvas globals, module and object events, the eight event types
// of canvas objects, the kit's cursor and image ids, the layer path list with its
// property id, and the restriction engine's property ids and change signal.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dRestrictionEngine.h"
#include "general/a2dComEvent.h"

#include <vector>

TEST(a2dCanvasVocabularyTest, ClassRecordsNameTheirBasesAndWhetherTheyAreMadeByName)
{
    struct Record
    {
        const char* name;
        const wxClassInfo* base;
        bool creatable;
    } records[] = {
        { "a2dCanvasGlobal", wxCLASSINFO(a2dGeneralGlobal), false },
        { "a2dCanvasObjectEvent", wxCLASSINFO(wxEvent), false },
        { "a2dHandleMouseEvent", wxCLASSINFO(wxEvent), false },
        { "a2dCanvasObjectMouseEvent", wxCLASSINFO(wxEvent), false },
        { "a2dCanvasModule", wxCLASSINFO(wxModule), true },
        { "a2dRestrictionEngine", wxCLASSINFO(a2dObject), false },
    };
    for (const Record& r : records)
    {
        const wxClassInfo* info = wxClassInfo::FindClass(r.name);
        ASSERT_TRUE(info) << r.name;
        EXPECT_EQ(info->GetBaseClass1(), r.base) << r.name;
        EXPECT_EQ(info->IsDynamic(), r.creatable) << r.name;
    }
    // The mouse events are events, but their records do not make them object events.
    for (const char* name : { "a2dHandleMouseEvent", "a2dCanvasObjectMouseEvent" })
    {
        EXPECT_TRUE(wxClassInfo::FindClass(name)->IsKindOf(wxCLASSINFO(wxEvent))) << name;
        EXPECT_FALSE(wxClassInfo::FindClass(name)->IsKindOf(wxCLASSINFO(a2dCanvasObjectEvent))) << name;
    }
    a2dHandleMouseEvent handle(nullptr, nullptr, 1, 2, wxMouseEvent());
    EXPECT_EQ(handle.GetClassInfo(), wxCLASSINFO(a2dHandleMouseEvent));
}

TEST(a2dCanvasVocabularyTest, EightEventTypesInTheirOrder)
{
    const wxEventType types[] = { a2dEVT_OBJECT_MOUSE, a2dEVT_OBJECT_ENTER, a2dEVT_OBJECT_LEAVE,
                                  a2dEVT_HANDLE_MOUSE, a2dEVT_HANDLE_ENTER, a2dEVT_HANDLE_LEAVE,
                                  a2dEVT_OBJECT_RESIZE, a2dEVT_OBJECT_POPUP };
    for (size_t i = 1; i < 8; ++i)
        EXPECT_EQ(types[i], types[i - 1] + 1) << i;
}

TEST(a2dCanvasVocabularyTest, FiftyEightCursorAndImageIdsInTheirOrder)
{
    const long ids[] = {
        a2dCursorId_None, a2dCursorId_Arrow, a2dCursorId_RightArrow, a2dCursorId_Bullseye, a2dCursorId_Char,
        a2dCursorId_Cross, a2dCursorId_Hand, a2dCursorId_IBeam, a2dCursorId_LeftButton, a2dCursorId_Magnifier,
        a2dCursorId_MiddleButton, a2dCursorId_NoEntry, a2dCursorId_PaintBrush, a2dCursorId_Pencil,
        a2dCursorId_PointLeft, a2dCursorId_PointRight, a2dCursorId_QuestionArrow, a2dCursorId_RightButton,
        a2dCursorId_SizeNESW, a2dCursorId_SizeNS, a2dCursorId_SizeNWSE, a2dCursorId_SizeWE, a2dCursorId_Sizing,
        a2dCursorId_SprayCan, a2dCursorId_Wait, a2dCursorId_Watch, a2dCursorId_Blank, a2dCursorId_ArrowWait,
        a2dCursorId_CrossA, a2dCursorId_CrossB, a2dCursorId_Zoom, a2dCursorId_Drag, a2dCursorId_Move,
        a2dCursorId_Copy, a2dCursorId_WireStart, a2dCursorId_HandA, a2dCursorId_DragVertex,
        a2dCursorId_DeleteVertex, a2dCursorId_DragSegment, a2dCursorId_DragSegmentHorizontal,
        a2dCursorId_DragSegmentVertical, a2dCursorId_InsertSegment, a2dCursorId_EditA, a2dCursorId_EditB,
        a2dCursorId_DeleteVertexB, a2dCursorId_SizeNSB, a2dCursorId_HandB, a2dCursorId_HandC, a2dCursorId_HandD,
        a2dImageId_Checker, a2dCursorId_HandleA, a2dCursorId_HandleB, a2dCursorId_HandleC, a2dCursorId_CrossC,
        a2dCursorId_ArrowB, a2dCursorId_HandE, a2dCursorId_ObjectEnter, a2dCursorId_ObjectLeave,
    };
    static_assert(sizeof(ids) / sizeof(ids[0]) == 58, "58 ids");
    for (size_t i = 1; i < 58; ++i)
        EXPECT_EQ(ids[i], ids[i - 1] + 1) << i;
}

TEST(a2dCanvasVocabularyTest, EveryCanvasGlobalsAppendsTheThreeLayerDirectories)
{
    a2dPathList& list = a2dCanvasGlobal::GetLayerPathList();
    const size_t before = list.size();
    {
        a2dSmrtPtr<a2dCanvasGlobal> first = new a2dCanvasGlobal;
        a2dSmrtPtr<a2dCanvasGlobal> second = new a2dCanvasGlobal;
    }
    ASSERT_EQ(list.size(), before + 6);
    const char* expected[] = { ".", "..", "./config", ".", "..", "./config" };
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(list[before + i], wxString(expected[i])) << i;
    for (size_t i = 0; i < 6; ++i)
        list.RemoveAt(before);

    ASSERT_TRUE(a2dCanvasGlobal::PROPID_layerPathList);
    EXPECT_EQ(a2dCanvasGlobal::PROPID_layerPathList->GetName(), wxS("layerPathList"));
    EXPECT_TRUE(a2dCanvasGlobal::PROPID_layerPathList->GetDefaultValue().empty());
}

TEST(a2dCanvasVocabularyTest, TheRestrictionEngineHasItsPropertyIdsAndSignalsChanges)
{
    a2dSmrtPtr<a2dRestrictionEngine> engine = new a2dRestrictionEngine;
    for (const char* name : { "SnapGetSet", "SnapSourceFeatures", "SnapTargetFeatures", "RotationAngle",
                              "RotationRationalNom", "RotationRationalDen", "SnapThresHold", "PointToSnap",
                              "PointToRestrictTo", "SnapOnlyVisbleObjects", "Snap", "AltDown", "ShiftDown",
                              "SnapSourceFeaturesMem" })
    {
        a2dPropertyId* id = engine->GetPropertyId(name);
        ASSERT_TRUE(id) << name;
        EXPECT_EQ(id->GetName(), wxString(name));
        EXPECT_TRUE(engine->HasPropertyId(id)) << name;
    }
    EXPECT_EQ(a2dRestrictionEngine::PropertyIdRegistry().size(), 14u);

    int signals = 0;
    engine->Bind(wxEVT_COM_EVENT, [&](wxEvent& event) {
        if (event.GetId() == a2dRestrictionEngine::sig_changed && event.GetEventObject() == engine.Get())
            ++signals;
        event.Skip();
    });
    // The accessor ids signal, the member ids store silently.
    a2dRestrictionEngine::PROPID_SnapTargetFeatures->SetPropertyToObject(engine.Get(), 0x2000u);
    EXPECT_EQ(engine->GetSnapTargetFeatures(), 0x2000u);
    EXPECT_EQ(signals, 1);
    a2dRestrictionEngine::PROPID_SnapGetSet->SetPropertyToObject(engine.Get(), false);
    EXPECT_FALSE(engine->GetSnap());
    EXPECT_EQ(signals, 2);
    a2dRestrictionEngine::PROPID_Snap->SetPropertyToObject(engine.Get(), true);
    EXPECT_TRUE(engine->GetSnap());
    a2dRestrictionEngine::PROPID_SnapSourceFeaturesMem->SetPropertyToObject(engine.Get(), 0x3u);
    EXPECT_EQ(engine->GetSnapSourceFeatures(), 0x3u);
    a2dRestrictionEngine::PROPID_PointToRestrictTo->SetPropertyToObject(engine.Get(), wxPoint2DDouble(4, 5));
    EXPECT_EQ(engine->GetRestrictPointX(), 4);
    EXPECT_EQ(engine->GetRestrictPointY(), 5);
    EXPECT_EQ(signals, 2);
    engine->SignalChange();
    EXPECT_EQ(signals, 3);
}
