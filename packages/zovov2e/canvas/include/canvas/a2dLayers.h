// a2dLayers: the layer table of a drawing, a document or a habitat. Its children are
// the layer infos; maps by index and name and three sorted lists are derived from
// them and rebuilt on demand. Asking for a missing index adds that layer. Stored as
// its "o" element in drawings and documents, or on its own as a layers file.
#pragma once

#include <wx/bitmap.h>
#include <wx/filename.h>

#include <map>
#include <vector>

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dLayerInfo.h"

typedef std::map<wxUint16, a2dLayerInfoPtr> a2dLayerIndex;
typedef std::map<wxString, a2dLayerInfoPtr> a2dLayerMapNr;
typedef std::vector<a2dLayerInfoPtr> a2dLayerSort;

class a2dLayers : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dLayers);

public:
    a2dLayers();
    // Expects deep copies (clone_deep): the children are the table's content.
    a2dLayers(const a2dLayers& other, CloneOptions options = clone_deep, a2dRefMap* refs = nullptr);
    ~a2dLayers() override;

    // Marks the derived indexes stale, whatever the value.
    void SetPending(bool pending) override;

    // --- derived indexes, rebuilt first when stale
    void UpdateIndexes();
    const a2dLayerIndex& GetLayerIndex();
    const a2dLayerSort& GetLayerSort();
    const a2dLayerSort& GetOrderSort();
    const a2dLayerSort& GetReverseOrderSort();

    // --- per layer; each adds the layer when missing
    a2dLayerInfo* GetLayerInfo(wxUint16 index);
    wxString GetName(wxUint16 index);
    // Renames, unless another layer has that name already.
    void SetName(wxUint16 index, const wxString& name);
    a2dStroke GetStroke(wxUint16 index);
    void SetStroke(wxUint16 index, const a2dStroke& stroke);
    a2dFill GetFill(wxUint16 index);
    void SetFill(wxUint16 index, const a2dFill& fill);
    // A stipple fill from bitmap, keeping the colours of the fill it replaces.
    void SetPattern(wxUint16 index, const wxBitmap& stipple);
    bool GetVisible(wxUint16 index);
    void SetVisible(wxUint16 index, bool visible);
    bool GetSelectable(wxUint16 index);
    void SetSelectable(wxUint16 index, bool selectable);
    bool GetRead(wxUint16 index);
    void SetRead(wxUint16 index, bool read);
    wxUint16 GetOrder(wxUint16 index);
    void SetOrder(wxUint16 index, wxUint16 order);
    wxUint16 GetInMap(wxUint16 index);
    void SetInMap(wxUint16 index, wxUint16 inmap);
    wxUint16 GetOutMap(wxUint16 index);
    void SetOutMap(wxUint16 index, wxUint16 outmap);
    bool GetAvailable(wxUint16 index);
    void SetAvailable(wxUint16 index, bool available);

    // --- by name
    // The index of the layer of that name, adding a layer when there is none.
    wxUint16 AddLayerByName(const wxString& name);
    // -1 when no layer has the name and add is false.
    int GetLayerIndexByName(const wxString& name, bool add = false);

    // --- the whole table; the table's drawing hears of each
    void SetVisibleAll(bool visible);
    void SetReadAll(bool read);
    void SetSelectableAll(bool selectable);
    void SetOutlineAll(bool outline);
    void SetAvailableAll(bool available);

    // --- availability
    // Marks available exactly the layers used in tree (layer 0 always).
    void SetAvailableFromDrawing(a2dObject* tree);
    void CopyAvailable(a2dLayers* other);

    // --- building
    // Adds layer index when the table lacks it; the layer, or null for a reserved
    // index.
    a2dLayerInfo* AddIfMissing(wxUint16 index);
    // Replaces the content by count layers (at most 32766) of random colours.
    void CreateLayers(int count, bool grey = false);
    // Adds the layer 0 "default" when no child has index 0.
    void AddDefaultIfMissing();

    // --- layers file
    // Writes the table as a layers file, replacing fileName only once the whole file
    // was written; false (reported) on failure.
    bool SaveLayers(const wxString& fileName);
    // Replaces the layers by those of a layers file; false (reported) on failure.
    bool LoadLayers(const wxString& fileName);

    const wxFileName& GetFileName() const { return m_fileName; }
    void SetFileName(const wxFileName& fileName) { m_fileName = fileName; }

    A2D_DECLARE_PROPERTY_IDS()
    static void InitializePropertyIds();
    static a2dPropertyIdBool* PROPID_visibleAll;
    static a2dPropertyIdBool* PROPID_readAll;
    static a2dPropertyIdBool* PROPID_selectableAll;

    // Signals of the whole-table operations.
    static const int sm_visibleAll;
    static const int sm_selectableAll;
    static const int sm_outlineAll;
    static const int sm_readAll;
    static const int sm_availableAll;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;

    // The table's drawing hears of a whole-table change.
    void SignalAll(int signal);
    // A layer info with random solid colours.
    static a2dLayerInfo* NewRandomLayer(wxUint16 index, const wxString& name);
    // Appends a layer and rebuilds the indexes.
    void AppendLayer(a2dLayerInfo* layer);

    a2dLayerIndex m_layerIndex;
    a2dLayerMapNr m_layerNames;
    a2dLayerSort m_layerSort;
    a2dLayerSort m_orderSort;
    a2dLayerSort m_reverseOrderSort;
    bool m_indexesValid = false;
    wxFileName m_fileName;
};

typedef a2dSmrtPtr<a2dLayers> a2dLayersPtr;
