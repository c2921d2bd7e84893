// a2dCanvasObject: its property ids (created once, before any object exists) and the
// style accessors that go through the Fill and Stroke ids.
#include "canvas/a2dCanvasObject.h"

#include "artbase/a2dStockStyles.h"
#include "canvas/a2dBoudingBoxProperty.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dShadowStyleProperty.h"
#include "canvas/a2dStyleProperties.h"
#include "canvas/a2dTagVecProperty.h"

#include <wx/menu.h>
#include <wx/window.h>

a2dPropertyIdMatrix* a2dCanvasObject::PROPID_TransformMatrix = nullptr;
a2dPropertyIdPoint2D* a2dCanvasObject::PROPID_Position = nullptr;
a2dPropertyIdUint16* a2dCanvasObject::PROPID_Layer = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Selected = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Selectable = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_SubEdit = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_SubEditAsChild = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Visible = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Draggable = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Showshadow = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Filled = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_GroupA = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_GroupB = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_GeneratePins = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Bin = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Bin2 = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Pending = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Snap = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_SnapTo = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Pushin = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Prerenderaschild = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Visiblechilds = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Editable = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Editing = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_EditingRender = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_ChildrenOnSameLayer = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_DoConnect = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_IsOnCorridorPath = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_HasPins = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_IsProperty = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_MouseInObject = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_HighLight = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Template = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_External = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Used = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Release = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_DisableFeedback = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Allowrotation = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_preserveAspectRatio = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Allowsizing = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Allowskew = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_SkipBase = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_IncludeChildren = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_ToolDecoration = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_TemporaryObject = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_FirstEventInObject = nullptr;
a2dPropertyIdCanvasObject* a2dCanvasObject::PROPID_Begin = nullptr;
a2dPropertyIdCanvasObject* a2dCanvasObject::PROPID_End = nullptr;
a2dPropertyIdDouble* a2dCanvasObject::PROPID_EndScaleX = nullptr;
a2dPropertyIdDouble* a2dCanvasObject::PROPID_EndScaleY = nullptr;
a2dPropertyIdBool* a2dCanvasObject::PROPID_Spline = nullptr;
a2dPropertyIdDouble* a2dCanvasObject::PROPID_ContourWidth = nullptr;
a2dPropertyIdCanvasObject* a2dCanvasObject::PROPID_Original = nullptr;
a2dPropertyIdCanvasObject* a2dCanvasObject::PROPID_Editcopy = nullptr;
a2dPropertyIdCanvasObject* a2dCanvasObject::PROPID_Parent = nullptr;
a2dPropertyIdCanvasObject* a2dCanvasObject::PROPID_Objecttip = nullptr;
a2dPropertyIdRefObjectAutoZero* a2dCanvasObject::PROPID_Controller = nullptr;
a2dPropertyIdUint16* a2dCanvasObject::PROPID_Editmode = nullptr;
a2dPropertyIdUint16* a2dCanvasObject::PROPID_Editstyle = nullptr;
a2dPropertyIdUint16* a2dCanvasObject::PROPID_Index = nullptr;
a2dPropertyIdUint32* a2dCanvasObject::PROPID_RefDesCount = nullptr;
a2dPropertyIdUint32* a2dCanvasObject::PROPID_RefDesNr = nullptr;
a2dPropertyIdShadowStyle* a2dCanvasObject::PROPID_Shadowstyle = nullptr;
a2dPropertyIdFill* a2dCanvasObject::PROPID_Fill = nullptr;
a2dPropertyIdStroke* a2dCanvasObject::PROPID_Stroke = nullptr;
a2dPropertyIdVoidPtr* a2dCanvasObject::PROPID_ToolObject = nullptr;
a2dPropertyIdBoundingBox* a2dCanvasObject::PROPID_BoundingBox = nullptr;
a2dPropertyIdColour* a2dCanvasObject::PROPID_FillColour = nullptr;
a2dPropertyIdColour* a2dCanvasObject::PROPID_StrokeColour = nullptr;
a2dPropertyIdRefObject* a2dCanvasObject::PROPID_ViewSpecific = nullptr;
a2dPropertyIdRefObject* a2dCanvasObject::PROPID_ViewDependent = nullptr;
a2dPropertyIdMatrix* a2dCanvasObject::PROPID_IntViewDependTransform = nullptr;
a2dPropertyIdUint16* a2dCanvasObject::PROPID_Datatype = nullptr;
a2dPropertyIdDateTime* a2dCanvasObject::PROPID_DateTime = nullptr;
a2dPropertyIdDateTime* a2dCanvasObject::PROPID_ModificationDateTime = nullptr;
a2dPropertyIdDateTime* a2dCanvasObject::PROPID_AccessDateTime = nullptr;
a2dPropertyIdMenu* a2dCanvasObject::PROPID_PopupMenu = nullptr;
a2dPropertyIdWindow* a2dCanvasObject::PROPID_TipWindow = nullptr;
a2dPropertyIdTagVec* a2dCanvasObject::PROPID_Tags = nullptr;

