// Reading a kept file's body record by record. A record's fields are scanned fast first, for the
// form the game writes; only when that misses is the record read again carefully, which either
// takes it after all or names the fault. A record the fast scans take whole is one the careful
// readings take, with the same values, so the two ways cannot disagree.
#pragma once

#include "colony/savegame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace colony::save {

struct Limits {
    std::int64_t lo = 0;
    std::int64_t hi = 0;
};

// A refusal in the words of the catalogue's reasons, `text` marked there, with its values.
inline Reason Said(std::string_view text, std::vector<Reason> values = {}) {
    return {kReasonsContext, text, std::move(values)};
}

// A field's name in a refusal, marked in the reasons: a text and, for one of a run of numbers,
// its number from 1, or for a figure of buildings their kind's title: the text's %1.
struct FieldName {
    std::string_view text;
    int number = 0;
    std::string_view title = {};
    Reason Named() const;
};

// Why a text cannot be a text of the game: not UTF-8, a character the game cannot show, or
// longer than its capacity; nothing when it can.
std::optional<Reason> TextProblem(std::string_view utf8, std::size_t capacity);

// A text that is one of a few the game knows, compared as up to 24 bytes in three words.
struct PackedText {
    std::uint64_t words[3] = {};
    std::uint64_t masks[3] = {}; // the bytes of the text in each word
    std::size_t size = 0;
};
inline constexpr std::size_t kPackedBytes = sizeof(PackedText::words);
PackedText Pack(std::string_view text);

// A few texts with a hash of their first eight bytes that sends each to a slot of its own.
template <std::size_t K> struct PackedTable {
    std::array<PackedText, K> entries{};
    std::array<std::int8_t, 64> slots{};
    // The entry of each slot with its index (-1 for none), so that a lookup is one load.
    struct Slotted {
        PackedText text;
        int index = -1;
    };
    std::array<Slotted, 64> bySlot{};
    std::uint64_t multiplier = 0; // 0: no such hash was found, every entry is tried

    std::size_t Slot(std::uint64_t firstWord) const { return (firstWord * multiplier) >> 58; }
    void Index() {
        multiplier = 0;
        for (const PackedText& e : entries) {
            if (e.size < 8) {
                return; // a short text has no first word to hash
            }
        }
        for (std::uint64_t m = 0x9E3779B97F4A7C15ULL; m > 0x1000; m += 0x3C6EF372FE94F82AULL) {
            multiplier = m;
            slots.fill(-1);
            bool clash = false;
            for (std::size_t i = 0; i < K && !clash; ++i) {
                std::int8_t& slot = slots[Slot(entries[i].words[0])];
                clash = slot >= 0 || entries[i].size < 8;
                slot = static_cast<std::int8_t>(i);
            }
            if (!clash) {
                for (std::size_t k = 0; k < 64; ++k) {
                    bySlot[k] = slots[k] < 0 ? Slotted{}
                                             : Slotted{entries[static_cast<std::size_t>(slots[k])],
                                                       slots[k]};
                }
                return;
            }
            if (m > 0xFFFF000000000000ULL) {
                break;
            }
        }
        multiplier = 0;
    }
};

enum class Scanning : std::uint8_t { Fast, CarefulOnly };

// ----- The fast scans: each reads one field after its blank at `p`, for the form the game
// writes, and moves `p` past it; false, with `p` left where it was, when it does not suit. What
// follows the field is not theirs to check: the next field's blank or the line's end is. They
// may read up to kMaxScan bytes past `p`, which the reader makes sure it may.

inline constexpr std::ptrdiff_t kMaxScan = 40;

[[gnu::always_inline]] inline bool Delimits(char c) {
    return c == ' ' || c == '\n';
}

