#include "colony/save/checksum.h"

// The desktop takes libdeflate's, which uses the processor's carry-less multiplication; the page
// takes zlib's, built for WebAssembly. Both are the same CRC-32.
#if defined(__EMSCRIPTEN__)
#include <zlib.h>
#else
#include <libdeflate.h>
#endif

namespace colony::save {

std::uint32_t Crc32(std::uint32_t crc, std::string_view bytes) {
#if defined(__EMSCRIPTEN__)
    return static_cast<std::uint32_t>(
        crc32_z(crc, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
#else
    return libdeflate_crc32(crc, bytes.data(), bytes.size());
#endif
}

} // namespace colony::save
