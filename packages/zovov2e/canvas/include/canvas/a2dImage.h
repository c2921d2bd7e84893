// a2dImage: a bitmap image centred on the object's origin, stretched to a width and
// a height in world units. Its pixels live in a file named by the object (searched
// beside the document, then along the kit's image path list) or, without a file
// name, inside the document as Base64 text ("filedata").
#pragma once

#include <wx/filename.h>
#include <wx/image.h>

#include <vector>

#include "canvas/a2dCanvasObject.h"

class a2dCanvasObjectList;

class a2dImage : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dImage);

public:
    // 10 by 10, a black 10 by 10 pixel image.
    a2dImage();
    // Shares image's pixels; a width or height of 0 takes the image's pixel size.
    a2dImage(const wxImage& image, double x, double y, double w = 0.0, double h = 0.0);
    // Reads the file with type; a missing file is reported and gives a blank 100 by
    // 100 image.
    a2dImage(const wxString& filename, wxBitmapType type, double x, double y, double w, double h);
    // Without pixels.
    a2dImage(double x, double y, double w, double h);
    a2dImage(const a2dImage& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
    void SetWidth(double width);
    void SetHeight(double height);
    const wxImage& GetImage() const { return m_image; }
    void SetImage(const wxImage& image);
    const wxString& GetFilename() const { return m_filename; }
    int GetImageType() const { return m_type; }
    // Names the file the pixels come from and go to; with doread they are read now.
    void SetFilename(const wxString& filename, wxBitmapType type, bool doread = true);
    bool GetPatternOnTop() const { return m_patternontop; }
    void SetPatternOnTop(bool ontop);
    wxUint8 GetOpacityFactor() const { return m_opacity; }
    void SetOpacityFactor(wxUint8 opacity);

    // One a2dRect per run of pixels of a row whose colour lies in [low, high] (each
    // channel, inclusive), on the image's layer and in its drawing; placed by the
    // object's matrix with transform. The caller owns the list.
    a2dCanvasObjectList* ColourRangeToRectangles(const wxColour& low, const wxColour& high, bool transform);

    // Pixels decoded from bytes in the format of type (a code without a handler is
    // detected); refused, without decoding, when HeaderAllows refuses the header.
    // False leaves image as it was.
    static bool ReadImageBytes(const void* data, size_t size, int type, wxImage& image);
    // Whether the header of bytes in the format of type (a toolkit bitmap type) gives
    // a picture its decoder may make: each side at least 1, at most maxEmbeddedPixels
    // in all, uncompressed pixels all present, and nothing the decoder would read
    // past the end. Formats without a header check pass.
    static bool HeaderAllows(int type, const void* data, size_t size);
    // Pixels from a "filedata" value: strict Base64 of the bytes ReadImageBytes reads.
    static bool ReadEmbedded(const wxString& data, int type, wxImage& image);
    // Strict Base64 as the toolkit's strict mode reads it: groups of four characters of
    // the alphabet, "=" only to pad the last group, nothing else (no white space).
    // False, with bytes undefined, for any other text.
    static bool DecodeBase64(const wxString& text, std::vector<unsigned char>& bytes);
    // The format an image is written in: type, or PNG for a code without a handler.
    static wxBitmapType WriteType(int type);
    // Above this many pixels an image is not decoded.
    static constexpr unsigned long long maxEmbeddedPixels = 64ull * 1024 * 1024;

    // File helpers shared by the image classes.
    // A black image of width by height pixels, each side kept within 1 to 4096.
    static wxImage BlankImage(double width, double height);
    // Reads the file at path in the format of type; false (image unchanged) when it
    // cannot be read or decoded.
    static bool ReadImageFile(const wxString& path, int type, wxImage& image);
    // ReadImageFile for a file the user named: a missing or undecodable file is reported.
    static bool ReadNamedImageFile(const wxString& path, int type, wxImage& image);
    // Writes image in the format of type to name beside the document out writes,
    // through a temporary file; an absolute name or one leaving the document's folder
    // writes nothing. A failed write is reported; false when nothing was written.
    static bool WriteBesideDocument(const wxString& name, const wxImage& image, int type,
                                    a2dIOHandlerXmlSerOut& out);
    // Reads name from beside the document, else from the image path list; reports
    // "could not open file %s for loading image" when neither gives an image.
    static bool LoadBesideDocument(const wxString& name, int type, const wxFileName& document, wxImage& image);
    // Reports a2dError_FileCouldNotOpen with the formatted message.
    static void ReportCouldNotOpen(const wxString& message);
    // One rectangle per horizontal run of pixels within the colour range, for an image
    // spread over the box from (left, top) of width × height; shared by the image classes.
    static a2dCanvasObjectList* ColourRangeRectangles(const wxImage& image, const wxColour& low,
                                                      const wxColour& high, const a2dAffineMatrix& matrix,
                                                      double left, double top, double width, double height,
                                                      const a2dCanvasObject& style);

    A2D_DECLARE_PROPERTY_IDS()
    static void InitializePropertyIds();
    static a2dPropertyIdDouble* PROPID_Width;
    static a2dPropertyIdDouble* PROPID_Height;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;
    // The image rectangle; no margin for a stroke.
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;

    // Reads the file at path; false (image unchanged) when it cannot be decoded.
    bool ReadFile(const wxString& path) { return ReadImageFile(path, m_type, m_image); }
    // The image next to the document being written, unless it is on the image path
    // list; a failed write is reported and the document goes on.
    void SaveBesideDocument(a2dIOHandlerXmlSerOut& out);

    double m_width = 10.0;
    double m_height = 10.0;
    wxImage m_image;
    wxString m_filename;
    int m_type = wxBITMAP_TYPE_PNG;
    bool m_patternontop = false;
    wxUint8 m_opacity = 255;
    // Between the two load passes: the embedded pixels could not be read.
    bool m_embeddedFailed = false;
};
