// One writer for every record: it walks the descriptions of format.h.
#include "colony/save/checksum.h"
#include "colony/save/format.h"
#include "colony/tr.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <memory>
#include <type_traits>

namespace colony::save {

namespace {

// ----- Writing

constexpr std::size_t kPiece = std::size_t{1} << 20;
// Room for any record of fixed fields, so that each needs one test of the space left.
constexpr std::size_t kSlack = 256;

struct Utf8Char {
    char bytes[2];
    std::uint8_t size;
};

// The UTF-8 form of every Windows-1251 byte the records can hold, as AppendUtf8FromCp1251.
constexpr std::array<Utf8Char, 256> MakeUtf8Table() {
    std::array<Utf8Char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const char32_t cp = CodePointOfCp1251(static_cast<unsigned char>(c));
        if (cp < 0x80) {
            table[c] = {{static_cast<char>(cp), 0}, 1};
        } else {
            // Two bytes reach code points below 0x800. For U+0410, the Cyrillic capital A, the
            // upper bits give 0xC0 | 0x10 = 0xD0 and the low six give 0x80 | 0x10 = 0x90.
            table[c] = {
                {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))}, 2};
        }
    }
    return table;
}
constexpr std::array<Utf8Char, 256> kUtf8 = MakeUtf8Table();

constexpr std::size_t kCachedBytes = 16;
// Must stay a power of two, since Text() masks its hash with kCacheSlots - 1.
constexpr std::size_t kCacheSlots = 64;

struct CachedUtf8 {
    std::size_t length = kCachedBytes + 1; // no text is that long: every entry starts empty
    char bytes[kCachedBytes] = {};
    std::size_t size = 0;
    char utf8[2 * kCachedBytes] = {};
};

// Gathers lines in a buffer and hands it to the sink once kPiece is reached, keeping the checksum
// and the byte count on the way. After EndLine() p_ is below kPiece, so the next record has the
// whole slack before it. Once ok_ is false later pieces are dropped, so callers need no test
// before Finish().
class Writer {
public:
    // The sink is held by reference and must outlive the writer. p_ is set from buffer_, which
    // therefore has to be declared before it.
    explicit Writer(const SaveSink& sink)
        : sink_(sink), buffer_(new char[kPiece + kSlack]), p_(buffer_.get()) {}

