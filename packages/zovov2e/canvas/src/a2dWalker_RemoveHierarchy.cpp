#include "canvas/a2dWalker_RemoveHierarchy.h"

#include <wx/intl.h>

#include "canvas/a2dCanvasObjectReference.h"
#include "canvas/a2dPin.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dWalker_SetProperty.h"

namespace
{
// A private copy of what a reference shows, put into its own child list.
a2dCanvasObject* AppendCopy(a2dCanvasObject* holder, a2dCanvasObject* shown)
{
    a2dSmrtPtr<a2dObject> clone(shown->Clone(a2dObject::clone_deep));
    a2dCanvasObject* copy = dynamic_cast<a2dCanvasObject*>(clone.Get());
    wxCHECK_MSG(copy, nullptr, "wxStaticCast() used incorrectly");
    copy->SetRelease(false);
    holder->Append(copy);
    return copy;
}

// Clears Bin on the whole tree, appearances left out.
void ClearBin(a2dObject* start)
{
    a2dWalker_SetSpecificFlagsCanvasObjects clear(a2dCanvasObjectFlags::BIN);
    clear.m_skipAppearances = true;
    clear.Start(start, false);
}
} // namespace

// ----------------------------------------------------------------------------
// a2dWalker_MakeTree
// ----------------------------------------------------------------------------

a2dWalker_MakeTree::a2dWalker_MakeTree(a2dCanvasObjectFlagsMask mask) : a2dWalker_FilterCanvasObjects(mask)
{
    SetSwitches();
}

a2dWalker_MakeTree::a2dWalker_MakeTree(const a2dPropertyIdList& ids, a2dCanvasObjectFlagsMask mask)
    : a2dWalker_FilterCanvasObjects(ids, mask)
{
    SetSwitches();
}

a2dWalker_MakeTree::a2dWalker_MakeTree(const a2dPropertyId* id, a2dCanvasObjectFlagsMask mask)
    : a2dWalker_FilterCanvasObjects(id, mask)
{
    SetSwitches();
}

void a2dWalker_MakeTree::SetSwitches()
{
    // An object reached twice through a shared child list is handled once.
    m_useCheck = true;
    m_recursiveChildrenFirst = true;
    m_inSelected = false;
}

void a2dWalker_MakeTree::Initialize()
{
    a2dWalkerIOHandler::Initialize();
    SetSwitches();
}

bool a2dWalker_MakeTree::Start(a2dObject* object)
{
    if (!object)
        return true;
    a2dWalker_SetCheck(false).Start(object);
    object->Walker(nullptr, *this);
    return true;
}

bool a2dWalker_MakeTree::WalkTask(wxObject*, wxObject* object, int event)
{
    LimitDepth(event);
    const int32_t depth = a2dWalkerIOHandler::m_depth;
    a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object);

    if (event == a2dWalker_ObjectStart && canvasObject && depth == 2 && PassesFilter(canvasObject) &&
        PassesClassFilter(canvasObject))
    {
        m_inSelected = true;
        canvasObject->SetCheck(true);
    }
    else if (event == a2dWalker_CanvasObjectEnd && canvasObject && m_inSelected)
    {
        // Children leave before their parents: the subtree is made private bottom-up.
        if (a2dCanvasObjectArrayReference* array = dynamic_cast<a2dCanvasObjectArrayReference*>(canvasObject))
        {
            if (a2dCanvasObjectPtr shown = array->GetCanvasObject())
            {
                const int rows = array->GetRows();
                const int columns = array->GetColumns();
                // The same bound as the array's own split: rows and columns come from files.
                if (static_cast<long long>(rows) * columns > a2dCanvasObjectArrayReference::sm_maxHierarchyCells)
                {
                    if (a2dTheGeneralGlobal)
                        a2dTheGeneralGlobal->ReportError(
                            a2dError_CommandError,
                            wxString::Format(_("array of %d rows and %d columns is too large to be split into objects"),
                                             rows, columns));
                }
                else
                {
                    a2dAffineMatrix cell;
                    for (int row = 0; row < rows; ++row)
                    {
                        for (int column = 0; column < columns; ++column)
                        {
                            if (a2dCanvasObject* copy = AppendCopy(array, shown.Get()))
                                copy->Transform(cell);
                            cell.Translate(array->GetHorzSpace(), 0.0);
                        }
                        cell.Translate(-array->GetHorzSpace() * columns, array->GetVertSpace());
                    }
                    array->SetCanvasObject(nullptr);
                }
            }
        }
        else if (a2dCanvasObjectReference* reference = dynamic_cast<a2dCanvasObjectReference*>(canvasObject))
        {
            if (a2dCanvasObjectPtr shown = reference->GetCanvasObject())
            {
                AppendCopy(reference, shown.Get());
                reference->SetCanvasObject(nullptr);
            }
        }
        canvasObject->MakeReferencesUnique();
        canvasObject->SetCheck(true);
    }
    else if (event == a2dWalker_ObjectEnd && depth <= 2)
        m_inSelected = false;

    return event != a2dWalker_CanvasObjectAfterChildren;
}

