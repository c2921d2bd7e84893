// Clipboard text pasted into a text being edited, through the kit's clipboard seam:
// the edited text must take exactly what the edit copy shows, and save and load
// back unchanged. The first byte places the caret and a selection in the text
// "ab: cd\nef" (whose first editable position is 4) and switches multi-line; the rest
// is the clipboard's text, read as UTF-8.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dClipboard.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dText.h"
#include "canvas/a2dToolContr.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"
#include "xmlparse/a2dXmlString.h"

#include <cstdio>
#include <cstdlib>

namespace
{
class FuzzClipboard : public a2dClipboard
{
public:
    wxString m_text;
    bool GetText(wxString& text) override
    {
        text = m_text;
        return true;
    }
    bool SetText(const wxString& text) override
    {
        m_text = text;
        return true;
    }
    void Bell() override {}
};

[[noreturn]] void Fail(const char* what, const wxString& expected, const wxString& got)
{
    fprintf(stderr, "%s: expected \"%s\", got \"%s\"\n", what, static_cast<const char*>(expected.utf8_str()),
            static_cast<const char*>(got.utf8_str()));
    abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    a2dFuzz::BeginInput();
    if (size == 0)
        return 0;
    static FuzzClipboard clipboard;
    a2dCanvasGlobal::SetClipboard(&clipboard);
    clipboard.m_text = a2dFuzz::Text(data + 1, size - 1);

    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("paste", new a2dHabitat);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    a2dSmrtPtr<a2dText> text = new a2dText("ab: cd\nef", 0.0, 0.0, a2dFont());
    text->SetEditable(true);
    text->SetMultiLine((data[0] & 0x80) != 0);
    text->SetFirstEditable(4);
    top->Append(text.Get());
    top->SetRoot(drawing.Get());
    part->SetShowObject(top.Get());
    a2dSmrtPtr<a2dToolContr> controller = new a2dToolContr(part.Get());
    a2dSmrtPtr<a2dBaseTool> tool = new a2dBaseTool(controller.Get());
    tool->SetParentObject(top.Get());
    a2dSmrtPtr<a2dText> copy(dynamic_cast<a2dText*>(text->StartEdit(tool.Get(), 1, 0)));
    if (copy)
    {
        const unsigned int length = static_cast<unsigned int>(copy->GetText().length());
        copy->SetCaret(static_cast<int>((data[0] & 0x0f) % (length + 1)));
        copy->SetSelection((data[0] >> 4 & 0x07) % (length + 1), (data[0] & 0x0f) % (length + 1));
        wxKeyEvent paste(wxEVT_CHAR);
        paste.m_keyCode = 'V';
        paste.SetControlDown(true);
        copy->ProcessEvent(paste);
        if (text->GetText() != copy->GetText())
            Fail("the edited text differs from its copy", copy->GetText(), text->GetText());
        copy->EndEdit();
    }

    a2dStringOutputStream stream;
    a2dIOHandlerXmlSerOut out;
    out.Save(stream, text.Get());
    const std::string xml = stream.GetBytes();
    a2dSmrtPtr<a2dObject> tree = a2dFuzz::LoadTree(xml.data(), xml.size());
    a2dText* back = dynamic_cast<a2dText*>(tree.Get());
    if (!back)
        Fail("the saved text does not load", text->GetText(), wxString());
    if (back->GetText() != text->GetText())
        Fail("the text does not read back", text->GetText(), back->GetText());

    part->ClearCorridor();
    part->SetShowObject(nullptr);
    a2dCanvasGlobal::SetClipboard(nullptr);
    return 0;
}
