// a2dImageTool: places an image file in the drawing. A first press starts a rubber
// band, motion sizes it, a second press asks for the file ("Select Image File") and
// places the image stretched into the band, or at its own size when the band is
// smaller than 3 pixels both ways. The embedded variant keeps no file name.
#pragma once

#include "canvas/a2dStDrawTool.h"

class a2dImageTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dImageTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dImageTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }
    // "w %6.3f h %6.3f" with the rubber band's size.
    void UpdateAnnotation() override;

    // Embedded images keep no file name.
    void SetEmbed(bool embed) { m_embed = embed; }
    bool GetEmbed() const { return m_embed; }
    void SetDrawPatternOnTop(bool onTop) { m_drawPatternOnTop = onTop; }
    bool GetDrawPatternOnTop() const { return m_drawPatternOnTop; }

    // The directory the next file question starts in, shared by all image tools.
    static wxString& LastDirectory();
    // The file question's filter.
    static const wxString& FileFilter();
    // The image type of a file extension: exact, case-sensitive; any other is "any".
    static int TypeOfExtension(const wxString& extension);

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    // The second press: the file question and, on OK, the image.
    void PlaceImage(double x, double y);

    bool m_embed = false;
    bool m_drawPatternOnTop = false;
};
