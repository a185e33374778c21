// One reader for every record: it walks the descriptions of format.h field by field.
#include "colony/save/read.h"

#include "colony/save/checksum.h"
#include "colony/save/format.h"
#include "colony/tr.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <system_error>
#if !defined(__EMSCRIPTEN__)
#include <thread>
#endif
#include <type_traits>

namespace colony::save {

namespace {

using ReadWalk = Walk<ColonyState>;

// The walk over a record's fields is one piece of code with the scans, as if written out by hand.
#define OLMARA_INLINE __attribute__((always_inline))

// A text field as read: the index of its entry in its set, or -1, and the text itself when read
// carefully. Other fields keep nothing for the end of the line.
struct Seen {
    int index;
    std::string_view text; // set only where it is read: when index is -1
};
struct Unseen {};
template <class F> struct SeenOf { using Type = Unseen; };
template <class A, class Words> struct SeenOf<Text<A, Words>> { using Type = Seen; };
template <class A, class Words> struct SeenOf<Line<A, Words>> { using Type = Seen; };
template <class Fields> struct SeenOfAll;
template <class... F> struct SeenOfAll<std::tuple<F...>> {
    using Type = std::tuple<typename SeenOf<F>::Type...>;
};

// The fast scans' copy of the position within a record, kept in a register, and whether they may
// still be used: not once a field was read carefully, which may have moved far along the line.
// A fast scan that misses ends the record's first reading; the record is then read again,
// carefully, from its first field (ReadRecord).
struct Fast {
    const char* p;
    bool on;
};

// How far the fast scans of a run of `n` numbers may move along its line.
constexpr std::ptrdiff_t ScanWidthOfRun(std::size_t n) {
    return (1 + 1 + 8) * static_cast<std::ptrdiff_t>(n);
}

// A careful reading from where the fast scans are: where it leaves off, or null when it refuses.
// The fast position goes in and out by value, so that it never lives in memory, where every
// store of a byte-sized field would make it be read again.
template <class Read> [[gnu::noinline]] const char* CarefulAt(Cursor& c, const char* p, Read read) {
    c.Seek(p);
    return read() ? c.Pos() : nullptr;
}
// The scans stop at a careful reading, which may have moved far along the line.
template <class Read>
[[gnu::always_inline]] inline bool Carefully(Cursor& c, Fast& fast, Read read) {
    const char* next = CarefulAt(c, fast.p, read);
    fast.on = false;
    if (next == nullptr) {
        return false;
    }
    fast.p = next;
    return true;
}

template <class A, class B, class R, class W>
[[gnu::always_inline]] inline bool ReadField(Cursor& c, Fast& fast, const Int<A, B>& f, R& r, W& w,
                                             Unseen&) {
    const Limits limits = f.limits(r, w);
    auto& out = f.access(r, w);
    using T = std::remove_reference_t<decltype(out)>;
    if (fast.on) {
        std::int64_t v = 0;
        const bool scanned = ScanInt(fast.p, limits, v);
        out = static_cast<T>(v);
        return scanned;
    }
    // Read into a value of its own, so that the fast one stays out of memory.
    std::int64_t careful = 0;
    if (!Carefully(c, fast, [&] { return c.Int({f.name}, limits, careful); })) {
        return false;
    }
    out = static_cast<T>(careful);
    return true;
}

// A run's numbers are scanned all at once where they suit ScanRun (a year's row of figures, most
// of all), and one by one where they do not.
template <class Run, class R, class W>
[[gnu::always_inline]] inline bool ReadField(Cursor& c, Fast& fast, const Ints<Run>&, R& r, W& w,
                                             Unseen&) {
    constexpr std::size_t n = Run::kCount;
    if constexpr (ScanWidthOfRun(n) + kMaxScan >= kRunReach) {
        bool within = true;
        const auto keep = [&]<std::size_t I>(std::int64_t v) OLMARA_INLINE {
            const Limits limits = Run::template LimitsOf<I>(r, w);
            within &= (v >= limits.lo) & (v <= limits.hi);
            Run::template At<I>(r, w) = static_cast<std::int32_t>(v);
        };
        if (fast.on && ScanRun<n>(fast.p, keep)) [[likely]] {
            return within;
        }
    }
    return [&]<std::size_t... I>(std::index_sequence<I...>) OLMARA_INLINE {
        return ([&]() OLMARA_INLINE {
            const Limits limits = Run::template LimitsOf<I>(r, w);
            if (fast.on) {
                std::int64_t v = 0;
                const bool scanned = ScanInt(fast.p, limits, v);
                Run::template At<I>(r, w) = static_cast<std::int32_t>(v);
                return scanned;
            }
            std::int64_t careful = 0;
            if (!Carefully(c, fast, [&] { return c.Int(Run::Name(I), limits, careful); })) {
                return false;
            }
            Run::template At<I>(r, w) = static_cast<std::int32_t>(careful);
            return true;
        }() && ...);
    }
    (std::make_index_sequence<n>{});
}

template <class A, class Words, class R, class W>
[[gnu::always_inline]] inline bool ReadField(Cursor& c, Fast& fast, const Text<A, Words>& f, R& r,
                                             W& w, Seen& seen) {
    const auto& table = Words::Table();
    int i = -1;
    if (fast.on) {
        i = ScanEntry(fast.p, table.packed, Words::Hint(r));
        if (i < 0) [[unlikely]] {
            return false;
        }
    } else {
        if (!Carefully(c, fast, [&] { return c.Quoted({f.name}, seen.text); })) {
            return false;
        }
        i = table.Find(seen.text);
    }
    seen.index = i;
    if (i >= 0) {
        Words::Assign(f.access(r, w), i);
    }
    return true;
}

// The kinds that stand once in a file are read carefully only.
template <class A, class V, std::size_t N, class P, class R, class W>
bool ReadField(Cursor& c, Fast& fast, const Word<A, V, N, P>& f, R& r, W& w, Unseen&) {
    if (!f.present(w)) {
        return true;
    }
    std::string_view word;
    if (!Carefully(c, fast, [&] { return c.Word({f.name}, word); })) {
        return false;
    }
    for (const auto& [text, value] : f.words) {
        if (text == word) {
            f.access(r, w) = value;
            return true;
        }
    }
    static_assert(N == 2 || N == 3, "a refusal names the words of a field");
    std::vector<Reason> values{FieldName{f.name}.Named()};
    for (const auto& [text, value] : f.words) {
        values.emplace_back(std::string(text));
    }
    return c.Fail(Said(N == 2 ? OLMARA_TR("reasons", "%1: ожидалось «%2» или «%3»")
                              : OLMARA_TR("reasons", "%1: ожидалось «%2», «%3» или «%4»"),
                       std::move(values)));
}

template <class A, class R, class W>
bool ReadField(Cursor& c, Fast& fast, const Unsigned<A>& f, R& r, W& w, Unseen&) {
    return Carefully(c, fast, [&] { return c.Unsigned({f.name}, f.access(r, w)); });
}

// The verb of each letter the journal writes, and whether the letter is one.
struct Letters {
    std::array<Verb, 256> verb{};
    std::array<bool, 256> known{};
    Letters() {
        for (int v = 0; v < kVerbCount; ++v) {
            const char letter = JournalLetter(static_cast<Verb>(v));
            if (letter != 0) {
                verb[static_cast<unsigned char>(letter)] = static_cast<Verb>(v);
                known[static_cast<unsigned char>(letter)] = true;
            }
        }
    }
};
const Letters kLetters;

// The figures after a command's letter, each read by `number(name, limits, value)`.
template <class Number> bool ReadFigures(Command& command, Number number) {
    std::int64_t a = 0;
    std::int64_t b = 0;
    switch (JournalFigures(command.verb)) {
    case 1:
        if (!number(OLMARA_TR("reasons", "вид постройки"), Limits{bkHouse, bkQuarry}, a)) {
            return false;
        }
        command.kind = static_cast<Kind>(a);
        return true;
    case 2:
        if (!number(OLMARA_TR("reasons", "x нажатия"), kAnyInt32, a) || !number(OLMARA_TR("reasons", "y нажатия"), kAnyInt32, b)) {
            return false;
        }
        command.x = static_cast<int>(a);
        command.y = static_cast<int>(b);
        return true;
    default:
        return true;
    }
}

template <class A, class R, class W>
[[gnu::always_inline]] inline bool ReadField(Cursor& c, Fast& fast, const Deed<A>& f, R& r, W& w,
                                             Unseen&) {
    Command& command = f.access(r, w);
    if (fast.on) {
        // " L", then its figures, each as a number's scan takes it.
        const auto letter = static_cast<unsigned char>(fast.p[1]);
        if (fast.p[0] != ' ' || !kLetters.known[letter] || !Delimits(fast.p[2])) {
            return false;
        }
        command = Command::Of(kLetters.verb[letter]);
        fast.p += 2;
        return ReadFigures(command, [&](std::string_view, Limits limits, std::int64_t& v) {
            return ScanInt(fast.p, limits, v);
        });
    }
    return Carefully(c, fast, [&] {
        std::string_view letter;
        if (!c.Word({f.name}, letter)) {
            return false;
        }
        const std::optional<Verb> verb =
            letter.size() == 1 ? VerbOfJournalLetter(letter[0]) : std::nullopt;
        if (!verb) {
            return c.Fail(Said(OLMARA_TR("reasons", "%1: такой команды игра не знает, «%2»"),
                               {FieldName{f.name}.Named(), std::string(letter)}));
        }
        command = Command::Of(*verb);
        return ReadFigures(command, [&](std::string_view name, Limits limits, std::int64_t& v) {
            return c.Int({name}, limits, v);
        });
    });
}

template <class A, class Words, class R, class W>
bool ReadField(Cursor& c, Fast& fast, const Line<A, Words>& f, R&, W&, Seen& seen) {
    return Carefully(c, fast, [&] { return c.Rest(f.missing, seen.text); });
}

// How far the fast scans of a record's fields may move along its line.
template <class F> constexpr std::ptrdiff_t ScanWidth(const F&) {
    return 0;
}
template <class A, class B> constexpr std::ptrdiff_t ScanWidth(const Int<A, B>&) {
    return 1 + 1 + 8;
}
template <class Run> constexpr std::ptrdiff_t ScanWidth(const Ints<Run>&) {
    return ScanWidthOfRun(Run::kCount);
}
template <class A> constexpr std::ptrdiff_t ScanWidth(const Deed<A>&) {
    return 3 + 2 * (1 + 1 + 8);
}
template <class A, class Words> constexpr std::ptrdiff_t ScanWidth(const Text<A, Words>&) {
    return 2 + static_cast<std::ptrdiff_t>(kPackedBytes) + 1;
}

// The texts of a line against their sets, once the whole line is read.
template <class F, class R, class W> bool CheckKnown(Cursor&, const F&, R&, W&, const Unseen&) {
    return true;
}

template <class A, class Words, class R, class W>
[[gnu::always_inline]] inline bool CheckKnown(Cursor& c, const Text<A, Words>& f, R& r, W&,
                                              const Seen& seen) {
    if (Words::Allows(r, seen.index)) [[likely]] {
        return true;
    }
    const std::string_view text =
        seen.index >= 0
            ? std::string_view(Words::Table().utf8[static_cast<std::size_t>(seen.index)])
            : seen.text;
    if (auto problem = TextProblem(text, Words::kCapacity)) {
        return c.Fail(
            Said(OLMARA_TR("reasons", "%1: %2"), {FieldName{f.name}.Named(), std::move(*problem)}));
    }
    return c.Fail(Words::Refusal(text, r));
}

template <class A, class Words, class R, class W>
bool CheckKnown(Cursor& c, const Line<A, Words>& f, R& r, W& w, const Seen& seen) {
    if (auto problem = TextProblem(seen.text, seen.text.size())) {
        return c.Fail(
            Said(OLMARA_TR("reasons", "%1: %2"), {FieldName{f.name}.Named(), std::move(*problem)}));
    }
    if (!IsLogLine(seen.text)) {
        return c.Fail(Words::Refusal(seen.text));
    }
    f.access(r, w) = std::string(seen.text);
    return true;
}

// The record's relations checked once `After` of its fields are read.
template <int After, class Checks, class R, class W>
[[gnu::always_inline]] inline bool CheckRelations(Cursor& c, const Fast& fast, const Checks& checks,
                                                  const R& r, const W& w) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) OLMARA_INLINE {
        return ([&]<int A, class Fn>(const Check<A, Fn>& k) OLMARA_INLINE {
            if constexpr (A == After) {
                if (auto problem = k.fn(r, w)) [[unlikely]] {
                    c.Seek(fast.p);
                    return c.Fail(std::move(*problem));
                }
            }
            return true;
        }(std::get<I>(checks)) &&
                ...);
    }
    (std::make_index_sequence<std::tuple_size_v<Checks>>{});
}

