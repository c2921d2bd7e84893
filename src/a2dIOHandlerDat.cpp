#include "a2dIOHandlerDat.h"

#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dIOHandlerCVG.h"
#include "editor/a2dCanvasDocument.h"
#include "general/a2dWalker_SetProperty.h"

#include <cstring>

wxIMPLEMENT_DYNAMIC_CLASS(a2dIOHandlerDatIn, a2dIOHandlerStrIn);
wxIMPLEMENT_DYNAMIC_CLASS(a2dIOHandlerDatOut, a2dIOHandlerStrOut);

const char* const a2dIOHandlerDatIn::fileHead = "# DAT file";

// ----------------------------------------------------------------------------
// a2dIOHandlerDatIn
// ----------------------------------------------------------------------------

a2dIOHandlerDatIn::a2dIOHandlerDatIn() : a2dIOHandlerStrIn(wxConvUTF8) {}

a2dIOHandlerDatIn::~a2dIOHandlerDatIn() = default;

void a2dIOHandlerDatIn::InitializeLoad()
{
    a2dIOHandlerStrIn::InitializeLoad();
    if (!m_doc || !a2dCanvasGlobals || !a2dCanvasGlobals->GetHabitat())
        return;
    const double scale = m_doc->GetUnitsScale();
    if (scale != 0)
        a2dHabitat::SetGlobalAberPolyToArc(a2dCanvasGlobals->GetHabitat()->GetAberPolyToArc() / scale);
}

void a2dIOHandlerDatIn::ResetLoad()
{
    a2dIOHandlerStrIn::ResetLoad();
}

bool a2dIOHandlerDatIn::CanLoad(wxInputStream& stream, const a2dObject* object, const wxClassInfo* classInfo)
{
    if (object && !object->IsKindOf(wxCLASSINFO(a2dCanvasDocument)))
        return false;
    if (classInfo && !classInfo->IsKindOf(wxCLASSINFO(a2dCanvasDocument)))
        return false;

    m_doc = nullptr;
    m_streami = &stream;
    SeekI(0);
    InitializeLoad();
    char head[fileHeadSize];
    stream.ReadAll(head, fileHeadSize);
    const size_t got = stream.LastRead();
    SeekI(0);
    // Compared byte for byte: a byte from 128 up never matches.
    return got == fileHeadSize && std::memcmp(head, fileHead, fileHeadSize) == 0;
}

bool a2dIOHandlerDatIn::Load(wxInputStream& stream, a2dObject* object)
{
    m_streami = &stream;
    a2dCanvasDocument* document = dynamic_cast<a2dCanvasDocument*>(object);
    wxCHECK_MSG(document, false, "wxStaticCast() used incorrectly");
    m_doc = document;
    InitializeLoad();

    const wxFileName& file = document->GetFilename();
    const wxString cvg = file.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR) + file.GetName() + wxS(".cvg");
    // The document reports a file it cannot open ("Sorry, could not open file %s for
    // loading") or read: a DAT file without its drawing is no loaded document.
    a2dSmrtPtr<a2dIOHandlerCVGIn> reader(new a2dIOHandlerCVGIn);
    const bool loaded = document->LoadFromFile(cvg, reader.Get());
    if (loaded)
    {
        a2dWalker_SetCheck(false).Start(document->GetDrawing());
        document->GetDrawing()->SetRootRecursive();
    }
    ResetLoad();
    m_doc = nullptr;
    return loaded;
}

// ----------------------------------------------------------------------------
// a2dIOHandlerDatOut
// ----------------------------------------------------------------------------

a2dIOHandlerDatOut::a2dIOHandlerDatOut() : a2dIOHandlerStrOut(wxConvUTF8) {}

a2dIOHandlerDatOut::~a2dIOHandlerDatOut() = default;

void a2dIOHandlerDatOut::InitializeSave()
{
    a2dIOHandlerStrOut::InitializeSave();
}

void a2dIOHandlerDatOut::ResetSave()
{
    a2dIOHandlerStrOut::ResetSave();
}

bool a2dIOHandlerDatOut::CanSave(const a2dObject* object)
{
    return object && object->IsKindOf(wxCLASSINFO(a2dCanvasDocument));
}

bool a2dIOHandlerDatOut::Save(wxOutputStream& stream, a2dObject* object)
{
    m_doc = dynamic_cast<a2dCanvasDocument*>(object);
    InitializeSave();
    m_streamo = &stream;
    // The pointer to the drawing: a file that reads back through a2dIOHandlerDatIn.
    WriteString(wxString(a2dIOHandlerDatIn::fileHead) + wxS("\n"));
    const bool written = IsOk();
    ResetSave();
    m_streamo = nullptr;
    m_doc = nullptr;
    return written;
}
