// zlib's CRC-32, of which a kept file's last line holds the figure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace colony::save {

// The last line: this tag, then the figure in eight lowercase hex digits.
inline constexpr std::string_view kChecksumTag = "crc32 ";
inline constexpr std::size_t kChecksumDigits = 8;

// Goes on from `crc`, the figure of the bytes before (0 for none).
std::uint32_t Crc32(std::uint32_t crc, std::string_view bytes);

} // namespace colony::save