namespace
{
const a2dCanvasObject* AsCanvasObject(const a2dObject* object)
{
    const a2dCanvasObject* canvasObject = dynamic_cast<const a2dCanvasObject*>(object);
    if (!canvasObject)
        wxFAIL_MSG("wxStaticCast() used incorrectly");
    return canvasObject;
}

// Binds id to accessors written against a2dCanvasObject (flags in bit fields,
// virtual members, values built from several members).
template <class Id, class Get, class Set>
Id* BindAccessors(Id* id, Get get, Set set)
{
    typedef typename Id::ValueType T;
    id->SetAccessors(
        [get](const a2dObject* object) -> T {
            const a2dCanvasObject* canvasObject = AsCanvasObject(object);
            return canvasObject ? T(get(canvasObject)) : T();
        },
        [set](a2dObject* object, const T& value) {
            if (const a2dCanvasObject* canvasObject = AsCanvasObject(object))
                set(const_cast<a2dCanvasObject*>(canvasObject), value);
        });
    return id;
}

// The null styles when the stock styles do not exist (yet or any more).
const a2dFill& NullFill()
{
    static const a2dFill null;
    return a2dStockNullFill ? *a2dStockNullFill : null;
}

const a2dStroke& NullStroke()
{
    static const a2dStroke null;
    return a2dStockNullStroke ? *a2dStockNullStroke : null;
}
} // namespace

