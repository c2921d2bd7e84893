#include "canvas/a2dIOHandlerCVG.h"

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dLayers.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dObjectList.h"
#include "general/a2dWalker_SetProperty.h"

#include <wx/intl.h>

#include <string>

wxIMPLEMENT_DYNAMIC_CLASS(a2dIOHandlerCVGIn, a2dIOHandlerXmlSerIn);
wxIMPLEMENT_DYNAMIC_CLASS(a2dIOHandlerCVGOut, a2dIOHandlerXmlSerOut);

// ----------------------------------------------------------------------------
// a2dIOHandlerCVGIn
// ----------------------------------------------------------------------------

a2dIOHandlerCVGIn::a2dIOHandlerCVGIn()
{
    // Class names of older files.
    a2dClassRenameMap& renames = GetClassRenames();
    renames[L"a2dOneColourFill"] = L"a2dFill";
    renames[L"a2dLinearGradientFill"] = L"a2dFill";
    renames[L"a2dRadialGradientFill"] = L"a2dFill";
    renames[L"a2dOneColourStroke"] = L"a2dStroke";
}

a2dIOHandlerCVGIn::~a2dIOHandlerCVGIn() = default;

bool a2dIOHandlerCVGIn::CanLoad(wxInputStream& stream, const a2dObject* object, const wxClassInfo* classInfo)
{
    if (object && !dynamic_cast<const a2dDrawing*>(object) && !dynamic_cast<const a2dLayers*>(object))
        return false;
    if (classInfo && !classInfo->IsKindOf(wxCLASSINFO(a2dDrawing)))
        return false;

    // "<?xml " first, as every tree reader asks.
    if (!a2dIOHandlerXmlSerIn::CanLoad(stream, object, classInfo))
        return false;
    m_streami = &stream;
    SeekI(0);
    char start[sniffSize];
    stream.ReadAll(start, sizeof(start));
    const size_t got = stream.LastRead();
    SeekI(0);
    // Only ASCII is looked for: the bytes are searched as they are.
    const std::string head(start, got);
    if (head.find("<cvg") == std::string::npos || head.find("classname") == std::string::npos)
        return false;
    return !stream.GetLastError() || stream.GetLastError() == wxSTREAM_EOF;
}

bool a2dIOHandlerCVGIn::LoadLayers(wxInputStream& stream, a2dLayers* layers)
{
    wxCHECK_MSG(layers, false, "no layer table to load into");
    m_streami = &stream;
    m_doc = layers;

    struct ResetGuard
    {
        a2dIOHandlerCVGIn& reader;
        ~ResetGuard() { reader.ResetLoad(); }
    };
    InitializeLoad();
    ResetGuard guard{ *this };
    try
    {
        Next();
        Require(START_TAG, L"cvg");
        Next();
        for (const wchar_t* skipped : { L"title", L"desc" })
        {
            if (GetEventType() != START_TAG || GetTagName() != skipped)
                continue;
            Next();
            Require(END_TAG, skipped);
            Next();
        }
        if (GetEventType() == START_TAG && GetTagName() == L"o" &&
            GetAttributeText(L"classname") == L"a2dLayers")
            layers->Load(nullptr, *this);
        Require(END_TAG, L"cvg");
        Next();
        LinkReferences(false);
        layers->UpdateIndexes();
        return true;
    }
    catch (const a2dIOHandlerXMLException& error)
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_XMLparse, _("CVG parsing error: '%s' at line %d column %d"),
                                              error.m_message, error.m_line, error.m_column);
    }
    return false;
}

bool a2dIOHandlerCVGIn::LoadDrawing(wxInputStream& stream, a2dDrawing* drawing)
{
    wxCHECK_MSG(drawing, false, "no drawing to load into");
    m_streami = &stream;
    m_doc = drawing;
    SeekI(0);

    struct ResetGuard
    {
        a2dIOHandlerCVGIn& reader;
        ~ResetGuard() { reader.ResetLoad(); }
    };
    InitializeLoad();
    ResetGuard guard{ *this };
    try
    {
        // The drawing sets the version of its own form.
        SetVersion(wxEmptyString);
        drawing->Load(nullptr, *this);
        LinkReferences(false);
        return true;
    }
    catch (const a2dIOHandlerXMLException& error)
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_XMLparse, _("CVG parsing error: '%s' at line %d column %d"),
                                              error.m_message, error.m_line, error.m_column);
    }
    return false;
}

bool a2dIOHandlerCVGIn::LoadObject(wxInputStream& stream, a2dSmrtPtr<a2dCanvasObject>& result)
{
    m_streami = &stream;
    m_doc = nullptr;
    result = nullptr;

    struct ResetGuard
    {
        a2dIOHandlerCVGIn& reader;
        ~ResetGuard() { reader.ResetLoad(); }
    };
    InitializeLoad();
    ResetGuard guard{ *this };
    SeekI(0);
    try
    {
        Next();
        Require(START_TAG, L"cvg");
        Next();
        for (const wchar_t* skipped : { L"title", L"desc" })
        {
            if (GetEventType() != START_TAG || GetTagName() != skipped)
                continue;
            Next();
            Require(END_TAG, skipped);
            Next();
        }
        Require(START_TAG, L"o");
        while (GetEventType() == START_TAG && GetTagName() == L"o")
        {
            // The class a clipboard or a drop names is made only when it is a canvas
            // object: the payload is outside input.
            const wxString classname = GetAttributeText(L"classname");
            result = CreateObjectOf<a2dCanvasObject>(classname);
            if (!result)
            {
                if (a2dTheGeneralGlobal)
                    a2dTheGeneralGlobal->ReportErrorF(a2dError_XMLparse,
                                                      _("could not create a2dCanvasObject %s, will be skipped line %d"),
                                                      classname, GetCurrentLineNumber());
                return false;
            }
            result->Load(nullptr, *this);
        }
        Require(END_TAG, L"cvg");
        Next();
        LinkReferences(false);
        return true;
    }
    catch (const a2dIOHandlerXMLException& error)
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorF(a2dError_XMLparse, _("CVG parsing error: '%s' at line %d column %d"),
                                              error.m_message, error.m_line, error.m_column);
    }
    // Half an object is no object to paste.
    result = nullptr;
    return false;
}