struct Nothing {
    bool operator()() const { return true; }
};

// One record: its tag, its fields in order, the end of its line, its texts against their sets,
// `afterLine`, then its relations. The fields are scanned fast first, and each scan leaves the
// blank after its field to the next one's, and the newline to the line's end: when anything in
// that reading fails, it is forgotten and the fields are read again carefully, which alone takes
// them or names the fault.
template <class Rec, class R, class W, class AfterLine = Nothing>
[[gnu::always_inline]] inline bool ReadRecord(Cursor& c, const char*& at, const Rec& record, R& r,
                                              W& w, AfterLine afterLine = {}) {
    if (!c.Begin(at, record.tag)) {
        return false;
    }
    using Fields = std::remove_cvref_t<decltype(record.fields)>;
    constexpr std::size_t n = std::tuple_size_v<Fields>;
    typename SeenOfAll<Fields>::Type seen;
    constexpr std::ptrdiff_t width =
        std::apply([](const auto&... f) { return (ScanWidth(f) + ... + 0); }, Fields{});
    const char* const first = at;
    Fast fast{first, c.FastFor(first, width)};
    const auto readFields = [&]() OLMARA_INLINE {
        const bool read = [&]<std::size_t... I>(std::index_sequence<I...>) OLMARA_INLINE {
            return ((ReadField(c, fast, std::get<I>(record.fields), r, w, std::get<I>(seen)) &&
                     CheckRelations<static_cast<int>(I) + 1>(c, fast, record.checks, r, w)) &&
                    ...);
        }
        (std::make_index_sequence<n>{});
        if (fast.on) {
            if (!read || *fast.p != '\n') {
                return false;
            }
            at = fast.p + 1;
            return true;
        }
        c.Seek(fast.p);
        if (!read || !c.End()) {
            return false;
        }
        at = c.Pos();
        return true;
    };
    if (const bool scanned = fast.on; !readFields()) {
        if (!scanned) {
            return false;
        }
        c.error.reset();
        fast = {first, false};
        if (!readFields()) {
            return false;
        }
    }
    const bool known = [&]<std::size_t... I>(std::index_sequence<I...>) OLMARA_INLINE {
        return (CheckKnown(c, std::get<I>(record.fields), r, w, std::get<I>(seen)) && ...);
    }
    (std::make_index_sequence<n>{});
    c.Seek(at);
    return known && afterLine() && CheckRelations<kAtEnd>(c, fast, record.checks, r, w);
}