    // Makes room for one record of fixed fields.
    void Record() {
        if (p_ + kSlack > buffer_.get() + kPiece + kSlack) {
            Flush();
        }
    }
    // Takes text of any length. What exceeds kSlack goes straight to the sink, after a flush that
    // keeps the bytes in order. The buffer may be left full to its last byte, so a Record() must
    // come before the next fixed field.
    void Raw(std::string_view s) {
        if (s.size() > kSlack) {
            Flush();
            Emit(s);
            return;
        }
        if (p_ + s.size() > buffer_.get() + kPiece + kSlack) {
            Flush();
        }
        std::memcpy(p_, s.data(), s.size());
        p_ += s.size();
    }
    // The calls below stay within the room of one Record().
    void Word(std::string_view w) {
        std::memcpy(p_, w.data(), w.size());
        p_ += w.size();
    }
    void Int(std::int64_t v) {
        char* p = p_;
        *p++ = ' ';
        if (v >= 0 && v < 10) {
            *p++ = static_cast<char>('0' + v);
        } else if (v >= 10 && v < 100) {
            p[0] = static_cast<char>('0' + v / 10);
            p[1] = static_cast<char>('0' + v % 10);
            p += 2;
        } else if (v >= 100 && v < 1000) {
            p[0] = static_cast<char>('0' + v / 100);
            p[1] = static_cast<char>('0' + v / 10 % 10);
            p[2] = static_cast<char>('0' + v % 10);
            p += 3;
        } else {
            // Negative numbers come here too. A 64-bit number takes at most 20 characters, so the
            // 24 suffice and the error code needs no test.
            p = std::to_chars(p, p + 24, v).ptr;
        }
        p_ = p;
    }
    void Unsigned(std::uint64_t v) {
        *p_++ = ' ';
        p_ = std::to_chars(p_, p_ + 24, v).ptr;
    }
    template <std::size_t N> void Text(const ShortString<N>& s) {
        static_assert(N <= kCachedBytes, "a short string fits its cache key");
        // Most texts are a few names and jobs over and over: their UTF-8 forms are remembered.
        const std::string_view bytes = s.bytes();
        const std::size_t length = bytes.size();
        const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
        // No two of the names and jobs share a slot of this hash.
        const std::size_t slot =
            length < 3 ? length : (at(0) + at(1) + 22 * at(2) + length) & (kCacheSlots - 1);
        CachedUtf8& entry = cache_[slot];
        // The whole key is compared, so two texts sharing a slot cost only a new conversion, never
        // a wrong text.
        const bool hit =
            entry.length == length && std::memcmp(entry.bytes, bytes.data(), length) == 0;
        if (!hit) {
            entry.length = length;
            std::memcpy(entry.bytes, bytes.data(), length);
            char* q = entry.utf8;
            for (const char b : bytes) {
                const Utf8Char& u = kUtf8[static_cast<unsigned char>(b)];
                // Both bytes are copied whatever the size; q moves by u.size, so the next
                // character covers a spare one.
                std::memcpy(q, u.bytes, 2);
                q += u.size;
            }
            entry.size = static_cast<std::size_t>(q - entry.utf8);
        }
        char* p = p_;
        p[0] = ' ';
        p[1] = '"';
        // A copy of fixed size, 32 bytes even for a one-letter text. p then moves by entry.size
        // alone, and the closing quote and later fields overwrite the surplus.
        std::memcpy(p + 2, entry.utf8, sizeof entry.utf8);
        p += 2 + entry.size;
        *p++ = '"';
        p_ = p;
    }
    void EndLine() {
        *p_++ = '\n';
        if (static_cast<std::size_t>(p_ - buffer_.get()) >= kPiece) {
            Flush();
        }
    }
    void Flush() {
        Emit({buffer_.get(), static_cast<std::size_t>(p_ - buffer_.get())});
        p_ = buffer_.get();
    }
    // Everything written so far, then its checksum line.
    bool Finish() {
        // Has to come before crc_ is read: buffered bytes enter the checksum only in Emit().
        Flush();
        char line[kChecksumTag.size() + kChecksumDigits + 1];
        char* const digits = std::copy(kChecksumTag.begin(), kChecksumTag.end(), line);
        char hex[kChecksumDigits];
        // Gives no leading zeros, so the digits are moved to the right end of a field of '0':
        // 0x1a2b fills its last four places.
        char* const end = std::to_chars(hex, hex + kChecksumDigits, crc_, 16).ptr;
        // With leading zeros.
        std::copy_backward(hex, end, std::fill_n(digits, kChecksumDigits, '0'));
        line[sizeof line - 1] = '\n';
        // Bypasses Emit(), because the checksum covers only the bytes before this line. Its size
        // still counts towards the limit.
        if (ok_ && Counted(sizeof line)) {
            ok_ = sink_({line, sizeof line});
        }
        return ok_;
    }
    // A start reads back no text larger than kMaxSaveBytes: none is handed over whole.
    bool TooLarge() const { return bytes_ > kMaxSaveBytes; }

private:
    void Emit(std::string_view s) {
        // Counted() sets ok_ anew, so it may run only while ok_ is true; otherwise a sink's
        // failure would be forgotten.
        if (s.empty() || !ok_ || !Counted(s.size())) {
            return;
        }
        crc_ = Crc32(crc_, s);
        ok_ = sink_(s);
    }
    // A refused piece is added too, which keeps TooLarge() true for WriteSave() to ask later. A
    // total of exactly kMaxSaveBytes still passes.
    bool Counted(std::size_t size) {
        bytes_ += static_cast<std::int64_t>(size);
        ok_ = !TooLarge();
        return ok_;
    }

    const SaveSink& sink_;
    std::unique_ptr<char[]> buffer_;
    char* p_;
    std::uint32_t crc_ = 0;
    std::int64_t bytes_ = 0;
    bool ok_ = true;
    std::array<CachedUtf8, kCacheSlots> cache_{};
};

using WriteWalk = Walk<const ColonyState>;

template <class A, class B, class R>
[[gnu::always_inline]] inline void WriteField(Writer& out, const Int<A, B>& f, R& r, WriteWalk& w) {
    out.Int(static_cast<std::int64_t>(f.access(r, w)));
}

// One description stands for Run::kCount numbers; the comma fold writes them in index order.
template <class Run, class R>
[[gnu::always_inline]] inline void WriteField(Writer& out, const Ints<Run>&, R& r, WriteWalk& w) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (out.Int(Run::template At<I>(r, std::as_const(w))), ...);
    }
    (std::make_index_sequence<Run::kCount>{});
}

template <class A, class Words, class R>
[[gnu::always_inline]] inline void WriteField(Writer& out, const Text<A, Words>& f, R& r,
                                              WriteWalk& w) {
    out.Text(f.access(r, w));
}

