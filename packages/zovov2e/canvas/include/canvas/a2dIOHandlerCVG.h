// a2dIOHandlerCVGIn, a2dIOHandlerCVGOut: the reader and writer of the CVG form of
// drawings, layer tables, object lists and canvas documents: the "cvg" frame around
// the objects' own "o" elements.
#pragma once

#include "general/a2dSmrtPtr.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

class a2dCanvasObject;
class a2dDrawing;
class a2dLayers;

class a2dIOHandlerCVGIn : public a2dIOHandlerXmlSerIn
{
    wxDECLARE_DYNAMIC_CLASS(a2dIOHandlerCVGIn);

public:
    a2dIOHandlerCVGIn();
    ~a2dIOHandlerCVGIn() override;

    // A drawing or a layer table as target (or none), a class derived from
    // a2dDrawing (or none), and a stream that starts with "<?xml " and holds "<cvg"
    // and "classname" within its first bytes. The stream is left at its start.
    bool CanLoad(wxInputStream& stream, const a2dObject* object, const wxClassInfo* classInfo) override;

    // Reads a layers file into layers; false after a parse error (reported).
    bool LoadLayers(wxInputStream& stream, a2dLayers* layers);
    // Reads a drawing saved on its own (a "cvg" document) into drawing from the
    // stream's start; false after a parse error (reported).
    bool LoadDrawing(wxInputStream& stream, a2dDrawing* drawing);
    // Reads an object list (the clipboard's and the drop's form) from the stream's
    // start; result holds the last object. Only canvas object classes are made: any
    // other class, or a parse error, is reported and answers false with an empty
    // result.
    bool LoadObject(wxInputStream& stream, a2dSmrtPtr<a2dCanvasObject>& result);

    // How many bytes the sniff test looks at.
    enum : size_t { sniffSize = 169 };
};

class a2dIOHandlerCVGOut : public a2dIOHandlerXmlSerOut
{
    wxDECLARE_DYNAMIC_CLASS(a2dIOHandlerCVGOut);

public:
    a2dIOHandlerCVGOut();
    ~a2dIOHandlerCVGOut() override;

    bool CanSave(const a2dObject* object) override;

    // Writes layers as a layers file; false, with a report, when the stream is not
    // usable before or after writing.
    bool SaveLayers(wxOutputStream& stream, a2dLayers* layers);
    // Writes drawing as a "cvg" document from start (the root when null); false, with
    // a report, when the stream is not usable before or after writing.
    bool SaveDrawing(wxOutputStream& stream, a2dDrawing* drawing, a2dObject* start = nullptr);

    // An object list: the declaration, "cvg" with an empty title and description,
    // then any number of SaveObjectTree calls, closed by WriteCvgEndDocument. False,
    // with a report, when the stream is not usable.
    bool WriteCvgStartDocument(wxOutputStream& stream);
    void WriteCvgEndDocument();
    // object as an "o" element, then what its writing queued, through out; no frame.
    static void SaveObjectTree(a2dIOHandlerXmlSerOut& out, a2dObject* object);

    // A CVG document written piece by piece (the walkers' reports): the declaration
    // and the "cvg" element; false, with a report, when the stream is not usable.
    bool WriteStartCVG(wxOutputStream& stream);
    // One object with its tree, whose check flags are cleared first.
    void WriteObject(a2dObject* object);
    // Closes the "cvg" element and the document.
    void WriteEndCVG();
};