// The shortest line a record can take, newline included: a count in a small file cannot ask for
// more records than these would fill.
template <class F> std::size_t MinWidth(const F&) {
    return 2; // " 0"
}
template <class Run> std::size_t MinWidth(const Ints<Run>&) {
    return 2 * Run::kCount;
}
template <class A, class Words> std::size_t MinWidth(const Text<A, Words>&) {
    return 3; // ` ""`
}
template <class A, class Words> std::size_t MinWidth(const Line<A, Words>&) {
    return 1 + Words::Shortest();
}
template <class Rec> std::size_t MinLine(const Rec& record) {
    return std::apply(
        [&](const auto&... f) { return record.tag.size() + (MinWidth(f) + ... + 0) + 1; },
        record.fields);
}

class Reader {
public:
    Reader(Cursor& c, ReadWalk& w, int version) : c_(c), w_(w), version_(version) {}

    template <class F, class C> [[gnu::always_inline]] bool Part(const Record<F, C>& record) {
        const char* at = c_.Pos();
        const bool ok = ReadRecord(c_, at, record, w_, w_);
        lines_[record.tag] = c_.Line();
        return ok;
    }

    template <class R> [[gnu::always_inline]] bool Part(const Grid<R>& grid) {
        const char* at = c_.Pos();
        for (int col = 1; col <= kMapSize; ++col) {
            for (int row = 1; row <= kMapSize; ++row) {
                TCell& cell = w_.state.map[col][row];
                cell = EmptyCell(col, row);
                w_.cell = {col, row};
                if (!ReadRecord(c_, at, grid.record, cell, w_)) {
                    return false;
                }
            }
        }
        return true;
    }