// ----------------------------------------------------------------------------
// a2dWalker_RemoveHierarchy
// ----------------------------------------------------------------------------

a2dWalker_RemoveHierarchy::a2dWalker_RemoveHierarchy(a2dCanvasObjectFlagsMask mask)
    : a2dWalker_FilterCanvasObjects(mask)
{
    SetSwitches();
}

a2dWalker_RemoveHierarchy::a2dWalker_RemoveHierarchy(const a2dPropertyIdList& ids, a2dCanvasObjectFlagsMask mask)
    : a2dWalker_FilterCanvasObjects(ids, mask)
{
    SetSwitches();
}

a2dWalker_RemoveHierarchy::a2dWalker_RemoveHierarchy(const a2dPropertyId* id, a2dCanvasObjectFlagsMask mask)
    : a2dWalker_FilterCanvasObjects(id, mask)
{
    SetSwitches();
}

a2dWalker_RemoveHierarchy::~a2dWalker_RemoveHierarchy()
{
    m_parents.clear();
}

void a2dWalker_RemoveHierarchy::SetSwitches()
{
    m_selectMoved = true;
    m_useCheck = true;
    m_recursiveChildrenFirst = true;
    m_inSelected = false;
}

void a2dWalker_RemoveHierarchy::Initialize()
{
    a2dWalkerIOHandler::Initialize();
    SetSwitches();
    m_parents.clear();
    m_parentsCount = 0;
}

bool a2dWalker_RemoveHierarchy::Start(a2dObject* object)
{
    if (!object)
        return true;
    a2dWalker_MakeTree makeTree(m_mask);
    a2dWalker_SetCheck(false).Start(object);
    makeTree.Start(object);
    a2dWalker_SetCheck(false).Start(object);
    ClearBin(object);
    object->Walker(nullptr, *this);
    return true;
}

bool a2dWalker_RemoveHierarchy::WalkTask(wxObject* parent, wxObject* object, int event)
{
    LimitDepth(event);
    a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object);

    if (event == a2dWalker_ObjectStart)
    {
        m_parents.emplace_back(dynamic_cast<a2dObject*>(object));
        m_parentsCount = static_cast<int32_t>(m_parents.size());
        if (canvasObject && m_parentsCount == 2 && PassesFilter(canvasObject) && PassesClassFilter(canvasObject))
        {
            m_inSelected = true;
            canvasObject->SetCheck(true);
        }
    }
    else if (event == a2dWalker_CanvasObjectEnd && canvasObject && m_inSelected && !canvasObject->GetBin())
    {
        if (a2dCanvasObject* holder = dynamic_cast<a2dCanvasObject*>(parent))
            Dissolve(canvasObject, holder);
    }
    else if (event == a2dWalker_ObjectEnd)
    {
        if (!m_parents.empty())
            m_parents.pop_back();
        m_parentsCount = static_cast<int32_t>(m_parents.size());
        if (m_parentsCount < 2)
            m_inSelected = false;
    }
    return event != a2dWalker_CanvasObjectAfterChildren;
}

void a2dWalker_RemoveHierarchy::Dissolve(a2dCanvasObject* group, a2dCanvasObject* parent)
{
    if (a2dCanvasObjectReference* reference = dynamic_cast<a2dCanvasObjectReference*>(group))
    {
        // a2dWalker_MakeTree has made every reference a plain holder of its copies;
        // those copies are what the reference showed, so they move up like any child.
        wxASSERT_MSG(!reference->GetCanvasObject(), "No references allowed at this stage");
    }
    a2dCanvasObjectList* children = group->GetChildObjectList();
    if (children == wxNullCanvasObjectList || !children)
        return;

    group->SetRelease(true);
    std::vector<a2dCanvasObjectPtr> taken(children->begin(), children->end());
    children->clear();
    const a2dAffineMatrix& matrix = group->GetTransformMatrix();
    for (const a2dCanvasObjectPtr& child : taken)
    {
        if (!child || child->GetRelease())
            continue;
        if (a2dPin* pin = dynamic_cast<a2dPin*>(child.Get()))
            pin->Disconnect(nullptr, false);
        parent->Append(child.Get());
        child->SetParent(parent);
        child->Transform(matrix);
        if (child->GetSelectable() && child->GetSelected() != m_selectMoved)
        {
            child->SetSelectPending(true);
            child->SetSelected(m_selectMoved);
        }
    }
    group->SetPending(true);
}
