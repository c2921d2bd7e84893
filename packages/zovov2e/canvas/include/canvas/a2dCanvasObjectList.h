// a2dCanvasObjectList: the ordered list of counted references to canvas objects used
// for child lists, selections, search results and copies, with the bulk operations
// that act on every object matching a flag mask, class name, property, name or box.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <list>
#include <vector>

#include "artbase/a2dAffineMatrix.h"
#include "artbase/a2dBoundingBox.h"
#include "canvas/a2dCanvasObject.h"

class a2dCanvasObjectList
{
public:
    typedef std::list<a2dCanvasObjectPtr> Container;
    typedef Container::iterator iterator;
    typedef Container::const_iterator const_iterator;
    typedef Container::reverse_iterator reverse_iterator;
    typedef Container::const_reverse_iterator const_reverse_iterator;

    // The comparison of the list sorts: true when x goes before y.
    typedef bool (*SortFunction)(const a2dCanvasObject* x, const a2dCanvasObject* y);

    a2dCanvasObjectList();
    // Shares the other's objects.
    a2dCanvasObjectList(const a2dCanvasObjectList& other);
    ~a2dCanvasObjectList();

    // Replaces the entries by shared references to other's, flagged ones included.
    // wxNullCanvasObjectList is never assigned to, and as a source changes nothing.
    a2dCanvasObjectList& operator=(const a2dCanvasObjectList& other);

    // --- plain list access; writes into wxNullCanvasObjectList are refused
    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    reverse_iterator rbegin() { return m_items.rbegin(); }
    reverse_iterator rend() { return m_items.rend(); }
    const_reverse_iterator rbegin() const { return m_items.rbegin(); }
    const_reverse_iterator rend() const { return m_items.rend(); }
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    a2dCanvasObject* front() const { return m_items.empty() ? nullptr : m_items.front().Get(); }
    a2dCanvasObject* back() const { return m_items.empty() ? nullptr : m_items.back().Get(); }
    void push_back(a2dCanvasObject* object);
    void push_front(a2dCanvasObject* object);
    iterator insert(iterator before, a2dCanvasObject* object);
    iterator erase(iterator position) { return m_items.erase(position); }
    void clear() { m_items.clear(); }

    // --- copies (the caller owns the result; wxNullCanvasObjectList answers itself)
    // Every entry, flagged ones included; with clone_childs (0x4) copies, else shared.
    a2dCanvasObjectList* Clone(a2dObject::CloneOptions options) const;
    // The entries not flagged for release that pass mask and box; objectsIndex
    // receives each taken entry's position among the entries not flagged for release.
    a2dCanvasObjectList* Clone(a2dCanvasObjectFlagsMask mask, a2dObject::CloneOptions options,
                               std::vector<long>* objectsIndex = nullptr,
                               const a2dBoundingBox& box = InvalidBoundingBox) const;
    // As Clone, taking the entries whose object carries the check flag.
    a2dCanvasObjectList* CloneChecked(a2dObject::CloneOptions options,
                                      std::vector<long>* objectsIndex = nullptr) const;
    // Replaces every object that is also held elsewhere by a copy (options 0x7).
    void MakeReferencesUnique();
    void MakeUnique() { MakeReferencesUnique(); }

    // --- insertion and plain look-ups
    void Insert(size_t before, a2dCanvasObject* object, bool ignoreReleased = true);
    int IndexOf(a2dCanvasObject* object) const;
    a2dCanvasObject* FindObject(a2dCanvasObject* object) const;
    bool RemoveFirst(a2dCanvasObject* object);

    // --- searches
    // The object's name is the wildcard pattern, objectname the text tested.
    a2dCanvasObject* Find(const wxString& objectname, const wxString& classname = wxEmptyString,
                          a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL,
                          const a2dPropertyId* propid = nullptr,
                          const wxString& valueAsString = wxEmptyString, int64_t id = 0) const;
    // Appends the matches to total (nothing when it is null or wxNullCanvasObjectList)
    // and answers their number.
    int CollectObjects(a2dCanvasObjectList* total, const wxString& classname = wxEmptyString,
                       a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL,
                       const a2dPropertyId* propid = nullptr,
                       const a2dBoundingBox& box = InvalidBoundingBox) const;
    bool SwitchNamed(const wxString& objectname, a2dCanvasObject* object);
    a2dBoundingBox GetBbox(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL) const;

    // --- moving objects between lists
    int MoveObjectsTo(a2dCanvasObjectList* target, const wxString& classname = wxEmptyString,
                      a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL,
                      const a2dPropertyId* propid = nullptr);
    int MoveObjectsFrom(a2dCanvasObjectList* source, const wxString& classname = wxEmptyString,
                        a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL,
                        const a2dPropertyId* propid = nullptr);

    // --- removal: at once (now) or by flagging for release
    int Release(a2dCanvasObjectFlagsMask mask, const wxString& classname = wxEmptyString,
                const a2dPropertyId* propid = nullptr, const wxString& objectname = wxEmptyString,
                bool now = true);
    int Release(a2dCanvasObject* object, bool backwards = false, bool all = false,
                bool now = false, const a2dPropertyId* propid = nullptr);
    bool DropDuplicates(const wxString& classname = wxEmptyString);

    // --- changing the matching objects in place
    bool SetSpecificFlags(bool value, a2dCanvasObjectFlagsMask which,
                          const wxString& classname = wxEmptyString,
                          a2dCanvasObjectFlagsMask whichObjects = a2dCanvasObjectFlags::ALL,
                          const a2dBoundingBox& box = InvalidBoundingBox,
                          const a2dAffineMatrix& matrix = a2dAffineMatrix());
    bool AssignLayer(wxUint16 layer, a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    void ApplyTransform(const a2dAffineMatrix& matrix, const wxString& classname = wxEmptyString,
                        a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL,
                        const a2dPropertyId* propid = nullptr);
    void AssignTransform(const a2dAffineMatrix& matrix, const wxString& classname = wxEmptyString,
                         a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL,
                         const a2dPropertyId* propid = nullptr);
    // With useCheck the check flag ends up on exactly the objects affected.
    int MoveBy(double dx, double dy, a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL,
               int layer = -1, bool useCheck = false);
    int MoveToBack(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL, bool useCheck = false);
    int MoveToTop(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL, bool useCheck = false);
    int DuplicateObjects(double dx, double dy,
                         a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL, int layer = -1,
                         bool useCheck = false);

    // --- stable sorts by position
    void SortByXThenY();
    void SortByXThenYDescending();
    void SortByYThenX();
    void SortByYThenXDescending();
    // The one comparison slot of all list sorts; two sorts never run at once.
    static void SetSortFunction(SortFunction function) { SortSlot() = function; }
    // Stable merge sort with the installed comparison.
    void Sort();

private:
    // Refuses, with an assertion, to write into wxNullCanvasObjectList.
    bool Writable() const;
    static SortFunction& SortSlot();

    Container m_items;
};
