/*
 * Turns the fields of a record into values one at a time, and words the refusal when one does not
 * suit. The cursor's methods here share its position and the cached end of the line: Begin sets
 * the line's start and clears that end, so it must run before any of them. Each one that takes its
 * field leaves the position just behind it, where the next field's blank or the newline is due; a
 * failure goes through Fail, which keeps the first error and returns false. Packing and checking
 * texts stand apart from the cursor.
 */
#include "scan.h"

#include "colony/shortstring.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace colony::save {

// A title wins over a number, and number 0 means that the text has no %1 to fill.
Reason FieldName::Named() const {
    if (!title.empty()) {
        return Said(text, {Reason("buildings", title)});
    }
    return number == 0 ? Said(text) : Said(text, {std::to_string(number)});
}

// Capacity counts characters, not bytes, so a two-byte letter counts once. The length is judged
// last, so a bad character is named before an excess of them.
std::optional<Reason> TextProblem(std::string_view utf8, std::size_t capacity) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++chars) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b >= 0x20 && b < 0x7F) {
            ++i;
            continue;
        }
        if (b < 0x80) {
            return Said(OLMARA_TR("reasons", "знак, который игра не может показать (код %1)"),
                        {std::to_string(b)});
        }
        // Only two-byte sequences pass; a lone continuation byte, a longer sequence's lead or a
        // pair cut off by the end is refused.
        const bool pair = (b & 0xE0) == 0xC0 && i + 1 < utf8.size() &&
                          (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80;
        if (!pair) {
            return Said(
                OLMARA_TR("reasons", "не текст UTF-8 или знак, который игра не может показать"));
        }
        const char32_t cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
        // An overlong form: C1 81 would decode to 0x41, a letter that has to come as one byte.
        if (cp < 0x80) {
            return Said(OLMARA_TR("reasons", "не текст UTF-8"));
        }
        // Here '?' can only mean that there is no such character, as a real question mark took the
        // ASCII branch above.
        if (Cp1251FromCodePoint(cp) == '?') {
            return Said(OLMARA_TR("reasons", "знак, который игра не может показать"));
        }
        i += 2;
    }
    if (chars > capacity) {
        return Said(OLMARA_TR("reasons", "текст длиннее %1 знаков"), {std::to_string(capacity)});
    }
    return std::nullopt;
}

PackedText Pack(std::string_view text) {
    PackedText p;
    if (text.size() > kPackedBytes) {
        // Too long to be compared in three words: it never matches, and is read carefully.
        p.words[0] = 1;
        return p;
    }
    p.size = text.size();
    // The bytes past the text stay zero, as ScanEntry needs: it masks what it read before
    // comparing.
    std::memcpy(p.words, text.data(), text.size());
    for (std::size_t w = 0; w < 3; ++w) {
        const std::size_t from = 8 * w;
        const std::size_t keep = p.size <= from ? 0 : std::min<std::size_t>(p.size - from, 8);
        // A full word is a case of its own because a shift by 64 is undefined. Ten bytes give
        // masks of all ones, 0xFFFF and 0.
        p.masks[w] = keep == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * keep)) - 1;
    }
    return p;
}

bool Cursor::CarefulBegin(std::string_view tag) {
    const std::string_view line(start_, static_cast<std::size_t>(LineEnd() - start_));
    // The tag must end at a blank or at the line's end, so a longer word that merely starts with
    // it is refused.
    if (!line.starts_with(tag) || (line.size() > tag.size() && line[tag.size()] != ' ')) {
        return Fail(Said(OLMARA_TR("reasons", "ожидалась запись «%1»"), {std::string(tag)}));
    }
    p_ = start_ + tag.size();
    return true;
}

// HasField must come before NextWord, which reads the line's end that HasField looks up.
bool Cursor::Int(FieldName name, Limits limits, std::int64_t& out) {
    if (!HasField()) {
        return Missing(name);
    }
    const std::string_view word = NextWord();
    const bool negative = !word.empty() && word[0] == '-';
    std::size_t i = negative ? 1 : 0;
    const std::size_t digits = i;
    std::int64_t v = 0;
    // Eighteen digits always fit in 64 bits, so the sum cannot overflow.
    while (i < word.size() && word[i] >= '0' && word[i] <= '9' && i - digits < 18) {
        v = v * 10 + (word[i] - '0');
        ++i;
    }
    if (i != word.size()) {
        // Tells a number that is too long from a word that is none: 19 digits stop at the
        // eighteenth with a digit left, while "12a" stops at the letter.
        const bool allDigits =
            i > digits && std::all_of(word.begin() + static_cast<long>(i), word.end(),
                                      [](char c) { return c >= '0' && c <= '9'; });
        if (allDigits) {
            return Fail(Said(OLMARA_TR("reasons", "%1: число вне допустимого, %2"),
                             {name.Named(), std::string(word)}));
        }
    }
    // The second test catches a lone minus and the empty word between two blanks.
    if (i != word.size() || i == digits) {
        return Fail(
            Said(OLMARA_TR("reasons", "%1: не число, «%2»"), {name.Named(), std::string(word)}));
    }
    v = negative ? -v : v;
    p_ = word.data() + word.size();
    if (v < limits.lo || v > limits.hi) {
        return Fail(Said(OLMARA_TR("reasons", "%1: %2 вне допустимого, от %3 до %4"),
                         {name.Named(), std::to_string(v), std::to_string(limits.lo),
                          std::to_string(limits.hi)}));
    }
    out = v;
    return true;
}

bool Cursor::Missing(FieldName name) {
    return Fail(Said(OLMARA_TR("reasons", "нет поля «%1»"), {name.Named()}));
}

bool Cursor::Unsigned(FieldName name, std::uint64_t& out) {
    std::string_view word;
    if (!Word(name, word)) {
        return false;
    }
    // Takes the full unsigned range and no minus. "12x" stores 12 before it is refused, so the
    // value counts only when true is returned.
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    if (ec != std::errc{} || ptr != word.data() + word.size()) {
        return Fail(Said(OLMARA_TR("reasons", "%1: не число от 0 до %2, «%3»"),
                         {name.Named(), std::to_string(UINT64_MAX), std::string(word)}));
    }
    return true;
}

bool Cursor::Word(FieldName name, std::string_view& out) {
    if (!HasField()) {
        return Missing(name);
    }
    // The result is a view into the body, not a copy.
    out = NextWord();
    p_ = out.data() + out.size();
    return true;
}

bool Cursor::Quoted(FieldName name, std::string_view& out) {
    const char* end = LineEnd();
    if (end - p_ < 2 || p_[0] != ' ' || p_[1] != '"') {
        return Fail(Said(OLMARA_TR("reasons", "нет поля «%1» в кавычках"), {name.Named()}));
    }
    const char* start = p_ + 2;
    // The search is bounded by the line's end, so a quote in a later record cannot close this
    // text.
    const auto* close =
        static_cast<const char*>(std::memchr(start, '"', static_cast<std::size_t>(end - start)));
    if (close == nullptr) {
        return Fail(Said(OLMARA_TR("reasons", "%1: нет закрывающей кавычки"), {name.Named()}));
    }
    out = {start, static_cast<std::size_t>(close - start)};
    p_ = close + 1;
    return true;
}

bool Cursor::Rest(std::string_view missing, std::string_view& out) {
    if (!HasField()) {
        return Fail(Said(missing));
    }
    // Skips the blank; a blank right before the newline gives an empty text, which is accepted.
    out = {p_ + 1, static_cast<std::size_t>(lineEnd_ - p_ - 1)};
    p_ = lineEnd_;
    return true;
}

} // namespace colony::save
