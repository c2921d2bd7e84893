// a2dDrawing: one hierarchy of canvas objects under a root object, with its layer
// setup, units, habitat, modification count, own undo processor and the update
// cycle that turns pending objects into update events for the drawing parts. Stored
// as its "o" element, or on its own as a "cvg" document.
#pragma once

#include <wx/datetime.h>

#include <cstdint>
#include <functional>

#include "canvas/a2dDrawingId.h"
#include "general/a2dComEvent.h"
#include "general/a2dObject.h"
#include "general/a2dSmrtPtr.h"

class a2dCanvasCommandProcessor;
class a2dCanvasObject;
class a2dCommandProcessorEvent;
class a2dDrawing;
class a2dDrawingEvent;
class a2dHabitat;
class a2dIterC;
class a2dLayers;
class wxIdleEvent;

// A drawing's modification count changed (delta +1 or -1); drawing parts are to
// update (update flags, a2dDrawingPartUpdate).
wxDECLARE_EVENT(a2dEVT_DRAWING_UPDATE, a2dDrawingEvent);
wxDECLARE_EVENT(a2dEVT_DRAWING_MODIFIED, a2dDrawingEvent);

// The drawing's event; its event object is the drawing.
class a2dDrawingEvent : public a2dEvent
{
public:
    a2dDrawingEvent(unsigned int updateFlags = 0, wxEventType type = a2dEVT_DRAWING_UPDATE,
                    a2dDrawing* drawing = nullptr);
    a2dDrawingEvent(const a2dDrawingEvent& other) = default;
    wxEvent* Clone() const override { return new a2dDrawingEvent(*this); }

    unsigned int GetUpdateHint() const { return m_updateFlags; }
    // +1 or -1 for a2dEVT_DRAWING_MODIFIED.
    int GetModificationDelta() const { return m_modificationDelta; }
    void SetModificationDelta(int delta) { m_modificationDelta = delta; }
    a2dDrawing* GetDrawing() const;

private:
    unsigned int m_updateFlags;
    int m_modificationDelta = 0;
};

class a2dDrawing : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dDrawing);
    wxDECLARE_EVENT_TABLE();

