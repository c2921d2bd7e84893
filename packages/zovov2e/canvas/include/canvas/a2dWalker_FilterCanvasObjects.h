// a2dWalker_FilterCanvasObjects: base of the walkers that act on the canvas objects
// passing a filter (properties, flags, class, name, id, depth, box, layer), and the
// walkers of that family: set flags, set or reset pending flags, collect into a list
// or into a set.
#pragma once

#include <set>
#include <vector>

#include <wx/string.h>

#include "artbase/a2dBoundingBox.h"
#include "canvas/a2dCanvasObjectList.h"
#include "general/a2dPropertyId.h"
#include "general/a2dSmrtPtr.h"
#include "general/a2dWalkerIOHandler.h"

typedef std::vector<a2dSmrtPtr<const a2dPropertyId>> a2dPropertyIdList;

class a2dWalker_FilterCanvasObjects : public a2dWalkerIOHandler
{
    wxDECLARE_ABSTRACT_CLASS(a2dWalker_FilterCanvasObjects);

public:
    explicit a2dWalker_FilterCanvasObjects(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    a2dWalker_FilterCanvasObjects(const a2dPropertyIdList& ids,
                                  a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    a2dWalker_FilterCanvasObjects(const a2dPropertyId* id,
                                  a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);

    // Every filter setting back to its default; result, stop flag and depth stay.
    void Initialize() override;

    // No duplicates.
    void AddClassName(const wxString& className) { m_classNames.insert(className); }
    void AddPropertyId(const a2dPropertyId* id);

    // Name, id, flag mask, layer, box and property tests, in that order.
    bool PassesFilter(a2dCanvasObject* object);
    // The class filter alone.
    bool PassesClassFilter(a2dCanvasObject* object) const;
    inline bool ObjectOke(a2dCanvasObject* object) { return PassesFilter(object); }

    // An object passes only when it holds a property of every id listed.
    a2dPropertyIdList m_propertyIds;
    // All ones and zero require nothing.
    a2dCanvasObjectFlagsMask m_mask;
    // With m_classesAllowed the classes that pass, without it those that do not.
    std::set<wxString> m_classNames;
    // The object's name, taken as a wildcard pattern, must match it; empty: no test.
    wxString m_nameFilter;
    // -1: no test.
    int64_t m_id;
    // Objects deeper than this are visited but their children are not entered.
    int32_t m_depth;
    // Invalid: no test.
    a2dBoundingBox m_bbox;
    // Relations of the object's box to m_bbox that pass: 1 inside, 2 overlapping, 4
    // disjoint.
    wxUint16 m_bboxRelation;
    bool m_requireVisibleLayer;
    bool m_requireSelectableLayer;
    // a2dWalker_SetSpecificFlagsCanvasObjects leaves the start object unchanged.
    bool m_leaveStartObject;
    bool m_classesAllowed;

protected:
    void ResetFilter(a2dCanvasObjectFlagsMask mask);
    // Stop flag handling of the depth limit; call at every stage.
    void LimitDepth(int event);
};

class a2dWalker_SetSpecificFlagsCanvasObjects : public a2dWalker_FilterCanvasObjects
{
public:
    explicit a2dWalker_SetSpecificFlagsCanvasObjects(
        a2dCanvasObjectFlagsMask which, a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    a2dWalker_SetSpecificFlagsCanvasObjects(a2dCanvasObjectFlagsMask which, const a2dPropertyIdList& ids,
                                            a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    a2dWalker_SetSpecificFlagsCanvasObjects(a2dCanvasObjectFlagsMask which, const a2dPropertyId* id,
                                            a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);

    // Leaves the settings in place.
    void Initialize() override {}
    using a2dWalker_FilterCanvasObjects::Start;
    // False for no object; else the result flag after setting the flags to value.
    bool Start(a2dObject* object, bool value);
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    a2dCanvasObjectFlagsMask m_which;
    bool m_value = false;

protected:
    // The work on one canvas object at its start.
    virtual void SetFlagsOf(a2dCanvasObject* object);
};

// Sets Pending and select pending on the objects that pass the flag mask alone.
class a2dWalker_SetPendingFlags : public a2dWalker_SetSpecificFlagsCanvasObjects
{
    wxDECLARE_DYNAMIC_CLASS(a2dWalker_SetPendingFlags);

public:
    explicit a2dWalker_SetPendingFlags(a2dCanvasObjectFlagsMask which = a2dCanvasObjectFlags::PENDING,
                                       a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);

protected:
    void SetFlagsOf(a2dCanvasObject* object) override;
};

// Sets Pending and select pending to the value on the objects carrying either.
class a2dWalker_ResetPendingFlags : public a2dWalker_SetSpecificFlagsCanvasObjects
{
    wxDECLARE_DYNAMIC_CLASS(a2dWalker_ResetPendingFlags);

public:
    explicit a2dWalker_ResetPendingFlags(a2dCanvasObjectFlagsMask which = a2dCanvasObjectFlags::PENDING,
                                         a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);

protected:
    void SetFlagsOf(a2dCanvasObject* object) override;
};

class a2dWalker_CollectCanvasObjects : public a2dWalker_FilterCanvasObjects
{
public:
    explicit a2dWalker_CollectCanvasObjects(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    a2dWalker_CollectCanvasObjects(const a2dPropertyIdList& ids,
                                   a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    a2dWalker_CollectCanvasObjects(const a2dPropertyId* id,
                                   a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);

    // Empties m_found only.
    void Initialize() override;
    // The result flag: set once an object was collected.
    bool Start(a2dObject* object);
    // Collects each passing canvas object when it starts; children are walked once.
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    a2dCanvasObjectList m_found;
};

// Orders the set by address.
struct a2dCanvasObjectPtrLess
{
    bool operator()(const a2dCanvasObjectPtr& a, const a2dCanvasObjectPtr& b) const
    {
        return a.Get() < b.Get();
    }
};

class a2dWalker_CollectCanvasObjectsSet : public a2dWalker_FilterCanvasObjects
{
public:
    explicit a2dWalker_CollectCanvasObjectsSet(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    a2dWalker_CollectCanvasObjectsSet(const a2dPropertyIdList& ids,
                                      a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    a2dWalker_CollectCanvasObjectsSet(const a2dPropertyId* id,
                                      a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);

    // Empties the set; m_onlyWithChildren and m_sortMode back to their defaults.
    void Initialize() override;
    // Sets the object lists' sort order from m_sortMode (0 name ascending, 1 name
    // descending, 2 more children first, 3 fewer children first; equal counts by
    // name), walks, answers the result flag.
    bool Start(a2dObject* object);
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    std::set<a2dCanvasObjectPtr, a2dCanvasObjectPtrLess> m_foundSet;
    bool m_onlyWithChildren = false;
    int32_t m_sortMode = 0;
};
