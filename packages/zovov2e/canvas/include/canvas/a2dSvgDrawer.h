// a2dSvgDrawer: a drawer that paints nothing but writes every primitive as an SVG
// element, in the coordinates of the document being written: world coordinates,
// turned upside down when the y axis points up. Styles become fill and stroke
// attributes with their opacity, images are embedded as PNG data, numbers are
// written with a decimal point whatever the user's locale.
#pragma once

#include "canvas/a2dDrawer2D.h"

class a2dSvgDrawer : public a2dDrawer2D
{
    wxDECLARE_DYNAMIC_CLASS(a2dSvgDrawer);

public:
    a2dSvgDrawer(int width = 1000, int height = 1000);
    a2dSvgDrawer(const a2dSvgDrawer& other);
    ~a2dSvgDrawer() override;

    // World to document coordinates; the identity unless the document flips y.
    void SetDocumentMatrix(const a2dAffineMatrix& matrix) { m_document = matrix; }
    const a2dAffineMatrix& GetDocumentMatrix() const { return m_document; }

    // The elements written so far, one a line.
    const wxString& GetElements() const { return m_elements; }
    void ClearElements() { m_elements.clear(); }

    // A number as SVG takes it: shortest form, decimal point, 0 for what is no number.
    static wxString Number(double value);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    void DoDrawRoundedRectangle(double x, double y, double width, double height, double radius) override;
    void DoDrawLine(double x1, double y1, double x2, double y2) override;
    void DoDrawCircle(double x, double y, double radius) override;
    void DoDrawPolygon(const a2dVertexArray& points, wxPolygonFillMode fillStyle) override;
    void DoDrawPolyPolygon(const std::vector<a2dVertexArray>& rings, wxPolygonFillMode fillStyle) override;
    void DoDrawLines(const a2dVertexArray& points) override;
    void DoDrawVpath(const a2dVpath& path) override;
    void DoDrawText(const wxString& text, double x, double y, int alignment, bool background) override;
    void DoDrawImage(const wxImage& image, double xc, double yc, double width, double height,
                     wxUint8 opacity) override;

    // User coordinates to document coordinates.
    a2dAffineMatrix UserToDocument() const;
    // " transform=\"matrix(...)\"" of matrix, nothing for the identity.
    static wxString TransformAttribute(const a2dAffineMatrix& matrix);
    // fill, stroke and their opacities and width; filled false gives fill="none".
    wxString StyleAttributes(bool filled) const;
    // Whether the current styles draw anything at all.
    bool Visible(bool filled) const;
    wxString Points(const a2dVertexArray& points) const;
    void Element(const wxString& text);

    a2dAffineMatrix m_document;
    wxString m_elements;
};
