// The image files of pattern fills and strokes: loading from the image search path
// (with a 32 by 32 black image in place of a missing one) and writing an image that is
// not on that path when a document is saved.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/filename.h>
#include <wx/string.h>

// Loads the BMP image name from the image search path. owner names the pattern in the
// logged errors ("a2dPatternFill", "a2dPatternFillData", ...). A missing, unreadable or
// unnamed image gives the 32 by 32 black image and sets missing. foundPath receives the
// path found (empty when none).
wxBitmap a2dLoadPatternImage(const wxString& name, const wxString& owner, wxString& foundPath, bool& missing);

// As a2dLoadPatternImage, for an image named by a document: filename receives the path
// found, or keeps the name as read when none is found, so that saving writes it back unchanged.
wxBitmap a2dLoadPatternFile(const wxString& name, const wxString& owner, wxString& filename, bool& missing);

// Gives a pattern of a masked style the mask it lacks, keyed on the colour (black when the
// colour is unset). A null bitmap (a kind change) has nothing to mask.
void a2dMaskPattern(wxBitmap& stipple, const wxColour& key);

// Saves the image of a pattern; value receives the "filename" attribute. An image found
// on the search path is not written; an image that was missing when it was read keeps
// its name unchanged and is not written either (its file is not replaced by the black
// stand-in); any other image is written as BMP, under its own name or a new
// "canpat_<n>.bmp" stored into filename, into "layerFileSavePath" while "zovov2elayers"
// is set, else into folder (the drawing's own). False, and logged, when the image had
// to be written and was not (also when there is no folder to write it to): the pattern
// stays in memory and the caller reports the save as failed.
bool a2dSavePatternImage(wxString& filename, const wxBitmap& stipple, bool missing, const wxString& owner,
                         const wxString& folder, wxString& value);

// The image of a pattern fill or stroke and the file it came from: what both kinds
// hold, read and written alike. owner names the pattern in the logged errors.
struct a2dPatternData
{
    a2dPatternData() = default;
    explicit a2dPatternData(const wxBitmap& stipple) : m_stipple(stipple) {}
    // The image of a file named in code, found on the image search path.
    a2dPatternData(const wxFileName& filename, const wxString& owner);

    // See a2dLoadPatternFile and a2dSavePatternImage.
    void LoadFile(const wxString& filename, const wxString& owner);
    bool SaveFile(const wxString& owner, const wxString& folder, wxString& value);

    wxBitmap m_stipple;
    wxString m_filename;
    // The image file could not be read: the bitmap is the black stand-in.
    bool m_fileMissing = false;
};
