// The function-data container: set-up per device code, the image checksum and the
// compression of the large images, and the range checks of image readers.
#include "DatTestSupport.h"

#include "Data.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <random>

using DatTest::FillPattern;
using DatTest::ImageOf;

namespace
{

// The checksum as a plain bit loop, against which the fast one is measured.
uint32_t BitLoopCrc(const unsigned char* data, long length)
{
    if (length < 1)
        return 0xFFFFFFFFu;
    uint32_t r = 0xFFFFFFFFu;
    for (long i = 0; i < length; ++i)
        for (int bit = 0; bit < 8; ++bit)
        {
            const uint32_t in = (data[i] >> bit) & 1u;
            r = ((r ^ in) & 1u) ? (r >> 1) ^ 0xEDB88320u : r >> 1;
        }
    return r;
}

uint32_t StoredCrc(const DatEeprom& eeprom)
{
    const unsigned char* data = eeprom.GetData();
    return data[16] | data[17] << 8 | data[18] << 16 | static_cast<uint32_t>(data[19]) << 24;
}

// Length of the zlib stream at byte 16 of a compressed image.
size_t StreamLength(const DatEeprom& eeprom)
{
    std::vector<unsigned char> out(static_cast<size_t>(eeprom.GetGroesse()));
    z_stream stream{};
    inflateInit(&stream);
    stream.next_in = const_cast<unsigned char*>(eeprom.GetData()) + 16;
    stream.avail_in = static_cast<uInt>(eeprom.GetGroesse() - 16);
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    EXPECT_EQ(result, Z_STREAM_END);
    return stream.total_in;
}

} // namespace

TEST(DatDateiTest, InitSetsHeaderAndImageByDeviceCode)
{
    struct Case
    {
        int code;
        int format;
        const char* firmware;
        const char* controllerVersion;
        int32_t size;
        unsigned char fill;
    };
    const Case cases[] = {
        {0x00, 0, "", "", 0, 0xFF},
        {0x80, 2, "", "A0.00", 0x8400, 0xFF},
        {0x81, 3, "E0.00", "", 0x400, 0xFF},
        {0x82, 3, "A0.00", "", 0x400, 0xFF},
        {0x83, 3, "A0.00", "", 0x400, 0xFF},
        {0x84, 3, "A0.00", "", 0x400, 0xFF},
        {0x87, 6, "V0.00", "", 0xFFF00, 0x00},
        {0x88, 6, "V0.00", "", 0x14000, 0x00},
        {0x89, 6, "V0.00", "", 0x14000, 0x00},
        {0x8B, 6, "V0.00", "", 0x14000, 0x00},
        {0x8C, 6, "V0.00", "", 0xFFF00, 0x00},
        {0x8D, 6, "V0.00", "", 0x14000, 0x00},
        {0x8F, 6, "V0.00", "", 0xFFF00, 0x00},
        {0x91, 6, "V0.00", "", 0xFFF00, 0x00},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        DatDatei file;
        A2D_EXPECT_NO_ASSERT(EXPECT_TRUE(file.Init(c.code, 3, 5)));
        const DatHeader& header = file.GetHeader();
        EXPECT_EQ(header.GetFileFormat(), c.format);
        EXPECT_EQ(file.GetDevice(), c.code);
        EXPECT_EQ(file.GetModel(), 3);
        EXPECT_EQ(header.GetCanNode(), 5);
        EXPECT_EQ(header.GetFirmware(), c.firmware);
        EXPECT_EQ(header.GetBootSector(), "B0.00");
        EXPECT_EQ(header.GetControllerVersion(), c.controllerVersion);
        EXPECT_EQ(header.GetSoftware(), "");
        EXPECT_EQ(header.GetDataSize(), c.size);
        EXPECT_EQ(header.GetCompression(), 0);
        EXPECT_EQ(GetEepromSize(c.code), c.size);

        const DatEeprom& eeprom = file.GetEeprom();
        EXPECT_EQ(eeprom.GetGroesse(), c.size);
        EXPECT_EQ(eeprom.GetUsedSize(), c.size);
        EXPECT_EQ(eeprom.GetFillByte(), c.fill);
        EXPECT_EQ(eeprom.GetData() == nullptr, c.size == 0);
        const std::vector<unsigned char> image = ImageOf(eeprom);
        EXPECT_EQ(std::count(image.begin(), image.end(), c.fill), static_cast<long>(c.size));
    }
}

