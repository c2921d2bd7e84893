// The function-data file in memory: the labelled header (DatHeader), the image of a
// controller's parameter memory (DatEeprom) and the file name, joined in DatDatei;
// with the checksum and compression of the image, the writer of the text and
// binary forms, the reader, the import and the range checks of image readers.
#pragma once

#include "Components/QZArrayString.h"

#include <wx/string.h>

#include <cstdint>
#include <vector>

class wxInputStream;
class wxOutputStream;
class wxTextBuffer;

// Device code of an empty container.
enum
{
    DevKein = 0
};

// The image size of a device code; 0 for DevKein. Any other code is a caller's
// mistake: it asserts and gives 0.
int32_t GetEepromSize(int devId);

// The program's version, "1.25".
wxString GetProgrammVersion();
// The same text under the name the documentation writers use.
inline wxString GetVersionText()
{
    return GetProgrammVersion();
}

// Whether the file at path holds a binary form (formats 4 to 6).
bool IsBinaryDatFile(const wxString& path);
// The same test on the first 256 bytes of file; the stream is put back to its start.
bool IsBinaryDatFile(wxInputStream& file);

class DatHeader
{
public:
    DatHeader();
    virtual ~DatHeader();

    // Every field as in an empty container (boot sector "B0.00").
    void Reset();
    // Sets the fields for a device code with its model and CAN node; false for an
    // unknown code (format 0 then).
    bool Init(int device, int model, int canNode);

    // Adds the header lines of format 2 or 3 with their line ends; any other format
    // appends the internal-error text and adds nothing.
    bool WriteText(wxTextBuffer& file, wxString& error) const;
    // Writes the 256 header bytes of format 4, 5 or 6; any other format (or texts too
    // long for the 256 bytes) appends the internal-error text and writes nothing.
    bool WriteBinary(wxOutputStream& file, wxString& error) const;

    // Read the header from the first lines of file (the current line ends on "DATA")
    // or from the first 256 bytes of file.
    bool ReadText(wxTextBuffer& file, wxString& error);
    bool ReadBinary(wxInputStream& file, wxString& error);

    int GetFileFormat() const { return m_FileFormat; }
    void SetFileFormat(int format) { m_FileFormat = format; }
    int GetDevice() const { return m_Device; }
    int GetModel() const { return m_Model; }
    int GetCanNode() const { return m_CanNode; }
    const wxString& GetFirmware() const { return m_Firmware; }
    void SetFirmware(const wxString& firmware) { m_Firmware = firmware; }
    const wxString& GetBootSector() const { return m_BootSector; }
    void SetBootSector(const wxString& bootSector) { m_BootSector = bootSector; }
    const wxString& GetSoftware() const { return m_Software; }
    int GetEncryption() const { return m_Encryption; }
    void SetEncryption(int encryption) { m_Encryption = encryption; }
    int GetCompression() const { return m_Compression; }
    void SetCompression(int compression) { m_Compression = compression; }
    int32_t GetDataSize() const { return m_DataSize; }
    void SetDataSize(int32_t size) { m_DataSize = size; }
    const wxString& GetControllerVersion() const { return m_ControllerVersion; }

private:
    int32_t m_FileFormat = 0;
    int32_t m_Device = DevKein;
    int32_t m_Model = 0;
    int32_t m_CanNode = 0;
    wxString m_Firmware;
    wxString m_BootSector;
    wxString m_Software;
    int32_t m_Encryption = 0;
    int32_t m_Compression = 0;
    int32_t m_DataSize = 0;
    wxString m_ControllerVersion;
};

class DatEeprom
{
public:
    DatEeprom();
    virtual ~DatEeprom();

    // Replaces the image by size bytes of fill (no image for size 0); allocated and
    // used size become size.
    void Resize(int32_t size, unsigned char fill);

    // The first image byte, null without an image. Block writers and readers move a
    // byte pointer from here.
    unsigned char* GetData() { return m_Data.empty() ? nullptr : m_Data.data(); }
    const unsigned char* GetData() const { return m_Data.empty() ? nullptr : m_Data.data(); }
    // Allocated size.
    int32_t GetGroesse() const { return static_cast<int32_t>(m_Data.size()); }
    int32_t GetSize() const { return GetGroesse(); }
    // Bytes of the image that are valid; what the writer writes.
    int32_t GetUsedSize() const { return m_UsedSize; }
    unsigned char GetFillByte() const { return m_FillByte; }
    int GetEncryption() const { return m_Encryption; }
    // 1 while the image holds compressed data.
    int GetCompression() const { return m_Compression; }
    // The data-format version of the image; set by the controller that fills or
    // reads it, consulted by the block readers.
    int GetVersion() const { return m_Version; }
    void SetVersion(int version) { m_Version = version; }

