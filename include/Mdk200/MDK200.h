// MDK200: the controller module; model 1 is the M-Bus variant. With the creation flag it builds its own program
// drawing; its elements, capacities and data come with the device's subsystem.
#pragma once

#include "Kvx500/KVXReglerZ7.h"

class MDK200 : public ReglerZ7
{
    wxDECLARE_DYNAMIC_CLASS(MDK200);

public:
    // For creation by class name: no program drawing, model 0.
    MDK200() = default;
    // At (x, y), named name; with createDrawing the program drawing of the model.
    MDK200(double x, double y, const wxString& name, bool createDrawing, int model = 0);
    // The program drawing is copied with the controller.
    MDK200(const MDK200& other, CloneOptions options, a2dRefMap* refs);

    int GetModel() const override { return m_model; }
    // How many models the device has.
    static constexpr int ModelCount = 2;

    // The drawing id of the device's program drawing for its model.
    const a2dDrawingId& GetDrawingIdOfDevice() const;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // The model as "kvxModel" ahead of the controller's attributes.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

private:
    int m_model = 0;
};
