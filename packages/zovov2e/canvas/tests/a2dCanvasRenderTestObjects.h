// A drawer that records its calls and a rectangle object that draws and hits
// itself, for the render, box and hit tests.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"

#include <wx/string.h>

#include <algorithm>
#include <cmath>
#include <vector>

class RecordingDrawer : public a2dDrawer2D
{
public:
    struct Call
    {
        wxString m_what;  // "rect" or "line"
        wxString m_tag;   // the object that drew, when it said so
        double m_x1, m_y1, m_x2, m_y2;
        const wxObjectRefData* m_fill;
        const wxObjectRefData* m_stroke;
        a2dAffineMatrix m_transform;
        bool m_pixel;
    };

    RecordingDrawer(int w = 100, int h = 100) : a2dDrawer2D(w, h) {}

    std::vector<Call> m_calls;
    wxString m_tag;
    int m_clipChanges = 0;

    std::vector<wxString> Tags() const
    {
        std::vector<wxString> tags;
        for (const Call& call : m_calls)
            tags.push_back(call.m_tag);
        return tags;
    }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }
    void DoSetClippingRegion() override { ++m_clipChanges; }
    void DoDrawRoundedRectangle(double x, double y, double w, double h, double) override
    {
        Record("rect", x, y, x + w, y + h);
    }
    void DoDrawLine(double x1, double y1, double x2, double y2) override { Record("line", x1, y1, x2, y2); }

private:
    void Record(const wxString& what, double x1, double y1, double x2, double y2)
    {
        m_calls.push_back(Call{ what, m_tag, x1, y1, x2, y2, m_currentfill.GetRefData(),
                                m_currentstroke.GetRefData(), m_usertoworld, GetPixelMode() });
        m_tag.clear();
    }
};

// A rectangle (0, 0)-(w, h) in its own coordinates. The fill is hit inside, the
// stroke within the stroke half width (plus 0.5) of an edge.
class RenderRect : public a2dCanvasObject
{
public:
    RenderRect(const wxString& name, double x, double y, double w, double h)
        : a2dCanvasObject(x, y), m_w(w), m_h(h)
    {
        SetName(name);
    }

    double m_w;
    double m_h;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }
    a2dBoundingBox DoGetUnTransformedBbox(int) const override { return a2dBoundingBox(0, 0, m_w, m_h); }
    void DoRender(a2dIterC& ic, wxUint8) override
    {
        if (RecordingDrawer* drawer = dynamic_cast<RecordingDrawer*>(ic.GetDrawer2D()))
            drawer->m_tag = GetName();
        ic.GetDrawer2D()->DrawRoundedRectangle(0, 0, m_w, m_h, 0);
    }
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hit) override
    {
        const double x = hit.m_x, y = hit.m_y;
        const double edge = ic.GetTransformStrokeWidth() + 0.5;
        if (x < -edge || y < -edge || x > m_w + edge || y > m_h + edge)
            return false;
        const double d = std::min(std::min(std::fabs(x), std::fabs(y)),
                                  std::min(std::fabs(m_w - x), std::fabs(m_h - y)));
        hit.m_how.m_how = d <= edge ? a2dHit::hit_stroke : a2dHit::hit_fill;
        return true;
    }
};