TEST(DatDateiTest, UnknownDeviceCodeIsRefusedAndKeepsTheImage)
{
    for (int code : {0x85, 0x86, 0x8A, 0x8E, 0x90, 0x92, 0x7F, -1})
    {
        SCOPED_TRACE(code);
        DatDatei file;
        ASSERT_TRUE(file.Init(0x81, 0, 0));
        FillPattern(file.GetEeprom(), 1);
        const std::vector<unsigned char> before = ImageOf(file.GetEeprom());
        A2D_EXPECT_ASSERT(EXPECT_FALSE(file.Init(code, 0, 0)), "devId == DevKein");
        EXPECT_EQ(file.GetHeader().GetFileFormat(), 0);
        EXPECT_EQ(ImageOf(file.GetEeprom()), before);
        A2D_EXPECT_ASSERT(EXPECT_EQ(GetEepromSize(code), 0), "devId == DevKein");
    }
}

TEST(DatDateiTest, FreshContainerIsEmpty)
{
    const DatDatei file;
    EXPECT_EQ(file.GetDevice(), 0);
    EXPECT_EQ(file.GetModel(), 0);
    EXPECT_EQ(file.GetHeader().GetFileFormat(), 0);
    EXPECT_EQ(file.GetHeader().GetBootSector(), "B0.00");
    EXPECT_EQ(file.GetEeprom().GetData(), nullptr);
    EXPECT_EQ(file.GetEeprom().GetGroesse(), 0);
    EXPECT_EQ(file.GetEeprom().GetUsedSize(), 0);
    EXPECT_EQ(file.GetEeprom().GetVersion(), 0);
    EXPECT_TRUE(file.GetEeprom().m_Fehler.empty());
    EXPECT_TRUE(file.GetEeprom().m_Warnungen.empty());
    EXPECT_EQ(file.GetFileName(), "");
    EXPECT_EQ(GetProgrammVersion(), "1.25");
}