    // A list's loop in a function of its own: the walk's registers are its records' alone.
    template <class S, class N, class I, class L>
    [[gnu::noinline]] bool Part(const List<S, N, I, L>& list) {
        lines_[list.count.tag] = c_.Line();
        if (version_ < list.since) {
            S::Absent(w_.state);
            return true;
        }
        const std::size_t minLine = MinLine(list.item);
        const auto fits = [&] {
            const auto fit = static_cast<std::int64_t>(c_.Remaining() / minLine);
            if (w_.count > fit) {
                return c_.Fail(Said(OLMARA_TR("reasons", "%1: %2, а в остатке файла места не "
                                                         "больше чем на %3"),
                                    {FieldName{std::get<0>(list.count.fields).name}.Named(),
                                     std::to_string(w_.count), std::to_string(fit)}));
            }
            return true;
        };
        const char* at = c_.Pos();
        if (!ReadRecord(c_, at, list.count, w_, w_, fits)) {
            return false;
        }
        lines_[list.count.tag] = c_.Line();
        const std::int64_t count = w_.count;
        S::Prepare(w_.state, count);
        using Item = std::remove_cvref_t<decltype(*std::begin(S::Items(w_.state)))>;
        for (std::int64_t i = 0; i < count; ++i) {
            if constexpr (requires { S::At(w_.state, i); }) {
                // Read where it is kept, not copied there.
                auto& item = S::At(w_.state, i);
                if (!ReadRecord(c_, at, list.item, item, w_)) {
                    return false;
                }
                if constexpr (requires { S::Read(w_, item, i); }) {
                    S::Read(w_, item, i);
                }
            } else {
                Item item{};
                if (!ReadRecord(c_, at, list.item, item, w_)) {
                    return false;
                }
                S::Keep(w_.state, item);
            }
        }
        if (count > 0) {
            if (auto problem = list.last(w_)) {
                return c_.Fail(std::move(*problem));
            }
        }
        return true;
    }

