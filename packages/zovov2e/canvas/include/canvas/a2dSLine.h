// a2dSLine: a straight line between two points of its own frame, drawn thin or as a
// band of a contour width. The end objects of the lines that carry them are declared
// here. Edited in mode 1 by a handle at each end point (Tab switches to the standard
// handles and back); every release is one undoable move of the edited line.
#pragma once

#include "canvas/a2dCanvasObject.h"

class a2dHandleMouseEvent;

class a2dSLine : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dSLine);
    wxDECLARE_EVENT_TABLE();

public:
    a2dSLine();
    // The points in the line's own coordinates; the line's matrix starts as identity.
    a2dSLine(double x1, double y1, double x2, double y2, double contourwidth = 0.0);
    a2dSLine(const a2dSLine& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    double GetX1() const { return m_x1; }
    double GetY1() const { return m_y1; }
    double GetX2() const { return m_x2; }
    double GetY2() const { return m_y2; }
    void SetPoints(double x1, double y1, double x2, double y2);
    // With transform, the end point mapped through the local matrix.
    double GetPosX1(bool transform = true) const;
    double GetPosY1(bool transform = true) const;
    double GetPosX2(bool transform = true) const;
    double GetPosY2(bool transform = true) const;
    // The distance of the end points mapped through the local matrix.
    double GetLength() const;
    // With world, (x, y) is in the parent's frame and goes through the inverse local
    // matrix first. The line becomes pending.
    void SetPosXY1(double x, double y, bool world = true);
    void SetPosXY2(double x, double y, bool world = true);
    void SetPosXY12(double x1, double y1, double x2, double y2, bool world = true);
    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }

    // End objects of the lines that carry them; a plain line has none.
    virtual void SetBeginObject(a2dCanvasObject*) {}
    virtual void SetEndObject(a2dCanvasObject*) {}
    virtual a2dCanvasObject* GetBeginObject() const { return nullptr; }
    virtual a2dCanvasObject* GetEndObject() const { return nullptr; }
    virtual void SetEndScaleX(double) {}
    virtual void SetEndScaleY(double) {}

    // Bits 0x100 and 0x200 offer the first and the second end point; then the base rule.
    bool RestrictToObject(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo, wxPoint2DDouble& bestPointSofar,
                          wxUint32 snapToWhat, double thresHoldWorld) override;
    // Maps both end points; the contour width stays.
    bool EliminateMatrix() override;
    // A move and a line, with the line's contour width and styles.
    a2dCanvasObjectList* ConvertToVpaths(bool transform = true) override;
    // Mode 1: the handles "__startpoint__" and "__endpoint__"; other modes the standard
    // handles, without children, with rotation and skew.
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;

    A2D_DECLARE_PROPERTY_IDS()
    static void InitializePropertyIds();
    static a2dPropertyIdDouble* PROPID_X1;
    static a2dPropertyIdDouble* PROPID_X2;
    static a2dPropertyIdDouble* PROPID_Y1;
    static a2dPropertyIdDouble* PROPID_Y2;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    // On the edit copy: dragging an end-point handle moves that end point (snapped
    // when the habitat restricts); the release submits the move on the edited line.
    void OnHandleEvent(a2dHandleMouseEvent& event);
    // On the edit copy: Tab switches the edit mode between 0 and 1.
    void OnChar(wxKeyEvent& event);
    void OnHandleEventEntry(wxEvent& event);

    double m_x1 = 0.0;
    double m_y1 = 0.0;
    double m_x2 = 0.0;
    double m_y2 = 0.0;
    double m_contourwidth = 0.0;
};
