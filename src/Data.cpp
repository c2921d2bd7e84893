#include "Data.h"

#include <zlib.h>

uint32_t Crc32(const unsigned char* data, long length)
{
    if (length < 1 || !data)
        return 0xFFFFFFFFu;
    // zlib inverts at both ends; undoing the final inversion gives the register.
    return ~static_cast<uint32_t>(crc32_z(0, data, static_cast<z_size_t>(length)));
}