    std::int64_t LineOf(std::string_view tag) const { return lines_.at(tag); }

private:
    Cursor& c_;
    ReadWalk& w_;
    int version_;
    std::map<std::string_view, std::int64_t> lines_;
};

std::int64_t LineOf(std::string_view text, std::size_t offset) {
    return static_cast<std::int64_t>(
               std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n')) +
           1;
}

bool ReadHeader(std::string_view text, int& version, LoadError& error) {
    const std::size_t nl = text.find('\n');
    const std::string_view first = text.substr(0, nl);
    const std::string prefix = std::string(kSaveFormat) + " ";
    if (!first.starts_with(prefix)) {
        error = {1,
                 OLMARA_TR("files", "это не файл колонии: первая строка не «%1 ВЕРСИЯ»"),
                 {std::string(kSaveFormat)}};
        return false;
    }
    const std::string_view number = first.substr(prefix.size());
    int v = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
    if (ec != std::errc{} || ptr != number.data() + number.size() || v < 1) {
        error = {1, OLMARA_TR("files", "непонятная версия формата «%1»"), {std::string(number)}};
        return false;
    }
    if (v > kSaveVersion) {
        error = {1,
                 OLMARA_TR("files", "файл записан более поздней версией игры (формат %1, эта игра "
                                    "читает до %2)"),
                 {std::to_string(v), std::to_string(kSaveVersion)}};
        return false;
    }
    version = v;
    return true;
}

// The text before the checksum line and the sum that line gives, when it is there.
bool ChecksumLine(std::string_view text, std::string_view& body, std::uint32_t& stored,
                  LoadError& error) {
    if (text.back() != '\n') {
        error = {LineOf(text, text.size() - 1),
                 OLMARA_TR("files", "файл обрезан: последняя строка не закончена")};
        return false;
    }
    const std::size_t prev =
        text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string_view::npos;
    const std::size_t start = prev == std::string_view::npos ? 0 : prev + 1;
    const std::string_view last = text.substr(start, text.size() - 1 - start);
    const std::string_view digits = last.substr(std::min(last.size(), kChecksumTag.size()));
    const bool shaped = last.starts_with(kChecksumTag) && digits.size() == kChecksumDigits &&
                        std::all_of(digits.begin(), digits.end(), [](char c) {
                            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                        });
    if (!shaped ||
        std::from_chars(digits.data(), digits.data() + digits.size(), stored, 16).ec !=
            std::errc{}) {
        error = {LineOf(text, start),
                 OLMARA_TR("files", "файл обрезан или испорчен: в конце нет контрольной суммы")};
        return false;
    }
    body = text.substr(0, start);
    return true;
}

LoadError ChecksumMismatch(std::string_view text, std::string_view body) {
    return {LineOf(text, body.size()),
            OLMARA_TR("files", "контрольная сумма не сходится: файл изменён или повреждён")};
}

// The sum of a body, worked out beside the reading of its records where that pays: on the
// desktop, for a body large enough that a thread costs less than the sum. The records are read
// whatever the sum, and a wrong sum refuses the file all the same, so the outcome is the one
// of summing first. The page has no threads.
class BodySum {
public:
#if defined(__EMSCRIPTEN__)
    explicit BodySum(std::string_view body) : sum_(Crc32(0, body)) {}
#else
    explicit BodySum(std::string_view body) {
        if (body.size() >= kBesideBytes) {
            try {
                beside_ = std::jthread([this, body] { sum_ = Crc32(0, body); });
                return;
            } catch (const std::system_error&) {
                // No thread to be had: the sum is worked out here.
            }
        }
        sum_ = Crc32(0, body);
    }
#endif
    std::uint32_t Get() {
#if !defined(__EMSCRIPTEN__)
        if (beside_.joinable()) {
            beside_.join();
        }
#endif
        return sum_;
    }

private:
    std::uint32_t sum_ = 0;
#if !defined(__EMSCRIPTEN__)
    // At about 16 GB/s a megabyte takes some 60 microseconds, a thread's start a few.
    static constexpr std::size_t kBesideBytes = std::size_t{1} << 20;
    std::jthread beside_; // last: joined before sum_ goes
#endif
};

} // namespace

