// The drawing reader on the road of opening a file: the head check, the load into a
// new QzDocument (as a drawing, or as a library the way the library panel loads one,
// the file named .pvz, .lib or otherwise), then the header and footer texts of every
// drawing read through the dialog's and the printout's conversions, and the document
// written again. Whatever the bytes, nothing may assert or crash.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "QzDocument.h"
#include "QzDrawing.h"
#include "a2dIOHandlerPelvo.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasObjectList.h"
#include "xmlparse/a2dXmlString.h"

#include <wx/mstream.h>

#include <set>

namespace
{

void Texts(HeaderFooterData& data)
{
    for (wxString* text : {&data.m_left, &data.m_middle, &data.m_right})
    {
        wxString gui = *text;
        ToGUIFormat(gui);
        wxString stored = gui;
        FromGUIFormat(stored);
        wxString printed = *text;
        ExpandFields(printed, 3);
    }
}

// The drawings read: the root drawing and those of the cameleons at the top.
void EveryDrawing(QzDocument& document)
{
    std::set<QzDrawing*> drawings;
    drawings.insert(dynamic_cast<QzDrawing*>(document.GetDrawing()));
    if (a2dCanvasObjectList* children = document.GetDrawing()->GetRootObject()->GetChildObjectList())
        for (const auto& child : *children)
            if (a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(child.Get()))
                if (a2dDiagram* diagram = cameleon->GetDiagram())
                    drawings.insert(dynamic_cast<QzDrawing*>(diagram->GetDrawing()));
    for (QzDrawing* drawing : drawings)
    {
        if (!drawing)
            continue;
        Texts(drawing->m_header);
        Texts(drawing->m_footer);
        drawing->GetPageCount();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    a2dFuzz::BeginInput();
    static const char* const names[] = {"plan.pvz", "Heizung.lib", "plan.txt"};
    const uint8_t how = data[0];
    wxMemoryInputStream stream(data + 1, size - 1);

    a2dSmrtPtr<QzDocument> document = new QzDocument;
    document->SetFilename(wxFileName(a2dFuzz::WorkDir(), names[how % 3]));
    if (how & 4)
        document->m_purpose = 2;
    a2dSmrtPtr<a2dIOHandlerPelvoIn> reader = new a2dIOHandlerPelvoIn;
    if (reader->CanLoad(stream, document.Get(), wxCLASSINFO(QzDocument)) && reader->Load(stream, document.Get()))
    {
        EveryDrawing(*document);
        a2dStringOutputStream out;
        a2dSmrtPtr<a2dIOHandlerPelvoOut> writer = new a2dIOHandlerPelvoOut;
        writer->Save(out, document.Get());
    }
    document->Modify(false);
    return 0;
}
