// a2dLayerInfo: one layer of a drawing's layer setup: its number (the object's
// layer), name, visibility, selectability, drawing order, default fill and stroke,
// descriptive texts, and the object count of the update cycle.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "general/a2dComEvent.h"

class a2dPinClass;

class a2dLayerInfo : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dLayerInfo);
    wxDECLARE_EVENT_TABLE();

public:
    // Layer 0 with no name and no styles; the reader fills in the rest.
    a2dLayerInfo();
    // Order, in-map and out-map follow the index; black solid fill, red stroke.
    a2dLayerInfo(wxUint16 index, const wxString& name);
    // The object counts are not copied: a copy starts at 0.
    a2dLayerInfo(const a2dLayerInfo& other, CloneOptions options = clone_flat,
                 a2dRefMap* refs = nullptr);
    ~a2dLayerInfo() override;

    wxString GetName() const override { return m_name; }
    void SetName(const wxString& name) override { m_name = name; }

    // Plain member access: no event, nothing pending.
    bool GetVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool GetSelectable() const { return m_selectable; }
    void SetSelectable(bool selectable) { m_selectable = selectable; }
    bool GetRead() const { return m_read; }
    void SetRead(bool read) { m_read = read; }
    wxUint16 GetOrder() const { return m_order; }
    void SetOrder(wxUint16 order) { m_order = order; }
    wxUint16 GetInMap() const { return m_inmap; }
    void SetInMap(wxUint16 inmap) { m_inmap = inmap; }
    wxUint16 GetOutMap() const { return m_outmap; }
    void SetOutMap(wxUint16 outmap) { m_outmap = outmap; }
    // The layer holds objects.
    bool GetAvailable() const { return m_available; }
    void SetAvailable(bool available) { m_available = available; }

    double GetWidth() const { return m_width; }
    void SetWidth(double width) { m_width = width; }
    double GetHeight() const { return m_height; }
    void SetHeight(double height) { m_height = height; }
    const wxString& GetFeature() const { return m_feature; }
    void SetFeature(const wxString& feature) { m_feature = feature; }
    const wxString& GetSubFeature() const { return m_subfeature; }
    void SetSubFeature(const wxString& subfeature) { m_subfeature = subfeature; }
    const wxString& GetType() const { return m_type; }
    void SetType(const wxString& type) { m_type = type; }
    const wxString& GetSide() const { return m_side; }
    void SetSide(const wxString& side) { m_side = side; }
    const wxString& GetSpanFrom() const { return m_spanFrom; }
    const wxString& GetSpanTo() const { return m_spanTo; }
    void SetSpan(const wxString& from, const wxString& to)
    {
        m_spanFrom = from;
        m_spanTo = to;
    }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = description; }
    double GetArea() const { return m_area; }
    void SetArea(double area) { m_area = area; }
    bool GetPolarity() const { return m_polarity; }
    void SetPolarity(bool polarity) { m_polarity = polarity; }
    a2dPinClass* GetPinClass() const { return m_pinclass; }
    void SetPinClass(a2dPinClass* pinClass) { m_pinclass = pinClass; }

    // Objects on the layer, counted by the update cycle; the previous update's count.
    wxUint32 GetObjectCount() const { return m_objectCount; }
    void SetObjectCount(wxUint32 count) { m_objectCount = count; }
    void IncrementObjectCount() { ++m_objectCount; }
    // Never below 0.
    void DecrementObjectCount();
    wxUint32 GetPreviousObjectCount() const { return m_previousCount; }
    void SetPreviousObjectCount(wxUint32 count) { m_previousCount = count; }

    // Tells the layer's drawing that the layer changed.
    void SignalChange();

    A2D_DECLARE_PROPERTY_IDS()
    static void InitializePropertyIds();
    static a2dPropertyIdString* PROPID_layerName;
    static a2dPropertyIdBool* PROPID_layerSelectable;
    static a2dPropertyIdBool* PROPID_layerVisible;
    static a2dPropertyIdBool* PROPID_readlayer;
    static a2dPropertyIdUint16* PROPID_order;
    static a2dPropertyIdUint16* PROPID_inmap;
    static a2dPropertyIdUint16* PROPID_outmap;

    // A layer's settings changed (a2dComEvent id).
    static const int sm_changedLayerInfo;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;

    // The canvas object's handling, then the layer's drawing hears of the change.
    void OnComEvent(a2dComEvent& event);

    bool m_selectable = true;
    bool m_visible = true;
    bool m_read = true;
    bool m_available = false;
    wxUint16 m_order = 0;
    wxUint16 m_inmap = 0;
    wxUint16 m_outmap = 0;
    double m_width = 100.0;
    double m_height = 100.0;
    wxString m_name;
    wxString m_feature;
    wxString m_subfeature;
    wxString m_type = wxS("SIGNAL");
    wxString m_side = wxS("TOP");
    wxString m_spanFrom;
    wxString m_spanTo;
    wxString m_description;
    double m_area = 0.0;
    bool m_polarity = true;
    bool m_spare = false;
    // Not owned: pin classes live for the program.
    a2dPinClass* m_pinclass;
    wxUint32 m_objectCount = 0;
    wxUint32 m_previousCount = 0;
};

typedef a2dSmrtPtr<a2dLayerInfo> a2dLayerInfoPtr;

// Stands for the absence of a layer; sorts after every other layer.
extern a2dLayerInfoPtr wxNullLayerInfo;
