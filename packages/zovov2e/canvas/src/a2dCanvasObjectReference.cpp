#include "canvas/a2dCanvasObjectReference.h"

#include "a2dCanvasObjectShared.h"

#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCameleonSymbolicRef.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dNameReference.h"
#include "canvas/hittest.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"
#include "general/a2dRefMap.h"
#include "general/a2dWalkerIOHandler.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(a2dCanvasObjectReference, a2dCanvasObject);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCanvasObjectArrayReference, a2dCanvasObjectReference);

namespace
{
void ReportRecursion(const a2dObject* object)
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportError(
            a2dError_XMLparse,
            wxString::Format(_("CVG : reference to %s would contain itself, not linked"), object->GetName()));
}

// The object a reference of any kind shows, or none.
a2dCanvasObject* ReferencedBy(a2dCanvasObject* object)
{
    if (a2dCanvasObjectReference* reference = dynamic_cast<a2dCanvasObjectReference*>(object))
        return reference->GetCanvasObject();
    if (a2dNameReference* reference = dynamic_cast<a2dNameReference*>(object))
        return reference->GetCanvasObject();
    return nullptr;
}
} // namespace

// ----------------------------------------------------------------------------
// shared steps of the referencing classes
// ----------------------------------------------------------------------------

bool a2dCanvasObjectReference::Reaches(a2dCanvasObject* start, const a2dCanvasObject* target, const a2dRefMap* reader)
{
    std::unordered_set<const a2dObject*> seen;
    std::vector<a2dObject*> open{ start };
    while (!open.empty())
    {
        a2dObject* object = open.back();
        open.pop_back();
        if (!object || !seen.insert(object).second)
            continue;
        if (object == target || (reader && reader->IsEnclosing(object)))
            return true;
        if (a2dDrawing* drawing = dynamic_cast<a2dDrawing*>(object))
        {
            open.push_back(drawing->GetRootObject());
            continue;
        }
        a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object);
        if (!canvasObject)
            continue;
        open.push_back(ReferencedBy(canvasObject));
        if (a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(canvasObject))
        {
            open.push_back(instance->GetCameleon());
            open.push_back(instance->GetAppearance());
        }
        else if (a2dCameleonSymbolicRef* symbolic = dynamic_cast<a2dCameleonSymbolicRef*>(canvasObject))
        {
            open.push_back(symbolic->GetCameleon());
            open.push_back(symbolic->GetAppearance());
        }
        else if (a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(canvasObject))
            open.push_back(cameleon->GetAppearances());
        else if (a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(canvasObject))
            open.push_back(diagram->GetDrawing());
        else if (a2dBuildIn* buildIn = dynamic_cast<a2dBuildIn*>(canvasObject))
            open.push_back(buildIn->GetDrawing());
        const a2dCanvasObjectList* children = canvasObject->GetChildObjectList();
        if (!children || children == wxNullCanvasObjectList)
            continue;
        for (const a2dCanvasObjectPtr& child : *children)
            open.push_back(child.Get());
    }
    return false;
}

bool a2dCanvasObjectReference::MayRefer(const a2dCanvasObject* holder, a2dCanvasObject* object)
{
    // An enclosing object still being read does not hold the holder yet.
    if (!object || (!a2dCanvasShared::IsLoadingContent(object) && !Reaches(object, holder)))
        return true;
    ReportRecursion(object);
    return false;
}

void a2dCanvasObjectReference::SaveReferenced(wxObject* parent, a2dIOHandlerXmlSerOut& out,
                                              a2dXmlSer_flag xmlparts, a2dObjectList* towrite,
                                              const a2dDerivedSlots& slots)
{
    if (xmlparts == a2dXmlSer_attrib)
        a2dDerivedObjects::SaveIds(out, slots);
    else
        a2dDerivedObjects::SaveObjects(parent, out, towrite, slots);
}