    void AddError(const wxString& text);
    // "Adresse 0x%04X: %s" with pos counted from the image start, into m_Fehler or
    // into m_Warnungen.
    void AddAddressError(const unsigned char* pos, const wxString& message);
    void AddAddressWarning(const unsigned char* pos, const wxString& message);

    // The byte at pos, or low with a message when it lies outside low..high; pos
    // moves on by one.
    unsigned char CheckByte(const unsigned char*& pos, int low, int high);
    // Bits lowBit..highBit of the byte at pos, or low with a message when outside
    // low..high; pos stays.
    int CheckBits(const unsigned char* pos, int lowBit, int highBit, int low, int high);

    // CRC-32 of bytes 32 to the used end, kept little-endian in bytes 16 to 19.
    bool StoreCrc();
    bool CheckCrc();
    // Bytes 16 on as one zlib stream padded to a multiple of 16, and back. Compress
    // fails silently and leaves the image; Decompress reports damage.
    bool Compress();
    bool Decompress();

    // The data lines of the text forms over the used image.
    bool WriteHexLines(wxTextBuffer& file, wxString& error) const;
    // The used image as raw bytes.
    bool WriteBinary(wxOutputStream& file, wxString& error) const;
    // Fill the image from the data lines after the current line, or from the bytes
    // at the stream's position, as many as the header's data size.
    bool ReadHexLines(wxTextBuffer& file, wxString& error, const DatHeader& header);
    bool ReadBinary(wxInputStream& file, wxString& error, const DatHeader& header);

    // Errors found while the image is read, tested or written.
    QZArrayString m_Fehler;
    // Warnings that the controllers collect while they interpret the image.
    QZArrayString m_Warnungen;

private:
    friend class DatDatei;

    // Whether pos lies inside the image (its end included).
    bool Holds(const unsigned char* pos) const;
    wxString AddressText(const unsigned char* pos, const wxString& message) const;
    // Takes used size and flags from a header read; false when its data size
    // exceeds the image.
    bool TakeHeader(const DatHeader& header);
    // A buffer of the allocated size: bytes 0 to 15 of the image, then the fill byte.
    std::vector<unsigned char> FreshBuffer() const;

    std::vector<unsigned char> m_Data;
    int32_t m_UsedSize = 0;
    unsigned char m_FillByte = 0;
    int32_t m_Encryption = 0;
    int32_t m_Compression = 0;
    int32_t m_Version = 0;
};

class DatDatei
{
public:
    DatDatei();
    virtual ~DatDatei();

    // Sets up the header and a fresh image for a device code (0xFF bytes for the
    // text forms, 0x00 for the binary ones); false for an unknown code, the image
    // then untouched.
    bool Init(int device, int model, int canNode);

    // Writes the file in the form the header's format gives, replacing an existing
    // one only when the whole new file is on disk.
    bool Write(const wxString& fileName, wxString& error);

    // Asks for a file and loads it; false when cancelled.
    bool Import(const wxString& title);
    // Loads the file at path; a failure is shown to the user.
    bool Load(const wxString& path);
    // Load's reading step on an open file: the binary test, then the binary or the
    // text reader.
    bool Read(wxInputStream& file, wxString& error);
    bool ReadBinary(wxInputStream& file, wxString& error);
    bool ReadText(wxTextBuffer& file, wxString& error);

    int GetDevice() const { return m_Header.GetDevice(); }
    int GetModel() const { return m_Header.GetModel(); }

    DatHeader& GetHeader() { return m_Header; }
    const DatHeader& GetHeader() const { return m_Header; }
    DatEeprom& GetEeprom() { return m_Eeprom; }
    const DatEeprom& GetEeprom() const { return m_Eeprom; }
    const wxString& GetFileName() const { return m_FileName; }

private:
    DatHeader m_Header;
    DatEeprom m_Eeprom;
    wxString m_FileName;
};
