// Speed of generating the largest function-data file: a 0xFFF00-byte image made,
// checksummed, compressed and written, against zlib's crc32 and compress2 of the
// same bytes in the same run. Prints each step and the ratio (aim: at most 2x).
#include "KVXDatDatei.h"

#include <wx/filename.h>
#include <wx/init.h>

#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

double Millis(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// A filled controller image: mostly zeros with parameter blocks here and there, as
// the function area of a full controller looks.
void Fill(unsigned char* data, int32_t size, uint32_t seed)
{
    uint32_t x = seed;
    for (int32_t i = 32; i < size; ++i)
    {
        x = x * 1664525u + 1013904223u;
        if ((i & 0x3FF) < 0x120)
            data[i] = static_cast<unsigned char>((x >> 24) % 7 == 0 ? x >> 16 : i & 0x3F);
    }
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer init(argc, argv);
    if (!init.IsOk())
        return 1;
    const int rounds = 5;
    const wxString dir = wxFileName::CreateTempFileName("pelvo2-dat-bench");
    wxRemoveFile(dir);
    wxMkdir(dir);
    const wxString path = dir + "/bench.dat";

    double make = 0, crc = 0, pack = 0, write = 0, raw = 0;
    size_t fileSize = 0;
    for (int round = 0; round < rounds; ++round)
    {
        Clock::time_point start = Clock::now();
        DatDatei file;
        file.Init(0x87, 0, 1);
        Fill(file.GetEeprom().GetData(), file.GetEeprom().GetGroesse(), 43);
        make += Millis(start);
        const std::vector<unsigned char> plain(file.GetEeprom().GetData(),
                                               file.GetEeprom().GetData() + 0xFFF00);

        start = Clock::now();
        file.GetEeprom().StoreCrc();
        crc += Millis(start);
        start = Clock::now();
        file.GetEeprom().Compress();
        pack += Millis(start);
        start = Clock::now();
        wxString error;
        if (!file.Write(path, error))
        {
            std::fprintf(stderr, "write failed: %s\n", static_cast<const char*>(error.utf8_str()));
            return 1;
        }
        write += Millis(start);
        fileSize = 256 + static_cast<size_t>(file.GetEeprom().GetUsedSize());

        // The baseline: zlib on the same bytes, buffer to buffer.
        start = Clock::now();
        volatile uLong sum = crc32_z(0, plain.data() + 32, plain.size() - 32);
        (void)sum;
        std::vector<unsigned char> out(plain.size());
        uLongf length = static_cast<uLongf>(out.size());
        compress2(out.data(), &length, plain.data() + 16, plain.size() - 16, 9);
        raw += Millis(start);
    }
    wxRemoveFile(path);
    wxRmdir(dir);

    const double ours = (crc + pack + write) / rounds;
    std::printf("image 0xFFF00 bytes, file %zu bytes, %d rounds (ms per round)\n", fileSize, rounds);
    std::printf("  make and fill  %8.2f\n", make / rounds);
    std::printf("  StoreCrc       %8.2f\n", crc / rounds);
    std::printf("  Compress       %8.2f\n", pack / rounds);
    std::printf("  Write          %8.2f\n", write / rounds);
    std::printf("  zlib baseline  %8.2f  (crc32 + compress2)\n", raw / rounds);
    std::printf("  ratio          %8.2f  (StoreCrc + Compress + Write / baseline, aim <= 2)\n",
                ours / (raw / rounds));
    return 0;
}
