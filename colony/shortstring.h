// Fixed-capacity single-byte strings for the records: a length and at most N characters in
// Windows-1251, so a capacity counts characters and a record stays small and flat.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace colony {

// Windows-1251 byte of one Unicode code point; the game only needs ASCII and Cyrillic.
constexpr unsigned char Cp1251FromCodePoint(char32_t cp) {
    if (cp < 0x80) {
        return static_cast<unsigned char>(cp);
    }
    if (cp >= 0x0410 && cp <= 0x044F) {
        return static_cast<unsigned char>(0xC0 + (cp - 0x0410));
    }
    if (cp == 0x0401) {
        return 0xA8; // Ё
    }
    if (cp == 0x0451) {
        return 0xB8; // ё
    }
    return '?';
}

// The character a Windows-1251 byte stands for: the letters of the game's texts, and "?" for the
// other upper bytes, which no text of the game holds.
constexpr char32_t CodePointOfCp1251(unsigned char c) {
    if (c >= 0xC0) {
        return 0x0410 + (c - 0xC0);
    }
    if (c == 0xA8) {
        return 0x0401;
    }
    if (c == 0xB8) {
        return 0x0451;
    }
    return c >= 0x80 ? U'?' : c;
}

// Appends the UTF-8 form of one Windows-1251 byte.
inline void AppendUtf8FromCp1251(std::string& out, unsigned char c) {
    const char32_t cp = CodePointOfCp1251(c);
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

template <std::size_t N> class ShortString {
    static_assert(N < 256, "the length is one byte");

public:
    constexpr ShortString() = default;

    // Takes at most N characters of a UTF-8 text, as assigning to a short string cuts it.
    constexpr explicit ShortString(std::string_view utf8) {
        std::size_t i = 0;
        while (i < utf8.size() && len_ < N) {
            const auto b = static_cast<unsigned char>(utf8[i]);
            char32_t cp = b;
            std::size_t extra = 0;
            if (b >= 0xF0) {
                cp = b & 0x07;
                extra = 3;
            } else if (b >= 0xE0) {
                cp = b & 0x0F;
                extra = 2;
            } else if (b >= 0xC0) {
                cp = b & 0x1F;
                extra = 1;
            }
            ++i;
            for (std::size_t k = 0; k < extra && i < utf8.size(); ++k, ++i) {
                cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
            }
            bytes_[len_++] = static_cast<char>(Cp1251FromCodePoint(cp));
        }
    }

    constexpr std::size_t size() const { return len_; }
    constexpr bool empty() const { return len_ == 0; }
    static constexpr std::size_t capacity() { return N; }
    constexpr void clear() { len_ = 0; }

    // The Windows-1251 bytes as stored.
    constexpr std::string_view bytes() const { return {bytes_, len_}; }

    std::string Utf8() const {
        std::string out;
        out.reserve(len_ * 2);
        for (std::uint8_t i = 0; i < len_; ++i) {
            AppendUtf8FromCp1251(out, static_cast<unsigned char>(bytes_[i]));
        }
        return out;
    }

    // Whole-text comparison: length and every character.
    template <std::size_t M> constexpr bool operator==(const ShortString<M>& other) const {
        return bytes() == other.bytes();
    }

    // Assignment between capacities cuts to this one's capacity.
    template <std::size_t M> constexpr ShortString& Assign(const ShortString<M>& other) {
        len_ = 0;
        for (std::size_t i = 0; i < other.size() && len_ < N; ++i) {
            bytes_[len_++] = other.bytes()[i];
        }
        return *this;
    }

private:
    std::uint8_t len_ = 0;
    char bytes_[N] = {};
};

} // namespace colony
