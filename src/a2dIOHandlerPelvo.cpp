#include "a2dIOHandlerPelvo.h"

#include "Components/QZArrayString.h"

#include <wx/intl.h>

#include <string>
#include <vector>

#include "QzDocument.h"
#include "canvas/a2dCameleon.h"
#include "general/a2dGeneralGlobal.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dIOHandlerPelvoIn, a2dIOHandlerXmlSerIn);
wxIMPLEMENT_DYNAMIC_CLASS(a2dIOHandlerPelvoOut, a2dIOHandlerXmlSerOut);

const wxChar* const PelvoFileVersion = wxS("1.0.20");

namespace
{

bool StartsWith(const wxString& text, const wxChar* prefix)
{
    return text.StartsWith(prefix);
}

// Class names of the first format (before 1.0.1) meant the older family: "Funk..."
// and "Mavo..." stand for "k300Funk..." and "k300Mavo...", their pins excepted.
bool IsFirstFormatName(const wxString& name)
{
    if (StartsWith(name, wxS("FunkInPin")) || StartsWith(name, wxS("FunkOutPin")) || StartsWith(name, wxS("MavoPin")))
        return false;
    return StartsWith(name, wxS("Funk")) || StartsWith(name, wxS("Mavo"));
}

// The first-format names that could be made: those of the older family's classes
// without "k300", and registered classes of such names, which the first format
// never meant. The class records are complete before any file is read.
const std::vector<wxString>& FirstFormatNames()
{
    static const std::vector<wxString> names = [] {
        std::vector<wxString> found;
        for (const wxClassInfo* info = wxClassInfo::GetFirst(); info; info = info->GetNext())
        {
            const wxString name = info->GetClassName() ? info->GetClassName() : wxS("");
            if (name.StartsWith(wxS("k300")) && IsFirstFormatName(name.Mid(4)))
                found.push_back(name.Mid(4));
            else if (IsFirstFormatName(name))
                found.push_back(name);
        }
        return found;
    }();
    return names;
}

// The head as text: a multi-byte character cut by the end of the head is dropped.
wxString HeadText(const std::string& bytes)
{
    for (size_t cut = 0; cut < 4 && cut <= bytes.size(); ++cut)
    {
        const wxString text = wxString::FromUTF8(bytes.data(), bytes.size() - cut);
        if (!text.empty() || bytes.size() == cut)
            return text;
    }
    return wxString();
}

} // namespace

// ----------------------------------------------------------------------------
// a2dIOHandlerPelvoIn
// ----------------------------------------------------------------------------

a2dIOHandlerPelvoIn::a2dIOHandlerPelvoIn() = default;

a2dIOHandlerPelvoIn::~a2dIOHandlerPelvoIn() = default;

bool a2dIOHandlerPelvoIn::CheckVersion(const wxString& version, const wxString& fileName, const wxString& extension,
                                       wxString& message)
{
    message.clear();
    const a2dVersion parsed(version);
    wxString sentence;
    if (parsed > a2dVersion(1, 0, 20))
        sentence = QZ_TR("Die Dateiversion %s wird nicht unterstützt. Eine neuere Version von Pelvo2 ist dafür erforderlich.");
    else if (parsed.GetMajor() < 1)
        sentence = QZ_TR("Die Dateiversion %s wird nicht mehr unterstützt.");
    else
        return true;

    if (extension == wxS("lib"))
        message = wxString::Format(_("Die Bibliothek '%s' konnte nicht geladen werden."), fileName) + wxS("\n") +
                  wxString::Format(sentence, version);
    else if (extension == wxS("pvz"))
        message = wxString::Format(sentence, version);
    return false;
}

bool a2dIOHandlerPelvoIn::CanLoad(wxInputStream& stream, const a2dObject* object, const wxClassInfo* classInfo)
{
    const QzDocument* document = dynamic_cast<const QzDocument*>(object);
    if (!document || (classInfo && !classInfo->IsKindOf(wxCLASSINFO(a2dCanvasDocument))))
        return false;

    wxInputStream* previous = m_streami;
    m_streami = &stream;
    SeekI(0);
    std::string head(headSize, '\0');
    size_t got = 0;
    // Streams may deliver less than asked before their end.
    while (got < head.size())
    {
        const size_t read = Read(&head[got], head.size() - got);
        if (read == 0)
            break;
        got += read;
    }
    head.resize(got);
    SeekI(0);
    m_streami = previous;

    if (head.compare(0, 6, "<?xml ") != 0)
        return false;
    if (head.find("<pelvo") == std::string::npos || head.find("classname") == std::string::npos)
        return false;

    const size_t tag = head.find("<version>");
    if (tag == std::string::npos)
    {
        // A long description may push the version out of the head: the load judges
        // the "version" element itself.
        SetFileVersion(wxEmptyString);
        return true;
    }
    const size_t from = tag + 9;
    const size_t end = head.find("</version>", from);
    const wxString version = HeadText(head.substr(from, end == std::string::npos ? std::string::npos : end - from));
    SetFileVersion(version);

    wxString message;
    if (CheckVersion(version, document->GetFilename().GetFullName(), document->GetFilename().GetExt(), message))
        return true;
    if (!message.empty() && a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportError(a2dError_FileVersion, message);
    const_cast<QzDocument*>(document)->SetLastError(a2dError_FileVersion);
    return false;
}

void a2dIOHandlerPelvoIn::InitializeLoad()
{
    a2dIOHandlerXmlSerIn::InitializeLoad();
    m_versionRefused = false;
    m_libraryCameleon = nullptr;
}

bool a2dIOHandlerPelvoIn::Load(wxInputStream& stream, a2dObject* object)
{
    const bool loaded = a2dIOHandlerXmlSerIn::Load(stream, object);
    return loaded && !m_versionRefused;
}

void a2dIOHandlerPelvoIn::SetFileVersion(const wxString& version)
{
    m_version = version;
    a2dClassRenameMap& renames = GetClassRenames();
    const bool firstFormat = a2dVersion(version) < a2dVersion(1, 0, 1);
    for (const wxString& name : FirstFormatNames())
    {
        if (firstFormat)
            renames[name] = wxS("k300") + name;
        else
            renames.erase(name);
    }
}

wxObject* a2dIOHandlerPelvoIn::CreateObject(const wxString& classname)
{
    const a2dVersion version(m_version);
    if (version < a2dVersion(1, 0, 1))
    {
        const wxString name = IsFirstFormatName(classname) ? wxS("k300") + classname : classname;
        return a2dIOHandler::CreateObject(name);
    }
    wxObject* created = a2dIOHandler::CreateObject(classname);
    if (m_library && version < a2dVersion(1, 0, 15) && classname.StartsWith(wxS("a2dCameleon")))
        m_libraryCameleon = dynamic_cast<a2dCameleon*>(created);
    return created;
}

a2dCameleon* a2dIOHandlerPelvoIn::GetLibraryCameleon() const
{
    return dynamic_cast<a2dCameleon*>(m_libraryCameleon.Get());
}

QzDocument* a2dIOHandlerPelvoIn::GetDocument() const
{
    return dynamic_cast<QzDocument*>(m_doc);
}

// ----------------------------------------------------------------------------
// a2dIOHandlerPelvoOut
// ----------------------------------------------------------------------------

a2dIOHandlerPelvoOut::a2dIOHandlerPelvoOut() = default;

a2dIOHandlerPelvoOut::~a2dIOHandlerPelvoOut() = default;

bool a2dIOHandlerPelvoOut::CanSave(const a2dObject*)
{
    return true;
}