void a2dCanvasObjectReference::LoadReferenced(a2dCanvasObject* holder, a2dIOHandlerXmlSerIn& parser,
                                              a2dXmlSer_flag xmlparts, const a2dDerivedSlots& slots)
{
    if (xmlparts != a2dXmlSer_attrib)
    {
        a2dDerivedObjects::LoadObjects(holder, parser, slots);
        return;
    }
    a2dDerivedObjects::LoadIds(holder, parser, slots);
}

bool a2dCanvasObjectReference::LinkReferenced(a2dCanvasObject* holder, a2dCanvasObjectPtr& slot,
                                              a2dObject* other)
{
    if (!other || slot)
        return false;
    a2dCanvasObject* object = dynamic_cast<a2dCanvasObject*>(other);
    if (!object)
    {
        // The file named an object of another kind.
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportError(
                a2dError_XMLparse, wxString::Format(_("CVG : referenced object of class %s is no canvas object"),
                                                    other->GetClassInfo()->GetClassName()));
        return false;
    }
    if (!MayRefer(holder, object))
        return false;
    slot = object;
    object->SetCheck(true);
    return true;
}

// ----------------------------------------------------------------------------
// a2dCanvasObjectReference
// ----------------------------------------------------------------------------

a2dCanvasObjectReference::a2dCanvasObjectReference(double x, double y, a2dCanvasObject* object)
    : a2dCanvasObject(x, y)
{
    // The parts of the referenced object are drawn in the passes of their own layers.
    SetIgnoreLayer(true);
    if (MayRefer(this, object))
        m_object = object;
}

a2dCanvasObjectReference::a2dCanvasObjectReference(const a2dCanvasObjectReference& other,
                                                   CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_object(other.m_object)
{
}

void a2dCanvasObjectReference::SetCanvasObject(a2dCanvasObject* object)
{
    if (!MayRefer(this, object))
        return;
    m_object = object;
    m_bbox.SetValid(false);
    SetPending(true);
}

a2dObject* a2dCanvasObjectReference::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dCanvasObjectReference(*this, options, refs);
}

bool a2dCanvasObjectReference::LinkReference(a2dObject* other)
{
    if (!LinkReferenced(this, m_object, other))
        return false;
    m_bbox.SetValid(false);
    SetPending(true);
    return true;
}

void a2dCanvasObjectReference::MakeReferencesUnique()
{
    if (m_object && m_object->GetRefCount() > 1)
    {
        a2dSmrtPtr<a2dObject> clone(m_object->Clone(clone_flat));
        a2dCanvasObject* copy = dynamic_cast<a2dCanvasObject*>(clone.Get());
        wxASSERT_MSG(copy, "wxStaticCast() used incorrectly");
        m_object = copy;
        m_bbox.SetValid(false);
        SetPending(true);
    }
    a2dCanvasObject::MakeReferencesUnique();
}

bool a2dCanvasObjectReference::RemoveHierarchy()
{
    if (m_object)
    {
        if (!m_object->GetRelease())
            Append(m_object.Get());
        m_object = nullptr;
        m_bbox.SetValid(false);
        SetPending(true);
    }
    return a2dCanvasObject::RemoveHierarchy();
}

a2dCanvasObject* a2dCanvasObjectReference::PushInTest(a2dCanvasObject*)
{
    return m_object ? m_object.Get() : this;
}

void a2dCanvasObjectReference::DoWalker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    if (m_object)
    {
        handler.WalkTask(parent, this, a2dWalker_AttachedStart);
        m_object->Walker(this, handler);
        handler.WalkTask(parent, this, a2dWalker_AttachedEnd);
    }
    a2dCanvasObject::DoWalker(parent, handler);
}

void a2dCanvasObjectReference::DoWalkerWithContext(a2dIterC& ic, wxObject* parent,
                                                   a2dWalkerIOHandlerWithContext& handler)
{
    if (!m_object)
        return;
    a2dCanvasObject::DoWalkerWithContext(ic, parent, handler);
    m_object->WalkerWithContext(ic, this, handler);
}

