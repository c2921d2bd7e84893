// Interactive editing of a canvas object through an edit copy: starting an edit,
// dragging the copy, its handles (sizing, rotation, skew) and the key that ends it.
// Each mouse release submits one undoable command with the copy's matrix.
#include "canvas/a2dCanvasObject.h"
#include "a2dEditingHelpers.h"

#include "a2dCanvasObjectShared.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dToolContr.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"

#include <cmath>

double a2dCanvasObject::sm_dragOffsetX = 0.0;
double a2dCanvasObject::sm_dragOffsetY = 0.0;

namespace
{
using a2dEditing::degreesPerRadian;
using a2dEditing::Deselect;
using a2dEditing::DragTo;
using a2dEditing::HandleOutcome;
using a2dEditing::OfferPopup;
using a2dEditing::RestrictionEngineOf;
using a2dEditing::SizeByHandle;
using a2dEditing::SkewByHandle;
using a2dEditing::StartEditCopy;
using a2dEditing::StartRestriction;

// The edit copy whose drag start pushed the drag cursor; its release pops it.
a2dAutoZeroPtr<a2dCanvasObject>& DragCursorOwner()
{
    static a2dAutoZeroPtr<a2dCanvasObject> owner;
    return owner;
}


a2dCanvasObject* FindLabel(a2dCanvasObject* object)
{
    for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
        if (child && child->GetName() == "__LABEL__")
            return child.Get();
    return nullptr;
}
} // namespace

// ----------------------------------------------------------------------------
// starting an edit
// ----------------------------------------------------------------------------

a2dCanvasObject* a2dCanvasObject::StartEdit(a2dBaseTool* tool, wxUint16 editmode, wxUint16 editstyle,
                                            a2dRefMap* refs)
{
    if (!m_flags.m_editable)
        return nullptr;
    wxCHECK_MSG(tool, nullptr, "no tool to edit with");

    a2dCanvasObjectPtr copy = dynamic_cast<a2dCanvasObject*>(Clone(static_cast<CloneOptions>(0x3D), refs));
    wxCHECK_MSG(copy, nullptr, "object could not be copied for editing");

    copy->SetDoConnect(false);
    copy->SetSnapTo(false);
    SetSnapTo(false);
    Deselect(this);
    Deselect(copy.Get());

    for (const a2dPropertyIdBool* id : { PROPID_Allowrotation, PROPID_Allowsizing, PROPID_Allowskew })
        if (!FindProperty(id, 0))
            id->SetPropertyToObject(copy.Get(), true);

    return StartEditCopy(this, copy.Get(), tool, editmode, editstyle);
}

void a2dCanvasObject::SubmitEditMatrix(const char* recordFormat)
{
    a2dCanvasObjectPtr original = GetOriginal();
    if (!original || original->GetTransformMatrix() == m_lworld)
        return;
    const a2dAffineMatrix matrix = m_lworld;
    a2dCanvasCommandProcessor* processor = original->GetCanvasCommandProcessor();
    if (!processor)
        processor = GetCanvasCommandProcessor();
    // Outside a drawing there is no undo: the change is made directly.
    if (processor)
        processor->Submit(new a2dCommand_SetCanvasProperty(original.Get(), PROPID_TransformMatrix, matrix), true);
    else
        original->SetTransformMatrix(matrix);

    // The recorded text is read back as a command: its numbers use the C locale.
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->RecordText(this, recordFormat, a2dFormatC("%g", matrix.GetValue(0, 0)),
                                        a2dFormatC("%g", matrix.GetValue(0, 1)),
                                        a2dFormatC("%g", matrix.GetValue(1, 0)),
                                        a2dFormatC("%g", matrix.GetValue(1, 1)),
                                        a2dFormatC("%g", matrix.GetValue(2, 0)),
                                        a2dFormatC("%g", matrix.GetValue(2, 1)));
}

// ----------------------------------------------------------------------------
// object mouse events
// ----------------------------------------------------------------------------

