// The inverting outline of the pixel buffers: every device pixel under the
// outline's one-pixel lines is inverted exactly once per primitive, so that
// drawing the same outline twice restores the pixels.
#pragma once

#include <wx/gdicmn.h>

#include <functional>
#include <vector>

namespace a2dPixelInvert
{
// Calls invert (x, y) once for each pixel of the outlines within clip, however many
// of their lines cross it.
void ForEachOutlinePixel(const std::vector<std::vector<wxRealPoint>>& contours, bool closed, const wxRect& clip,
                         const std::function<void(int, int)>& invert);
} // namespace a2dPixelInvert
