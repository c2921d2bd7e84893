// Function-data files on disk: the text and binary forms byte for byte, refusals
// and failed writes that keep the old file, round trips of every form, the reader's
// checks and messages, and loading and importing through the dialog runner.
#include "DatTestSupport.h"

#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/textbuf.h>
// memtext.h needs textbuf.h first.
#include <wx/memtext.h>

#include <algorithm>
#include <cctype>
#include <cstring>

using DatTest::FillPattern;
using DatTest::ImageOf;
using DatTest::ReplaceAll;

namespace
{

const std::string kMagic = "VANDRELQUARTOMESSWERKE_DAT_FILE";

wxString U8(const char* text)
{
    return wxString::FromUTF8(text);
}

const wxString kUnsupported = U8("Das Dateiformat wird nicht unterstützt.\n");
const wxString kBrokenHeader = U8("Der Dateikopf ist fehlerhaft. Die Datei ist beschädigt oder das "
                                  "Dateiformat wird nicht unterstützt.\n");

// A format-3 container whose image bytes count up from 0.
void InitCounting(DatDatei& file, int code = 0x81)
{
    ASSERT_TRUE(file.Init(code, 0, 0));
    for (int32_t i = 0; i < file.GetEeprom().GetGroesse(); ++i)
        file.GetEeprom().GetData()[i] = static_cast<unsigned char>(i);
}

std::string UsedBytes(const DatEeprom& eeprom)
{
    return std::string(reinterpret_cast<const char*>(eeprom.GetData()),
                       static_cast<size_t>(eeprom.GetUsedSize()));
}

std::string Image(const DatEeprom& eeprom)
{
    const std::vector<unsigned char> image = ImageOf(eeprom);
    return std::string(image.begin(), image.end());
}

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

size_t EntryCount(const wxString& directory)
{
    wxDir dir(directory);
    wxString name;
    size_t count = 0;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        ++count;
    return count;
}

} // namespace

TEST(DatDateiWriteTest, TextFormThreeByteForByte)
{
    DatDatei file;
    InitCounting(file);
    const std::string bytes = DatTest::WrittenBytes(file);
    ASSERT_EQ(bytes.size(), 2634u);
    const std::string header = kMagic +
                               "\r\nFILE_FORMAT: 3\r\n     DEVICE: 81\r\n   FIRMWARE: E0.00\r\n"
                               " BOOTSECTOR: B0.00\r\n  DATA_SIZE: 0400\r\n" +
                               std::string(167, ' ') + "\r\nDATA\r\n";
    ASSERT_EQ(header.size(), 300u);
    EXPECT_EQ(bytes.substr(0, 300), header);
    EXPECT_EQ(bytes.substr(300, 73),
              ":200000000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 71),
              ":2003E0E0E1E2E3E4E5E6E7E8E9EAEBECEDEEEFF0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFF");
    EXPECT_EQ(Occurrences(bytes, "\n:"), 32u);
}

