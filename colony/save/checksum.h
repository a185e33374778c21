// zlib's CRC-32, of which a kept file's last line holds the figure.
#pragma once

#include <cstdint>
#include <string_view>

namespace colony::save {

// Goes on from `crc`, the figure of the bytes before (0 for none).
std::uint32_t Crc32(std::uint32_t crc, std::string_view bytes);

} // namespace colony::save