// A decimal number of up to eight digits with its sign, within limits.
[[gnu::always_inline]] inline bool ScanInt(const char*& at, Limits limits, std::int64_t& out) {
    const char* p = at;
    if (*p != ' ') {
        return false;
    }
    ++p;
    std::int64_t v = 0;
    if (limits.lo >= 0 && limits.hi < 10) {
        // A flag or a digit: a second digit would be where the next field's blank must be.
        const unsigned d0 = static_cast<unsigned>(static_cast<unsigned char>(p[0]) - '0');
        if (d0 > 9) {
            return false;
        }
        v = d0;
        p += 1;
    } else if (limits.lo > -1000 && limits.hi < 1000) {
        // Numbers of up to three digits, as most of a record's are, a digit at a time: each
        // test a branch, so that the next field's scan need not wait for this one's bytes. A
        // sign, where the limits allow one, is rare.
        const bool negative = limits.lo < 0 && *p == '-';
        if (negative) [[unlikely]] {
            ++p;
        }
        auto digit = [](char c) {
            return static_cast<unsigned>(static_cast<unsigned char>(c) - '0');
        };
        const unsigned d0 = digit(p[0]);
        if (d0 > 9) {
            return false;
        }
        const unsigned d1 = digit(p[1]);
        if (d1 > 9) {
            v = d0;
            p += 1;
        } else {
            const unsigned d2 = digit(p[2]);
            if (d2 > 9) {
                v = d0 * 10 + d1;
                p += 2;
            } else {
                v = d0 * 100 + d1 * 10 + d2;
                p += 3;
            }
        }
        v = negative ? -v : v;
    } else {
        const bool negative = *p == '-';
        p += negative ? 1 : 0;
        // Up to eight digits at once: the bytes are digits up to the first whose high bit the
        // test below sets, and multiplications add them up in two or three steps.
        std::uint64_t x = 0;
        std::memcpy(&x, p, 8);
        std::uint64_t t = x - 0x3030303030303030ULL;
        const std::uint64_t other = (t | (t + 0x7676767676767676ULL)) & 0x8080808080808080ULL;
        const int digits = other == 0 ? 8 : __builtin_ctzll(other) / 8;
        if (digits == 0) {
            return false;
        }
        if (digits <= 4) {
            auto u = static_cast<std::uint32_t>(t) << (8 * (4 - digits));
            u = (u * 10 + (u >> 8)) & 0x00FF00FFU;
            u = (u * 100 + (u >> 16)) & 0x0000FFFFU;
            v = u;
        } else {
            t = t << (8 * (8 - digits));
            t = (t * 10 + (t >> 8)) & 0x00FF00FF00FF00FFULL;
            t = (t * 100 + (t >> 16)) & 0x0000FFFF0000FFFFULL;
            t = (t * 10000 + (t >> 32)) & 0x00000000FFFFFFFFULL;
            v = static_cast<std::int64_t>(t);
        }
        v = negative ? -v : v;
        p += digits;
    }
    // The blank or newline after it is the next field's, or the line's end's, to check.
    if (v < limits.lo || v > limits.hi) {
        return false;
    }
    out = v;
    at = p;
    return true;
}

