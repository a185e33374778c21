// Numbers in Russian sentences: the form of a noun that goes with a number.
#pragma once

#include "texts.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace colony {

// "1 год", "2 года", "5 лет": the form for one, for two to four, and for the rest.
constexpr std::string_view Plural(std::int64_t n, std::string_view one, std::string_view few,
                                  std::string_view many) {
    const std::int64_t a = n < 0 ? -n : n;
    if (a % 10 == 1 && a % 100 != 11) {
        return one;
    }
    if (a % 10 >= 2 && a % 10 <= 4 && (a % 100 < 12 || a % 100 > 14)) {
        return few;
    }
    return many;
}

// The number and its noun: "3 года".
inline std::string Counted(std::int64_t n, std::string_view one, std::string_view few,
                           std::string_view many) {
    return std::to_string(n) + " " + std::string(Plural(n, one, few, many));
}

inline std::string Years(std::int64_t n) {
    return std::to_string(n) +
           std::string(Plural(n, text::kYearOne, text::kYearFew, text::kYearMany));
}

// The text with its first letter a capital, for a Cyrillic small letter in UTF-8.
inline std::string Capitalized(std::string_view text) {
    std::string out(text);
    if (out.size() >= 2) {
        const auto b0 = static_cast<unsigned char>(out[0]);
        const auto b1 = static_cast<unsigned char>(out[1]);
        if (b0 == 0xD0 && b1 >= 0xB0 && b1 <= 0xBF) { // а to п
            out[1] = static_cast<char>(b1 - 0x20);
        } else if (b0 == 0xD1 && b1 >= 0x80 && b1 <= 0x8F) { // р to я
            out[0] = static_cast<char>(0xD0);
            out[1] = static_cast<char>(b1 + 0x20);
        } else if (b0 == 0xD1 && b1 == 0x91) { // ё
            out[0] = static_cast<char>(0xD0);
            out[1] = static_cast<char>(0x81);
        }
    }
    return out;
}

} // namespace colony