// ----------------------------------------------------------------------------
// a2dIOHandlerCVGOut
// ----------------------------------------------------------------------------

namespace
{
void ReportStreamFailure()
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportError(a2dError_FileCouldNotOpen, _("Sorry, could not open stream for saving"));
}
} // namespace

a2dIOHandlerCVGOut::a2dIOHandlerCVGOut() = default;

a2dIOHandlerCVGOut::~a2dIOHandlerCVGOut() = default;

bool a2dIOHandlerCVGOut::CanSave(const a2dObject*)
{
    return true;
}

bool a2dIOHandlerCVGOut::SaveLayers(wxOutputStream& stream, a2dLayers* layers)
{
    wxCHECK_MSG(layers, false, "no layer table to save");
    m_streamo = &stream;
    m_doc = layers;
    if (!IsOk())
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportError(a2dError_FileCouldNotOpen, _("Sorry, could not open stream for saving"));
        return false;
    }
    InitializeSave();
    a2dWalker_SetCheck(false).Start(layers);
    WriteStartDocument(L"1.0", L"UTF-8", true);
    WriteStartElementAttributes(L"cvg", true);
    WriteAttribute(L"classname", GetClassInfo()->GetClassName());
    WriteEndAttributes(false);
    WriteElement(L"title", L"layersettings");
    WriteElement(L"desc", L"description");
    a2dObjectList towrite;
    layers->Save(nullptr, *this, &towrite);
    WriteEndElement(true);
    WriteEndDocument();
    ResetSave();
    // A stream that failed on the way holds no whole file.
    if (IsOk())
        return true;
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportError(a2dError_FileCouldNotOpen, _("Sorry, could not open stream for saving"));
    return false;
}

bool a2dIOHandlerCVGOut::SaveDrawing(wxOutputStream& stream, a2dDrawing* drawing, a2dObject* start)
{
    wxCHECK_MSG(drawing, false, "no drawing to save");
    m_streamo = &stream;
    m_doc = drawing;
    if (!IsOk())
    {
        ReportStreamFailure();
        return false;
    }
    InitializeSave();
    a2dObjectList towrite;
    drawing->SaveFrom(nullptr, *this, &towrite, start);
    ResetSave();
    // A stream that failed on the way holds no whole drawing.
    if (IsOk())
        return true;
    ReportStreamFailure();
    return false;
}

bool a2dIOHandlerCVGOut::WriteCvgStartDocument(wxOutputStream& stream)
{
    m_streamo = &stream;
    m_doc = nullptr;
    if (!IsOk())
    {
        ReportStreamFailure();
        return false;
    }
    InitializeSave();
    WriteStartDocument(L"1.0", L"UTF-8", true);
    WriteStartElementAttributes(L"cvg", true);
    WriteAttribute(L"classname", GetClassInfo()->GetClassName());
    WriteEndAttributes(false);
    WriteElement(L"title", wxEmptyString);
    WriteElement(L"desc", wxEmptyString);
    return true;
}

void a2dIOHandlerCVGOut::WriteCvgEndDocument()
{
    wxCHECK_RET(m_streamo, "no CVG document started");
    WriteEndElement(true);
    WriteEndDocument();
    ResetSave();
}

void a2dIOHandlerCVGOut::SaveObjectTree(a2dIOHandlerXmlSerOut& out, a2dObject* object)
{
    wxCHECK_RET(object, "no object to save");
    a2dWalker_SetCheck(false).Start(object);
    // The object itself is written first and not put into the list: the list's
    // reference could be the one that deletes an object nobody else holds.
    a2dObjectList towrite;
    object->Save(nullptr, out, &towrite);
    while (!towrite.empty())
    {
        a2dSmrtPtr<a2dObject> next = towrite.front();
        next->Save(nullptr, out, &towrite);
        towrite.pop_front();
    }
}

bool a2dIOHandlerCVGOut::WriteStartCVG(wxOutputStream& stream)
{
    m_streamo = &stream;
    m_doc = nullptr;
    if (!IsOk())
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportError(a2dError_FileCouldNotOpen, _("Sorry, could not open stream for saving"));
        return false;
    }
    InitializeSave();
    WriteStartDocument(L"1.0", L"UTF-8", true);
    WriteStartElementAttributes(L"cvg", true);
    WriteAttribute(L"classname", GetClassInfo()->GetClassName());
    WriteEndAttributes(false);
    return true;
}

void a2dIOHandlerCVGOut::WriteObject(a2dObject* object)
{
    wxCHECK_RET(object, "no object to write");
    wxCHECK_RET(m_streamo, "no CVG document started");
    a2dWalker_SetCheck(false).Start(object);
    object->Save(nullptr, *this, nullptr);
}

void a2dIOHandlerCVGOut::WriteEndCVG()
{
    wxCHECK_RET(m_streamo, "no CVG document started");
    WriteEndElement(true);
    WriteEndDocument();
    ResetSave();
    m_streamo = nullptr;
}