// The bytes of p[0, 64) that are not decimal digits, and those that are blanks, as the bits of
// each from the lowest. Both ways give the same bits; the page's build has no SSE2.
struct ByteKinds {
    std::uint64_t stops;  // not a digit
    std::uint64_t blanks; // ' '
};
[[gnu::always_inline]] inline ByteKinds ByteKindsSwar(const char* p) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    // The high bit of each byte, gathered from bits 8k + 7 into bit k: the products' terms fall
    // on distinct bits, so no carry mixes them.
    const auto gather = [](std::uint64_t highBits) {
        return ((highBits >> 7) * 0x0102040810204080ULL) >> 56;
    };
    ByteKinds kinds{0, 0};
    for (int k = 0; k < 8; ++k) {
        std::uint64_t x = 0;
        std::memcpy(&x, p + 8 * k, 8);
        // With the high bit aside, adding 0x50 sets it from '0' up and 0x46 from ':' up.
        const std::uint64_t low = x & kLow7;
        const std::uint64_t digits =
            (low + 0x5050505050505050ULL) & ~(low + 0x4646464646464646ULL) & ~x & kHigh;
        const std::uint64_t blank = low ^ 0x2020202020202020ULL;
        const std::uint64_t blanks = ~((blank + kLow7) | x) & kHigh;
        kinds.stops |= (~gather(digits) & 0xFF) << (8 * k);
        kinds.blanks |= gather(blanks) << (8 * k);
    }
    return kinds;
}
[[gnu::always_inline]] inline ByteKinds ByteKindsOf(const char* p) {
#if defined(__SSE2__)
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i nine = _mm_set1_epi8(9);
    const __m128i blank = _mm_set1_epi8(' ');
    std::uint64_t digits = 0;
    std::uint64_t blanks = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const __m128i d = _mm_sub_epi8(x, zero);
        const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(d, nine), d);
        digits |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(isDigit))} << (16 * k);
        blanks |=
            std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, blank)))}
            << (16 * k);
    }
    return {~digits, blanks};
#else
    return ByteKindsSwar(p);
#endif
}

// How far past `at` ScanRun may read.
inline constexpr std::ptrdiff_t kRunReach = 2 * 64 + 8;

// A run of K numbers, each a blank and one to eight digits with no sign, as the game writes
// most: the digits and the blanks of up to 128 bytes are told apart at once, so that each
// number's reading need not wait for the end of the one before it. Each number goes to
// `keep.template operator()<J>(value)` as it is read, which checks no limits itself: false,
// with `at` left where it was, when the run does not suit (a sign, a longer number, a missing
// one, a longer run of bytes); the caller then forgets what it was given and scans the numbers
// one by one.
template <std::size_t K, class Keep>
[[gnu::always_inline]] inline bool ScanRun(const char*& at, Keep&& keep) {
    const char* const p = at;
    const ByteKinds near = ByteKindsOf(p);
    ByteKinds far{0, 0}; // of the next 64 bytes, read only for a run that goes on into them
    std::uint64_t stops = near.stops;
    int base = 0;
    bool far_ = false;
    unsigned odd = 0; // not 0 once the run does not suit
    // Each number lies between two stops, the blank before it and the byte after it, the next
    // stop taken from the mask without waiting for the number itself.
    const auto next = [&]() __attribute__((always_inline)) {
        if (stops == 0) [[unlikely]] {
            if (!far_) {
                far = ByteKindsOf(p + 64);
                far_ = true;
                stops = far.stops;
                base = 64;
            }
            if (stops == 0) {
                // Past the window: refused, with the reads kept within it.
                odd |= 8;
                return 127;
            }
        }
        const int place = base + __builtin_ctzll(stops);
        stops &= stops - 1;
        return place;
    };
    int before = next();
    odd |= static_cast<unsigned>(before); // the first stop is the blank at `at`
    // The numbers in order, each as the word of its digits moved to the top, the bytes after
    // them shifted out, then added up as in ScanInt: in 32 bits, for numbers of up to four
    // digits, when the first 64 bytes hold no more than four digits together, as most years'
    // figures do not.
    const auto numbers = [&]<class Word>(Word) __attribute__((always_inline)) {
        [&]<std::size_t... J>(std::index_sequence<J...>) __attribute__((always_inline)) {
            (
                [&]() __attribute__((always_inline)) {
                    constexpr int kBytes = sizeof(Word);
                    const int after = next();
                    const int digits = after - before - 1;
                    odd |= static_cast<unsigned>(digits - 1) & ~(kBytes - 1U);
                    Word x = 0;
                    std::memcpy(&x, p + before + 1, kBytes);
                    Word t = static_cast<Word>((x - static_cast<Word>(0x3030303030303030ULL))
                                               << ((8 * (kBytes - digits)) & (8 * kBytes - 1)));
                    t = (t * 10 + (t >> 8)) & static_cast<Word>(0x00FF00FF00FF00FFULL);
                    t = (t * 100 + (t >> 16)) & static_cast<Word>(0x0000FFFF0000FFFFULL);
                    if constexpr (kBytes == 8) {
                        t = (t * 10000 + (t >> 32)) & 0x00000000FFFFFFFFULL;
                    }
                    keep.template operator()<J>(static_cast<std::int64_t>(t));
                    before = after;
                }(),
                ...);
        }
        (std::make_index_sequence<K>{});
    };
    const std::uint64_t d = ~near.stops;
    if ((d & (d >> 1) & (d >> 2) & (d >> 3) & (d >> 4)) != 0) {
        numbers(std::uint64_t{});
    } else {
        numbers(std::uint32_t{});
    }
    // Every stop before the last is a blank.
    const int end = before;
    const auto below = [](int n) {
        return n <= 0 ? 0 : n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
    };
    const bool blanks = ((near.stops ^ near.blanks) & below(end)) == 0 &&
                        ((far.stops ^ far.blanks) & below(end - 64)) == 0;
    if (odd != 0 || !blanks) {
        return false;
    }
    at = p + end;
    return true;
}