void a2dCanvasObject::OnCanvasObjectMouseEvent(a2dCanvasObjectMouseEvent& event)
{
    a2dIterC* ic = event.GetIterC();
    if (ic)
        ic->SetPerLayerMode(false);
    if (OfferPopup(this, event))
        return;
    const wxMouseEvent& mouse = event.GetMouseEvent();

    if (!m_flags.m_editingCopy || !m_flags.m_editable || PROPID_SkipBase->GetPropertyValue(this) || !ic)
    {
        event.Skip();
        return;
    }

    a2dRestrictionEngine* engine = RestrictionEngineOf(this);
    a2dCanvasObjectPtr original = GetOriginal();
    a2dDrawingPart* part = ic->GetDrawingPart();
    double px, py;
    ic->GetInverseTransform().TransformPoint(event.GetX(), event.GetY(), px, py);

    if (mouse.Moving())
    {
        if (part)
            part->SetCursor(a2dCanvasCursor(event.GetHow().IsHit() ? a2dCursorId_EditA : a2dCursorId_EditB));
        event.Skip();
        return;
    }

    if (mouse.LeftDClick())
    {
        EndEdit();
        return;
    }

    if (mouse.LeftDown())
    {
        if (!event.GetHow().IsHit())
        {
            EndEdit();
            return;
        }
        StartRestriction(engine, event.GetX(), event.GetY());

        a2dCanvasObject* other = nullptr;
        bool hasLabel = false;
        if (original && original->GetChildObjectList() != wxNullCanvasObjectList)
            if (a2dCanvasObject* label = FindLabel(original.Get()))
            {
                hasLabel = true;
                a2dIterCUScope level(*ic, original.Get());
                a2dHitEvent hit(event.GetX(), event.GetY());
                if (label->IsHitWorld(*ic, hit) && label->GetEditable())
                    other = label;
            }
        if (!hasLabel && m_flags.m_subEdit && original)
        {
            a2dHitEvent hit(event.GetX(), event.GetY(), false, a2dHitEvent::option_childrenonly);
            a2dCanvasObject* child = original->IsHitWorld(*ic, hit);
            if (child && child != original && child->GetSubEditAsChild() && child->GetEditable())
                other = child;
        }

        if (other)
        {
            a2dIterCUScope level(*ic, original.Get());
            ic->SetCorridorPath();
            a2dObject* held = PROPID_Controller->GetPropertyValue(this).Get();
            a2dToolContr* controller = dynamic_cast<a2dToolContr*>(held);
            if (held && !controller)
                wxFAIL_MSG("wxStaticCast() used incorrectly");
            else if (controller)
                controller->StartEditingObject(other, *ic);
            return;
        }

        if (m_flags.m_draggable)
        {
            if (part)
            {
                part->PushCursor(a2dCanvasCursor(a2dCursorId_Drag));
                DragCursorOwner() = this;
            }
            sm_dragOffsetX = GetPosX() - px;
            sm_dragOffsetY = GetPosY() - py;
        }
        return;
    }

    const bool corridorEnd = part && part->GetEndCorridorObject() == this;
    if (mouse.LeftUp() && corridorEnd)
    {
        // Only a cursor pushed by the drag start is popped: the stack stays balanced.
        if (DragCursorOwner().Get() == this)
        {
            part->PopCursor();
            DragCursorOwner() = nullptr;
        }
        SubmitEditMatrix("setproperty __M_Transform { matrix ( %s %s %s %s %s %s )} transform");
        return;
    }

    if (mouse.Dragging() && m_flags.m_draggable && corridorEnd)
    {
        DragTo(this, engine, px + sm_dragOffsetX, py + sm_dragOffsetY);
        return;
    }

    event.Skip();
}

// ----------------------------------------------------------------------------
// handle mouse events
// ----------------------------------------------------------------------------

