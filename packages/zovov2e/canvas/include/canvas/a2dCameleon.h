// a2dCameleon, a2dCameleonInst and a2dCameleonEvent: a cameleon is a reusable
// definition whose appearances (a2dAppear.h) are the children of the root of its own
// appearances drawing; an instance places one appearance in a drawing and carries a
// parameter pin for every port of it; the event announces a cameleon in a drawing.
#pragma once

#include <wx/datetime.h>

#include "artbase/a2dAffineMatrix.h"
#include "artbase/a2dBoundingBox.h"
#include "canvas/a2dDrawingId.h"
#include "canvas/a2dHasParameters.h"
#include "general/a2dComEvent.h"
#include "general/a2dSmrtPtr.h"

class a2dAppear;
class a2dBuildIn;
class a2dCameleon;
class a2dCameleonEvent;
class a2dCameleonInst;
class a2dDiagram;
class a2dDrawing;
class a2dGui;
class a2dHabitat;
class a2dParPin;
class a2dPort;
class a2dSymbol;

// A cameleon came into use in a drawing.
wxDECLARE_EVENT(a2dEVT_CAMELEON_ADDED, a2dCameleonEvent);
// The name drawings and their users knew first.
extern const wxEventTypeTag<a2dCameleonEvent>& a2dEVT_CAMELEON;

class a2dCameleon : public a2dHasParameters
{
    wxDECLARE_DYNAMIC_CLASS(a2dCameleon);
    wxDECLARE_EVENT_TABLE();
    // Class-wide ids of cameleons; none at start.
    A2D_DECLARE_PROPERTY_IDS()

public:
    // Without a habitat the appearances drawing has none and the cameleon takes the
    // habitat it finds for itself.
    a2dCameleon(const wxString& name = wxEmptyString, double x = 0.0, double y = 0.0,
                a2dHabitat* habitat = nullptr);
    a2dCameleon(const a2dCameleon& other, CloneOptions options, a2dRefMap* refs);
    ~a2dCameleon() override;

    wxString GetName() const override { return m_name; }
    void SetName(const wxString& name) override { m_name = name; }
    static a2dPropertyIdRegistry& GetPropertyIdMap() { return PropertyIdRegistry(); }

    // --- appearances
    a2dDrawing* GetAppearances() const { return m_appearances.Get(); }
    // Appends the appearance to the appearances root; it points back to this cameleon.
    void AddAppearance(a2dAppear* appearance);
    // The first appearance whose class name is exactly className, or null.
    a2dAppear* FindAppearanceByClassName(const wxString& className) const;
    a2dAppear* FindAppearanceByName(const wxString& name) const;
    // With create, one is made and placed below the others when there is none.
    a2dDiagram* GetDiagram(bool create = false);
    a2dSymbol* GetSymbol(bool create = false);
    a2dBuildIn* GetBuildIn(bool create = false);
    a2dGui* GetGui(bool create = false);
    // Where a new appearance goes: below (y up) or above the others, at their left.
    wxPoint2DDouble GetNewAppearancePosition() const;

    // --- instances
    // Parameters whose id carries flag 0x200 are copied into the instance's table.
    void CopyParametersToInstance(a2dCameleonInst* instance) const;
    // Brings the box of the appearance that instances show up to date; true when
    // recomputed.
    bool UpdateAppearanceBox(a2dAppear* appearance, int mode);
    const a2dBoundingBox& GetAppearanceBox() const { return m_appearanceBox; }

    // --- state
    const wxDateTime& GetModificationTime() const { return m_modificationTime; }
    void SetModificationTime(const wxDateTime& time) { m_modificationTime = time; }
    // Moves the modification time to now; instances rebuild their pins.
    void Touch();
    a2dHabitat* GetCameleonHabitat() const;
    const a2dDrawingId& GetDrawingId() const { return m_drawingId; }
    void SetDrawingId(const a2dDrawingId& id) { m_drawingId = id; }
    bool GetTemplate() const { return m_isTemplate; }
    void SetTemplate(bool isTemplate) { m_isTemplate = isTemplate; }
    bool GetMultiRef() const { return m_isMultiRef; }
    void SetMultiRef(bool multiRef) { m_isMultiRef = multiRef; }

    // While a cameleon is entered (drawn, hit, measured, updated or walked through an
    // instance), an instance of it inside its own appearances is not entered again: a
    // cameleon that contains itself would recurse without end.
    bool IsEntered() const { return m_entered > 0; }
    class Entered
    {
    public:
        explicit Entered(const a2dCameleon* cameleon) : m_cameleon(cameleon)
        {
            if (m_cameleon)
                ++m_cameleon->m_entered;
        }
        ~Entered()
        {
            if (m_cameleon)
                --m_cameleon->m_entered;
        }
        Entered(const Entered&) = delete;
        Entered& operator=(const Entered&) = delete;

    private:
        const a2dCameleon* m_cameleon;
    };

    // --- the cameleon root: where the cameleons in use are collected; not owned, and
    // cleared when it dies
    static a2dCanvasObject* GetCameleonRoot();
    static void SetCameleonRoot(a2dCanvasObject* root);
    // Appends this cameleon to the root unless there is none or it is there already;
    // with autoPlace below (y up) or above the root's contents.
    void AddToRoot(bool autoPlace = true);
    static a2dCameleon* FindCameleonByName(const wxString& name);
    // Drawing direction of cameleons placed directly.
    static bool s_yAxisUp;