LoadResult Read(std::string_view text, Scanning scanning) {
    LoadResult result;
    LoadError error;
    if (text.empty()) {
        result.error = LoadError{1, OLMARA_TR("files", "файл пуст")};
        return result;
    }
    if (static_cast<std::int64_t>(text.size()) > kMaxSaveBytes) {
        result.error = LoadError{1, std::string(kTooLargeReason)};
        return result;
    }
    int version = 0;
    std::string_view body;
    std::uint32_t stored = 0;
    if (!ReadHeader(text, version, error) || !ChecksumLine(text, body, stored, error)) {
        result.error = std::move(error);
        return result;
    }
    BodySum sum(body);
    result.game.version = version;
    ReadWalk w{result.game.state};
    // The header line is read above; the records follow it.
    const std::size_t header = body.find('\n') + 1;
    Cursor c(body.substr(header), text.data() + text.size(), scanning, 1);
    Reader reader(c, w, version);
    const bool read =
        std::apply([&](const auto&... part) { return (reader.Part(part) && ...); }, kFile);
    if (read && !c.AtEnd()) {
        c.Extra();
    }
    if (sum.Get() != stored) {
        result = LoadResult{};
        result.error = ChecksumMismatch(text, body);
        return result;
    }
    if (c.error) {
        result.error = std::move(c.error);
        return result;
    }
    const auto broken = [&](const auto& rule) {
        if (auto problem = rule.fn(w)) {
            result.error = LoadError(reader.LineOf(rule.tag), *problem);
            return true;
        }
        return false;
    };
    std::apply([&](const auto&... rule) { (broken(rule) || ...); }, kFileRules);
    return result;
}

} // namespace colony::save

namespace colony {

LoadResult ReadSave(std::string_view text) {
    return save::Read(text, save::Scanning::Fast);
}

std::string ReasonText(const Reason& reason, Words words) {
    std::vector<std::string> values;
    values.reserve(reason.values.size());
    for (const Reason& value : reason.values) {
        values.push_back(ReasonText(value, words));
    }
    return WithValues(reason.context.empty() || words == nullptr
                          ? reason.text
                          : words(reason.context, reason.text),
                      values);
}

std::string LoadErrorReason(const LoadError& error, Words words) {
    if (!error.broken) {
        return ReasonText({error.context, error.reason, error.values}, words);
    }
    const char* const broken = OLMARA_TR("files", "нарушено правило игры: %1");
    return WithValues(words == nullptr ? std::string(broken) : words(kFilesContext, broken),
                      {BrokenRuleText(*error.broken, words)});
}

} // namespace colony