TEST(DatDateiWriteTest, TextFormTwoByteForByte)
{
    DatDatei file;
    ASSERT_TRUE(file.Init(0x80, 0, 0));
    const std::string bytes = DatTest::WrittenBytes(file);
    ASSERT_EQ(bytes.size(), 77386u);
    const std::string header = "VANDRELQUARTOMESSWERKE_DATA_FILE\r\n       EEPROM_SIZE: 7FFF\r\n"
                               "     I_EEPROM_SIZE: 03FF\r\nCONTROLLER_VERSION: A0.00\r\n"
                               " DATA_FILE_VERSION: D1.00\r\n" +
                               std::string(152, ' ') + "\r\nDATA\r\n";
    ASSERT_EQ(header.size(), 300u);
    EXPECT_EQ(bytes.substr(0, 300), header);
    EXPECT_EQ(bytes.substr(300, 73), ":200000" + std::string(64, 'F') + "\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 73), "\r\n:2083E0" + std::string(64, 'F'));
    EXPECT_EQ(Occurrences(bytes, "\n:"), 1056u);
}

TEST(DatDateiWriteTest, BinaryFormsByteForByte)
{
    struct Case
    {
        const char* name;
        int code, model, node, format;
        int32_t resize;
        bool compress;
        std::vector<std::string> lines;
        size_t spaces;
    };
    const Case cases[] = {
        {"compressed 6", 0x87, 0, 1, 6, 0, true,
         {"FILE_FORMAT: 6", "     DEVICE: 87", "      MODEL: 0", "   CAN_NODE: 1",
          "   FIRMWARE: V0.00", " BOOTSECTOR: B0.00", "   SOFTWARE: Q1.25", " ENCRYPTION: 0",
          "COMPRESSION: 1"},
         37},
        {"plain 6", 0x8D, 0x1F, 12, 6, 0, false,
         {"FILE_FORMAT: 6", "     DEVICE: 8D", "      MODEL: 1F", "   CAN_NODE: 12",
          "   FIRMWARE: V0.00", " BOOTSECTOR: B0.00", "   SOFTWARE: Q1.25", " ENCRYPTION: 0",
          "COMPRESSION: 0"},
         35},
        {"5", 0x88, 0xA, 3, 5, 0x40, false,
         {"FILE_FORMAT: 5", "     DEVICE: 88", "      MODEL: A", "   FIRMWARE: V0.00",
          " BOOTSECTOR: B0.00", "   SOFTWARE: Q1.25", " ENCRYPTION: 0"},
         69},
        {"4", 0x89, 7, 3, 4, 0x20, false,
         {"FILE_FORMAT: 4", "     DEVICE: 89", "   FIRMWARE: V0.00", " BOOTSECTOR: B0.00",
          "   SOFTWARE: Q1.25", " ENCRYPTION: 0"},
         85},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DatDatei file;
        ASSERT_TRUE(file.Init(c.code, c.model, c.node));
        file.GetHeader().SetFileFormat(c.format);
        if (c.resize)
            file.GetEeprom().Resize(c.resize, 0);
        FillPattern(file.GetEeprom(), 7, 32);
        if (c.compress)
        {
            std::memset(file.GetEeprom().GetData() + 0x100, 0, 0xFFF00 - 0x100);
            ASSERT_TRUE(file.GetEeprom().Compress());
        }
        const DatEeprom& eeprom = file.GetEeprom();
        const std::string bytes = DatTest::WrittenBytes(file);

        std::string header = kMagic + "\r\n";
        for (const std::string& line : c.lines)
            header += line + "\r\n";
        header += wxString::Format("  DATA_SIZE: %06X\r\n", eeprom.GetUsedSize()).ToStdString();
        header += std::string(c.spaces, ' ') + "\r\nDATA\r\n";
        ASSERT_EQ(header.size(), 256u);
        EXPECT_EQ(bytes.substr(0, 256), header);
        EXPECT_EQ(bytes.substr(256), UsedBytes(eeprom));
        EXPECT_EQ(file.GetHeader().GetDataSize(), eeprom.GetUsedSize());
        if (!c.compress && !c.resize)
        {
            EXPECT_EQ(bytes.size(), 256u + 0x14000u);
        }
    }
}

TEST(DatDateiWriteTest, HeaderTextsAreLatin1)
{
    for (int code : {0x81, 0x8D})
    {
        SCOPED_TRACE(code);
        DatDatei file;
        ASSERT_TRUE(file.Init(code, 0, 0));
        file.GetHeader().SetFirmware(U8("Vä€"));
        const std::string bytes = DatTest::WrittenBytes(file);
        EXPECT_NE(bytes.find("   FIRMWARE: V\xE4?\r\n"), std::string::npos);
        DatDatei back;
        wxString error;
        ASSERT_TRUE(DatTest::ReadBytes(bytes, back, error)) << error.utf8_string();
        EXPECT_EQ(back.GetHeader().GetFirmware(), U8("Vä?"));
    }
}

TEST(DatDateiWriteTest, RefusedFormatsTouchNoFile)
{
    struct Case
    {
        const char* name;
        void (*setup)(DatDatei&);
        const char* error;
    };
    const Case cases[] = {
        {"code 0", [](DatDatei& f) { ASSERT_TRUE(f.Init(0, 0, 0)); },
         "Interner Fehler\nUngültiges Dateiformat: 0"},
        {"format 1", [](DatDatei& f) { ASSERT_TRUE(f.Init(0x81, 0, 0)); f.GetHeader().SetFileFormat(1); },
         "Interner Fehler\nUngültiges Dateiformat: 1"},
        {"format 7", [](DatDatei& f) { ASSERT_TRUE(f.Init(0x87, 0, 0)); f.GetHeader().SetFileFormat(7); },
         "Interner Fehler\nUngültiges Dateiformat: 7"},
        {"long text 3",
         [](DatDatei& f) {
             ASSERT_TRUE(f.Init(0x81, 0, 0));
             f.GetHeader().SetFirmware(wxString('x', 173));
         },
         "Interner Fehler\nUngültiges Dateiformat: 3"},
        {"long text 6",
         [](DatDatei& f) {
             ASSERT_TRUE(f.Init(0x8D, 0, 0));
             f.GetHeader().SetBootSector(wxString('x', 43));
         },
         "Interner Fehler\nUngültiges Dateiformat: 6"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        a2dTest::TempDir dir;
        DatDatei file;
        c.setup(file);
        wxString error = "before\n";
        EXPECT_FALSE(file.Write(dir.File("new.dat"), error));
        EXPECT_EQ(error, "before\n" + U8(c.error));
        EXPECT_FALSE(wxFileExists(dir.File("new.dat")));
        EXPECT_EQ(file.GetFileName(), dir.File("new.dat"));

        a2dTest::WriteBytes(dir.File("old.dat"), "old");
        EXPECT_FALSE(file.Write(dir.File("old.dat"), error));
        EXPECT_EQ(a2dTest::ReadBytes(dir.File("old.dat")), "old");
        EXPECT_EQ(EntryCount(dir.Path()), 1u);
    }
    // The longest texts that still fit are written.
    DatDatei text;
    ASSERT_TRUE(text.Init(0x81, 0, 0));
    text.GetHeader().SetFirmware(wxString('x', 172));
    EXPECT_EQ(DatTest::WrittenBytes(text).substr(294, 6), "DATA\r\n");
    DatDatei binary;
    ASSERT_TRUE(binary.Init(0x8D, 0, 0));
    binary.GetHeader().SetBootSector(wxString('x', 42));
    EXPECT_EQ(DatTest::WrittenBytes(binary).substr(250, 6), "DATA\r\n");
}

TEST(DatDateiWriteTest, FailedWriteKeepsTheOldFile)
{
    for (int code : {0x80, 0x8D})
    {
        SCOPED_TRACE(code);
        a2dTest::TempDir dir;
        const wxString path = dir.File("kept.dat");
        a2dTest::WriteBytes(path, "the previous function data");
        DatDatei file;
        ASSERT_TRUE(file.Init(code, 0, 0));
        wxString error;
        {
            a2dTest::FileSizeLimit limit(1000);
            ASSERT_TRUE(limit.Active());
            EXPECT_FALSE(file.Write(path, error));
        }
        EXPECT_EQ(error, U8("Fehler beim Schreiben der Daten.\n"));
        EXPECT_EQ(a2dTest::ReadBytes(path), "the previous function data");
        EXPECT_EQ(EntryCount(dir.Path()), 1u);

        // A folder that cannot take the file fails without a message.
        error.clear();
        EXPECT_FALSE(file.Write(dir.File("missing/x.dat"), error));
        EXPECT_EQ(error, "");
    }
}

TEST(DatDateiWriteTest, WritingAgainReplacesTheFile)
{
    a2dTest::TempDir dir;
    const wxString path = dir.File("twice.dat");
    DatDatei first;
    InitCounting(first);
    wxString error;
    ASSERT_TRUE(first.Write(path, error));
    DatDatei second;
    ASSERT_TRUE(second.Init(0x82, 0, 0));
    ASSERT_TRUE(second.Write(path, error));
    EXPECT_EQ(a2dTest::ReadBytes(path), DatTest::WrittenBytes(second));
    EXPECT_EQ(error, "");
}

TEST(DatDateiReadTest, EveryFormReadsBack)
{
    struct Case
    {
        const char* name;
        int code, model, node, format;
        bool compress;
    };
    const Case cases[] = {
        {"2", 0x80, 0, 0, 2, false},     {"3", 0x81, 0, 0, 3, false},
        {"3 A", 0x84, 0, 0, 3, false},   {"4", 0x89, 0, 9, 4, false},
        {"5", 0x88, 0x2B, 9, 5, false},  {"6", 0x8D, 0x1F, 12, 6, false},
        {"6 packed", 0x91, 3, 127, 6, true},
        // A text image in a binary form.
        {"3 as 6", 0x81, 0, 0, 6, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DatDatei file;
        ASSERT_TRUE(file.Init(c.code, c.model, c.node));
        file.GetHeader().SetFileFormat(c.format);
        FillPattern(file.GetEeprom(), static_cast<uint32_t>(c.code), 32);
        if (c.compress)
            std::memset(file.GetEeprom().GetData() + 0x1000, 0, 0xFFF00 - 0x1000);
        ASSERT_TRUE(file.GetEeprom().StoreCrc());
        const std::string plain = Image(file.GetEeprom());
        if (c.compress)
        {
            ASSERT_TRUE(file.GetEeprom().Compress());
        }

        a2dTest::TempDir dir;
        const wxString path = dir.File("back.dat");
        wxString error;
        ASSERT_TRUE(file.Write(path, error));
        DatTest::Runner runner;
        DatDatei back;
        ASSERT_TRUE(back.Load(path));
        EXPECT_TRUE(runner.m_reports.empty());
        EXPECT_EQ(back.GetFileName(), path);

        const DatHeader& h = back.GetHeader();
        EXPECT_EQ(h.GetFileFormat(), c.format);
        EXPECT_EQ(h.GetDevice(), c.code);
        EXPECT_EQ(h.GetModel(), c.format >= 5 ? c.model : 0);
        EXPECT_EQ(h.GetCanNode(), c.format == 6 ? c.node : 0);
        EXPECT_EQ(h.GetFirmware(), file.GetHeader().GetFirmware());
        EXPECT_EQ(h.GetBootSector(), "B0.00");
        EXPECT_EQ(h.GetSoftware(), c.format >= 4 ? "Q1.25" : "");
        EXPECT_EQ(h.GetControllerVersion(), c.format == 2 ? "A0.00" : "");
        EXPECT_EQ(h.GetEncryption(), 0);
        EXPECT_EQ(h.GetCompression(), c.compress ? 1 : 0);
        EXPECT_EQ(h.GetDataSize(), file.GetEeprom().GetUsedSize());

        DatEeprom& eeprom = back.GetEeprom();
        EXPECT_EQ(eeprom.GetCompression(), h.GetCompression());
        EXPECT_EQ(UsedBytes(eeprom), UsedBytes(file.GetEeprom()));
        if (c.compress)
        {
            ASSERT_TRUE(eeprom.Decompress());
        }
        EXPECT_TRUE(eeprom.CheckCrc());
        EXPECT_EQ(Image(eeprom), plain);
    }
}

TEST(DatDateiReadTest, TextImageToBinaryFormAndBack)
{
    DatDatei file;
    InitCounting(file);
    const std::string image = Image(file.GetEeprom());
    file.GetHeader().SetFileFormat(6);
    const std::string binary = DatTest::WrittenBytes(file);
    EXPECT_EQ(binary.size(), 256u + 0x400u);

    DatDatei back;
    wxString error;
    ASSERT_TRUE(DatTest::ReadBytes(binary, back, error)) << error.utf8_string();
    EXPECT_EQ(back.GetHeader().GetFileFormat(), 6);
    EXPECT_EQ(back.GetDevice(), 0x81);
    EXPECT_EQ(Image(back.GetEeprom()), image);

    back.GetHeader().SetFileFormat(3);
    const std::string text = DatTest::WrittenBytes(back);
    DatDatei again;
    ASSERT_TRUE(DatTest::ReadBytes(text, again, error)) << error.utf8_string();
    EXPECT_EQ(again.GetHeader().GetFileFormat(), 3);
    EXPECT_EQ(again.GetHeader().GetFirmware(), "E0.00");
    EXPECT_EQ(Image(again.GetEeprom()), image);
    file.GetHeader().SetFileFormat(3);
    EXPECT_EQ(text, DatTest::WrittenBytes(file));
}

TEST(DatDateiReadTest, TextFilesWithOtherLineEnds)
{
    DatDatei file;
    InitCounting(file);
    const std::string bytes = DatTest::WrittenBytes(file);
    const std::string image = Image(file.GetEeprom());
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"LF", ReplaceAll(bytes, "\r\n", "\n")},
        {"CR", ReplaceAll(bytes, "\r\n", "\r")},
        {"ended", bytes + "\r\n"},
        {"lower case", bytes.substr(0, 300) + [&] {
             std::string data = bytes.substr(300);
             std::transform(data.begin(), data.end(), data.begin(),
                            [](char ch) { return static_cast<char>(std::tolower(ch)); });
             return data;
         }()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DatDatei back;
        wxString error;
        EXPECT_TRUE(DatTest::ReadBytes(c.bytes, back, error)) << error.utf8_string();
        EXPECT_EQ(Image(back.GetEeprom()), image);
    }
}

TEST(DatDateiReadTest, BadFilesGiveTheirMessages)
{
    DatDatei text;
    InitCounting(text);
    const std::string format3 = DatTest::WrittenBytes(text);
    DatDatei old;
    ASSERT_TRUE(old.Init(0x80, 0, 0));
    const std::string format2 = DatTest::WrittenBytes(old);
    DatDatei binary;
    ASSERT_TRUE(binary.Init(0x8D, 0, 0));
    const std::string format6 = DatTest::WrittenBytes(binary);

    std::string shortLine = format3;
    shortLine.erase(300 + 2 * 73 + 10, 1);
    std::string twoBad = format3;
    twoBad[300 + 2 * 73 + 20] = 'G';
    twoBad[300 + 4 * 73] = ';';

    struct Case
    {
        const char* name;
        std::string bytes;
        wxString error;
    };
    const Case cases[] = {
        {"empty", "", kUnsupported},
        {"other magic", "VANDRELQUARTOMESSWERKE_DAT_FILX\r\nFILE_FORMAT: 3\r\n", kUnsupported},
        {"binary with LF", ReplaceAll(format6.substr(0, 256), "\r\n", "\n") + format6.substr(256),
         kUnsupported},
        {"format 4 under 256 bytes",
         kMagic + "\r\nFILE_FORMAT: 4\r\n     DEVICE: 89\r\nDATA\r\n", kUnsupported},
        {"format 2 in the new magic", ReplaceAll(format3, "FILE_FORMAT: 3", "FILE_FORMAT: 2"),
         kUnsupported},
        {"outdated", "VANDRELQUARTOMESSWERKE_DATA_FILE\r\n7FFF\r\n",
         U8("Das Dateiformat ist veraltet.\n")},
        {"format 7", ReplaceAll(format6, "FILE_FORMAT: 6", "FILE_FORMAT: 7"), kUnsupported},
        {"70 characters at 0x40", shortLine, U8("Zeile für Adresse 0x0040 fehlerhaft.\n")},
        {"two bad lines", twoBad,
         U8("Zeile für Adresse 0x0040 fehlerhaft.\nZeile für Adresse 0x0080 fehlerhaft.\n")},
        {"cut after 0x3E0", format2.substr(0, 300 + 32 * 73),
         U8("Zeilen ab Adresse 0x0400 fehlen.\n")},
        {"header only", format3.substr(0, 300), U8("Zeilen ab Adresse 0x0000 fehlen.\n")},
        {"binary image cut", format6.substr(0, format6.size() - 1),
         U8("Daten sind unvollständig.\n")},
        {"wrong EEPROM size",
         ReplaceAll(format2, "EEPROM_SIZE: 7FFF", "EEPROM_SIZE: 7FFE"), kBrokenHeader},
        {"no DATA", ReplaceAll(format3, "DATA\r\n", "DATE\r\n"), kBrokenHeader},
        {"no DATA binary", ReplaceAll(format6, "DATA\r\n", "DATE\r\n"), kBrokenHeader},
        {"spaces line not empty", ReplaceAll(format3, "     \r\nDATA", "    x\r\nDATA"),
         kBrokenHeader},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DatDatei back;
        wxString error;
        A2D_EXPECT_NO_ASSERT(EXPECT_FALSE(DatTest::ReadBytes(c.bytes, back, error)));
        EXPECT_EQ(error, c.error);
    }

    // The lines around a bad one are still read.
    DatDatei back;
    wxString error;
    EXPECT_FALSE(DatTest::ReadBytes(shortLine, back, error));
    EXPECT_EQ(back.GetEeprom().GetData()[0x3F], 0x3F);
    EXPECT_EQ(back.GetEeprom().GetData()[0x60], 0x60);
}

TEST(DatDateiReadTest, HeaderNumbersAndColumnsAreBounded)
{
    const std::string image(0x20, '\x5A');
    auto binary = [&](const std::string& canNode, const std::string& device,
                      const std::string& dataSize) {
        return DatTest::BinaryHeader({kMagic, "FILE_FORMAT: 6", "     DEVICE: " + device,
                                      "      MODEL: 0", "   CAN_NODE: " + canNode,
                                      "   FIRMWARE: V0.00", " BOOTSECTOR: B0.00",
                                      "   SOFTWARE: Q1.25", " ENCRYPTION: 0", "COMPRESSION: 0",
                                      "  DATA_SIZE: " + dataSize}) +
               image;
    };
    struct Case
    {
        const char* name;
        std::string bytes;
        bool ok;
        wxString error;
    };
    const Case cases[] = {
        {"good", binary("1", "8D", "000020"), true, ""},
        {"largest node", binary("2147483647", "8D", "000020"), true, ""},
        {"hex digits in lower case", binary("1", "8d", "00001f"), true, ""},
        {"size as negative", binary("1", "8D", "FFFFFFFF"), false, kBrokenHeader},
        {"size beyond 64 bits", binary("1", "8D", "1FFFFFFFFFFFFFFFF"), false, kBrokenHeader},
        {"device beyond 32 bits", binary("1", "100000087", "000020"), false, kBrokenHeader},
        {"negative node", binary("-1", "8D", "000020"), false, kBrokenHeader},
        {"node too large", binary("2147483648", "8D", "000020"), false, kBrokenHeader},
        {"empty node", binary("", "8D", "000020"), false, kBrokenHeader},
        {"node with text", binary("1x", "8D", "000020"), false, kBrokenHeader},
        {"size above the image", binary("1", "8D", "014001"), false, ""},
        {"unknown device with data", binary("1", "85", "000020"), false, ""},
        {"unknown device without data", binary("1", "85", "000000"), true, ""},
        {"short label line",
         DatTest::BinaryHeader({kMagic, "FILE_FORMAT: 6", "     DEVICE: 8D", "      MODEL:",
                                "   CAN_NODE: 1", "   FIRMWARE: V0.00", " BOOTSECTOR: B0.00",
                                "   SOFTWARE: Q1.25", " ENCRYPTION: 0", "COMPRESSION: 0",
                                "  DATA_SIZE: 000000"}) +
             image,
         false, kBrokenHeader},
        {"empty texts",
         DatTest::BinaryHeader({kMagic, "FILE_FORMAT: 6", "     DEVICE: 8D", "      MODEL: 0",
                                "   CAN_NODE: 1", "   FIRMWARE: ", " BOOTSECTOR: ",
                                "   SOFTWARE:", " ENCRYPTION: 0", "COMPRESSION: 0",
                                "  DATA_SIZE: 000000"}) +
             image,
         false, kBrokenHeader},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.bytes.size(), 256u + image.size());
        DatDatei back;
        wxString error;
        bool ok = false;
        A2D_EXPECT_NO_ASSERT(ok = DatTest::ReadBytes(c.bytes, back, error));
        EXPECT_EQ(ok, c.ok) << error.utf8_string();
        EXPECT_EQ(error, c.error);
    }

    // Texts may be empty; a column past the line's end is a broken header.
    wxMemoryText lines;
    for (const char* line : {"VANDRELQUARTOMESSWERKE_DAT_FILE", "FILE_FORMAT: 3", "     DEVICE: 85",
                             "   FIRMWARE: ", " BOOTSECTOR: B0.00", "  DATA_SIZE: 0000", "", "DATA"})
        lines.AddLine(line);
    DatDatei empty;
    wxString error;
    A2D_EXPECT_NO_ASSERT(EXPECT_TRUE(empty.ReadText(lines, error)));
    EXPECT_EQ(empty.GetDevice(), 0x85);
    EXPECT_EQ(empty.GetHeader().GetFirmware(), "");
    EXPECT_EQ(empty.GetEeprom().GetData(), nullptr);

    lines.GetLine(3) = "   FIRMWARE:";
    EXPECT_FALSE(empty.ReadText(lines, error));
    lines.GetLine(3) = "   FIRMWARE: E0.00";
    lines.GetLine(5) = "  DATA_SIZE: 0400";
    error.clear();
    A2D_EXPECT_NO_ASSERT(EXPECT_FALSE(empty.ReadText(lines, error)));
    EXPECT_EQ(error, "");
    lines.GetLine(2) = "     DEVICE:";
    EXPECT_FALSE(empty.ReadText(lines, error));
    EXPECT_EQ(error, kBrokenHeader);

    // A binary header of fewer than 256 bytes is broken.
    const std::string cut = binary("1", "8D", "000000").substr(0, 250);
    wxMemoryInputStream stream(cut.data(), cut.size());
    DatHeader header;
    error.clear();
    EXPECT_FALSE(header.ReadBinary(stream, error));
    EXPECT_EQ(error, kBrokenHeader);
}

TEST(DatDateiReadTest, BinaryTestOfFiles)
{
    DatDatei binary;
    ASSERT_TRUE(binary.Init(0x8D, 0, 0));
    binary.GetEeprom().Resize(0, 0);
    const std::string format6 = DatTest::WrittenBytes(binary);
    DatDatei text;
    ASSERT_TRUE(text.Init(0x81, 0, 0));
    const std::string format3 = DatTest::WrittenBytes(text);
    a2dTest::TempDir dir;
    struct Case
    {
        const char* name;
        std::string bytes;
        bool binary;
    };
    const Case cases[] = {
        {"binary", format6, true},
        {"header only", format6.substr(0, 256), true},
        {"255 bytes", format6.substr(0, 255), false},
        {"text", format3, false},
        {"format 3 in 256 bytes", ReplaceAll(format6, "FILE_FORMAT: 6", "FILE_FORMAT: 3"), false},
        {"zero byte in the magic", std::string("VANDRELQUARTOMESSWERKE\0", 23) + format6.substr(23),
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        a2dTest::WriteBytes(dir.File("f.dat"), c.bytes);
        EXPECT_EQ(IsBinaryDatFile(dir.File("f.dat")), c.binary);
    }
    EXPECT_FALSE(IsBinaryDatFile(dir.File("missing.dat")));
}

TEST(DatDateiReadTest, LoadReportsFailuresThroughTheRunner)
{
    a2dTest::TempDir dir;
    const wxString broken = dir.File("broken.dat");
    a2dTest::WriteBytes(broken, "nothing of the kind\r\n");
    DatTest::Runner runner;
    a2dTest::ClearLogs();

    for (const wxString& path : {broken, dir.File("missing.dat"), dir.Path()})
    {
        SCOPED_TRACE(path.utf8_string());
        runner.m_reports.clear();
        DatDatei file;
        EXPECT_FALSE(file.Load(path));
        EXPECT_EQ(file.GetFileName(), path);
        ASSERT_EQ(runner.m_reports.size(), 1u);
        const DatTest::Runner::Report& report = runner.m_reports[0];
        EXPECT_EQ(report.caption, "Fehler");
        EXPECT_EQ(report.message,
                  U8("Die Datei ") + path +
                      U8(" konnte nicht geladen werden.\nDas Dateiformat ist fehlerhaft oder wird "
                         "nicht unterstützt.\nMöglicherweise ist eine neuere Version von Pelvo2 "
                         "erforderlich.\nStellen Sie bitte sicher, dass Sie die aktuelle Version "
                         "von Pelvo2 verwenden."));
        if (path == broken)
        {
            EXPECT_EQ(report.details, kUnsupported);
        }
        if (path == dir.File("missing.dat"))
        {
            EXPECT_EQ(report.details, "");
        }
        EXPECT_TRUE(report.style & wxICON_ERROR);
    }
    EXPECT_TRUE(a2dTest::Logs().empty());
}

TEST(DatDateiReadTest, ImportAsksForTheFile)
{
    DatDatei source;
    InitCounting(source);
    a2dTest::TempDir dir;
    wxString error;
    ASSERT_TRUE(source.Write(dir.File("chosen.dat"), error));

    DatTest::Runner runner;
    DatDatei cancelled;
    EXPECT_FALSE(cancelled.Import(U8("Funktionsdaten-Datei öffnen")));
    EXPECT_EQ(cancelled.GetFileName(), "");
    EXPECT_TRUE(runner.m_reports.empty());
    ASSERT_EQ(runner.m_fileRequests.size(), 1u);
    const DatTest::Runner::FileRequest& request = runner.m_fileRequests[0];
    EXPECT_EQ(request.message, U8("Funktionsdaten-Datei öffnen"));
    EXPECT_EQ(request.dir, "");
    EXPECT_EQ(request.file, "");
    EXPECT_EQ(request.wildcard, "Funktionsdaten (*.dat)|*.dat");
    EXPECT_EQ(request.flags, wxFD_OPEN | wxFD_FILE_MUST_EXIST);

    runner.m_fileAnswers.push_back(dir.File("chosen.dat"));
    DatDatei chosen;
    EXPECT_TRUE(chosen.Import("Open"));
    EXPECT_EQ(chosen.GetFileName(), dir.File("chosen.dat"));
    EXPECT_EQ(Image(chosen.GetEeprom()), Image(source.GetEeprom()));
    EXPECT_TRUE(runner.m_reports.empty());
}
