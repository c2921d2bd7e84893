// a2dIOHandlerCVGIn, a2dIOHandlerCVGOut: the reader and writer of the CVG form of
// drawings, layer tables and canvas documents: the "cvg" frame around the objects'
// own "o" elements. The drawing stream, object lists and documents come with the
// canvas document.
#pragma once

#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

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

    // A CVG document written piece by piece (the walkers' reports): the declaration
    // and the "cvg" element; false, with a report, when the stream is not usable.
    bool WriteStartCVG(wxOutputStream& stream);
    // One object with its tree, whose check flags are cleared first.
    void WriteObject(a2dObject* object);
    // Closes the "cvg" element and the document.
    void WriteEndCVG();
};
