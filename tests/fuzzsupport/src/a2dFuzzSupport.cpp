#include "xmlparse/a2dRootObjectReader.h"
#include "fuzzsupport/a2dFuzzSupport.h"

#include "general/a2dGeneralGlobal.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"
#include "xmlparse/a2dXmlString.h"

#include <wx/ffile.h>
#include <wx/gdicmn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <memory>
#include <unistd.h>

namespace a2dFuzz
{

namespace
{

std::string& WorkPath()
{
    static std::string path;
    return path;
}

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}

void RemoveWorkDir()
{
    if (!WorkPath().empty())
        nftw(WorkPath().c_str(), &RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

void AbortOnAssert(const wxString& file, int line, const wxString& func,
                   const wxString& cond, const wxString& msg)
{
    fprintf(stderr, "assertion from outside input: %s:%d in %s: %s %s\n",
            static_cast<const char*>(file.utf8_str()), line, static_cast<const char*>(func.utf8_str()),
            static_cast<const char*>(cond.utf8_str()), static_cast<const char*>(msg.utf8_str()));
    abort();
}

class DroppingLog : public wxLog
{
protected:
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override {}
};

} // namespace

void Initialize(int* argc, char*** argv)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/pelvo2-fuzz-XXXXXX";
    if (!mkdtemp(tmpl.data()))
    {
        fprintf(stderr, "no temporary directory for the fuzz program\n");
        exit(1);
    }
    WorkPath() = tmpl;
    atexit(RemoveWorkDir);
    setenv("HOME", tmpl.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (tmpl + "/.config").c_str(), 1);
    setenv("TMPDIR", tmpl.c_str(), 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");

    wxSetAssertHandler(AbortOnAssert);
    // The colour database and the stock lists that a wxApp would make: the art-base
    // module's stock styles look colours up in it. Neither needs a display, nor do
    // the colours and fonts made from them.
    wxInitializeStockLists();
    // Lives for the whole process: libFuzzer ends it with exit().
    static std::unique_ptr<wxInitializer> init(new wxInitializer(*argc, *argv));
    if (!init->IsOk())
    {
        fprintf(stderr, "wxBase could not be initialised\n");
        exit(1);
    }
    wxSetAssertHandler(AbortOnAssert);
    delete wxLog::SetActiveTarget(new DroppingLog);
}

const wxString& WorkDir()
{
    static const wxString dir = wxString::FromUTF8(WorkPath().c_str());
    return dir;
}

void BeginInput()
{
    a2dTheGeneralGlobal->ClearErrors();
}

wxString Text(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    wxString text = wxString::FromUTF8(bytes, size);
    if (text.empty() && size > 0)
        text = wxString(bytes, wxConvISO8859_1, size);
    return text;
}

wxString WriteFile(const wxString& name, const uint8_t* data, size_t size)
{
    wxString path = WorkDir() + "/" + name;
    wxFFile file(path, "wb");
    if (file.IsOpened())
        file.Write(data, size);
    return path;
}

a2dSmrtPtr<a2dObject> LoadTree(const char* data, size_t size)
{
    wxMemoryInputStream stream(data, size);
    a2dIOHandlerXmlSerIn reader;
    a2dRootObjectReader root;
    if (!reader.Load(stream, &root))
        return nullptr;
    return root.m_loaded;
}

void CheckRoundTrip(a2dObject& object)
{
    a2dStringOutputStream stream;
    a2dIOHandlerXmlSerOut out;
    if (!out.Save(stream, &object))
    {
        fprintf(stderr, "a loaded tree could not be saved\n");
        abort();
    }
    const std::string& written = stream.GetBytes();
    a2dTheGeneralGlobal->ClearErrors();
    if (!LoadTree(written.data(), written.size()))
    {
        fprintf(stderr, "a saved tree does not load:\n%s\n%s\n", written.c_str(),
                static_cast<const char*>(a2dTheGeneralGlobal->GetErrorsAsString().utf8_str()));
        abort();
    }
}

} // namespace a2dFuzz

#include "testsupport/a2dLeakSuppressions.h"
