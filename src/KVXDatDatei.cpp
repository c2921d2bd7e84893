#include "KVXDatDatei.h"

#include "Data.h"
#include "QzUiRunner.h"

#include "general/a2dGeneralGlobal.h"
#include "general/a2dSafeFileWriter.h"

#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stream.h>
#include <wx/textbuf.h>
// memtext.h needs textbuf.h first.
#include <wx/memtext.h>
#include <wx/wfstream.h>

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

namespace
{

const int kVersionMajor = 1;
const int kVersionMinor = 25;

const char kDatMagic[] = "VANDRELQUARTOMESSWERKE_DAT_FILE";
const char kOldestMagic[] = "VANDRELQUARTOMESSWERKE_DATA_FILE";

const size_t kBinaryHeaderSize = 256;
// Where the values of the labelled header lines start.
const size_t kValueColumn = 13;
// Bytes of an image line of the text forms.
const int32_t kLineBytes = 32;
// Bytes at the image start that stay plain when the image is compressed.
const int32_t kPlainBytes = 16;
const int32_t kCrcPos = 16;
const int32_t kCrcStart = 32;

struct DeviceInfo
{
    int code;
    int32_t size;
    int format;
    const char* firmware;
    const char* controllerVersion;
};

const DeviceInfo kDevices[] = {
    {DevKein, 0, 0, "", ""},
    {0x80, 0x8400, 2, "", "A0.00"},
    {0x81, 0x400, 3, "E0.00", ""},
    {0x82, 0x400, 3, "A0.00", ""},
    {0x83, 0x400, 3, "A0.00", ""},
    {0x84, 0x400, 3, "A0.00", ""},
    {0x87, 0xFFF00, 6, "V0.00", ""},
    {0x88, 0x14000, 6, "V0.00", ""},
    {0x89, 0x14000, 6, "V0.00", ""},
    {0x8B, 0x14000, 6, "V0.00", ""},
    {0x8C, 0xFFF00, 6, "V0.00", ""},
    {0x8D, 0x14000, 6, "V0.00", ""},
    {0x8F, 0xFFF00, 6, "V0.00", ""},
    {0x91, 0xFFF00, 6, "V0.00", ""},
};

const DeviceInfo* FindDevice(int code)
{
    for (const DeviceInfo& device : kDevices)
        if (device.code == code)
            return &device;
    return nullptr;
}

// The image size for a device code read from a file: an unknown code is no
// caller's mistake there, it gets no image, so that a file with data fails.
int32_t ReadEepromSize(int code)
{
    const DeviceInfo* device = FindDevice(code);
    return device ? device->size : 0;
}

// Each byte is its own code point. (A wxUniChar made from a char would convert it
// through the C library's locale, which refuses the bytes above 0x7F.)
wxString FromLatin1(const char* bytes, size_t count)
{
    std::wstring wide(count, L'\0');
    for (size_t i = 0; i < count; ++i)
        wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]));
    return wxString(wide);
}

// Header texts are ISO 8859-1; what it cannot hold becomes '?'.
std::string ToLatin1(const wxString& text)
{
    std::string bytes;
    bytes.reserve(text.length());
    for (wxUniChar c : text)
    {
        const wxUniChar::value_type value = c.GetValue();
        bytes += value <= 0xFF ? static_cast<char>(value) : '?';
    }
    return bytes;
}

