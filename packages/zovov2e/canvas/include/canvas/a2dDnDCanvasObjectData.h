// a2dDnDCanvasObjectData: the drag-and-drop data object of canvas objects. Its own
// format "a2dCanvasObject" carries them as the CVG text of a drawing; the dropped
// objects become the children of its transfer drawing's root object. It also takes a
// plain text, a bitmap and a URL through the toolkit's own data objects. A drag
// source puts its copy in with SetCanvasObject.
#pragma once

#include <wx/dataobj.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include <array>
#include <cstring>

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "xmlparse/a2dIOHandlerXMLPull.h"

// Drops the command processor that every drawing makes for itself: transfer
// drawings keep no history.
void a2dReleaseCommandProcessor(a2dDrawing* drawing);

template <class IOIn, class IOOut>
class a2dDnDCanvasObjectData : public wxDataObject
{
public:
    // The drawing part whose objects are dragged; none for a drop target's data.
    explicit a2dDnDCanvasObjectData(a2dDrawingPart* drawingPart = nullptr)
        : m_formatShape(wxS("a2dCanvasObject")), m_textData(wxEmptyString), m_urlData(wxEmptyString),
          m_reader(new IOIn)
    {
        m_drawing = new a2dDrawing(wxEmptyString);
        // The transfer drawing keeps no undo history.
        a2dReleaseCommandProcessor(m_drawing.Get());
        if (drawingPart)
        {
            m_drawingPart = drawingPart;
            m_showDrawing = drawingPart->GetDrawing();
        }
    }

    wxDataFormat GetPreferredFormat(Direction = Get) const override { return m_formatShape; }

    size_t GetFormatCount(Direction dir = Get) const override
    {
        return 1 + m_textData.GetFormatCount(dir) + m_bitmapData.GetFormatCount(dir) + m_urlData.GetFormatCount(dir);
    }

    void GetAllFormats(wxDataFormat* formats, Direction dir = Get) const override
    {
        *formats++ = m_formatShape;
        for (const wxDataObject* part : Parts())
        {
            part->GetAllFormats(formats, dir);
            formats += part->GetFormatCount(dir);
        }
    }

    size_t GetDataSize(const wxDataFormat& format) const override
    {
        if (format == m_formatShape)
            return m_outCvg.utf8_str().length();
        if (const wxDataObject* part = PartOf(format, Get))
            return part->GetDataSize(format);
        return 0;
    }

    bool GetDataHere(const wxDataFormat& format, void* buf) const override
    {
        if (format == m_formatShape)
        {
            const wxScopedCharBuffer text = m_outCvg.utf8_str();
            std::memcpy(buf, text.data(), text.length());
            return true;
        }
        if (const wxDataObject* part = PartOf(format, Get))
            return part->GetDataHere(format, buf);
        return false;
    }

    // The own format is outside input: read within len (up to a zero byte), never
    // past it. On failure the transfer drawing stays empty and the answer is false.
    bool SetData(const wxDataFormat& format, size_t len, const void* buf) override
    {
        m_refused = false;
        if (format == m_formatShape)
        {
            m_hasCanvasObjects = false;
            EmptyTransferRoot();
            const char* bytes = static_cast<const char*>(buf);
            const void* zero = bytes ? std::memchr(bytes, 0, len) : nullptr;
            const size_t size = !bytes ? 0 : zero ? static_cast<const char*>(zero) - bytes : len;
            bool loaded = false;
            if (size)
            {
                wxMemoryInputStream stream(bytes, size);
                try
                {
                    loaded = m_reader->LoadDrawing(stream, m_drawing.Get());
                }
                catch (const a2dIOHandlerXMLException&)
                {
                    loaded = false;
                }
            }
            if (!loaded)
            {
                EmptyTransferRoot();
                m_refused = true;
                return false;
            }
            m_hasCanvasObjects = true;
            return true;
        }
        wxDataObject* part = PartOf(format, Set);
        if (!part || !part->SetData(format, len, buf))
        {
            m_refused = true;
            return false;
        }
        if (part == &m_textData)
            m_hasText = true;
        else if (part == &m_bitmapData)
            m_hasBitmap = true;
        else
            m_hasUrl = true;
        return true;
    }

    // The drag source's side: object (a copy made for the drag, held from now on)
    // goes into the transfer drawing, which is written as CVG text, the payload of
    // the own format. False when it could not be written.
    bool SetCanvasObject(a2dCanvasObject* object)
    {
        a2dCanvasObjectPtr held = object;
        EmptyTransferRoot();
        a2dCanvasObject* root = m_drawing->GetRootObject();
        if (!root || !object)
            return false;
        root->Append(object);
        root->SetRoot(m_drawing.Get());
        wxStringOutputStream text;
        a2dSmrtPtr<IOOut> writer = new IOOut;
        const bool saved = writer->SaveDrawing(text, m_drawing.Get());
        m_outCvg = saved ? text.GetString() : wxString();
        m_hasCanvasObjects = saved;
        return saved;
    }

    // The drawing whose root object holds the transferred objects.
    a2dDrawing* GetDrawing() const { return m_drawing.Get(); }
    // Whether the last SetData refused its bytes.
    bool GetRefused() const { return m_refused; }
    bool GetHasCanvasObjects() const { return m_hasCanvasObjects; }
    bool GetHasText() const { return m_hasText; }
    bool GetHasBitmap() const { return m_hasBitmap; }
    bool GetHasUrl() const { return m_hasUrl; }
    const wxTextDataObject& GetTextData() const { return m_textData; }
    const wxBitmapDataObject& GetBitmapData() const { return m_bitmapData; }
    const wxURLDataObject& GetUrlData() const { return m_urlData; }

protected:
    // The root of the transfer drawing keeps nothing of an earlier transfer.
    void EmptyTransferRoot()
    {
        if (a2dCanvasObject* root = m_drawing->GetRootObject())
            root->ReleaseChildObjects();
    }

    std::array<const wxDataObject*, 3> Parts() const { return { &m_textData, &m_bitmapData, &m_urlData }; }

    wxDataObject* PartOf(const wxDataFormat& format, Direction dir)
    {
        return const_cast<wxDataObject*>(static_cast<const a2dDnDCanvasObjectData*>(this)->PartOf(format, dir));
    }
    const wxDataObject* PartOf(const wxDataFormat& format, Direction dir) const
    {
        for (const wxDataObject* part : Parts())
            if (part->IsSupported(format, dir))
                return part;
        return nullptr;
    }

    wxDataFormat m_formatShape;
    // The CVG text a drag source writes.
    wxString m_outCvg;
    wxTextDataObject m_textData;
    wxBitmapDataObject m_bitmapData;
    wxURLDataObject m_urlData;
    a2dDrawingPtr m_drawing;
    // The CVG reader, which is also the reference map of what it reads.
    a2dSmrtPtr<IOIn> m_reader;
    a2dSmrtPtr<a2dDrawingPart> m_drawingPart;
    a2dDrawingPtr m_showDrawing;
    bool m_hasCanvasObjects = false;
    bool m_hasText = false;
    bool m_hasBitmap = false;
    bool m_hasUrl = false;
    bool m_refused = false;
};
