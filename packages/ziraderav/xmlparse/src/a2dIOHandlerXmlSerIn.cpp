#include "xmlparse/a2dIOHandlerXmlSerIn.h"

#include "general/a2dGeneralGlobal.h"

#include <wx/intl.h>

#include <cstring>

wxIMPLEMENT_DYNAMIC_CLASS(a2dIOHandlerXmlSerIn, a2dObject);

a2dIOHandlerXmlSerIn::a2dIOHandlerXmlSerIn() = default;

a2dIOHandlerXmlSerIn::~a2dIOHandlerXmlSerIn()
{
    m_keep.clear();
}

bool a2dIOHandlerXmlSerIn::CanLoad(wxInputStream& stream, const a2dObject*, const wxClassInfo*)
{
    wxInputStream* previous = m_streami;
    m_streami = &stream;
    SeekI(0);
    char start[6];
    size_t got = 0;
    // Streams may deliver less than asked before their end.
    while (got < sizeof(start))
    {
        const size_t read = Read(start + got, sizeof(start) - got);
        if (read == 0)
            break;
        got += read;
    }
    SeekI(0);
    m_streami = previous;
    return got == sizeof(start) && std::memcmp(start, "<?xml ", sizeof(start)) == 0;
}

bool a2dIOHandlerXmlSerIn::Load(wxInputStream& stream, a2dObject* object)
{
    m_streami = &stream;
    m_doc = object;
    wxCHECK_MSG(object, false, "no object to load into");

    // The reader is reset however the load ends.
    struct ResetGuard
    {
        a2dIOHandlerXmlSerIn& reader;
        ~ResetGuard() { reader.ResetLoad(); }
    };

    InitializeLoad();
    ResetGuard guard{ *this };
    try
    {
        object->Load(nullptr, *this);
        LinkReferences(false);
        return true;
    }
    catch (const a2dIOHandlerXMLException& error)
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_XMLparse,
                                                      _("CVG parsing error: %s at line %d column %d"),
                                                      error.m_message, error.m_line, error.m_column);
    }
    return false;
}

void a2dIOHandlerXmlSerIn::ResetLoad()
{
    // Released first: an object that nobody took over dies now, while nothing of
    // the load refers to it any more.
    std::vector<a2dSmrtPtr<a2dObject>> kept;
    kept.swap(m_keep);
    kept.clear();
    a2dIOHandlerXMLPullExpat::ResetLoad();
}

void a2dIOHandlerXmlSerIn::KeepUntilLoaded(a2dObject* object)
{
    if (object)
        m_keep.emplace_back(object);
}

void a2dIOHandlerXmlSerIn::ReportWrongParent(const wxString& element)
{
    SetLastError(a2dError_XMLparse);
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(
            a2dError_XMLparse, _("%s is not inside an object of the kind it belongs to, line %d"), element,
            GetCurrentLineNumber());
}

a2dSmrtPtr<a2dObject> a2dIOHandlerXmlSerIn::LoadOneObject(wxObject* parent)
{
    if (GetTagName() != L"o")
        return nullptr;
    Require(START_TAG, L"o");
    const wxString classname = GetAttributeValue(L"classname", wxEmptyString);
    if (a2dSmrtPtr<a2dObject> object = CreateObjectOf<a2dObject>(classname))
    {
        object->Load(parent, *this);
        return object;
    }
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_XMLparse,
                                                  _("could not create a2dObject %s, will be skipped line %d"),
                                                  classname, GetCurrentLineNumber());
    SkipSubTree();
    Require(END_TAG, L"o");
    Next();
    return nullptr;
}