void a2dCanvasObject::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    typedef a2dCanvasObject C;
    auto add = [](auto*& pointer, auto* id) {
        pointer = id;
        AddPropertyId(id);
    };
    auto flag = [&add](a2dPropertyIdBool*& pointer, const wxString& name, bool (C::*get)() const,
                       void (C::*set)(bool), a2dPropertyId::Flags flags = 0) {
        add(pointer, new a2dPropertyIdBool(name, flags, get, set));
    };

    add(PROPID_TransformMatrix,
        BindAccessors(new a2dPropertyIdMatrix("TransformMatrix", 0, a2dAffineMatrix()),
             [](const C* o) { return o->GetTransformMatrix(); },
             [](C* o, const a2dAffineMatrix& m) { o->SetTransformMatrix(m); }));
    add(PROPID_Position,
        BindAccessors(new a2dPropertyIdPoint2D("Position", 0, wxPoint2DDouble(0, 0)),
             [](const C* o) { return wxPoint2DDouble(o->GetPosX(), o->GetPosY()); },
             [](C* o, const wxPoint2DDouble& p) { o->SetPosXY(p.m_x, p.m_y, false); }));
    add(PROPID_Layer, BindAccessors(new a2dPropertyIdUint16("Layer", 0, 0), [](const C* o) { return o->GetLayer(); },
                           [](C* o, const wxUint16& layer) { o->SetLayer(layer); }));

    flag(PROPID_Selected, "Selected", &C::GetSelected, &C::SetSelected);
    flag(PROPID_Selectable, "Selectable", &C::GetSelectable, &C::SetSelectable);
    flag(PROPID_SubEdit, "SubEdit", &C::GetSubEdit, &C::SetSubEdit);
    flag(PROPID_SubEditAsChild, "SubEditAsChild", &C::GetSubEditAsChild, &C::SetSubEditAsChild);
    flag(PROPID_Visible, "Visible", &C::GetVisible, &C::SetVisible);
    flag(PROPID_Draggable, "Draggable", &C::GetDraggable, &C::SetDraggable);
    flag(PROPID_Showshadow, "Showshadow", &C::GetShowshadow, &C::SetShowshadow);
    flag(PROPID_Filled, "Filled", &C::GetFilled, &C::SetFilled);
    flag(PROPID_GroupA, "GroupA", &C::GetGroupA, &C::SetGroupA);
    flag(PROPID_GroupB, "GroupB", &C::GetGroupB, &C::SetGroupB);
    flag(PROPID_GeneratePins, "GeneratePins", &C::GetGeneratePins, &C::SetGeneratePins);
    flag(PROPID_Bin, "Bin", &C::GetBin, &C::SetBin);
    flag(PROPID_Bin2, "Bin2", &C::GetBin2, &C::SetBin2);
    // SetPending is virtual: called through a lambda so derived classes are reached.
    add(PROPID_Pending, BindAccessors(new a2dPropertyIdBool("Pending", 0, false), [](const C* o) { return o->GetPending(); },
                             [](C* o, const bool& value) { o->SetPending(value); }));
    flag(PROPID_Snap, "Snap", &C::GetSnap, &C::SetSnap);
    flag(PROPID_SnapTo, "SnapTo", &C::GetSnapTo, &C::SetSnapTo);
    flag(PROPID_Pushin, "Pushin", &C::GetPushin, &C::SetPushin);
    flag(PROPID_Prerenderaschild, "Prerenderaschild", &C::GetPrerenderaschild, &C::SetPrerenderaschild);
    flag(PROPID_Visiblechilds, "Visiblechilds", &C::GetVisiblechilds, &C::SetVisiblechilds);
    flag(PROPID_Editable, "Editable", &C::GetEditable, &C::SetEditable);
    flag(PROPID_Editing, "Editing", &C::GetEditing, &C::SetEditing);
    flag(PROPID_EditingRender, "EditingRender", &C::GetEditingRender, &C::SetEditingRender);
    flag(PROPID_ChildrenOnSameLayer, "ChildrenOnSameLayer", &C::GetChildrenOnSameLayer,
         &C::SetChildrenOnSameLayer);
    flag(PROPID_DoConnect, "DoConnect", &C::GetDoConnect, &C::SetDoConnect);
    flag(PROPID_IsOnCorridorPath, "IsOnCorridorPath", &C::GetIsOnCorridorPath, &C::SetIsOnCorridorPath);
    // The cached flag only; HasPins(true) would recount the pins.
    add(PROPID_HasPins, BindAccessors(new a2dPropertyIdBool("HasPins", 0, false),
                             [](const C* o) { return bool(o->GetFlagSet().m_hasPins); },
                             [](C* o, const bool& value) { o->m_flags.m_hasPins = value; }));
    flag(PROPID_IsProperty, "IsProperty", &C::GetIsProperty, &C::SetIsProperty);
    flag(PROPID_MouseInObject, "MouseInObject", &C::GetMouseInObject, &C::SetMouseInObject);
    flag(PROPID_HighLight, "HighLight", &C::GetHighLight, &C::SetHighLight, a2dPropertyId::flag_notify);
    flag(PROPID_Template, "Template", &C::GetTemplate, &C::SetTemplate);
    flag(PROPID_External, "External", &C::GetExternal, &C::SetExternal);
    flag(PROPID_Used, "Used", &C::GetUsed, &C::SetUsed);
    add(PROPID_Release, BindAccessors(new a2dPropertyIdBool("Release", 0, false), [](const C* o) { return o->GetRelease(); },
                             [](C* o, const bool& value) { o->SetRelease(value); }));

    add(PROPID_DisableFeedback, new a2dPropertyIdBool("DisableFeedback", 0, false));
    add(PROPID_Allowrotation, new a2dPropertyIdBool("Allowrotation", 0, false));
    add(PROPID_preserveAspectRatio, new a2dPropertyIdBool("preserveAspectRatio", 0, false));
    add(PROPID_Allowsizing, new a2dPropertyIdBool("Allowsizing", 0, false));
    add(PROPID_Allowskew, new a2dPropertyIdBool("Allowskew", 0, false));
    add(PROPID_SkipBase, new a2dPropertyIdBool("SkipBase", 0, false));
    add(PROPID_IncludeChildren, new a2dPropertyIdBool("IncludeChildren", 0, false));
    add(PROPID_ToolDecoration, new a2dPropertyIdBool("ToolDecoration", 0, false));
    add(PROPID_TemporaryObject, new a2dPropertyIdBool("TemporaryObject", 0, false));
    add(PROPID_FirstEventInObject, new a2dPropertyIdBool("FirstEventInObject", 0, false));
    add(PROPID_Begin, new a2dPropertyIdCanvasObject("Begin", 0xA, a2dCanvasObjectPtr()));
    add(PROPID_End, new a2dPropertyIdCanvasObject("End", 0xA, a2dCanvasObjectPtr()));
    add(PROPID_EndScaleX, new a2dPropertyIdDouble("EndScaleX", 0xA, 0.0));
    add(PROPID_EndScaleY, new a2dPropertyIdDouble("EndScaleY", 0xA, 0.0));
    add(PROPID_Spline, new a2dPropertyIdBool("Spline", 0xA, false));
    add(PROPID_ContourWidth,
        BindAccessors(new a2dPropertyIdDouble("ContourWidth", 0, 0.0), [](const C* o) { return o->GetContourWidth(); },
             [](C* o, const double& width) { o->SetContourWidth(width); }));
    add(PROPID_Original, new a2dPropertyIdCanvasObject("Original", 0x1, a2dCanvasObjectPtr()));
    add(PROPID_Editcopy, new a2dPropertyIdCanvasObject("Editcopy", 0x1, a2dCanvasObjectPtr()));
    add(PROPID_Parent, new a2dPropertyIdCanvasObject("Parent", 0x1, a2dCanvasObjectPtr()));
    add(PROPID_Objecttip, new a2dPropertyIdCanvasObject("Objecttip", 0x801, a2dCanvasObjectPtr()));
    add(PROPID_Controller, new a2dPropertyIdRefObjectAutoZero("Controller", 0x1));
    add(PROPID_Editmode, new a2dPropertyIdUint16("Editmode", 0, 0));
    add(PROPID_Editstyle, new a2dPropertyIdUint16("Editstyle", 0, 0));
    add(PROPID_Index, new a2dPropertyIdUint16("Index", 0, 0));
    add(PROPID_RefDesCount, new a2dPropertyIdUint32("RefDesCount", 0, 0));
    add(PROPID_RefDesNr, new a2dPropertyIdUint32("RefDesNr", 0, 0));
    add(PROPID_Shadowstyle, new a2dPropertyIdShadowStyle("Shadowstyle", 0x800));
    // By-reference getters: read as a property, these give the stored property.
    add(PROPID_Fill, new a2dPropertyIdFill("Fill", 0x852, &C::GetFill, &C::StoreFill));
    add(PROPID_Stroke, new a2dPropertyIdStroke("Stroke", 0x852, &C::GetStroke, &C::StoreStroke));
    add(PROPID_ToolObject, new a2dPropertyIdVoidPtr("ToolObject", 0x1, nullptr));
    add(PROPID_BoundingBox, new a2dPropertyIdBoundingBox("BoundingBox", 0x21, a2dBoundingBox()));
    add(PROPID_FillColour,
        BindAccessors(new a2dPropertyIdColour("FillColour", 0, wxColour()), [](const C* o) { return o->GetFillColour(); },
             [](C* o, const wxColour& colour) { o->SetFillColour(colour); }));
    add(PROPID_StrokeColour,
        BindAccessors(new a2dPropertyIdColour("StrokeColour", 0, wxColour()), [](const C* o) { return o->GetStrokeColour(); },
             [](C* o, const wxColour& colour) { o->SetStrokeColour(colour); }));
    add(PROPID_ViewSpecific, new a2dPropertyIdRefObject("ViewSpecific", 0x81, a2dSmrtPtr<a2dObject>()));
    add(PROPID_ViewDependent, new a2dPropertyIdRefObject("ViewDependent", 0x81, a2dSmrtPtr<a2dObject>()));
    add(PROPID_IntViewDependTransform,
        new a2dPropertyIdMatrix("IntViewDependTransform", 0, a2dAffineMatrix()));
    add(PROPID_Datatype, new a2dPropertyIdUint16("Datatype", 0, 0));
    add(PROPID_DateTime, new a2dPropertyIdDateTime("DateTime", 0x150, wxDateTime()));
    add(PROPID_ModificationDateTime, new a2dPropertyIdDateTime("ModificationDateTime", 0x150, wxDateTime()));
    add(PROPID_AccessDateTime, new a2dPropertyIdDateTime("AccessDateTime", 0x150, wxDateTime()));
    add(PROPID_PopupMenu, new a2dPropertyIdMenu("PopupMenu", 0x50, nullptr));
    add(PROPID_TipWindow, new a2dPropertyIdWindow("TipWindow", 0x850, nullptr));
    add(PROPID_Tags, new a2dPropertyIdTagVec("Tags", 0x850, a2dTagVec()));
}

