// Regler: a controller of a drawing. It is an element of the outside scheme and the
// owner of its own program drawing (m_Drawing), which it writes inside its element
// and reads back. Its modules, pins, parameter image and the declared controller
// interface come with the controller subsystems.
#pragma once

#include "Mavo.h"
#include "general/a2dWalkerIOHandler.h"

#include <cstdint>

class a2dDrawing;
class a2dDrawingId;
class a2dDrawingEvent;

class Regler : public Mavo
{
    wxDECLARE_CLASS(Regler);
    wxDECLARE_EVENT_TABLE();

public:
    Regler();
    // At (x, y) without snapping, named name; visible as the outside habitat keeps it.
    Regler(double x, double y, const wxString& name);
    // Identity and clipboard flag copied; no drawing (the families copy their program).
    Regler(const Regler& other, CloneOptions options, a2dRefMap* refs);
    ~Regler() override;

    bool IsModified() const { return m_Modified; }
    // Also tells the drawing that updates are pending, whatever the value.
    void SetModified(bool modified);

    a2dDrawing* GetDrawing() const { return m_Drawing.Get(); }
    // Takes drawing as the program drawing and becomes its owner; the previous one
    // is released.
    void SetDrawing(a2dDrawing* drawing);

    void SetParent(a2dCanvasObject* parent) override { m_Parent = parent; }
    a2dCanvasObject* GetParent() const override { return m_Parent; }
    // The root of the program drawing, so that entering the element shows it.
    a2dCanvasObject* PushInTest(a2dCanvasObject* parent) override;

    // A drawing stored elsewhere in the file under the id of the "drawing" attribute.
    bool LinkReference(a2dObject* other) override;

    // Brings the controller's parameter links in line with the wires of its drawing
    // without a report; removeFaulty lets it drop the wires it rejects. The links
    // come with the controller subsystems: the base has none to update.
    virtual void ConnUpdateStill(bool removeFaulty) { (void)removeFaulty; }

    // True for a controller that exists only as the source of a paste or an insertion
    // and belongs to no document.
    bool m_Transient = false;
    bool m_ClipboardCopy = false;
    int64_t m_SrcProcId = 0;
    int64_t m_SrcAddr = 0;
    uint32_t m_PlaceFlags = 0;
    bool m_Modified = false;

protected:
    // The walk goes on into the program drawing, except for the walkers that must
    // keep out of it (roots and pending flags are the drawing's own).
    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    // The hit area, so that the hit search reaches DoIsHitWorld; none without a size.
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;

    // The "drawing" attribute (its id) and the "drawing" element with the program
    // drawing inside, the latter once per save run.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    // Builds the program drawing of a device: a clone of the diagram habitat's diagram
    // template named "KVX Diagram" with the device's drawing id, owned by this.
    void CreateProgramDrawing(const a2dDrawingId& drawingId);
    // A deep copy of other's program drawing, owned by this (the families' copy).
    void CopyProgramDrawing(const Regler& other, CloneOptions options, a2dRefMap* refs);

    void OnDoEvent(wxEvent& event) { event.Skip(); }
    void OnDrawingUpdate(wxEvent& event);

    a2dSmrtPtr<a2dDrawing> m_Drawing;
    // Not owned.
    a2dCanvasObject* m_Parent = nullptr;

    // Kept for the size of the controller's hit area; the families set them.
    double m_Breite = 0.0;
    double m_Hoehe = 0.0;
};

// Sets the owning controller of every element below the object it walks; the
// diagrams and symbols of cameleon instances are walked as well.
class a2dWalker_SetRegler : public a2dWalkerIOHandler
{
    wxDECLARE_CLASS(a2dWalker_SetRegler);

public:
    explicit a2dWalker_SetRegler(Regler* regler = nullptr) : m_Regler(regler) {}

    bool Start(a2dObject* object);
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    // Not owned.
    Regler* m_Regler;
};