// A quoted text that is one of a table's, with no scan for its end: the entry `hint` (or the one
// its hash names, or each in turn) is compared with the bytes that follow in three masked words
// and must be followed by the quote. As no entry holds a quote, that quote is the text's first.
// The entry's index, or -1.
template <std::size_t K>
[[gnu::always_inline]] inline int ScanEntry(const char*& at, const PackedTable<K>& table, int hint) {
    const char* p = at;
    std::uint16_t opening = 0;
    std::memcpy(&opening, p, 2);
    constexpr std::uint16_t kBlankQuote = ' ' | ('"' << 8);
    if (opening != kBlankQuote) {
        return -1;
    }
    const char* text = p + 2;
    std::uint64_t words[3];
    std::memcpy(words, text, kPackedBytes);
    const auto same = [&](const PackedText& e) __attribute__((always_inline)) {
        const std::uint64_t differ = ((words[0] & e.masks[0]) ^ e.words[0]) |
                                     ((words[1] & e.masks[1]) ^ e.words[1]) |
                                     ((words[2] & e.masks[2]) ^ e.words[2]);
        return differ == 0 && text[e.size] == '"';
    };
    // The one entry it may be: the hinted one, or the one in its hash's slot (an empty slot's
    // index is -1), or else the first that is the same.
    const PackedText* entry = nullptr;
    int i = -1;
    if (hint >= 0) {
        entry = &table.entries[static_cast<std::size_t>(hint)];
        i = hint;
    } else if (table.multiplier != 0) {
        const auto& slotted = table.bySlot[table.Slot(words[0])];
        entry = &slotted.text;
        i = slotted.index;
    } else {
        for (std::size_t k = 0; k < K && i < 0; ++k) {
            entry = &table.entries[k];
            i = same(*entry) ? static_cast<int>(k) : -1;
        }
    }
    if (i < 0 || !same(*entry)) {
        return -1;
    }
    at = text + entry->size + 1;
    return i;
}

static_assert(kMaxScan >= 2 + static_cast<std::ptrdiff_t>(kPackedBytes) + 1, "a text's scan");
static_assert(kMaxScan >= 1 + 1 + 8 + 1, "a number's scan");

// ----- The cursor over the records, with the careful readings.

class Cursor {
public:
    // `readable` is the end of the memory that may be read past the body; `linesBefore` the
    // lines of the text before it.
    Cursor(std::string_view body, const char* readable, Scanning scanning, std::int64_t linesBefore)
        : p_(body.data()), end_(body.data() + body.size()), readable_(readable), line_(linesBefore),
          fast_(scanning == Scanning::Fast) {}

    std::optional<LoadError> error;