void a2dCanvasObjectReference::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                                      a2dObjectList* towrite)
{
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);
    SaveReferenced(parent, out, xmlparts, towrite, DerivedSlots());
}

void a2dCanvasObjectReference::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject::DoLoad(parent, parser, xmlparts);
    LoadReferenced(this, parser, xmlparts, DerivedSlots());
    if (xmlparts != a2dXmlSer_attrib && m_object)
        m_bbox.SetValid(false);
}

bool a2dCanvasObjectReference::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    if (!m_object)
        return false;
    return m_object->IsHitWorld(ic, hitEvent) != nullptr;
}

void a2dCanvasObjectReference::DoRender(a2dIterC& ic, wxUint8 clipparent)
{
    if (!m_object)
    {
        a2dCanvasShared::RenderOriginCross(ic, false);
        return;
    }
    if (!ic.GetRenderChildDerived())
        return;
    wxUint8 status = a2dBoundingBox::_IN;
    if (clipparent != a2dBoundingBox::_IN)
    {
        status = m_object->GetClipStatus(ic, a2dBoundingBox::_HIT);
        if (status == a2dBoundingBox::_OUT)
            return;
    }
    m_object->Render(ic, status);
}

void a2dCanvasObjectReference::DoAddPending(a2dIterC& ic)
{
    if (m_object)
        m_object->AddPending(ic);
}

a2dBoundingBox a2dCanvasObjectReference::DoGetUnTransformedBbox(int) const
{
    if (!m_object)
        return a2dBoundingBox(0.0, 0.0);
    return m_object->GetBbox();
}

bool a2dCanvasObjectReference::DoUpdate(int mode, const a2dBoundingBox&, const a2dBoundingBox&,
                                        const a2dBoundingBox&)
{
    const bool changed = m_object && m_object->Update(mode);
    if (m_bbox.GetValid() && !changed)
        return false;
    m_bbox = DoGetUnTransformedBbox();
    m_bbox.MapBbox(m_lworld);
    return true;
}

// ----------------------------------------------------------------------------
// a2dCanvasObjectArrayReference
// ----------------------------------------------------------------------------

a2dCanvasObjectArrayReference::a2dCanvasObjectArrayReference() = default;

a2dCanvasObjectArrayReference::a2dCanvasObjectArrayReference(double x, double y, int rows, int columns,
                                                             double horzSpace, double vertSpace,
                                                             a2dCanvasObject* object)
    : a2dCanvasObjectReference(x, y, object),
      m_rows(rows),
      m_columns(columns),
      m_horzSpace(horzSpace),
      m_vertSpace(vertSpace)
{
}

a2dCanvasObjectArrayReference::a2dCanvasObjectArrayReference(const a2dCanvasObjectArrayReference& other,
                                                             CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObjectReference(other, options, refs),
      m_rows(other.m_rows),
      m_columns(other.m_columns),
      m_horzSpace(other.m_horzSpace),
      m_vertSpace(other.m_vertSpace)
{
}

a2dObject* a2dCanvasObjectArrayReference::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dCanvasObjectArrayReference(*this, options, refs);
}

void a2dCanvasObjectArrayReference::SetRows(int rows)
{
    m_rows = rows;
    m_bbox.SetValid(false);
    SetPending(true);
}

void a2dCanvasObjectArrayReference::SetColumns(int columns)
{
    m_columns = columns;
    m_bbox.SetValid(false);
    SetPending(true);
}

void a2dCanvasObjectArrayReference::SetHorzSpace(double space)
{
    m_horzSpace = space;
    m_bbox.SetValid(false);
    SetPending(true);
}

void a2dCanvasObjectArrayReference::SetVertSpace(double space)
{
    m_vertSpace = space;
    m_bbox.SetValid(false);
    SetPending(true);
}

