// a2dDrawing: the drawing a canvas object belongs to, with its update request, its
// undo processor, its habitat and its layer setup. The root object, the update
// cycle and the document side come later.
#pragma once

#include "general/a2dComEvent.h"
#include "general/a2dObject.h"
#include "general/a2dSmrtPtr.h"

class a2dCanvasCommandProcessor;
class a2dHabitat;
class a2dLayers;

class a2dDrawing;
class a2dDrawingEvent;
// A drawing's modification count changed (delta +1 or -1).
wxDECLARE_EVENT(a2dEVT_DRAWING_MODIFIED, a2dDrawingEvent);
// Drawing parts are to update (update flags, a2dDrawingPartUpdate).
wxDECLARE_EVENT(a2dEVT_DRAWING_UPDATE, a2dDrawingEvent);

// The drawing's event; its event object is the drawing.
class a2dDrawingEvent : public a2dEvent
{
public:
    a2dDrawingEvent(unsigned int updateFlags = 0, wxEventType type = a2dEVT_DRAWING_UPDATE,
                    a2dDrawing* drawing = nullptr);
    a2dDrawingEvent(const a2dDrawingEvent& other) = default;
    wxEvent* Clone() const override { return new a2dDrawingEvent(*this); }

    unsigned int GetUpdateHint() const { return m_updateFlags; }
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

public:
    explicit a2dDrawing(const wxString& name = wxEmptyString, a2dHabitat* habitat = nullptr);
    ~a2dDrawing() override;

    // Asks for an update cycle at the next idle time.
    void SetUpdatesPending(bool pending) { m_updatespending = pending; }
    bool GetUpdatesPending() const { return m_updatespending; }

    a2dCanvasCommandProcessor* GetCanvasCommandProcessor() const { return m_commandProcessor.Get(); }

    // May be none; objects then use the canvas globals' habitat.
    a2dHabitat* GetHabitat() const { return m_habitat.Get(); }
    void SetHabitat(a2dHabitat* habitat);

    // Drawing units per world unit (the "units_scale" attribute); the habitat's
    // accuracies divided by it are world tolerances.
    double GetUnitsScale() const { return m_unitsScale; }
    void SetUnitsScale(double scale) { m_unitsScale = scale; }

    // May be none.
    a2dLayers* GetLayerSetup() const { return m_layersetup.Get(); }
    void SetLayerSetup(a2dLayers* layers);

    // While set, nothing rendered may start an update of the drawing.
    void SetIgnorePendingObjects(bool ignore) { m_ignorePendingObjects = ignore; }
    bool GetIgnorePendingObjects() const { return m_ignorePendingObjects; }
    // Brings pending objects up to date; the update cycle comes with the drawing's
    // idle handling, until then the request is only cleared.
    void ProcessPendingObjects();

    // Signals of the drawing (a2dComEvent ids): the layer setup changed; a layer
    // gained its first or lost its last object (value the layer, 0x7fff all).
    static const int sm_changedLayerSetup;
    static const int sm_changedLayerAvailability;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    bool m_updatespending = false;
    a2dSmrtPtr<a2dCanvasCommandProcessor> m_commandProcessor;
    a2dSmrtPtr<a2dHabitat> m_habitat;
    a2dSmrtPtr<a2dLayers> m_layersetup;
    double m_unitsScale = 1.0;
    bool m_ignorePendingObjects = false;
};