    bool Fail(Reason reason) { return FailAt(line_, std::move(reason)); }
    bool Fail(const BrokenRule& rule) {
        if (!error) {
            error = LoadError{line_, rule};
        }
        return false;
    }
    bool FailAt(std::int64_t line, Reason reason) {
        if (!error) {
            error = LoadError{line, std::move(reason)};
        }
        return false;
    }
    std::int64_t Line() const { return line_; }
    // The bytes after the record last read.
    std::size_t Remaining() const { return static_cast<std::size_t>(end_ - p_); }
    bool AtEnd() const { return p_ == end_; }
    // Names a line left after the last record.
    bool Extra() {
        ++line_;
        return Fail(Said(OLMARA_TR("reasons", "лишняя запись перед контрольной суммой")));
    }

    // Where the reading is; a fast scan works on a copy and sets it back when it is done.
    const char* Pos() const { return p_; }
    void Seek(const char* p) { p_ = p; }
    // Whether the fast scans may read the `width` bytes of a record at `at` and a scan's reach.
    bool FastFor(const char* at, std::ptrdiff_t width) const {
        return fast_ && readable_ - at >= width + kMaxScan;
    }

    // --- A record: its tag, its fields, the end of its line.
    // The record's tag at `at`, which it moves past it. The reader keeps the position of a list's
    // records in a register of its own, and the cursor's only for the careful readings: through
    // memory, each record would wait for the last one's position to be stored and loaded again.
    [[gnu::always_inline]] bool Begin(const char*& at, std::string_view tag) {
        p_ = at;
        if (at == end_) {
            return FailAt(line_ + 1, Said(OLMARA_TR("reasons", "файл кончается раньше времени: "
                                                               "нет записи «%1»"),
                                          {std::string(tag)}));
        }
        ++line_;
        start_ = at;
        lineEnd_ = nullptr;
        const std::size_t n = tag.size();
        if (fast_ && static_cast<std::size_t>(readable_ - at) > n &&
            std::memcmp(at, tag.data(), n) == 0 && Delimits(at[n])) {
            at += n;
            return true;
        }
        if (!CarefulBegin(tag)) {
            return false;
        }
        at = p_;
        return true;
    }
    [[gnu::always_inline]] bool End() {
        if (*p_ == '\n') {
            ++p_;
            return true;
        }
        return Fail(Said(OLMARA_TR("reasons", "лишнее в конце строки")));
    }

    // --- The careful readings of a field after one blank at the cursor.
    bool Int(FieldName name, Limits limits, std::int64_t& out);
    bool Unsigned(FieldName name, std::uint64_t& out);
    bool Word(FieldName name, std::string_view& out);
    // A text in double quotes, which the texts of the game never hold.
    bool Quoted(FieldName name, std::string_view& out);
    // The rest of the line; `missing`, marked in the reasons, when there is none.
    bool Rest(std::string_view missing, std::string_view& out);

private:
    bool CarefulBegin(std::string_view tag);
    bool Missing(FieldName name);
    // The end of the record's line, found when a careful reading needs it.
    const char* LineEnd() {
        if (lineEnd_ == nullptr) {
            lineEnd_ = static_cast<const char*>(
                std::memchr(start_, '\n', static_cast<std::size_t>(end_ - start_)));
        }
        return lineEnd_;
    }
    bool HasField() { return p_ < LineEnd() && *p_ == ' '; }
    // The word after the blank at the cursor, up to the next blank or the line's end.
    std::string_view NextWord() {
        const char* start = p_ + 1;
        const char* stop = start;
        while (stop < lineEnd_ && *stop != ' ') {
            ++stop;
        }
        return {start, static_cast<std::size_t>(stop - start)};
    }

    const char* p_;
    const char* end_;
    const char* readable_;
    const char* start_ = nullptr;   // the record's line
    const char* lineEnd_ = nullptr; // its newline, once looked for
    std::int64_t line_ = 0;
    bool fast_;
};

} // namespace colony::save
