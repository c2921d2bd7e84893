// The function-data file reader over any bytes, on the road of DatDatei::Load: the
// binary test, the binary or the text reader, then inflating a compressed image and
// testing its checksum, as a controller does before it interprets an image. What
// was read is written again and read back: a file that the writer accepts and the
// reader then refuses, or reads differently, is a finding.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "KVXDatDatei.h"

#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

void Finding(const char* what)
{
    std::fprintf(stderr, "function-data file read back differently: %s\n", what);
    std::abort();
}

wxString WithoutLeadingSpaces(wxString text)
{
    return text.Trim(false);
}

void ExpectSame(const DatDatei& written, const DatDatei& read)
{
    const DatHeader& a = written.GetHeader();
    const DatHeader& b = read.GetHeader();
    if (a.GetFileFormat() != b.GetFileFormat() || a.GetDevice() != b.GetDevice() ||
        a.GetModel() != b.GetModel() || a.GetCanNode() != b.GetCanNode() ||
        a.GetFirmware() != b.GetFirmware() || a.GetBootSector() != b.GetBootSector() ||
        a.GetEncryption() != b.GetEncryption() || a.GetCompression() != b.GetCompression() ||
        a.GetDataSize() != b.GetDataSize())
        Finding("header");
    // The controller version is written right-aligned in 5 characters.
    if (WithoutLeadingSpaces(a.GetControllerVersion()) !=
        WithoutLeadingSpaces(b.GetControllerVersion()))
        Finding("controller version");
    const DatEeprom& x = written.GetEeprom();
    const DatEeprom& y = read.GetEeprom();
    if (x.GetUsedSize() != y.GetUsedSize() ||
        (x.GetUsedSize() > 0 &&
         std::memcmp(x.GetData(), y.GetData(), static_cast<size_t>(x.GetUsedSize())) != 0))
        Finding("image");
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
    DatDatei file;
    wxString error;
    {
        wxMemoryInputStream stream(data, size);
        if (!file.Read(stream, error))
            return 0;
    }
    DatEeprom& eeprom = file.GetEeprom();
    if (file.GetHeader().GetCompression() != 0)
        eeprom.Decompress();
    eeprom.CheckCrc();

    const wxString path = a2dFuzz::WorkDir() + "/read-back.dat";
    if (!file.Write(path, error))
        return 0;
    DatDatei again;
    wxFileInputStream stream(path);
    if (!stream.IsOk() || !again.Read(stream, error))
        Finding("refused");
    ExpectSame(file, again);
    return 0;
}