public:
    // Without a habitat the canvas globals' habitat is used.
    explicit a2dDrawing(const wxString& name = wxEmptyString, a2dHabitat* habitat = nullptr);
    // A copy starts without a parent handler: whoever adopts it sets its own, so that a
    // clipboard copy never reports into the original's owner.
    a2dDrawing(const a2dDrawing& other, CloneOptions options, a2dRefMap* refs);
    ~a2dDrawing() override;

    // --- events: the parent handler first, then the drawing's own dispatch
    bool ProcessEvent(wxEvent& event) override;
    // The owner's handler (a document); not owned.
    void SetParent(wxEvtHandler* parent) { m_parentHandler = parent; }
    wxEvtHandler* GetParent() const { return m_parentHandler; }

    bool Release() override;

    // --- objects
    // Never null once constructed.
    a2dCanvasObject* GetRootObject() const { return m_rootObject.Get(); }
    void SetRootObject(a2dCanvasObject* newRoot);
    // Hands this drawing down to the root's tree and the layer setup.
    void SetRootRecursive();
    void Append(a2dCanvasObject* obj);
    void Prepend(a2dCanvasObject* obj);
    // Sets (or clears) the flags of which on every object of the root's tree that
    // passes the filter mask; the root itself is left as it is.
    void SetSpecificFlags(bool set, uint64_t which, uint64_t filter = ~uint64_t(0));
    // Replaces the root by a deep copy of other's root; everything else stays.
    virtual void Assign(const a2dDrawing& other);
    bool LinkReference(a2dObject* obj) override;
    // Places the root's cameleons on a grid of perRow per row.
    void ArrangeCameleons(unsigned int perRow);
    // The object written inside the drawing when it is saved: the root by default.
    a2dObject* GetSaveStartObject() const { return m_saveStartObject.Get(); }

    // --- XML form
    // With a parent the drawing's "o" element; without one a whole "cvg" document.
    void Save(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite) override;
    void Load(wxObject* parent, a2dIOHandlerXmlSerIn& parser) override;
    // Saves with start (the root when null) as the object written inside the drawing;
    // the setting stays for later saves.
    void SaveFrom(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite, a2dObject* start);

    // --- layers
    // May be none.
    a2dLayers* GetLayerSetup() const { return m_layersetup.Get(); }
    // Null takes a copy of the habitat's (or the global habitat's) setup.
    void SetLayerSetup(a2dLayers* layers);
    // Recomputes which layers hold objects of this drawing.
    void SetAvailable();

    // --- commands
    a2dCanvasCommandProcessor* GetCanvasCommandProcessor() const;
    a2dCanvasCommandProcessor* GetCommandProcessor() const { return GetCanvasCommandProcessor(); }
    virtual void CreateCommandProcessor();
    // Net number of modifying commands; Modify adds or removes one.
    void Modify(bool increment);
    int GetModifiedCount() const { return m_modifiedCount; }
    bool IsModified() const { return m_modifiedCount != 0; }

    // --- update cycle
    void SetUpdatesPending(bool pending);
    bool GetUpdatesPending() const { return !m_ignorePendingObjects && m_updatesPending; }
    void SetIgnorePendingObjects(bool ignore) { m_ignorePendingObjects = ignore; }
    bool GetIgnorePendingObjects() const { return m_ignorePendingObjects; }
    // Lets objects that depend on pending objects become pending too.
    void CheckDependencies();
    // One full update; true when something was processed.
    bool ProcessPendingObjects();
    void UpdateAllViews(unsigned int flags);
    // The update areas of pending objects for one drawing part.
    void AddPendingUpdates(a2dIterC& ic);
    // The clock of the idle handler's dependency pass; tests replace it.
    typedef std::function<wxDateTime()> Clock;
    static void SetClock(const Clock& clock);
    static wxDateTime ClockNow();
    // When the idle handler last ran the dependency pass.
    const wxDateTime& GetLastDependencyCheck() const { return m_lastDependencyCheck; }
    // More dependency passes than this in one CheckDependencies mean a dependency
    // cycle: the pass gives up with a warning.
    enum : int { maxDependencyPasses = 100 };

    // --- settings
    const a2dDrawingId& GetDrawingId() const { return *m_drawingId; }
    void SetDrawingId(const a2dDrawingId& id) { m_drawingId = &id; }
    // Not owned by the drawing's users; kept alive while the drawing lives.
    a2dHabitat* GetHabitat() const { return m_habitat.Get(); }
    void SetHabitat(a2dHabitat* habitat);
    double GetInitialSizeX() const { return m_initialSizeX; }
    double GetInitialSizeY() const { return m_initialSizeY; }
    void SetInitialSize(double sizeX, double sizeY)
    {
        m_initialSizeX = sizeX;
        m_initialSizeY = sizeY;
    }
    double GetUnitsAccuracy() const { return m_unitsAccuracy; }
    void SetUnitsAccuracy(double accuracy) { m_unitsAccuracy = accuracy; }
    // Drawing units per world unit (the "units_scale" attribute); the habitat's
    // accuracies divided by it are world tolerances.
    double GetUnitsScale() const { return m_unitsScale; }
    void SetUnitsScale(double scale) { m_unitsScale = scale; }
    double GetNormalizeScale() const { return m_normalizeScale; }
    void SetNormalizeScale(double scale) { m_normalizeScale = scale; }
    const wxString& GetUnits() const { return m_units; }
    void SetUnits(const wxString& units) { m_units = units; }
    const wxString& GetUnitsMeasure() const { return m_unitsMeasure; }
    void SetUnitsMeasure(const wxString& units) { m_unitsMeasure = units; }
    const wxString& GetTitle() const { return m_title; }
    void SetTitle(const wxString& title) { m_title = title; }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = description; }
    bool GetMayEdit() const { return m_mayEdit; }
    void SetMayEdit(bool mayEdit) { m_mayEdit = mayEdit; }
    bool GetSaveLayerSetup() const { return m_saveLayerSetup; }
    void SetSaveLayerSetup(bool save) { m_saveLayerSetup = save; }
    bool GetUseGlobalLayerSetup() const { return m_useGlobalLayerSetup; }
    void SetUseGlobalLayerSetup(bool use) { m_useGlobalLayerSetup = use; }

    // Signals of the drawing (a2dComEvent ids): the layer setup changed; a layer
    // gained its first or lost its last object (value the layer).
    static const int sm_changedLayerSetup;
    static const int sm_changedLayerAvailability;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    // --- event table
    void OnDoEvent(a2dCommandProcessorEvent& event);
    void OnUndoEvent(a2dCommandProcessorEvent& event);
    void OnRedoEvent(a2dCommandProcessorEvent& event);
    void OnModifiedEvent(a2dDrawingEvent& event);
    void OnComEvent(a2dComEvent& event);
    void OnCameleonEvent(wxEvent& event);
    void OnIdle(wxIdleEvent& event);

    // Counts a done, undone or redone command by delta.
    void CountCommand(const a2dCommandProcessorEvent& event, int delta);
    // A deep copy of the habitat's setup, or else (when allowed) the global one's.
    a2dLayers* CopyOfDefaultLayerSetup() const;
    void SendUpdate(unsigned int flags);
    // The pending-layer branch of ProcessPendingObjects.
    void ProcessLayerChange(bool announceSetup);

    const a2dDrawingId* m_drawingId;
    a2dSmrtPtr<a2dLayers> m_layersetup;
    a2dSmrtPtr<a2dCanvasCommandProcessor> m_commandProcessor;
    a2dSmrtPtr<a2dCanvasObject> m_rootObject;
    a2dSmrtPtr<a2dObject> m_saveStartObject;
    wxEvtHandler* m_parentHandler = nullptr;
    bool m_updatesPending = false;
    bool m_ignorePendingObjects = false;
    int m_modifiedCount = 0;
    double m_initialSizeX = 100.0;
    double m_initialSizeY = 100.0;
    double m_unitsAccuracy = 0.001;
    double m_unitsScale = 1.0;
    double m_normalizeScale = 1.0;
    wxString m_units;
    wxString m_unitsMeasure;
    wxDateTime m_lastDependencyCheck;
    bool m_mayEdit = true;
    bool m_saveLayerSetup;
    bool m_useGlobalLayerSetup;
    wxString m_title;
    wxString m_description;
    a2dSmrtPtr<a2dHabitat> m_habitat;

    // Class-wide defaults of the two flags above.
    static bool sm_saveLayerSetup;
    static bool sm_useGlobalLayerSetup;
};

typedef a2dSmrtPtr<a2dDrawing> a2dDrawingPtr;