namespace
{
struct a2dCanvasObjectIdsInit
{
    a2dCanvasObjectIdsInit() { a2dCanvasObject::InitializePropertyIds(); }
};
a2dCanvasObjectIdsInit s_a2dCanvasObjectIdsInit;
} // namespace

// ----------------------------------------------------------------------------
// styles
// ----------------------------------------------------------------------------

const a2dFill& a2dCanvasObject::GetFill() const
{
    const a2dFillProperty* property = dynamic_cast<const a2dFillProperty*>(FindProperty(PROPID_Fill, 0));
    return property ? property->GetValue() : NullFill();
}

const a2dStroke& a2dCanvasObject::GetStroke() const
{
    const a2dStrokeProperty* property =
        dynamic_cast<const a2dStrokeProperty*>(FindProperty(PROPID_Stroke, 0));
    return property ? property->GetValue() : NullStroke();
}

void a2dCanvasObject::SetFill(const a2dFill& fill)
{
    PROPID_Fill->SetPropertyToObject(this, fill);
}

void a2dCanvasObject::SetFill(const wxColour& colour, a2dFillStyle style)
{
    SetFill(a2dFill(colour, style));
}

void a2dCanvasObject::SetFill(const wxColour& colour, const wxColour& colour2, a2dFillStyle style)
{
    SetFill(a2dFill(colour, colour2, style));
}