template <class A, class V, std::size_t N, class P, class R>
void WriteField(Writer& out, const Word<A, V, N, P>& f, R& r, WriteWalk& w) {
    // An absent field leaves nothing on the line, not even its space.
    if (!f.present(w)) {
        return;
    }
    const V value = f.access(r, w);
    for (const auto& [word, v] : f.words) {
        if (v == value) {
            out.Word(" ");
            out.Word(word);
            return;
        }
    }
}

template <class A, class R> void WriteField(Writer& out, const Unsigned<A>& f, R& r, WriteWalk& w) {
    out.Unsigned(f.access(r, w));
}

template <class A, class R> void WriteField(Writer& out, const Deed<A>& f, R& r, WriteWalk& w) {
    const Command& c = f.access(r, w);
    const char letter = JournalLetter(c.verb);
    out.Word(" ");
    out.Word({&letter, 1});
    // The verb decides the line's shape: "j B 3" takes the kind, "j P 120 45" takes x and y, and
    // "j Y" ends after its letter.
    switch (JournalFigures(c.verb)) {
    case 1:
        out.Int(c.kind);
        break;
    case 2:
        out.Int(c.x);
        out.Int(c.y);
        break;
    default:
        break;
    }
}

template <class A, class Words, class R>
void WriteField(Writer& out, const Line<A, Words>& f, R& r, WriteWalk& w) {
    out.Raw(" ");
    out.Raw(f.access(r, w));
    // Restores the room that Raw() may have used up; without it the newline of EndLine() could
    // fall past the buffer's end.
    out.Record();
}

// Fields go out in the order of the tuple, each bringing its own leading space. Apart from a Line,
// all of them with the tag and the newline must fit in kSlack.
template <class Rec, class R>
[[gnu::always_inline]] inline void WriteRecord(Writer& out, const Rec& record, R& r, WriteWalk& w) {
    out.Record();
    out.Word(record.tag);
    std::apply([&](const auto&... f) { (WriteField(out, f, r, w), ...); }, record.fields);
    out.EndLine();
}

// A single record has no object of its own, so the walk is passed in its place.
template <class F, class C> void WritePart(Writer& out, const Record<F, C>& record, WriteWalk& w) {
    WriteRecord(out, record, w, w);
}

template <class R> void WritePart(Writer& out, const Grid<R>& grid, WriteWalk& w) {
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            // The map's entry is passed without its position; the walk carries that to the fields,
            // so it is set first.
            w.cell = w.named = {col, row};
            WriteRecord(out, grid.record, w.state.map[col][row], w);
        }
    }
}

template <class S, class N, class I, class L>
void WritePart(Writer& out, const List<S, N, I, L>& list, WriteWalk& w) {
    // Set before the count record, whose fields see only the walk. An empty list still gets its
    // count line. Size() must agree with Items(), or the count would not match the lines after it.
    w.count = static_cast<std::int64_t>(S::Size(w.state));
    WriteRecord(out, list.count, w, w);
    for (const auto& item : S::Items(w.state)) {
        WriteRecord(out, list.item, item, w);
    }
}

} // namespace

} // namespace colony::save

namespace colony {

std::string TooLargeToKeepReason() {
    static_assert(kMaxSaveBytes >> 20 == 256, "the reason names the limit");
    return OLMARA_TR(
        "files", "колония разрослась: её файл был бы больше 256 МиБ, а больший игра не прочитает");
}

// After a failure the walk still runs to its end, but nothing more is handed over. If `whole` is
// false and `refusal` empty, the sink stopped the save.
SaveWritten WriteSave(const ColonyState& state, const SaveSink& sink) {
    save::Writer out(sink);
    out.Record();
    out.Word(kSaveFormat);
    out.Int(kSaveVersion);
    out.EndLine();
    save::WriteWalk w{state};
    std::apply([&](const auto&... part) { (save::WritePart(out, part, w), ...); }, save::kFile);
    SaveWritten written;
    written.whole = out.Finish();
    if (out.TooLarge()) {
        written.refusal = TooLargeToKeepReason();
    }
    return written;
}

SaveWritten WriteSaveText(const ColonyState& state, std::string& text) {
    text.clear();
    SaveWritten written = WriteSave(state, [&text](std::string_view piece) {
        text.append(piece);
        return true;
    });
    // This sink always returns true, so only the size limit leads here. The pieces already
    // appended can come near that limit, hence the request to release the memory as well.
    if (!written.whole) {
        text.clear();
        text.shrink_to_fit();
    }
    return written;
}

std::string SaveText(const ColonyState& state) {
    std::string text;
    WriteSaveText(state, text);
    return text;
}

} // namespace colony
