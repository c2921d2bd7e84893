// The appearances of a cameleon: a2dAppear and its kinds a2dDiagram (the contents),
// a2dSymbol (the picture placed by instances), a2dBuildIn (one built-in object),
// a2dParameters and a2dGui. Each lies among the children of the root of its
// cameleon's appearances drawing; diagram, symbol and build-in hold a drawing.
#pragma once

#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasObject.h"

class a2dDrawing;
class a2dDrawingEvent;
class a2dPin;
class a2dPort;

class a2dAppear : public a2dCanvasObject
{
    wxDECLARE_CLASS(a2dAppear);
    wxDECLARE_EVENT_TABLE();

public:
    a2dAppear(a2dCameleon* cameleon = nullptr, double x = 0.0, double y = 0.0, bool keepOrigin = true);
    a2dAppear(const a2dAppear& other, CloneOptions options, a2dRefMap* refs);

    // Not owned; null once the cameleon died.
    a2dCameleon* GetCameleon() const { return m_cameleon.Get(); }
    void SetCameleon(a2dCameleon* cameleon) { m_cameleon = cameleon; }
    const a2dAffineMatrix& GetOriginTransform() const { return m_originTransform; }
    void SetOriginTransform(const a2dAffineMatrix& transform) { m_originTransform = transform; }
    bool GetKeepOrigin() const { return m_keepOrigin; }

    // Clip status of a symbol's or diagram's drawing root in view; 4 (outside) for
    // anything else.
    static wxUint8 GetDrawingClipStatus(a2dCanvasObject* object, a2dIterC& ic, wxUint8 clipparent);
    // The box of a symbol or diagram object; empty for another kind; the point (0, 0)
    // for none.
    static a2dBoundingBox GetAppearanceBbox(a2dCanvasObject* object);
    // Drawing direction of the placeholders of diagram, symbol and build-in.
    static bool s_yAxisUp;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // Passes the modification event of its drawing to the cameleon.
    void OnDrawingModified(wxEvent& event);
    // The cameleon scale of the habitat the appearance lies in.
    double Scale() const;
    // The placeholder: a rectangle and two labels, in the bold and the small font.
    void RenderPlaceholder(a2dIterC& ic, double height, double radius, const wxString& first, double firstY,
                           const wxString& second, double secondX, double secondY, int alignment);

    a2dAutoZeroPtr<a2dCameleon> m_cameleon;
    a2dAffineMatrix m_originTransform;
    bool m_keepOrigin;
};

class a2dDiagram : public a2dAppear
{
    wxDECLARE_DYNAMIC_CLASS(a2dDiagram);
    wxDECLARE_EVENT_TABLE();

public:
    // The form read from a file: no cameleon, no drawing.
    a2dDiagram();
    // The drawing is a clone of the habitat's diagram template.
    a2dDiagram(a2dCameleon* cameleon, double x, double y);
    a2dDiagram(const a2dDiagram& other, CloneOptions options, a2dRefMap* refs);
    ~a2dDiagram() override;

    a2dDrawing* GetDrawing() const { return m_drawing.Get(); }
    // Takes drawing as its own: the diagram becomes its parent.
    void SetDrawing(a2dDrawing* drawing);

    void UpdateOrigin();
    a2dPort* GetLeftmostPort() const;
    a2dCanvasObject* FindOrigin() const;
    a2dPort* FindPort(a2dPort* port) const;
    a2dPort* FindPort(a2dPin* pin) const;
    a2dPort* FindPort(const wxString& name) const;
    void CopyVisibleParameters(a2dCanvasObject* target) const;
    void TranslateContents(double dx, double dy);
    // One port per port of the diagram in two columns, and a frame rectangle.
    void BuildSymbol(a2dDrawing* target, double x0, double y0);

    bool LinkReference(a2dObject* other) override;
    void DependencyPending(a2dWalkerIOHandler& handler) override;
    a2dCanvasObject* PushInTest(a2dCanvasObject* child) override;

    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;

    // Stamps the cameleon for edited ports and recomputes the origin after an update.
    void OnUpdate(wxEvent& event);
    // A drawing from the template (or an empty one), parented by this diagram.
    void MakeDrawing(a2dDrawing* drawingTemplate);

    a2dSmrtPtr<a2dDrawing> m_drawing;
};

class a2dSymbol : public a2dDiagram
{
    wxDECLARE_DYNAMIC_CLASS(a2dSymbol);

public:
    a2dSymbol();
    // The drawing is a clone of the habitat's symbol template.
    a2dSymbol(a2dCameleon* cameleon, double x, double y);
    a2dSymbol(const a2dSymbol& other, CloneOptions options, a2dRefMap* refs);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
};

class a2dBuildIn : public a2dAppear
{
    wxDECLARE_DYNAMIC_CLASS(a2dBuildIn);
    wxDECLARE_EVENT_TABLE();

public:
    a2dBuildIn();
    // The object (may be null) becomes the only content of a drawing that is not
    // editable.
    a2dBuildIn(a2dCameleon* cameleon, double x, double y, a2dCanvasObject* buildIn);
    a2dBuildIn(const a2dBuildIn& other, CloneOptions options, a2dRefMap* refs);
    ~a2dBuildIn() override;

    a2dDrawing* GetDrawing() const { return m_drawing.Get(); }
    a2dCanvasObject* GetBuildInObject() const;
    void SetBuildInObject(a2dCanvasObject* object);

    bool LinkReference(a2dObject* other) override;
    a2dCanvasObject* PushInTest(a2dCanvasObject* child) override;

    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;

    void OnUpdate(wxEvent& event);
    // Listens to the update events of drawing, which it holds.
    void Listen(a2dDrawing* drawing);
    void StopListening();

    a2dSmrtPtr<a2dDrawing> m_drawing;
    // The drawing whose update events reach this build-in; not owned.
    a2dAutoZeroPtr<a2dDrawing> m_listened;
    // "buildin" as read, for the content pass of the same element.
    wxString m_buildInClassName;
};

class a2dParameters : public a2dAppear
{
    wxDECLARE_DYNAMIC_CLASS(a2dParameters);

public:
    a2dParameters(a2dCameleon* cameleon = nullptr, double x = 0.0, double y = 0.0);
    a2dParameters(const a2dParameters& other, CloneOptions options, a2dRefMap* refs);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
};

class a2dGui : public a2dAppear
{
    wxDECLARE_DYNAMIC_CLASS(a2dGui);

public:
    a2dGui(a2dCameleon* cameleon = nullptr, double x = 0.0, double y = 0.0);
    a2dGui(const a2dGui& other, CloneOptions options, a2dRefMap* refs);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
};
