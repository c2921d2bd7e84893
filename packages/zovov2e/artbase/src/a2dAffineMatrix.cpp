#include "artbase/a2dAffineMatrix.h"

#include "general/a2dNumberText.h"

#include <wx/log.h>

#include <algorithm>

namespace
{

const double pi = 3.141592653589793;

double Radians(double degrees)
{
    return degrees * pi / 180.0;
}

bool Near(double a, double b)
{
    const double scale = std::max({ 1.0, std::fabs(a), std::fabs(b) });
    return std::fabs(a - b) <= 1e-9 * scale;
}

} // namespace

void a2dAffineMatrix::Rotate(double degrees, double cx, double cy)
{
    if (degrees == 0.0)
        return;
    const double angle = Radians(degrees);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (int i = 0; i < 3; ++i)
    {
        const double x = m_matrix[i][0];
        const double y = m_matrix[i][1];
        m_matrix[i][0] = x * c - y * s;
        m_matrix[i][1] = x * s + y * c;
    }
    m_matrix[2][0] += cx * (1.0 - c) + cy * s;
    m_matrix[2][1] += cy * (1.0 - c) - cx * s;
    UpdateIdentity();
}

void a2dAffineMatrix::SetRotation(double degrees)
{
    // Turning about the translation point leaves the translation as it is: keep it
    // exactly rather than recomputing it.
    const double tx = m_matrix[2][0];
    const double ty = m_matrix[2][1];
    Rotate(degrees - GetRotation());
    m_matrix[2][0] = tx;
    m_matrix[2][1] = ty;
    UpdateIdentity();
}

void a2dAffineMatrix::SkewX(double degrees)
{
    if (degrees == 0.0)
        return;
    Multiply(a2dAffineMatrix(1.0, 0.0, std::tan(Radians(degrees)), 1.0, 0.0, 0.0));
}

void a2dAffineMatrix::SkewY(double degrees)
{
    if (degrees == 0.0)
        return;
    Multiply(a2dAffineMatrix(1.0, std::tan(Radians(degrees)), 0.0, 1.0, 0.0, 0.0));
}

void a2dAffineMatrix::Multiply(const a2dAffineMatrix& s)
{
    if (s.m_isIdentity)
        return;
    for (int i = 0; i < 3; ++i)
    {
        const double x = m_matrix[i][0];
        const double y = m_matrix[i][1];
        m_matrix[i][0] = x * s.m_matrix[0][0] + y * s.m_matrix[1][0];
        m_matrix[i][1] = x * s.m_matrix[0][1] + y * s.m_matrix[1][1];
    }
    m_matrix[2][0] += s.m_matrix[2][0];
    m_matrix[2][1] += s.m_matrix[2][1];
    UpdateIdentity();
}

bool a2dAffineMatrix::Invert()
{
    if (m_isIdentity)
        return true;
    const double det = GetDeterminant();
    if (det == 0.0 || !std::isfinite(det))
        return false;
    const double b00 = m_matrix[1][1] / det;
    const double b01 = -m_matrix[0][1] / det;
    const double b10 = -m_matrix[1][0] / det;
    const double b11 = m_matrix[0][0] / det;
    const double tx = m_matrix[2][0];
    const double ty = m_matrix[2][1];
    Set(b00, b01, b10, b11, -(tx * b00 + ty * b10), -(tx * b01 + ty * b11));
    return true;
}

void a2dAffineMatrix::RemoveScale()
{
    for (int i = 0; i < 2; ++i)
    {
        const double length = std::hypot(m_matrix[i][0], m_matrix[i][1]);
        if (length == 0.0 || !std::isfinite(length))
            continue;
        m_matrix[i][0] /= length;
        m_matrix[i][1] /= length;
    }
    UpdateIdentity();
}

double a2dAffineMatrix::GetRotation() const
{
    const double degrees = std::atan2(m_matrix[0][1], m_matrix[0][0]) * 180.0 / pi;
    return degrees <= -180.0 ? 180.0 : degrees;
}

bool a2dAffineMatrix::operator==(const a2dAffineMatrix& other) const
{
    if (m_isIdentity && other.m_isIdentity)
        return true;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            if (!Near(m_matrix[i][j], other.m_matrix[i][j]))
                return false;
    return true;
}

void a2dAffineMatrix::DebugDump(const wxString& text, double w, double h) const
{
    if (!wxLog::IsLevelEnabled(wxLOG_Debug, wxLOG_COMPONENT))
        return;
    const double a00 = m_matrix[0][0], a01 = m_matrix[0][1];
    const double a10 = m_matrix[1][0], a11 = m_matrix[1][1];
    const double a20 = m_matrix[2][0], a21 = m_matrix[2][1];
    const double cx = (w * a00 + h * a10) * 0.5 + a20;
    const double cy = (w * a01 + h * a11) * 0.5 + a21;
    const double lx = w * std::sqrt(a00 * a00 + a01 * a01);
    const double ly = h * std::sqrt(a10 * a10 + a11 * a11);

    const wxString lines[] = {
        text,
        a2dFormatC("a00=%12.6lf, a01=%12.6lf", a00, a01),
        a2dFormatC("a10=%12.6lf, a11=%12.6lf", a10, a11),
        a2dFormatC("a20=%12.6lf. a21=%12.6lf", a20, a21),
        a2dFormatC("w  =%12.6lf, h  =%12.6lf", w, h),
        a2dFormatC("cx =%12.6lf, cy =%12.6lf", cx, cy),
        a2dFormatC("lx =%12.6lf, ly =%12.6lf", lx, ly),
        wxString(),
    };
    for (const wxString& line : lines)
        wxLogGeneric(wxLOG_Debug, "%s", line);
}
