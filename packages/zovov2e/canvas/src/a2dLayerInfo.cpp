#include "canvas/a2dLayerInfo.h"

#include <wx/intl.h>

#include <algorithm>

#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPinClass.h"
#include "canvas/hittest.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"
#include "general/a2dValueProperties.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dLayerInfo, a2dCanvasObject);
A2D_IMPLEMENT_PROPERTY_IDS(a2dLayerInfo, a2dCanvasObject)

a2dPropertyIdString* a2dLayerInfo::PROPID_layerName = nullptr;
a2dPropertyIdBool* a2dLayerInfo::PROPID_layerSelectable = nullptr;
a2dPropertyIdBool* a2dLayerInfo::PROPID_layerVisible = nullptr;
a2dPropertyIdBool* a2dLayerInfo::PROPID_readlayer = nullptr;
a2dPropertyIdUint16* a2dLayerInfo::PROPID_order = nullptr;
a2dPropertyIdUint16* a2dLayerInfo::PROPID_inmap = nullptr;
a2dPropertyIdUint16* a2dLayerInfo::PROPID_outmap = nullptr;

void a2dLayerInfo::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    typedef a2dLayerInfo C;
    const a2dPropertyId::Flags notify = a2dPropertyId::sendEvent;
    auto add = [](auto*& pointer, auto* id) {
        pointer = id;
        AddPropertyId(id);
    };
    add(PROPID_layerName, new a2dPropertyIdString("layerName", notify, &C::m_name));
    add(PROPID_layerSelectable, new a2dPropertyIdBool("layerSelectable", notify, &C::m_selectable));
    add(PROPID_layerVisible, new a2dPropertyIdBool("layerVisible", notify, &C::m_visible));
    add(PROPID_readlayer, new a2dPropertyIdBool("readlayer", notify, &C::m_read));
    add(PROPID_order, new a2dPropertyIdUint16("order", notify, &C::m_order));
    add(PROPID_inmap, new a2dPropertyIdUint16("inmap", notify, &C::m_inmap));
    add(PROPID_outmap, new a2dPropertyIdUint16("outmap", notify, &C::m_outmap));
}

const int a2dLayerInfo::sm_changedLayerInfo = wxNewId();

namespace
{
struct a2dLayerInfoIdsInit
{
    a2dLayerInfoIdsInit() { a2dLayerInfo::InitializePropertyIds(); }
};
a2dLayerInfoIdsInit s_a2dLayerInfoIdsInit;
} // namespace

// Made by the canvas module at start-up.
a2dLayerInfoPtr wxNullLayerInfo;

typedef void (wxEvtHandler::*a2dLayerInfoComEventFunction)(a2dComEvent&);

wxBEGIN_EVENT_TABLE(a2dLayerInfo, a2dCanvasObject)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT,
                     wxEVENT_HANDLER_CAST(a2dLayerInfoComEventFunction, a2dLayerInfo::OnComEvent))
wxEND_EVENT_TABLE()

a2dLayerInfo::a2dLayerInfo()
    : m_pinclass(a2dPinClass::Standard)
{
}

a2dLayerInfo::a2dLayerInfo(wxUint16 index, const wxString& name)
    : m_order(index), m_inmap(index), m_outmap(index), m_name(name),
      m_pinclass(a2dPinClass::Standard)
{
    wxASSERT_MSG((0x7fff-1) > index, " wxLAYER_ALL layer is reserved do not use");
    // Set directly: SetLayer refuses the reserved numbers, the layer keeps it.
    m_layer = index;
    SetFill(a2dFill(wxColour(0, 0, 0, 255), a2dFILL_SOLID));
    SetStroke(a2dStroke(wxColour(255, 0, 0, 255), 0, a2dSTROKE_SOLID));
}

a2dLayerInfo::a2dLayerInfo(const a2dLayerInfo& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_selectable(other.m_selectable),
      m_visible(other.m_visible), m_read(other.m_read), m_available(other.m_available),
      m_order(other.m_order), m_inmap(other.m_inmap), m_outmap(other.m_outmap),
      m_width(other.m_width), m_height(other.m_height), m_name(other.m_name),
      m_feature(other.m_feature), m_subfeature(other.m_subfeature), m_type(other.m_type),
      m_side(other.m_side), m_spanFrom(other.m_spanFrom), m_spanTo(other.m_spanTo),
      m_description(other.m_description), m_area(other.m_area), m_polarity(other.m_polarity),
      m_spare(other.m_spare), m_pinclass(other.m_pinclass)
{
}

a2dLayerInfo::~a2dLayerInfo() = default;

a2dObject* a2dLayerInfo::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dLayerInfo(*this, options, refs);
}

void a2dLayerInfo::DecrementObjectCount()
{
    if (m_objectCount > 0)
        --m_objectCount;
}

// ----------------------------------------------------------------------------
// change notification
// ----------------------------------------------------------------------------

void a2dLayerInfo::SignalChange()
{
    if (a2dDrawing* drawing = GetRoot())
    {
        a2dComEvent event(this, sm_changedLayerInfo);
        drawing->ProcessEvent(event);
    }
}