bool a2dCanvasObjectArrayReference::RemoveHierarchy()
{
    if (m_object && !m_object->GetRelease() && m_rows >= 1 && m_columns >= 1)
    {
        if (static_cast<long long>(m_rows) * m_columns > sm_maxHierarchyCells)
        {
            if (a2dTheGeneralGlobal)
                a2dTheGeneralGlobal->ReportError(
                    a2dError_CommandError,
                    wxString::Format(_("array of %d rows and %d columns is too large to be split into objects"),
                                     m_rows, m_columns));
            return false;
        }
        for (int row = 0; row < m_rows; ++row)
            for (int column = 0; column < m_columns; ++column)
            {
                a2dSmrtPtr<a2dObject> clone(m_object->Clone(clone_deep));
                a2dCanvasObject* copy = dynamic_cast<a2dCanvasObject*>(clone.Get());
                wxCHECK_MSG(copy, false, "wxStaticCast() used incorrectly");
                // The cell's place after the copy's own matrix; the array's matrix
                // applies to its children already.
                a2dAffineMatrix cell;
                cell.Translate(column * m_horzSpace, row * m_vertSpace);
                copy->Transform(cell);
                copy->SetPending(true);
                copy->SetRelease(false);
                Append(copy);
            }
    }
    if (m_object)
    {
        m_object = nullptr;
        m_bbox.SetValid(false);
        SetPending(true);
    }
    return a2dCanvasObject::RemoveHierarchy();
}

void a2dCanvasObjectArrayReference::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out,
                                           a2dXmlSer_flag xmlparts, a2dObjectList* towrite)
{
    a2dCanvasObjectReference::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    out.WriteAttribute(L"columns", m_columns);
    out.WriteAttribute(L"rows", m_rows);
    out.WriteAttribute(L"horzspace", m_horzSpace * out.GetScale());
    out.WriteAttribute(L"vertspace", m_vertSpace * out.GetScale());
    out.WriteNewLine();
}

void a2dCanvasObjectArrayReference::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser,
                                           a2dXmlSer_flag xmlparts)
{
    a2dCanvasObjectReference::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    m_columns = parser.GetAttributeValueInt(L"columns");
    m_rows = parser.GetAttributeValueInt(L"rows");
    m_horzSpace = parser.GetAttributeValueDouble(L"horzspace") * parser.GetScale();
    m_vertSpace = parser.GetAttributeValueDouble(L"vertspace") * parser.GetScale();
    m_bbox.SetValid(false);
}

bool a2dCanvasObjectArrayReference::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    if (!m_object)
        return false;
    const a2dBoundingBox box = DoGetUnTransformedBbox();
    hitEvent.m_how = HitTestRectangle(hitEvent.m_x, hitEvent.m_y, box.GetMinX(), box.GetMinY(), box.GetMaxX(),
                                      box.GetMaxY(), 2.0 * std::fabs(ic.GetHitMarginWorld()));
    return hitEvent.m_how.IsHit();
}

namespace
{
// The cells along one axis whose copy of [low, high] meets [visibleLow, visibleHigh],
// as first and last index (first > last: none). Copies without spacing coincide:
// one stands for all of them.
void VisibleCells(int count, double space, double low, double high, double visibleLow, double visibleHigh,
                  long long& first, long long& last)
{
    first = 0;
    last = -1;
    if (count < 1)
        return;
    if (space == 0.0)
    {
        if (high >= visibleLow && low <= visibleHigh)
            last = 0;
        return;
    }
    // cell i covers [low + i * space, high + i * space].
    double from = (visibleLow - high) / space;
    double to = (visibleHigh - low) / space;
    if (space < 0.0)
        std::swap(from, to);
    from = std::max(from, 0.0);
    to = std::min(to, static_cast<double>(count - 1));
    if (!(from <= to))
        return;
    first = static_cast<long long>(std::ceil(from));
    last = static_cast<long long>(std::floor(to));
}

// Every how many cells one is drawn along a spacing of (dx, dy): cells closer than a
// device pixel to the one drawn before fall on the same pixels.
long long CellStride(const a2dAffineMatrix& toDevice, double dx, double dy)
{
    double x0 = 0.0, y0 = 0.0, x1 = dx, y1 = dy;
    toDevice.TransformPoint(x0, y0);
    toDevice.TransformPoint(x1, y1);
    const double pixels = std::hypot(x1 - x0, y1 - y0);
    if (!(pixels > 0.0) || pixels >= 1.0)
        return 1;
    return static_cast<long long>(std::min(std::ceil(1.0 / pixels), 1e12));
}
} // namespace

