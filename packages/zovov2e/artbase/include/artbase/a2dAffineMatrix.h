// a2dAffineMatrix: the kit's two-dimensional affine transform.
//
// Row-vector form: a point (x, y) maps to
//   x' = a00*x + a10*y + a20,   y' = a01*x + a11*y + a21.
// The element aCR is GetValue(C, R): C = 0..2 picks x, y or the translation, R = 0..1
// the output coordinate. Operations such as Translate, Rotate, Scale, Mirror, SkewX
// and Multiply act on the output of the present mapping (they are applied after it).
#pragma once

#include <wx/debug.h>
#include <wx/string.h>

#include <cmath>

class a2dAffineMatrix
{
public:
    // The identity.
    a2dAffineMatrix()
        : m_matrix{ { 1.0, 0.0 }, { 0.0, 1.0 }, { 0.0, 0.0 } }, m_isIdentity(true)
    {
    }

    // The six elements in the order of the written form.
    a2dAffineMatrix(double a00, double a01, double a10, double a11, double a20, double a21)
    {
        Set(a00, a01, a10, a11, a20, a21);
    }

    // A placement: scale by (scalex, scaley), then rotate by degrees about the origin,
    // then translate by (xt, yt).
    a2dAffineMatrix(double xt, double yt, double scalex = 1.0, double scaley = 1.0,
                    double degrees = 0.0)
        : a2dAffineMatrix()
    {
        Scale(scalex, scaley);
        Rotate(degrees);
        Translate(xt, yt);
    }

    void Set(double a00, double a01, double a10, double a11, double a20, double a21)
    {
        m_matrix[0][0] = a00;
        m_matrix[0][1] = a01;
        m_matrix[1][0] = a10;
        m_matrix[1][1] = a11;
        m_matrix[2][0] = a20;
        m_matrix[2][1] = a21;
        UpdateIdentity();
    }

    double GetValue(int col, int row) const
    {
        wxCHECK_MSG(col >= 0 && col < 3 && row >= 0 && row < 2, 0.0, "matrix index out of range");
        return m_matrix[col][row];
    }
    void SetValue(int col, int row, double value)
    {
        wxCHECK_RET(col >= 0 && col < 3 && row >= 0 && row < 2, "matrix index out of range");
        m_matrix[col][row] = value;
        UpdateIdentity();
    }
    // M(col, row), as the drawing code writes it.
    double operator()(int col, int row) const { return GetValue(col, row); }

    void Identity() { *this = a2dAffineMatrix(); }
    bool IsIdentity() const { return m_isIdentity; }

    void Translate(double tx, double ty)
    {
        m_matrix[2][0] += tx;
        m_matrix[2][1] += ty;
        UpdateIdentity();
    }

    // Scale about the point (cx, cy) of the output.
    void Scale(double sx, double sy, double cx = 0.0, double cy = 0.0)
    {
        m_matrix[0][0] *= sx;
        m_matrix[1][0] *= sx;
        m_matrix[0][1] *= sy;
        m_matrix[1][1] *= sy;
        m_matrix[2][0] = sx * m_matrix[2][0] + cx * (1.0 - sx);
        m_matrix[2][1] = sy * m_matrix[2][1] + cy * (1.0 - sy);
        UpdateIdentity();
    }

    // Rotate by degrees (counter-clockwise with the y axis up) about (cx, cy).
    void Rotate(double degrees, double cx = 0.0, double cy = 0.0);
    // Turns the matrix so that GetRotation gives degrees, about its translation point.
    void SetRotation(double degrees);

    // x' = x + tan(degrees)*y, applied after the present mapping.
    void SkewX(double degrees);
    // y' = y + tan(degrees)*x, applied after the present mapping.
    void SkewY(double degrees);

    // Negates the output x (a00, a10, a20) and/or the output y (a01, a11, a21).
    void Mirror(bool x, bool y)
    {
        if (x)
        {
            m_matrix[0][0] = -m_matrix[0][0];
            m_matrix[1][0] = -m_matrix[1][0];
            m_matrix[2][0] = -m_matrix[2][0];
        }
        if (y)
        {
            m_matrix[0][1] = -m_matrix[0][1];
            m_matrix[1][1] = -m_matrix[1][1];
            m_matrix[2][1] = -m_matrix[2][1];
        }
        UpdateIdentity();
    }
    // Flip of the y axis: the output y negated.
    void FlipYAxis() { Mirror(false, true); }

    // s is applied after this matrix.
    void Multiply(const a2dAffineMatrix& s);
    // Product as the drawing code uses it: (A * B) maps p to A(B(p)), B applied first.
    a2dAffineMatrix operator*(const a2dAffineMatrix& first) const
    {
        a2dAffineMatrix result(first);
        result.Multiply(*this);
        return result;
    }
    // this = this * first: first is applied before the present mapping.
    a2dAffineMatrix& operator*=(const a2dAffineMatrix& first)
    {
        *this = *this * first;
        return *this;
    }

    double GetDeterminant() const
    {
        return m_matrix[0][0] * m_matrix[1][1] - m_matrix[0][1] * m_matrix[1][0];
    }
    // False, and the matrix unchanged, when it cannot be inverted.
    bool Invert();

    // Keeps rotation, mirroring and translation: both axis images get unit length.
    void RemoveScale();

    // Degrees of the image of the x axis, in (-180, 180].
    double GetRotation() const;
    // Lengths of the images of the unit x and y vectors.
    double GetScaleX() const { return std::hypot(m_matrix[0][0], m_matrix[0][1]); }
    double GetScaleY() const { return std::hypot(m_matrix[1][0], m_matrix[1][1]); }
    // Mean linear scale: the square root of the area factor.
    double GetScale() const { return std::sqrt(std::fabs(GetDeterminant())); }

    void TransformPoint(double x, double y, double& tx, double& ty) const
    {
        if (m_isIdentity)
        {
            tx = x;
            ty = y;
            return;
        }
        tx = x * m_matrix[0][0] + y * m_matrix[1][0] + m_matrix[2][0];
        ty = x * m_matrix[0][1] + y * m_matrix[1][1] + m_matrix[2][1];
    }
    void TransformPoint(double& x, double& y) const
    {
        double tx, ty;
        TransformPoint(x, y, tx, ty);
        x = tx;
        y = ty;
    }

    // A vector: the mapping without the translation.
    void TransformDistance(double& dx, double& dy) const
    {
        if (m_isIdentity)
            return;
        const double tx = dx * m_matrix[0][0] + dy * m_matrix[1][0];
        const double ty = dx * m_matrix[0][1] + dy * m_matrix[1][1];
        dx = tx;
        dy = ty;
    }
    // A length, scaled by the mean linear scale.
    double TransformDistance(double distance) const
    {
        return m_isIdentity ? distance : distance * GetScale();
    }

    // Element-wise within a small tolerance (relative for large values).
    bool operator==(const a2dAffineMatrix& other) const;
    bool operator!=(const a2dAffineMatrix& other) const { return !(*this == other); }

    // Debug-level log lines: the elements, and the image of a w by h box's centre
    // and side lengths.
    void DebugDump(const wxString& text, double w, double h) const;

private:
    void UpdateIdentity()
    {
        m_isIdentity = m_matrix[0][0] == 1.0 && m_matrix[0][1] == 0.0 && m_matrix[1][0] == 0.0 &&
                       m_matrix[1][1] == 1.0 && m_matrix[2][0] == 0.0 && m_matrix[2][1] == 0.0;
    }

    double m_matrix[3][2];
    bool m_isIdentity;
};
