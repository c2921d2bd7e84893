// a2dDrawing: the drawing a canvas object belongs to, with its update request, its
// undo processor, its habitat and its layer setup. The root object, the update
// cycle and the document side come later.
#pragma once

#include "general/a2dObject.h"
#include "general/a2dSmrtPtr.h"

class a2dCanvasCommandProcessor;
class a2dHabitat;
class a2dLayers;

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

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    bool m_updatespending = false;
    a2dSmrtPtr<a2dCanvasCommandProcessor> m_commandProcessor;
    a2dSmrtPtr<a2dHabitat> m_habitat;
    a2dSmrtPtr<a2dLayers> m_layersetup;
    double m_unitsScale = 1.0;
};
