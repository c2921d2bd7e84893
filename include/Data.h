// Checksum of function-data images.
// Still to come: the documentation table and the user colour table.
#pragma once

#include <cstdint>

// CRC-32 of the reflected polynomial 0xEDB88320, started with all ones and without
// the final inversion; 0xFFFFFFFF for a length below 1.
uint32_t Crc32(const unsigned char* data, long length);