void a2dCanvasObject::OnHandleEvent(a2dHandleMouseEvent& event)
{
    a2dIterC* ic = event.GetIterC();
    a2dCanvasObject* handle = event.GetCanvasObject();
    if (!m_flags.m_editingCopy || !m_flags.m_editable || !ic || !handle)
    {
        event.Skip();
        return;
    }

    a2dRestrictionEngine* engine = RestrictionEngineOf(this);
    a2dDrawingPart* part = ic->GetDrawingPart();
    const wxMouseEvent& mouse = event.GetMouseEvent();
    double x = event.GetX();
    double y = event.GetY();

    if (mouse.LeftDown())
    {
        StartRestriction(engine, x, y);
        return;
    }

    if (mouse.Moving())
    {
        if (part)
            part->SetCursor(a2dCanvasCursor(a2dCursorId_HandleA));
        return;
    }

    if (mouse.LeftUp())
    {
        SubmitEditMatrix("setproperty __M_Transform { matrix ( %s %s %s %s %s %s ) } transform");
        return;
    }

    if (!mouse.Dragging())
        return;

    if (part)
        part->SetCursor(a2dCanvasCursor(a2dCursorId_HandleC));

    const bool includeChildren = PROPID_IncludeChildren->GetPropertyValue(this);
    const a2dBoundingBox box = GetUnTransformedBbox(includeChildren ? 3 : 1);
    const double minx = box.GetMinX();
    const double miny = box.GetMinY();
    const double w = box.GetWidth();
    const double h = box.GetHeight();
    const a2dAffineMatrix before = m_lworld;
    const wxString name = handle->GetName();

    if (engine)
    {
        if (name == "rotate")
        {
            double cx, cy;
            before.TransformPoint(minx + w / 2.0, miny + h / 2.0, cx, cy);
            engine->SetRestrictPoint(cx, cy);
            engine->SignalChange();
            engine->RestrictPoint(x, y, a2dRestrictionEngine::snapToRotation);
        }
        else
            engine->RestrictPoint(x, y, a2dRestrictionEngine::snapToAllButRotation);
    }
    double ox, oy;
    ic->GetInverseTransform().TransformPoint(x, y, ox, oy);

    a2dAffineMatrix matrix;
    switch (SizeByHandle(name, box, before, ox, oy, this, matrix))
    {
    case HandleOutcome::leftOut:
        return;
    case HandleOutcome::moved:
        SetTransformMatrix(matrix);
        return;
    case HandleOutcome::other:
        break;
    }

    if (name == "rotate")
    {
        double cx, cy;
        before.TransformPoint(minx + w / 2.0, miny + h / 2.0, cx, cy);
        const double angle =
            std::hypot(x - cx, y - cy) < 1e-9 ? 0.0 : std::atan2(y - cy, x - cx) * degreesPerRadian;
        matrix = before;
        matrix.Rotate(angle - before.GetRotation(), cx, cy);
        SetTransformMatrix(matrix);
        return;
    }

    if (SkewByHandle(name, box, before, ox, oy, matrix) == HandleOutcome::moved)
    {
        SetTransformMatrix(matrix);
        return;
    }

    event.Skip();
    SetPending(true);
}

// ----------------------------------------------------------------------------
// keys
// ----------------------------------------------------------------------------

void a2dCanvasObject::OnChar(wxKeyEvent& event)
{
    if (m_flags.m_editingCopy && m_flags.m_editable && event.GetKeyCode() == WXK_SPACE)
        EndEdit();
    event.Skip();
}

// ----------------------------------------------------------------------------
// table entries
// ----------------------------------------------------------------------------

void a2dCanvasObject::OnCanvasObjectMouseEventEntry(wxEvent& event)
{
    if (a2dCanvasObjectMouseEvent* mouse = dynamic_cast<a2dCanvasObjectMouseEvent*>(&event))
        OnCanvasObjectMouseEvent(*mouse);
    else
        event.Skip();
}

void a2dCanvasObject::OnHandleEventEntry(wxEvent& event)
{
    a2dCanvasShared::ForwardAs<a2dHandleMouseEvent>(event, [this](a2dHandleMouseEvent& e) { OnHandleEvent(e); });
}

void a2dCanvasObject::OnCharEntry(wxEvent& event)
{
    if (wxKeyEvent* key = dynamic_cast<wxKeyEvent*>(&event))
        OnChar(*key);
    else
        event.Skip();
}
