// a2dStrokeExtend: the margins a box must be widened by for the strokes drawn around
// it, while boxes are computed: half the widest stroke in world units and half the
// widest stroke in pixels.
#pragma once

#include <wx/defs.h>

class a2dIterC;
class a2dStroke;

class a2dStrokeExtend
{
public:
    a2dStrokeExtend() = default;

    // A pixel stroke raises the pixel margin to half its (whole) width, any other stroke
    // the world margin to half its width, each only when that is larger.
    void Expand(const a2dStroke& stroke);
    void Expand(float worldExtend)
    {
        if (worldExtend > m_worldExtend)
            m_worldExtend = worldExtend;
    }
    void Expand(wxUint16 pixelExtend)
    {
        if (pixelExtend > m_pixelExtend)
            m_pixelExtend = pixelExtend;
    }
    void Expand(const a2dStrokeExtend& other)
    {
        Expand(other.m_worldExtend);
        Expand(other.m_pixelExtend);
    }

    float GetWorldExtend() const { return m_worldExtend; }
    wxUint16 GetPixelExtend() const { return m_pixelExtend; }

    // The world margin plus the pixel margin in world units of the context's drawer.
    double GetTotalWorld(const a2dIterC& ic) const;

private:
    float m_worldExtend = 0.0f;
    wxUint16 m_pixelExtend = 0;
};
