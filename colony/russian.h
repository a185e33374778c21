// Numbers in Russian sentences: the form of a noun that goes with a number.
#pragma once

#include "texts.h"

#include <array>
#include <cstddef>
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

// Makes the first letter of a UTF-8 text a capital, when it is a small Cyrillic one.
constexpr void CapitalizeFirst(char* text, std::size_t size) {
    if (size < 2) {
        return;
    }
    const auto b0 = static_cast<unsigned char>(text[0]);
    const auto b1 = static_cast<unsigned char>(text[1]);
    if (b0 == 0xD0 && b1 >= 0xB0 && b1 <= 0xBF) { // а to п
        text[1] = static_cast<char>(b1 - 0x20);
    } else if (b0 == 0xD1 && b1 >= 0x80 && b1 <= 0x8F) { // р to я
        text[0] = static_cast<char>(0xD0);
        text[1] = static_cast<char>(b1 + 0x20);
    } else if (b0 == 0xD1 && b1 == 0x91) { // ё
        text[0] = static_cast<char>(0xD0);
        text[1] = static_cast<char>(0x81);
    }
}

// A text with its first letter a capital, made at compile time and kept for good, for a table of
// titles that holds views.
template <std::size_t N> struct CapitalizedText {
    std::array<char, N> chars{};
    constexpr explicit CapitalizedText(std::string_view text) {
        for (std::size_t i = 0; i < N; ++i) {
            chars[i] = text[i];
        }
        CapitalizeFirst(chars.data(), N);
    }
    constexpr std::string_view View() const { return {chars.data(), N}; }
};

} // namespace colony
