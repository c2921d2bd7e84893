// QZCanvasDocumentIOHandlerImageOut: the program's image writer of canvas documents,
// which asks for the image size; and the export of the area that the active drawing
// window shows.
#pragma once

#include "editor/a2dCanvasDocumentIOHandlerImage.h"

class a2dCanvasDocument;
class wxWindow;

class QZCanvasDocumentIOHandlerImageOut : public a2dCanvasDocumentIOHandlerImageOut
{
    wxDECLARE_DYNAMIC_CLASS(QZCanvasDocumentIOHandlerImageOut);

public:
    explicit QZCanvasDocumentIOHandlerImageOut(wxBitmapType type = wxBITMAP_TYPE_ANY);

    // The size dialog for the handler's area; on OK the image size is taken.
    bool AskImageSize();
    // Without a requested or image size the user is asked for the longer side; no
    // answer, or a side below one pixel, renders nothing and fails.
    bool RenderImage(a2dCanvasDocument* document, wxImage& image) override;
    bool Save(wxOutputStream& stream, a2dObject* document) override;

    // Whether the last Save wrote the image.
    bool GetSaved() const { return m_saved; }

    // The image type of a file extension, compared exactly: "bmp", "gif", "jpg",
    // else PNG.
    static wxBitmapType TypeOfExtension(const wxString& extension);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    bool m_saved = false;
};

// Saves the area the active drawing part shows of object (of document) as an image
// file chosen by the user. True when the file was written; a failure is reported and
// leaves an existing file as it was.
bool QzExportViewArea(a2dCanvasDocument* document, a2dCanvasObject* object, wxWindow* parent = nullptr);
