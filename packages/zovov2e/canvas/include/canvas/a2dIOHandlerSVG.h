// a2dIOHandlerSVGOut: writes a canvas document as an SVG picture of one object: the
// object given, or the one the drawing part shows. The root "svg" element is sized in
// a unit (10 by 10 "cm" unless set) and its viewBox is the object's box.
#pragma once

#include <wx/weakref.h>

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawingPart.h"
#include "general/a2dIOHandler.h"
#include "general/a2dSmrtPtr.h"

class a2dIterC;

class a2dIOHandlerSVGOut : public a2dIOHandlerStrOut
{
    wxDECLARE_DYNAMIC_CLASS(a2dIOHandlerSVGOut);

public:
    a2dIOHandlerSVGOut();
    ~a2dIOHandlerSVGOut() override;

    // A canvas document (a2dCanvasDocument or derived).
    bool CanSave(const a2dObject* document) override;
    // The picture of the top object; false, reported, without one.
    bool Save(wxOutputStream& stream, a2dObject* document) override;
    // Writes the picture of top (its children, in its own coordinates) to stream.
    bool SaveObject(wxOutputStream& stream, a2dCanvasObject* top);

    // The drawing part whose shown object is written by default and whose y
    // direction counts; held weakly.
    void SetIterC(a2dIterC& ic);
    void SetDrawingPart(a2dDrawingPart* part) { m_part = part; }
    a2dDrawingPart* GetDrawingPart() const { return m_part.get(); }
    // The object written; none writes the drawing part's shown object.
    void SetShowObject(a2dCanvasObject* top) { m_top = top; }
    a2dCanvasObject* GetShowObject() const { return m_top.Get(); }
    // Width and height of the picture in unit ("cm", "mm", "in", "px", ...).
    void SetSize(double width, double height, const wxString& unit)
    {
        m_width = width;
        m_height = height;
        m_unit = unit;
    }
    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
    const wxString& GetUnit() const { return m_unit; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    wxWeakRef<a2dDrawingPart> m_part;
    a2dSmrtPtr<a2dCanvasObject> m_top;
    double m_width = 10.0;
    double m_height = 10.0;
    wxString m_unit = wxS("cm");
};