// A whole field as a number of base in 0..INT32_MAX; any other text, a value out
// of that range included, fails.
bool ParseNumber(const wxString& text, int base, int32_t& value)
{
    std::string ascii;
    ascii.reserve(text.length());
    for (wxUniChar c : text)
    {
        if (c.GetValue() == 0 || c.GetValue() > 0x7F)
            return false;
        ascii += static_cast<char>(c.GetValue());
    }
    if (ascii.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(ascii.c_str(), &end, base);
    if (end == ascii.c_str() || *end != '\0' || errno == ERANGE)
        return false;
    if (parsed < 0 || parsed > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(parsed);
    return true;
}

// The text of line from column on (count characters at most); false when the
// column lies past the line's end.
bool FieldFrom(const wxString& line, size_t column, wxString& field, size_t count = wxString::npos)
{
    if (column > line.length())
        return false;
    field = line.Mid(column, count);
    return true;
}

bool ParseFrom(const wxString& line, size_t column, int base, int32_t& value,
               size_t count = wxString::npos)
{
    wxString field;
    return FieldFrom(line, column, field, count) && ParseNumber(field, base, value);
}

// The lines of a binary header: the text before the next CR; that text and the
// two characters after it are then dropped.
class BinaryHeaderLines
{
public:
    explicit BinaryHeaderLines(const wxString& text)
        : m_rest(text)
    {
    }

    wxString Next()
    {
        const size_t end = m_rest.find('\r');
        if (end == wxString::npos)
        {
            wxString line;
            line.swap(m_rest);
            return line;
        }
        wxString line = m_rest.Left(end);
        m_rest = end + 2 < m_rest.length() ? m_rest.Mid(end + 2) : wxString();
        return line;
    }

private:
    wxString m_rest;
};

// Up to count bytes of file; how many arrived.
size_t ReadUpTo(wxInputStream& file, char* buffer, size_t count)
{
    size_t got = 0;
    while (got < count)
    {
        file.Read(buffer + got, count - got);
        const size_t last = file.LastRead();
        if (last == 0)
            break;
        got += last;
    }
    return got;
}

// The first 256 bytes of a file as text, up to the first zero byte; how many bytes
// arrived goes to count.
wxString ReadHeaderBytes(wxInputStream& file, size_t& count)
{
    char buffer[kBinaryHeaderSize] = {};
    count = ReadUpTo(file, buffer, sizeof(buffer));
    return FromLatin1(buffer, strnlen(buffer, count));
}

std::string ReadAll(wxInputStream& file)
{
    std::string bytes;
    char buffer[64 * 1024];
    for (;;)
    {
        const size_t got = ReadUpTo(file, buffer, sizeof(buffer));
        bytes.append(buffer, got);
        if (got < sizeof(buffer))
            break;
    }
    return bytes;
}

// Splits ISO 8859-1 bytes into lines ending in CR LF, LF or CR; a last line
// without an end is kept.
void SplitLines(const std::string& bytes, wxTextBuffer& lines)
{
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        wxTextFileType type = wxTextFileType_Unix;
        if (c == '\r')
            type = i + 1 < bytes.size() && bytes[i + 1] == '\n' ? wxTextFileType_Dos
                                                                : wxTextFileType_Mac;
        lines.AddLine(FromLatin1(bytes.data() + start, i - start), type);
        if (type == wxTextFileType_Dos)
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.AddLine(FromLatin1(bytes.data() + start, bytes.size() - start),
                      wxTextFileType_None);
}

// Line n, or an empty line past the end.
wxString LineAt(const wxTextBuffer& lines, size_t n)
{
    return n < lines.GetLineCount() ? lines.GetLine(n) : wxString();
}

// Moves to the next line and answers it.
wxString NextLine(wxTextBuffer& lines)
{
    lines.GoToLine(lines.GetCurrentLine() + 1);
    return LineAt(lines, lines.GetCurrentLine());
}

std::string EncodeLines(const wxTextBuffer& lines)
{
    std::string bytes;
    for (size_t i = 0; i < lines.GetLineCount(); ++i)
    {
        bytes += ToLatin1(lines.GetLine(i));
        bytes += ToLatin1(wxTextBuffer::GetEOL(lines.GetLineType(i)));
    }
    return bytes;
}

wxString UnsupportedText()
{
    return QZ_TR("Das Dateiformat wird nicht unterstützt.") + "\n";
}

wxString BrokenHeaderText()
{
    return QZ_TR("Der Dateikopf ist fehlerhaft. Die Datei ist beschädigt oder das Dateiformat "
                 "wird nicht unterstützt.\n");
}

wxString InternalFormatText(int format)
{
    return QZ_TR("Interner Fehler\nUngültiges Dateiformat:") + " " + wxString::Format("%d", format);
}

wxString WriteFailedText()
{
    return QZ_TR("Fehler beim Schreiben der Daten.\n");
}

// Writes a file through the safe writer: fill puts the bytes into the stream (false
// when it found and reported a failure). A file that cannot be created fails without
// a message; a failed write, flush or sync adds one. The old file stays on failure.
bool SaveFile(const wxString& fileName, const std::function<bool(wxOutputStream&)>& fill,
              wxString& error)
{
    a2dSafeFileWriter writer(fileName);
    if (!writer.IsOk())
        return false;
    if (!fill(writer.GetStream()))
        return false;
    if (!writer.GetStream().IsOk() || !writer.Commit())
    {
        error += WriteFailedText();
        return false;
    }
    return true;
}

char HexDigit(unsigned value)
{
    return "0123456789ABCDEF"[value & 0xF];
}

} // namespace

int32_t GetEepromSize(int devId)
{
    if (const DeviceInfo* device = FindDevice(devId))
        return device->size;
    wxASSERT(devId == DevKein);
    return 0;
}

wxString GetProgrammVersion()
{
    return wxString::Format("%d.%02d", kVersionMajor, kVersionMinor);
}

bool IsBinaryDatFile(const wxString& path)
{
    wxLogNull noLog;
    wxFileInputStream file(path);
    return file.IsOk() && IsBinaryDatFile(file);
}

bool IsBinaryDatFile(wxInputStream& file)
{
    const wxFileOffset start = file.TellI();
    size_t count = 0;
    BinaryHeaderLines lines(ReadHeaderBytes(file, count));
    file.SeekI(start == wxInvalidOffset ? 0 : start);
    if (lines.Next() != kDatMagic)
        return false;
    const wxString formatLine = lines.Next();
    int32_t format = 0;
    return count == kBinaryHeaderSize && ParseFrom(formatLine, kValueColumn, 10, format) &&
           format > 3;
}

// ----------------------------------------------------------------------------
// DatHeader
// ----------------------------------------------------------------------------

DatHeader::DatHeader()
{
    Reset();
}

DatHeader::~DatHeader() = default;

void DatHeader::Reset()
{
    m_FileFormat = 0;
    m_Device = DevKein;
    m_Model = 0;
    m_CanNode = 0;
    m_Firmware.clear();
    m_BootSector = "B0.00";
    m_Software.clear();
    m_Encryption = 0;
    m_Compression = 0;
    m_DataSize = GetEepromSize(DevKein);
    m_ControllerVersion.clear();
}

bool DatHeader::Init(int device, int model, int canNode)
{
    m_FileFormat = 0;
    m_Device = device;
    m_Model = model;
    m_CanNode = canNode;
    m_Firmware.clear();
    m_BootSector = "B0.00";
    m_Software.clear();
    m_Encryption = 0;
    m_Compression = 0;
    m_DataSize = GetEepromSize(device);
    m_ControllerVersion.clear();

    const DeviceInfo* info = FindDevice(device);
    if (!info)
        return false;
    m_FileFormat = info->format;
    m_Firmware = info->firmware;
    m_ControllerVersion = info->controllerVersion;
    return true;
}

bool DatHeader::WriteText(wxTextBuffer& file, wxString& error) const
{
    std::vector<wxString> lines;
    if (m_FileFormat == 2)
    {
        const wxString version = m_ControllerVersion;
        lines = {kOldestMagic,
                 "       EEPROM_SIZE: 7FFF",
                 "     I_EEPROM_SIZE: 03FF",
                 "CONTROLLER_VERSION: " +
                     wxString(' ', version.length() < 5 ? 5 - version.length() : 0) + version,
                 " DATA_FILE_VERSION: D1.00",
                 wxString(' ', 152)};
    }
    else if (m_FileFormat == 3)
    {
        lines = {kDatMagic,
                 wxString::Format("FILE_FORMAT: %d", m_FileFormat),
                 wxString::Format("     DEVICE: %02X", m_Device),
                 "   FIRMWARE: " + m_Firmware,
                 " BOOTSECTOR: " + m_BootSector,
                 wxString::Format("  DATA_SIZE: %04X", m_DataSize)};
        size_t length = 0;
        for (const wxString& line : lines)
            length += line.length();
        // The first data line must start at byte 300.
        if (length > 280)
        {
            error += InternalFormatText(m_FileFormat);
            return false;
        }
        lines.push_back(wxString(' ', 280 - length));
    }
    else
    {
        error += InternalFormatText(m_FileFormat);
        return false;
    }
    lines.push_back("DATA");
    for (const wxString& line : lines)
        file.AddLine(line, wxTextFileType_Dos);
    return true;
}

bool DatHeader::WriteBinary(wxOutputStream& file, wxString& error) const
{
    if (m_FileFormat < 4 || m_FileFormat > 6)
    {
        error += InternalFormatText(m_FileFormat);
        return false;
    }
    std::string head;
    auto line = [&head](const wxString& text) {
        head += ToLatin1(text);
        head += "\r\n";
    };
    line(kDatMagic);
    line(wxString::Format("FILE_FORMAT: %d", m_FileFormat));
    line(wxString::Format("     DEVICE: %02X", m_Device));
    if (m_FileFormat > 4)
        line(wxString::Format("      MODEL: %X", m_Model));
    if (m_FileFormat > 5)
        line(wxString::Format("   CAN_NODE: %d", m_CanNode));
    line("   FIRMWARE: " + m_Firmware);
    line(" BOOTSECTOR: " + m_BootSector);
    line(wxString::Format("   SOFTWARE: Q%d.%02d", kVersionMajor, kVersionMinor));
    line(wxString::Format(" ENCRYPTION: %X", m_Encryption));
    if (m_FileFormat > 5)
        line(wxString::Format("COMPRESSION: %X", m_Compression));
    const std::string dataSize = ToLatin1(wxString::Format("  DATA_SIZE: %06X", m_DataSize));
    // The image must start at byte 256.
    if (head.size() + dataSize.size() > kBinaryHeaderSize - 10)
    {
        error += InternalFormatText(m_FileFormat);
        return false;
    }
    const size_t spaces = kBinaryHeaderSize - 10 - head.size() - dataSize.size();
    head += dataSize + "\r\n" + std::string(spaces, ' ') + "\r\nDATA\r\n";
    file.Write(head.data(), head.size());
    return file.LastWrite() == head.size();
}

bool DatHeader::ReadText(wxTextBuffer& file, wxString& error)
{
    Reset();
    file.GoToLine(0);
    const wxString first = LineAt(file, 0);
    bool broken = false;
    if (first == kOldestMagic)
    {
        if (LineAt(file, 1) == "7FFF")
        {
            m_FileFormat = 1;
            error += QZ_TR("Das Dateiformat ist veraltet.\n");
            return false;
        }
        m_FileFormat = 2;
        const wxString versionLine = LineAt(file, 3);
        broken = LineAt(file, 1) != "       EEPROM_SIZE: 7FFF" ||
                 LineAt(file, 2) != "     I_EEPROM_SIZE: 03FF" ||
                 versionLine.Left(20) != "CONTROLLER_VERSION: " ||
                 LineAt(file, 4) != " DATA_FILE_VERSION: D1.00";
        FieldFrom(versionLine, 20, m_ControllerVersion);
        m_Device = 0x80;
        m_DataSize = 0x8400;
        file.GoToLine(4);
    }
    else if (first == kDatMagic)
    {
        int32_t format = 0;
        if (ParseFrom(LineAt(file, 1), kValueColumn, 10, format))
        {
            if (format != 3)
            {
                error += UnsupportedText();
                return false;
            }
            m_FileFormat = format;
        }
        else
            broken = true;
        if (!broken && !ParseFrom(LineAt(file, 2), kValueColumn, 16, m_Device, 2))
            broken = true;
        if (!FieldFrom(LineAt(file, 3), kValueColumn, m_Firmware) ||
            !FieldFrom(LineAt(file, 4), kValueColumn, m_BootSector))
            broken = true;
        if (!broken && !ParseFrom(LineAt(file, 5), kValueColumn, 16, m_DataSize))
            broken = true;
        file.GoToLine(5);
    }
    else
    {
        error += UnsupportedText();
        return false;
    }

    const bool spacesOk = NextLine(file).Trim(true).empty();
    const bool dataOk = NextLine(file) == "DATA";
    if (broken || !spacesOk || !dataOk)
    {
        error += BrokenHeaderText();
        return false;
    }
    return true;
}

bool DatHeader::ReadBinary(wxInputStream& file, wxString& error)
{
    Reset();
    size_t count = 0;
    BinaryHeaderLines lines(ReadHeaderBytes(file, count));
    if (lines.Next() != kDatMagic)
    {
        error += UnsupportedText();
        return false;
    }

    bool broken = count != kBinaryHeaderSize;
    const wxString formatLine = lines.Next();
    if (!broken)
    {
        int32_t format = 0;
        if (!ParseFrom(formatLine, kValueColumn, 10, format))
            broken = true;
        else if (format < 4 || format > 6)
        {
            error += UnsupportedText();
            return false;
        }
        else
            m_FileFormat = format;
    }

    auto number = [&](int base, int32_t& field) {
        const wxString line = lines.Next();
        if (!broken && !ParseFrom(line, kValueColumn, base, field))
            broken = true;
    };
    auto text = [&](wxString& field) {
        if (!FieldFrom(lines.Next(), kValueColumn, field))
            broken = true;
    };
    number(16, m_Device);
    if (m_FileFormat > 4)
        number(16, m_Model);
    if (m_FileFormat > 5)
        number(10, m_CanNode);
    text(m_Firmware);
    text(m_BootSector);
    text(m_Software);
    number(16, m_Encryption);
    if (m_FileFormat > 5)
        number(16, m_Compression);
    number(16, m_DataSize);
    lines.Next();
    if (broken || lines.Next() != "DATA")
    {
        error += BrokenHeaderText();
        return false;
    }
    return true;
}

// ----------------------------------------------------------------------------
// DatEeprom
// ----------------------------------------------------------------------------

DatEeprom::DatEeprom() = default;

DatEeprom::~DatEeprom() = default;

void DatEeprom::Resize(int32_t size, unsigned char fill)
{
    wxCHECK_RET(size >= 0, "negative image size");
    std::vector<unsigned char>(static_cast<size_t>(size), fill).swap(m_Data);
    m_UsedSize = size;
    m_FillByte = fill;
}

void DatEeprom::AddError(const wxString& text)
{
    m_Fehler.Add(text);
}

bool DatEeprom::Holds(const unsigned char* pos) const
{
    const unsigned char* start = GetData();
    return start && std::less_equal<const unsigned char*>()(start, pos) &&
           std::less_equal<const unsigned char*>()(pos, start + m_Data.size());
}

wxString DatEeprom::AddressText(const unsigned char* pos, const wxString& message) const
{
    wxASSERT_MSG(Holds(pos), "position outside the image");
    const unsigned long distance = Holds(pos) ? static_cast<unsigned long>(pos - GetData()) : 0;
    return wxString::Format(QZ_TR("Adresse 0x%04X: %s"), static_cast<unsigned>(distance), message);
}

void DatEeprom::AddAddressError(const unsigned char* pos, const wxString& message)
{
    m_Fehler.Add(AddressText(pos, message));
}

void DatEeprom::AddAddressWarning(const unsigned char* pos, const wxString& message)
{
    m_Warnungen.Add(AddressText(pos, message));
}

unsigned char DatEeprom::CheckByte(const unsigned char*& pos, int low, int high)
{
    const bool inside = Holds(pos) && pos < GetData() + m_Data.size();
    wxCHECK_MSG(inside, static_cast<unsigned char>(low), "read position outside the image");
    const unsigned char* at = pos++;
    if (*at < low || *at > high)
    {
        AddAddressError(at, wxString::Format(QZ_TR("Byte hat Wert %d, erlaubt %d bis %d"),
                                             static_cast<int>(*at), low, high));
        return static_cast<unsigned char>(low);
    }
    return *at;
}

int DatEeprom::CheckBits(const unsigned char* pos, int lowBit, int highBit, int low, int high)
{
    const bool inside = Holds(pos) && pos < GetData() + m_Data.size();
    wxCHECK_MSG(inside, low, "read position outside the image");
    wxCHECK_MSG(lowBit >= 0 && lowBit <= highBit && highBit <= 7, low, "invalid bit range");
    const int value = (*pos >> lowBit) & ((1 << (highBit - lowBit + 1)) - 1);
    if (value < low || value > high)
    {
        AddAddressError(pos, wxString::Format(QZ_TR("Bits %d-%d haben Wert %d, erlaubt %d bis %d"),
                                              lowBit, highBit, value, low, high));
        return low;
    }
    return value;
}

bool DatEeprom::StoreCrc()
{
    if (m_UsedSize < kCrcStart)
    {
        AddError(QZ_TR("Ungültige Daten."));
        return false;
    }
    const uint32_t crc = Crc32(GetData() + kCrcStart, m_UsedSize - kCrcStart);
    for (int i = 0; i < 4; ++i)
        m_Data[kCrcPos + i] = static_cast<unsigned char>(crc >> (8 * i));
    return true;
}

bool DatEeprom::CheckCrc()
{
    if (m_UsedSize >= kCrcStart)
    {
        uint32_t stored = 0;
        for (int i = 0; i < 4; ++i)
            stored |= static_cast<uint32_t>(m_Data[kCrcPos + i]) << (8 * i);
        if (Crc32(GetData() + kCrcStart, m_UsedSize - kCrcStart) == stored)
            return true;
    }
    AddError(QZ_TR("Ungültige Daten."));
    return false;
}

std::vector<unsigned char> DatEeprom::FreshBuffer() const
{
    std::vector<unsigned char> buffer(m_Data.size(), m_FillByte);
    std::memcpy(buffer.data(), m_Data.data(), kPlainBytes);
    return buffer;
}

bool DatEeprom::Compress()
{
    const int32_t size = GetGroesse();
    if (size <= kPlainBytes)
        return false;
    std::vector<unsigned char> packed = FreshBuffer();
    uLongf length = static_cast<uLongf>(size - kPlainBytes);
    if (compress2(packed.data() + kPlainBytes, &length, m_Data.data() + kPlainBytes,
                  static_cast<uLong>(size - kPlainBytes), 9) != Z_OK)
        return false;
    // The stream is padded to a multiple of 16; where that passes the image, the
    // result does not fit, as deflate itself fails when the stream does not.
    const uLongf padded = (length + 15) / 16 * 16;
    if (padded > static_cast<uLongf>(size - kPlainBytes))
        return false;
    m_Data.swap(packed);
    m_Compression = 1;
    m_UsedSize = kPlainBytes + static_cast<int32_t>(padded);
    return true;
}

bool DatEeprom::Decompress()
{
    const int32_t size = GetGroesse();
    if (m_UsedSize < kCrcStart)
    {
        AddError(QZ_TR("Komprimierte Daten fehlerhaft."));
        return false;
    }
    std::vector<unsigned char> plain = FreshBuffer();
    uLongf length = static_cast<uLongf>(size - kPlainBytes);
    if (uncompress(plain.data() + kPlainBytes, &length, m_Data.data() + kPlainBytes,
                   static_cast<uLong>(size - kPlainBytes)) != Z_OK)
    {
        AddError(QZ_TR("Komprimierte Daten fehlerhaft."));
        return false;
    }
    m_Data.swap(plain);
    m_Compression = 0;
    m_UsedSize = kPlainBytes + static_cast<int32_t>(length);
    return true;
}

bool DatEeprom::WriteHexLines(wxTextBuffer& file, wxString&) const
{
    std::string line;
    for (int32_t offset = 0; offset < m_UsedSize; offset += kLineBytes)
    {
        char start[16];
        std::snprintf(start, sizeof(start), ":20%04X", static_cast<unsigned>(offset));
        line.assign(start);
        for (int32_t i = offset; i < offset + kLineBytes; ++i)
        {
            // Only a caller's odd used size reaches past the image: fill bytes then.
            const unsigned char byte =
                i < GetGroesse() ? m_Data[static_cast<size_t>(i)] : m_FillByte;
            line += HexDigit(byte >> 4);
            line += HexDigit(byte);
        }
        const bool last = offset + kLineBytes >= m_UsedSize;
        file.AddLine(wxString::FromAscii(line.c_str()),
                     last ? wxTextFileType_None : wxTextFileType_Dos);
    }
    return true;
}

bool DatEeprom::WriteBinary(wxOutputStream& file, wxString& error) const
{
    if (m_UsedSize > 0)
        file.Write(GetData(), static_cast<size_t>(m_UsedSize));
    if (m_UsedSize > 0 && file.LastWrite() != static_cast<size_t>(m_UsedSize))
    {
        error += WriteFailedText();
        return false;
    }
    return true;
}

bool DatEeprom::TakeHeader(const DatHeader& header)
{
    if (header.GetDataSize() > GetGroesse())
        return false;
    m_UsedSize = header.GetDataSize();
    m_Encryption = header.GetEncryption();
    m_Compression = header.GetCompression();
    return true;
}

bool DatEeprom::ReadHexLines(wxTextBuffer& file, wxString& error, const DatHeader& header)
{
    if (!TakeHeader(header))
        return false;

    bool ok = true;
    for (int32_t offset = 0; offset < m_UsedSize; offset += kLineBytes)
    {
        if (file.GetCurrentLine() + 1 >= file.GetLineCount())
        {
            error += wxString::Format(QZ_TR("Zeilen ab Adresse 0x%04X fehlen.\n"),
                                      static_cast<unsigned>(offset));
            return false;
        }
        const wxString line = NextLine(file);
        int32_t value = 0;
        bool good = line.length() == 71 && line[0] == ':' &&
                    ParseFrom(line, 1, 16, value, 2) && value == kLineBytes &&
                    ParseFrom(line, 3, 16, value, 4) && value == offset;
        if (good)
        {
            for (int32_t i = 0; i < kLineBytes; ++i)
            {
                if (!ParseFrom(line, 7 + 2 * i, 16, value, 2) || value > 0xFF)
                {
                    good = false;
                    break;
                }
                if (offset + i < GetGroesse())
                    m_Data[static_cast<size_t>(offset + i)] = static_cast<unsigned char>(value);
            }
        }
        if (!good)
        {
            error += wxString::Format(QZ_TR("Zeile für Adresse 0x%04X fehlerhaft.\n"),
                                      static_cast<unsigned>(offset));
            ok = false;
        }
    }
    return ok;
}

bool DatEeprom::ReadBinary(wxInputStream& file, wxString& error, const DatHeader& header)
{
    if (!TakeHeader(header))
        return false;
    const size_t wanted = static_cast<size_t>(m_UsedSize);
    if (wanted > 0 && ReadUpTo(file, reinterpret_cast<char*>(GetData()), wanted) < wanted)
    {
        error += QZ_TR("Daten sind unvollständig.\n");
        return false;
    }
    return true;
}

// ----------------------------------------------------------------------------
// DatDatei
// ----------------------------------------------------------------------------

DatDatei::DatDatei() = default;

DatDatei::~DatDatei() = default;

bool DatDatei::Init(int device, int model, int canNode)
{
    if (!m_Header.Init(device, model, canNode))
        return false;
    m_Eeprom.Resize(GetEepromSize(device), m_Header.GetFileFormat() < 4 ? 0xFF : 0x00);
    return true;
}

bool DatDatei::Write(const wxString& fileName, wxString& error)
{
    m_FileName = fileName;
    if (m_Header.GetFileFormat() < 4)
    {
        // Everything is made before the disk is touched, so that a refused format
        // leaves no file behind.
        wxMemoryText lines;
        if (!m_Header.WriteText(lines, error) || !m_Eeprom.WriteHexLines(lines, error))
            return false;
        const std::string bytes = EncodeLines(lines);
        return SaveFile(
            fileName,
            [&bytes](wxOutputStream& out) {
                out.Write(bytes.data(), bytes.size());
                return true;
            },
            error);
    }

    m_Header.SetEncryption(m_Eeprom.GetEncryption());
    m_Header.SetCompression(m_Eeprom.GetCompression());
    m_Header.SetDataSize(m_Eeprom.GetUsedSize());
    wxMemoryOutputStream head;
    if (!m_Header.WriteBinary(head, error))
        return false;
    return SaveFile(
        fileName,
        [&](wxOutputStream& out) {
            std::vector<char> bytes(static_cast<size_t>(head.GetLength()));
            head.CopyTo(bytes.data(), bytes.size());
            out.Write(bytes.data(), bytes.size());
            return m_Eeprom.WriteBinary(out, error);
        },
        error);
}

bool DatDatei::Import(const wxString& title)
{
    int filterIndex = -1;
    wxArrayString paths;
    const int answer = a2dGeneralGlobal::GetUiRunner()->FileDialog(
        title, wxString(), wxString(), QZ_TR("Funktionsdaten (*.dat)|*.dat"),
        wxFD_OPEN | wxFD_FILE_MUST_EXIST, nullptr, wxDefaultPosition, filterIndex, paths);
    if (answer != wxID_OK || paths.empty())
        return false;
    m_FileName = paths[0];
    return Load(m_FileName);
}

bool DatDatei::Load(const wxString& path)
{
    m_FileName = path;
    wxString error;
    bool ok = false;
    {
        // A file that cannot be opened or read adds no message of its own.
        wxLogNull noLog;
        wxFileInputStream file(path);
        ok = file.IsOk() && Read(file, error);
    }
    if (ok)
        return true;
    QzShowDetails(
        wxString::Format(
            QZ_TR("Die Datei %s konnte nicht geladen werden.\nDas Dateiformat ist fehlerhaft oder "
                  "wird nicht unterstützt.\nMöglicherweise ist eine neuere Version von Pelvo2 "
                  "erforderlich.\nStellen Sie bitte sicher, dass Sie die aktuelle Version von "
                  "Pelvo2 verwenden."),
            path),
        QZ_TR("Fehler"), error, wxOK | wxCENTRE | wxICON_ERROR, nullptr);
    return false;
}

bool DatDatei::Read(wxInputStream& file, wxString& error)
{
    if (IsBinaryDatFile(file))
        return ReadBinary(file, error);
    wxMemoryText lines;
    SplitLines(ReadAll(file), lines);
    return ReadText(lines, error);
}

bool DatDatei::ReadBinary(wxInputStream& file, wxString& error)
{
    if (!m_Header.ReadBinary(file, error))
        return false;
    m_Eeprom.Resize(ReadEepromSize(m_Header.GetDevice()), 0x00);
    return m_Eeprom.ReadBinary(file, error, m_Header);
}

bool DatDatei::ReadText(wxTextBuffer& file, wxString& error)
{
    if (!m_Header.ReadText(file, error))
        return false;
    m_Eeprom.Resize(ReadEepromSize(m_Header.GetDevice()), 0xFF);
    return m_Eeprom.ReadHexLines(file, error, m_Header);
}
