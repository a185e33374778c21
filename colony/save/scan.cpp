/*
 * Holds the careful half of reading a save, together with the preparation and checking of texts.
 * CarefulBegin puts the cursor just past a record's tag, and each reading then starts where the
 * previous one stopped, taking one blank and one field. A refusal goes through Fail, which keeps
 * only the first error. The readings share the line end, which is looked up once per record:
 * NextWord uses it without looking it up, so HasField must come first.
 */
#include "scan.h"

#include "colony/shortstring.h"

#include <algorithm>
#include <charconv>

namespace colony::save {

std::string FieldName::Str() const {
    return number == 0 ? std::string(text) : std::string(text) + " " + std::to_string(number);
}

// Length is counted in characters, not bytes, and checked last, so a bad character is reported
// before an excess length.
std::optional<std::string> TextProblem(std::string_view utf8, std::size_t capacity) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++chars) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b >= 0x20 && b < 0x7F) {
            ++i;
            continue;
        }
        if (b < 0x80) {
            return "знак, который игра не может показать (код " + std::to_string(b) + ")";
        }
        const bool pair = (b & 0xE0) == 0xC0 && i + 1 < utf8.size() &&
                          (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80;
        if (!pair) {
            return std::string("не текст UTF-8 или знак, который игра не может показать");
        }
        // For example, D0 96 gives 0x10 << 6 | 0x16 = 0x416, the letter Ж.
        const char32_t cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
        // An overlong pair such as C1 81 would decode to 0x41, which has a one-byte form.
        if (cp < 0x80) {
            return std::string("не текст UTF-8");
        }
        // A real question mark is ASCII and was taken above, so here '?' can only mean that there
        // is no such character.
        if (Cp1251FromCodePoint(cp) == '?') {
            return std::string("знак, который игра не может показать");
        }
        i += 2;
    }
    if (chars > capacity) {
        return "текст длиннее " + std::to_string(capacity) + " знаков";
    }
    return std::nullopt;
}

PackedText Pack(std::string_view text) {
    PackedText p;
    if (text.size() > kPackedBytes) {
        // Too long to be compared in three words: it never matches, and is read carefully.
        p.words[0] = 1;
        // The masks are still zero, so masked input is 0 and differs from the 1 in the first word.
        return p;
    }
    p.size = text.size();
    std::memcpy(p.words, text.data(), text.size());
    for (std::size_t w = 0; w < 3; ++w) {
        const std::size_t from = 8 * w;
        const std::size_t keep = p.size <= from ? 0 : std::min<std::size_t>(p.size - from, 8);
        // A full word is a case of its own because shifting by 64 bits is undefined. A size of 11
        // keeps 8, 3 and 0 bytes: all ones, 0xFFFFFF and 0.
        p.masks[w] = keep == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * keep)) - 1;
    }
    return p;
}

bool Cursor::CarefulBegin(std::string_view tag) {
    const std::string_view line(start_, static_cast<std::size_t>(LineEnd() - start_));
    // The tag must end at a blank or the line's end, so a longer word that merely begins with it
    // is refused.
    if (!line.starts_with(tag) || (line.size() > tag.size() && line[tag.size()] != ' ')) {
        return Fail("ожидалась запись «" + std::string(tag) + "»");
    }
    p_ = start_ + tag.size();
    return true;
}

bool Cursor::Int(FieldName name, Limits limits, std::int64_t& out) {
    if (!HasField()) {
        return Fail("нет поля «" + name.Str() + "»");
    }
    const std::string_view word = NextWord();
    const bool negative = !word.empty() && word[0] == '-';
    std::size_t i = negative ? 1 : 0;
    const std::size_t digits = i;
    std::int64_t v = 0;
    // Eighteen digits always fit in 64 bits, so the sum cannot overflow; a nineteenth stops the
    // loop and is refused below.
    while (i < word.size() && word[i] >= '0' && word[i] <= '9' && i - digits < 18) {
        v = v * 10 + (word[i] - '0');
        ++i;
    }
    if (i != word.size()) {
        const bool allDigits =
            i > digits && std::all_of(word.begin() + static_cast<long>(i), word.end(),
                                      [](char c) { return c >= '0' && c <= '9'; });
        return Fail(name.Str() + (allDigits ? ": число вне допустимого, " + std::string(word)
                                            : ": не число, «" + std::string(word) + "»"));
    }
    // Reached by a lone minus or by an empty word, as two blanks in a row give.
    if (i == digits) {
        return Fail(name.Str() + ": не число, «" + std::string(word) + "»");
    }
    v = negative ? -v : v;
    p_ = word.data() + word.size();
    if (v < limits.lo || v > limits.hi) {
        return Fail(name.Str() + ": " + std::to_string(v) + " вне допустимого, от " +
                    std::to_string(limits.lo) + " до " + std::to_string(limits.hi));
    }
    out = v;
    return true;
}

bool Cursor::Unsigned(FieldName name, std::uint64_t& out) {
    std::string_view word;
    if (!Word(name, word)) {
        return false;
    }
    // A failed reading may still change `out`: "12a" stores 12 before the end check refuses it.
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    if (ec != std::errc{} || ptr != word.data() + word.size()) {
        return Fail(name.Str() + ": не число от 0 до 18446744073709551615, «" + std::string(word) +
                    "»");
    }
    return true;
}

bool Cursor::Word(FieldName name, std::string_view& out) {
    if (!HasField()) {
        return Fail("нет поля «" + name.Str() + "»");
    }
    out = NextWord();
    p_ = out.data() + out.size();
    return true;
}

// There are no escapes: the first quote after the opening one closes the text, and the search
// stays within the line. `out` points into the file's own text.
bool Cursor::Quoted(FieldName name, std::string_view& out) {
    const char* end = LineEnd();
    if (end - p_ < 2 || p_[0] != ' ' || p_[1] != '"') {
        return Fail("нет поля «" + name.Str() + "» в кавычках");
    }
    const char* start = p_ + 2;
    const auto* close =
        static_cast<const char*>(std::memchr(start, '"', static_cast<std::size_t>(end - start)));
    if (close == nullptr) {
        return Fail(name.Str() + ": нет закрывающей кавычки");
    }
    out = {start, static_cast<std::size_t>(close - start)};
    p_ = close + 1;
    return true;
}

bool Cursor::Rest(std::string_view missing, std::string_view& out) {
    if (!HasField()) {
        return Fail(std::string(missing));
    }
    // May be empty when only the blank is left; further blanks belong to the text.
    out = {p_ + 1, static_cast<std::size_t>(lineEnd_ - p_ - 1)};
    p_ = lineEnd_;
    return true;
}

} // namespace colony::save