void a2dCanvasObjectArrayReference::DoRender(a2dIterC& ic, wxUint8 clipparent)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!m_object || !drawer || m_rows < 1 || m_columns < 1)
        return;
    const a2dBoundingBox cellbox = m_object->GetBbox();
    a2dBoundingBox visible = drawer->GetVisibleBbox();
    if (!cellbox.GetValid() || !visible.GetValid())
        return;
    // The visible area in the array's frame; the mapped box may be larger, never smaller.
    visible.MapBbox(ic.GetInverseTransform());
    visible.Enlarge(m_object->GetExtendWorld(ic));
    long long firstColumn, lastColumn, firstRow, lastRow;
    VisibleCells(m_columns, m_horzSpace, cellbox.GetMinX(), cellbox.GetMaxX(), visible.GetMinX(),
                 visible.GetMaxX(), firstColumn, lastColumn);
    VisibleCells(m_rows, m_vertSpace, cellbox.GetMinY(), cellbox.GetMaxY(), visible.GetMinY(), visible.GetMaxY(),
                 firstRow, lastRow);
    const a2dAffineMatrix toDevice = drawer->GetUserToDeviceTransform() * ic.GetTransform();
    const long long columnStride = CellStride(toDevice, m_horzSpace, 0.0);
    const long long rowStride = CellStride(toDevice, 0.0, m_vertSpace);
    for (long long row = firstRow; row <= lastRow; row += rowStride)
        for (long long column = firstColumn; column <= lastColumn; column += columnStride)
        {
            a2dAffineMatrix cell;
            cell.Translate(column * m_horzSpace, row * m_vertSpace);
            a2dIterCUScope level(ic, cell, clipparent);
            if (clipparent == a2dBoundingBox::_IN)
            {
                m_object->Render(ic, clipparent);
                continue;
            }
            const wxUint8 status = m_object->GetClipStatus(ic, a2dBoundingBox::_HIT);
            if (status != a2dBoundingBox::_OUT)
                m_object->Render(ic, status);
        }
}

a2dBoundingBox a2dCanvasObjectArrayReference::DoGetUnTransformedBbox(int) const
{
    const a2dBoundingBox cell = m_object ? m_object->GetBbox() : a2dBoundingBox(0.0, 0.0);
    const double right = (m_columns - 1) * m_horzSpace;
    const double down = (m_rows - 1) * m_vertSpace;
    a2dBoundingBox box;
    for (const auto& offset : { std::make_pair(0.0, 0.0), std::make_pair(right, 0.0), std::make_pair(right, down),
                                std::make_pair(0.0, down) })
    {
        a2dBoundingBox moved = cell;
        moved.Translate(offset.first, offset.second);
        box.Expand(moved);
    }
    return box;
}

bool a2dCanvasObjectArrayReference::DoUpdate(int, const a2dBoundingBox&, const a2dBoundingBox&,
                                             const a2dBoundingBox&)
{
    if (m_bbox.GetValid())
        return false;
    m_bbox = DoGetUnTransformedBbox();
    m_bbox.MapBbox(m_lworld);
    return true;
}
