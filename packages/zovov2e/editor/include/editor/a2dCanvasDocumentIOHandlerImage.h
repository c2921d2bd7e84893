// Bitmaps of canvas documents: a2dCanvasDocumentIOHandlerImageOut renders an object
// of a document into an image of a chosen size and writes it in a bitmap format;
// a2dCanvasDocumentIOHandlerImageIn reads a picture and adds it, undoably, as an
// a2dImage under the object a drawing part shows.
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/weakref.h>

#include "artbase/a2dBoundingBox.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawingPart.h"
#include "general/a2dIOHandler.h"
#include "general/a2dSmrtPtr.h"

class a2dCanvasDocument;
class a2dMemDcDrawer;

class a2dCanvasDocumentIOHandlerImageOut : public a2dIOHandlerStrOut
{
    wxDECLARE_DYNAMIC_CLASS(a2dCanvasDocumentIOHandlerImageOut);

public:
    // type is the toolkit's bitmap type written; wxBITMAP_TYPE_ANY writes the
    // fallback type, which CanSave sets from the last type it accepted.
    explicit a2dCanvasDocumentIOHandlerImageOut(wxBitmapType type = wxBITMAP_TYPE_PNG);
    ~a2dCanvasDocumentIOHandlerImageOut() override;

    // A canvas document, when the toolkit has an image handler for the type.
    bool CanSave(const a2dObject* document) override;
    // Renders the document and writes the encoded image to stream.
    bool Save(wxOutputStream& stream, a2dObject* document) override;
    // The image of the area (or the show object's box) plus the border. Its size: the
    // requested size, else the image size, else the active drawing part's buffer
    // size. False, reported, when there is nothing to render or no size.
    virtual bool RenderImage(a2dCanvasDocument* document, wxImage& image);

    // border in pixels, or with percent in percent of the image's shorter side
    // (0 to 100).
    void SetBorder(int border, bool percent = true);
    int GetBorder() const { return m_border; }
    bool GetBorderInPercent() const { return m_borderInPercent; }
    // The object rendered; none renders the root object of the document's drawing.
    void SetShowObject(a2dCanvasObject* object) { m_showObject = object; }
    a2dCanvasObject* GetShowObject() const { return m_showObject.Get(); }
    // A fixed image size, used when both are not 0.
    void SetRequestedSize(int width, int height)
    {
        m_requestedWidth = width;
        m_requestedHeight = height;
    }
    int GetRequestedWidth() const { return m_requestedWidth; }
    int GetRequestedHeight() const { return m_requestedHeight; }
    // The size of the next rendering when no size is requested.
    void SetImageSize(int width, int height)
    {
        m_imageWidth = width;
        m_imageHeight = height;
    }
    int GetImageWidth() const { return m_imageWidth; }
    int GetImageHeight() const { return m_imageHeight; }
    // The world area rendered, in the coordinates of the show object's children; an
    // invalid box takes the show object's box.
    void SetViewRectangle(double minX, double minY, double maxX, double maxY);
    void SetArea(const a2dBoundingBox& area) { m_area = area; }
    const a2dBoundingBox& GetArea() const { return m_area; }
    bool GetYaxis() const { return m_yAxis; }
    void SetYaxis(bool up) { m_yAxis = up; }
    wxBitmapType GetImageType() const { return m_imageType; }
    void SetImageType(wxBitmapType type) { m_imageType = type; }
    wxBitmapType GetFallbackType() const { return m_fallbackType; }
    // The off-screen drawer of the last rendering; none before the first.
    a2dMemDcDrawer* GetDrawer() const;
    a2dCanvasDocument* GetDocument() const { return m_doc; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dSmrtPtr<a2dMemDcDrawer> m_drawer;
    a2dCanvasDocument* m_doc = nullptr;
    int m_requestedWidth = 0;
    int m_requestedHeight = 0;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    a2dSmrtPtr<a2dCanvasObject> m_showObject;
    int m_border = 0;
    bool m_borderInPercent = true;
    wxBitmapType m_imageType;
    wxBitmapType m_fallbackType;
    bool m_yAxis = true;
    a2dBoundingBox m_area;
    int m_lastPromptedSize = 1024;
};

class a2dCanvasDocumentIOHandlerImageIn : public a2dIOHandlerStrIn
{
    wxDECLARE_DYNAMIC_CLASS(a2dCanvasDocumentIOHandlerImageIn);

public:
    // type is the toolkit's bitmap type read; wxBITMAP_TYPE_ANY reads every format
    // the toolkit knows.
    explicit a2dCanvasDocumentIOHandlerImageIn(wxBitmapType type = wxBITMAP_TYPE_ANY);
    ~a2dCanvasDocumentIOHandlerImageIn() override;

    // A canvas document (or none), and a stream the image handler can read.
    bool CanLoad(wxInputStream& stream, const a2dObject* document, const wxClassInfo* classInfo) override;
    // Adds the picture, width and height its pixels × 25.4 / dpi, undoably under the
    // object the drawing part shows (without a part, under the drawing's root). A
    // picture that does not decode or has no pixels is refused and reported.
    bool Load(wxInputStream& stream, a2dObject* document) override;

    // Pixels per inch of the pictures read; 72 as made.
    double GetDpi() const { return m_dpi; }
    void SetDpi(double dpi) { m_dpi = dpi; }
    // The drawing part an import goes to; held weakly, as the part may close first.
    void SetDrawingPart(a2dDrawingPart* part);
    a2dDrawingPart* GetDrawingPart() const;
    wxBitmapType GetImageType() const { return m_imageType; }

    // Larger streams are not read.
    static constexpr size_t maxImageBytes = 256u * 1024 * 1024;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    wxBitmapType m_imageType;
    double m_dpi = 72.0;
    wxWeakRef<a2dDrawingPart> m_drawingPart;
};