void a2dLayerInfo::OnComEvent(a2dComEvent& event)
{
    OnPropertyChangeEventEntry(event);
    // Every change event ends here.
    event.Skip(false);
    if (a2dDrawing* drawing = GetRoot())
    {
        a2dComEvent changed(this, event.GetPropertyId(), sm_changedLayerInfo);
        drawing->ProcessEvent(changed);
    }
}

// ----------------------------------------------------------------------------
// XML form
// ----------------------------------------------------------------------------

namespace
{
// A 16-bit number of a layer attribute; anything else keeps the default and is
// reported as a load warning.
wxUint16 ReadLayerNumber(a2dIOHandlerXmlSerIn& parser, const wxString& name, wxUint16 defaultValue)
{
    if (!parser.HasAttribute(name))
        return defaultValue;
    const wxString text = parser.GetAttributeValue(name, wxEmptyString);
    long long value = -1;
    wxString trimmed = text;
    trimmed.Trim(true).Trim(false);
    if (!trimmed.empty() && trimmed.find_first_not_of(L"+0123456789") == wxString::npos &&
        a2dTextToLongLong(trimmed, value) && value >= 0 && value <= 0xffff)
        return static_cast<wxUint16>(value);
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportWarningFormatted(a2dError_XMLparse, _("CVG : invalid %s %s at line %d"),
                                                    name, text, parser.GetCurrentLineNumber());
    return defaultValue;
}
} // namespace

void a2dLayerInfo::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                          a2dObjectList* towrite)
{
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    out.WriteAttribute(L"layervisible", m_visible);
    out.WriteAttribute(L"layerselectable", m_selectable);
    out.WriteAttribute(L"readlayer", m_read);
    out.WriteAttribute(L"inmap", static_cast<unsigned int>(m_inmap));
    out.WriteAttribute(L"outmap", static_cast<unsigned int>(m_outmap));
    out.WriteAttribute(L"order", static_cast<unsigned int>(m_order));
    if (m_width != 100.0)
    {
        out.WriteNewLine();
        out.WriteAttribute(L"width", m_width);
    }
    if (m_height != 100.0)
    {
        out.WriteNewLine();
        out.WriteAttribute(L"height", m_height);
    }
    out.WriteAttribute(L"description", m_description);
    out.WriteAttribute(L"feature", m_feature);
    out.WriteAttribute(L"subfeature", m_subfeature);
    out.WriteAttribute(L"type", m_type);
    out.WriteAttribute(L"polarity", m_polarity);
    out.WriteAttribute(L"span", m_spanFrom + L":" + m_spanTo);
    out.WriteAttribute(L"area", m_area);
}

void a2dLayerInfo::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    // "layervisible" and "layerselectable" are not read: a loaded layer keeps its flags.
    m_width = parser.GetAttributeValueDouble(L"width", 100.0);
    m_height = parser.GetAttributeValueDouble(L"height", 100.0);
    m_name = parser.GetAttributeValue(L"name", m_name);
    m_inmap = ReadLayerNumber(parser, L"inmap", m_layer);
    m_outmap = ReadLayerNumber(parser, L"outmap", m_layer);
    m_order = ReadLayerNumber(parser, L"order", m_layer);
    m_read = parser.GetAttributeValueBool(L"readlayer", m_read);
    m_description = parser.GetAttributeValue(L"description", m_description);
    m_feature = parser.GetAttributeValue(L"feature", m_feature);
    m_subfeature = parser.GetAttributeValue(L"subfeature", m_subfeature);
    m_type = parser.GetAttributeValue(L"type", m_type);
    m_polarity = parser.GetAttributeValueBool(L"polarity", m_polarity);
    const wxString span = parser.GetAttributeValue(L"span", m_spanFrom + L":" + m_spanTo);
    const size_t colon = span.find(L':');
    m_spanFrom = span.substr(0, colon);
    m_spanTo = colon == wxString::npos ? wxString() : span.substr(colon + 1);
    m_area = parser.GetAttributeValueDouble(L"area", m_area);
}

// ----------------------------------------------------------------------------
// drawing and hitting the layer's rectangle
// ----------------------------------------------------------------------------

bool a2dLayerInfo::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double margin = 2.0 * ic.GetHitMarginWorld();
    hitEvent.m_how = HitTestRectangle(hitEvent.m_x, hitEvent.m_y, std::min(0.0, m_width),
                                      std::min(0.0, m_height), std::max(0.0, m_width),
                                      std::max(0.0, m_height), margin);
    return hitEvent.m_how.IsHit();
}

void a2dLayerInfo::DoRender(a2dIterC& ic, wxUint8)
{
    if (a2dDrawer2D* drawer = ic.GetDrawer2D())
        drawer->DrawRoundedRectangle(0.0, 0.0, m_width, m_height, 0.0);
}

a2dBoundingBox a2dLayerInfo::DoGetUnTransformedBbox(int) const
{
    return a2dBoundingBox(0.0, 0.0, m_width, m_height);
}