TEST(Crc32Test, MatchesTheBitLoop)
{
    EXPECT_EQ(Crc32(nullptr, 0), 0xFFFFFFFFu);
    const unsigned char digits[] = "123456789";
    EXPECT_EQ(Crc32(digits, 0), 0xFFFFFFFFu);
    EXPECT_EQ(Crc32(digits, -5), 0xFFFFFFFFu);
    EXPECT_EQ(Crc32(digits, 9), 0x340BC6D9u);

    std::mt19937 random(43);
    std::vector<unsigned char> bytes(5000);
    for (unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(random());
    for (long length : {1L, 2L, 3L, 7L, 8L, 31L, 32L, 33L, 1000L, 4999L, 5000L})
        EXPECT_EQ(Crc32(bytes.data(), length), BitLoopCrc(bytes.data(), length)) << length;
}

TEST(DatEepromTest, ChecksumCoversByte32ToTheEnd)
{
    DatDatei file;
    ASSERT_TRUE(file.Init(0x8D, 0, 1));
    DatEeprom& eeprom = file.GetEeprom();
    FillPattern(eeprom, 2);
    EXPECT_TRUE(eeprom.StoreCrc());
    const unsigned char* data = eeprom.GetData();
    EXPECT_EQ(StoredCrc(eeprom), BitLoopCrc(data + 32, 0x14000 - 32));
    EXPECT_TRUE(eeprom.CheckCrc());

    // Bytes 0 to 31 other than the checksum itself lie outside it.
    for (int i : {0, 5, 15, 20, 31})
        eeprom.GetData()[i] ^= 0x5A;
    EXPECT_TRUE(eeprom.CheckCrc());
    EXPECT_TRUE(eeprom.m_Fehler.empty());

    for (int i : {32, 0x13FFF, 16, 19})
    {
        SCOPED_TRACE(i);
        eeprom.m_Fehler.clear();
        eeprom.GetData()[i] ^= 1;
        EXPECT_FALSE(eeprom.CheckCrc());
        ASSERT_EQ(eeprom.m_Fehler.size(), 1u);
        EXPECT_EQ(eeprom.m_Fehler[0], wxString::FromUTF8("Ungültige Daten."));
        eeprom.GetData()[i] ^= 1;
        EXPECT_TRUE(eeprom.CheckCrc());
    }
}

TEST(DatEepromTest, ChecksumOfImagesTooSmallFailsUntouched)
{
    for (int32_t size : {0, 16, 31})
    {
        SCOPED_TRACE(size);
        DatEeprom eeprom;
        eeprom.Resize(size, 0xAB);
        EXPECT_FALSE(eeprom.StoreCrc());
        EXPECT_FALSE(eeprom.CheckCrc());
        EXPECT_FALSE(eeprom.Decompress());
        EXPECT_EQ(eeprom.m_Fehler.size(), 3u);
        const std::vector<unsigned char> image = ImageOf(eeprom);
        EXPECT_EQ(std::count(image.begin(), image.end(), 0xAB), static_cast<long>(size));
        EXPECT_EQ(eeprom.GetUsedSize(), size);
    }
    DatEeprom exact;
    exact.Resize(32, 0);
    EXPECT_TRUE(exact.StoreCrc());
    EXPECT_EQ(StoredCrc(exact), 0xFFFFFFFFu);
    EXPECT_TRUE(exact.CheckCrc());
}

TEST(DatEepromTest, CompressionKeepsTheHeadAndPadsTheStream)
{
    // Contents from all zeros to one that compresses poorly; each must come back.
    for (int32_t patterned : {0, 0x40, 0x4000, 0x40000})
    {
        SCOPED_TRACE(patterned);
        DatDatei file;
        ASSERT_TRUE(file.Init(0x87, 0, 1));
        DatEeprom& eeprom = file.GetEeprom();
        FillPattern(eeprom, 3, 0);
        std::memset(eeprom.GetData() + 32 + patterned, 0, 0xFFF00 - 32 - patterned);
        ASSERT_TRUE(eeprom.StoreCrc());
        const std::vector<unsigned char> plain = ImageOf(eeprom);

        ASSERT_TRUE(eeprom.Compress());
        EXPECT_EQ(eeprom.GetCompression(), 1);
        EXPECT_EQ(eeprom.GetGroesse(), 0xFFF00);
        EXPECT_EQ(std::memcmp(eeprom.GetData(), plain.data(), 16), 0);
        const size_t length = StreamLength(eeprom);
        const int32_t used = eeprom.GetUsedSize();
        EXPECT_EQ(used % 16, 0);
        EXPECT_EQ(static_cast<size_t>(used), 16 + (length + 15) / 16 * 16);
        for (int32_t i = static_cast<int32_t>(16 + length); i < 0xFFF00; ++i)
            ASSERT_EQ(eeprom.GetData()[i], 0) << i;

        ASSERT_TRUE(eeprom.Decompress());
        EXPECT_EQ(eeprom.GetCompression(), 0);
        EXPECT_EQ(eeprom.GetUsedSize(), 0xFFF00);
        EXPECT_EQ(ImageOf(eeprom), plain);
        EXPECT_TRUE(eeprom.CheckCrc());
        EXPECT_TRUE(eeprom.m_Fehler.empty());
    }
}

TEST(DatEepromTest, StreamOfAWholeMultipleOf16IsNotPadded)
{
    // The stream length depends on the content; the seeds are tried until one gives
    // a whole multiple of 16.
    bool found = false;
    for (uint32_t seed = 0; seed < 200 && !found; ++seed)
    {
        DatEeprom eeprom;
        eeprom.Resize(0x400, 0);
        FillPattern(eeprom, seed);
        std::memset(eeprom.GetData() + 0x100 + seed, 0, 0x300 - seed);
        ASSERT_TRUE(eeprom.Compress());
        const size_t length = StreamLength(eeprom);
        if (length % 16 != 0)
            continue;
        found = true;
        EXPECT_EQ(static_cast<size_t>(eeprom.GetUsedSize()), 16 + length);
    }
    EXPECT_TRUE(found);
}

TEST(DatEepromTest, CompressionThatDoesNotFitChangesNothing)
{
    DatEeprom eeprom;
    eeprom.Resize(0x1000, 0);
    FillPattern(eeprom, 4);
    const std::vector<unsigned char> plain = ImageOf(eeprom);
    EXPECT_FALSE(eeprom.Compress());
    EXPECT_EQ(ImageOf(eeprom), plain);
    EXPECT_EQ(eeprom.GetUsedSize(), 0x1000);
    EXPECT_EQ(eeprom.GetCompression(), 0);
    EXPECT_TRUE(eeprom.m_Fehler.empty());

    DatEeprom tiny;
    tiny.Resize(16, 0);
    EXPECT_FALSE(tiny.Compress());
    DatEeprom none;
    EXPECT_FALSE(none.Compress());
}

TEST(DatEepromTest, DamagedStreamsAreReportedAndLeaveTheImage)
{
    DatDatei file;
    ASSERT_TRUE(file.Init(0x8F, 0, 2));
    FillPattern(file.GetEeprom(), 5);
    std::memset(file.GetEeprom().GetData() + 0x2000, 0, 0xFFF00 - 0x2000);
    ASSERT_TRUE(file.GetEeprom().Compress());
    const DatEeprom compressed = file.GetEeprom();
    const size_t length = StreamLength(compressed);

    struct Case
    {
        const char* name;
        void (*damage)(unsigned char* data, size_t length);
    };
    const Case cases[] = {
        {"not a stream", [](unsigned char* data, size_t) { std::memset(data + 16, 0x33, 64); }},
        {"cut", [](unsigned char* data, size_t length) {
             std::memset(data + 16 + length / 2, 0, length - length / 2);
         }},
        {"trailer", [](unsigned char* data, size_t length) { data[16 + length - 1] ^= 0xFF; }},
        {"data", [](unsigned char* data, size_t length) { data[16 + length / 3] ^= 0x10; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DatEeprom eeprom = compressed;
        c.damage(eeprom.GetData(), length);
        const std::vector<unsigned char> damaged = ImageOf(eeprom);
        EXPECT_FALSE(eeprom.Decompress());
        ASSERT_EQ(eeprom.m_Fehler.size(), 1u);
        EXPECT_EQ(eeprom.m_Fehler[0], wxString::FromUTF8("Komprimierte Daten fehlerhaft."));
        EXPECT_EQ(ImageOf(eeprom), damaged);
        EXPECT_EQ(eeprom.GetUsedSize(), compressed.GetUsedSize());
        EXPECT_EQ(eeprom.GetCompression(), 1);
    }
}

TEST(DatEepromTest, RangeChecksReportTheAddress)
{
    DatEeprom eeprom;
    eeprom.Resize(0x200, 0);
    eeprom.GetData()[0x123] = 7;
    eeprom.GetData()[0x124] = 0xF0;

    const unsigned char* pos = eeprom.GetData() + 0x123;
    EXPECT_EQ(eeprom.CheckByte(pos, 0, 3), 0);
    EXPECT_EQ(pos, eeprom.GetData() + 0x124);
    ASSERT_EQ(eeprom.m_Fehler.size(), 1u);
    EXPECT_EQ(eeprom.m_Fehler[0], "Adresse 0x0123: Byte hat Wert 7, erlaubt 0 bis 3");
    pos = eeprom.GetData() + 0x123;
    EXPECT_EQ(eeprom.CheckByte(pos, 7, 7), 7);
    EXPECT_EQ(eeprom.CheckByte(pos, 0, 255), 0xF0);
    EXPECT_EQ(eeprom.m_Fehler.size(), 1u);

    pos = eeprom.GetData() + 0x124;
    EXPECT_EQ(eeprom.CheckBits(pos, 4, 6, 0, 5), 0);
    EXPECT_EQ(pos, eeprom.GetData() + 0x124);
    ASSERT_EQ(eeprom.m_Fehler.size(), 2u);
    EXPECT_EQ(eeprom.m_Fehler[1], "Adresse 0x0124: Bits 4-6 haben Wert 7, erlaubt 0 bis 5");
    EXPECT_EQ(eeprom.CheckBits(pos, 4, 7, 0, 15), 15);
    EXPECT_EQ(eeprom.CheckBits(pos, 0, 3, 0, 0), 0);
    EXPECT_EQ(eeprom.CheckBits(pos, 7, 7, 1, 1), 1);
    EXPECT_EQ(eeprom.CheckBits(pos, 0, 7, 0, 255), 0xF0);
    EXPECT_EQ(eeprom.m_Fehler.size(), 2u);

    eeprom.AddAddressWarning(eeprom.GetData() + 0x1FF, "Hinweis");
    eeprom.AddError("Ganz");
    ASSERT_EQ(eeprom.m_Warnungen.size(), 1u);
    EXPECT_EQ(eeprom.m_Warnungen[0], "Adresse 0x01FF: Hinweis");
    EXPECT_EQ(eeprom.m_Fehler[2], "Ganz");
    EXPECT_EQ(JoinLines(eeprom.m_Warnungen), "Adresse 0x01FF: Hinweis\n");

    // A cursor outside the image is the caller's mistake and is not read.
    pos = eeprom.GetData() + 0x200;
    A2D_EXPECT_ASSERT(EXPECT_EQ(eeprom.CheckByte(pos, 2, 3), 2), "outside the image");
    A2D_EXPECT_ASSERT(EXPECT_EQ(eeprom.CheckBits(pos, 0, 1, 1, 3), 1), "outside the image");
    A2D_EXPECT_ASSERT(eeprom.CheckBits(eeprom.GetData(), 5, 2, 0, 1), "invalid bit range");
}
