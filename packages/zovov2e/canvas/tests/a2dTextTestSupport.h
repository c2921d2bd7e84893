// A font of fixed metrics for the text tests, usable without a display: every
// character 0.6 of the size wide, kerning -0.1 between "A" and "V", line height 1.2,
// descent 0.3 and external leading 0.2 of the size. A character's outline is one
// line along its advance. The font is put in the font cache under its description,
// so that documents naming it find it.
#pragma once

#include "artbase/a2dFont.h"
#include "artbase/a2dVpath.h"

namespace a2dTextTest
{

class FixedWidthFontData : public a2dFontRefData
{
public:
    explicit FixedWidthFontData(double size)
    {
        m_fontinfo = a2dFontInfo("Fixed font", "Fixed", "Regular", size, wxString());
        m_height = 1.2;
        m_desc = 0.3;
        m_lead = 0.2;
        m_ok = true;
    }
    double GetWidth(wxChar) override { return 0.6 * GetSize(); }
    double GetKerning(wxChar c1, wxChar c2) override { return c1 == 'A' && c2 == 'V' ? -0.1 * GetSize() : 0.0; }
    bool GetVpath(wxChar c, a2dVpath& vpath, const a2dAffineMatrix& affine) override
    {
        double x1 = 0.0, y1 = 0.0, x2 = GetWidth(c), y2 = 0.0;
        affine.TransformPoint(x1, y1);
        affine.TransformPoint(x2, y2);
        vpath.MoveTo(x1, y1);
        vpath.LineTo(x2, y2);
        return true;
    }
};

class FixedWidthFont : public a2dFont
{
public:
    explicit FixedWidthFont(double size = 10.0)
    {
        m_refData = new FixedWidthFontData(size);
        GetFontCache()[GetDescription()] = *this;
    }
    ~FixedWidthFont() override { GetFontCache().erase(GetDescription()); }
};

} // namespace a2dTextTest