    a2dCanvasObject* PushInTest(a2dCanvasObject* child) override;
    bool LinkReference(a2dObject* other) override;

    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;

    void OnDrawingModified(wxEvent& event);
    // Takes drawing as the appearances drawing (parent, back pointers).
    void AdoptAppearances(a2dDrawing* drawing);
    double Scale() const;
    template <class T>
    T* GetAppearance(const wxString& className, bool create);

    a2dSmrtPtr<a2dDrawing> m_appearances;
    wxDateTime m_modificationTime;
    a2dAutoZeroPtr<a2dHabitat> m_habitat;
    a2dDrawingId m_drawingId;
    bool m_isTemplate = false;
    bool m_isMultiRef = true;
    a2dBoundingBox m_appearanceBox;
    wxString m_name;
    mutable int m_entered = 0;
};

class a2dCameleonInst : public a2dHasParameters
{
    wxDECLARE_DYNAMIC_CLASS(a2dCameleonInst);

public:
    // The form read from a file: appearance name "a2dSymbol", nothing else.
    a2dCameleonInst();
    // Pins for the symbol's ports, its visible parameters, the cameleon's flagged
    // parameters.
    a2dCameleonInst(double x, double y, a2dSymbol* symbol);
    // Pins for the diagram's ports.
    a2dCameleonInst(double x, double y, a2dDiagram* diagram);
    // Only the name; the appearance is found by it when a cameleon is linked.
    a2dCameleonInst(double x, double y, const wxString& appearanceName);
    a2dCameleonInst(const a2dCameleonInst& other, CloneOptions options, a2dRefMap* refs);
    ~a2dCameleonInst() override;

    // The appearance's cameleon, or null.
    a2dCameleon* GetCameleon() const;
    a2dAppear* GetAppearance() const { return m_appearance.Get(); }
    const wxString& GetAppearanceName() const { return m_appearanceName; }
    void SetAppearanceName(const wxString& name);
    void SetAppearance(a2dAppear* appearance);
    const wxDateTime& GetSyncTime() const { return m_syncTime; }

    // --- parameter pins
    void CreatePins(a2dDiagram* appearance);
    // Pins found by port (or, byName, by port name) are moved onto their ports; ports
    // without a pin get one; pins without a port are disconnected and released.
    void UpdatePins(a2dDrawing* drawing, const a2dAffineMatrix& origin, bool byName);
    void TakeDiagramFrom(a2dCameleonInst* other);
    // Clones of the appearance's contents, moved to the instance, appended to parent.
    void Flatten(a2dCanvasObject* parent);
    static a2dParPin* FindParPinByPortName(a2dCanvasObject* object, a2dPort* port);
    static a2dParPin* FindParPinOfPort(a2dCanvasObject* object, a2dPort* port);
    static a2dPort* FindPortOfParPin(a2dCanvasObject* root, a2dParPin* pin);

    void RenderAppearance(a2dAppear* appearance, a2dIterC& ic, wxUint8 clipparent);
    void RenderAppearanceClipped(a2dAppear* appearance, a2dIterC& ic, wxUint8 clipparent);
    bool HitAppearance(a2dAppear* appearance, a2dIterC& ic, a2dHitEvent& hitEvent);

    bool LinkReference(a2dObject* other) override;
    bool IsRecursive() override { return true; }
    void MakeReferencesUnique() override;
    void DependencyPending(a2dWalkerIOHandler& handler) override;
    a2dCanvasObject* PushInTest(a2dCanvasObject* child) override;
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;

    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;

    // The appearance when it may be entered now: set, with a cameleon that is not
    // entered already (an instance inside its own cameleon is shown as empty).
    a2dAppear* EnterableAppearance() const;
    // A parameter pin for port, placed by origin offset (dx, dy) and appended.
    a2dParPin* AddPinForPort(a2dPort* port, double dx, double dy);
    void ResetSyncTime();

    a2dSmrtPtr<a2dAppear> m_appearance;
    a2dSmrtPtr<a2dCameleon> m_cameleon;
    wxString m_appearanceName;
    wxDateTime m_syncTime;
    // "appearance" as read: it decides over the embedded cameleon's first diagram.
    wxString m_appearanceIdRead;
};

// Its event object is the sender, as a rule the drawing; the cameleon is held for
// the event's life.
class a2dCameleonEvent : public a2dEvent
{
public:
    explicit a2dCameleonEvent(wxObject* sender = nullptr, a2dCameleon* cameleon = nullptr);
    a2dCameleonEvent(const a2dCameleonEvent& other) = default;

    wxEvent* Clone() const override { return new a2dCameleonEvent(*this); }
    wxEventCategory GetEventCategory() const override { return wxEVT_CATEGORY_UI; }

    a2dCameleon* GetCameleon() const { return m_cameleon.Get(); }

private:
    a2dSmrtPtr<a2dCameleon> m_cameleon;
};

#include "canvas/a2dAppear.h"