void a2dCanvasObject::SetStroke(const a2dStroke& stroke)
{
    PROPID_Stroke->SetPropertyToObject(this, stroke);
}

void a2dCanvasObject::SetStroke(const wxColour& colour, int width, a2dStrokeStyle style)
{
    SetStroke(a2dStroke(colour, width, style));
}

void a2dCanvasObject::SetStroke(const wxColour& colour, double width, a2dStrokeStyle style)
{
    SetStroke(a2dStroke(colour, width, style));
}

void a2dCanvasObject::SetFillColour(const wxColour& colour)
{
    a2dFill fill = GetFill();
    fill.SetColour(colour);
    SetFill(fill);
}

void a2dCanvasObject::SetStrokeColour(const wxColour& colour)
{
    a2dStroke stroke = GetStroke();
    stroke.SetColour(colour);
    SetStroke(stroke);
}

wxColour a2dCanvasObject::GetFillColour() const
{
    const a2dFill& fill = GetFill();
    if (fill.GetRefData())
        return fill.GetColour();
    if (!GetFilled())
        return a2dStockTransparentFill ? a2dStockTransparentFill->GetColour() : wxColour(0, 0, 0, 0);
    if (m_root && m_root->GetLayerSetup())
        if (const a2dLayerInfo* info = m_root->GetLayerSetup()->GetLayerInfo(m_layer))
            return info->GetFill().GetColour();
    return wxColour(0, 0, 0, 255);
}

wxColour a2dCanvasObject::GetStrokeColour() const
{
    const a2dStroke& stroke = GetStroke();
    if (stroke.GetRefData())
        return stroke.GetColour();
    if (m_root && m_root->GetLayerSetup())
        if (const a2dLayerInfo* info = m_root->GetLayerSetup()->GetLayerInfo(m_layer))
            return info->GetStroke().GetColour();
    return wxColour(0, 0, 0, 255);
}

void a2dCanvasObject::StoreFill(const a2dFill& fill)
{
    if (!fill.GetRefData())
    {
        RemoveProperty(PROPID_Fill, true);
        return;
    }
    const a2dFill fitted = FitGradientToBox(fill);
    if (a2dFillProperty* property = dynamic_cast<a2dFillProperty*>(FindProperty(PROPID_Fill, 0)))
        property->SetValue(fitted);
    else
        AddProperty(new a2dFillProperty(PROPID_Fill, fitted));
}

void a2dCanvasObject::StoreStroke(const a2dStroke& stroke)
{
    if (!stroke.GetRefData())
    {
        RemoveProperty(PROPID_Stroke, true);
        return;
    }
    if (a2dStrokeProperty* property = dynamic_cast<a2dStrokeProperty*>(FindProperty(PROPID_Stroke, 0)))
        property->SetValue(stroke);
    else
        AddProperty(new a2dStrokeProperty(PROPID_Stroke, stroke));
}
