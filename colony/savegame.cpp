/*
 * Turns a colony into text and back, and refuses text that breaks the format or the rules of the
 * game. Writing sends records through a buffer to a sink, adding up a CRC-32 that becomes the last
 * line. Reading checks size, header and checksum first, then takes the records in the order in
 * which they are written. Cells, colonists and chronicle rows are tried by a quick one-pass
 * reader, and what it declines is read again by a careful one that can name the fault and its
 * line. Order matters, since the year in the counters bounds the colonists, the log and the
 * chronicle. The panel and the rules of the game come last, as they look at the whole state.
 */
#include "savegame.h"

#include "catalogue.h"
#include "consistency.h"
#include "rules.h"
#include "texts.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <memory>

namespace colony {

namespace {

// ----- Writing

constexpr std::size_t kPiece = std::size_t{1} << 20;
// Room for any record of fixed fields, so that each needs one test of the space left.
constexpr std::size_t kSlack = 256;

// A character of the game as UTF-8. ASCII uses one byte and leaves the second zero and uncounted.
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
            // The upper five bits go into the first byte and the lower six into the second: я,
            // U+044F, becomes D1 8F.
            table[c] = {
                {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))}, 2};
        }
    }
    return table;
}
constexpr std::array<Utf8Char, 256> kUtf8 = MakeUtf8Table();

constexpr std::size_t kCachedBytes = 16;
constexpr std::size_t kCacheSlots = 64;

// An entry of the Writer's memory of converted texts: `length` and `bytes` are the key, `size` and
// `utf8` the result.
struct CachedUtf8 {
    std::size_t length = kCachedBytes + 1; // no text is that long: every entry starts empty
    char bytes[kCachedBytes] = {};
    std::size_t size = 0;
    char utf8[2 * kCachedBytes] = {};
};

// Collects records and hands them to the sink in pieces of about 1 MiB. Each record starts with
// Record(), which leaves room for unchecked writes, and ends with EndLine(); Finish() comes once,
// at the end.
class Writer {
public:
    explicit Writer(const SaveSink& sink)
        : sink_(sink), buffer_(new char[kPiece + kSlack]), p_(buffer_.get()) {}

    // Makes room for one record of fixed fields.
    void Record() {
        // Without this test the calls below could run past the buffer, since none of them looks at
        // the space left.
        if (p_ + kSlack > buffer_.get() + kPiece + kSlack) {
            Flush();
        }
    }
    // For text of any length, such as a log line. It checks its own room but leaves none promised
    // for what follows, so Record() must come before the next unchecked write.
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
    // Most figures of a save are short, hence the three branches without a library call: 58 gives
    // 58 / 10 = 5 and 58 % 10 = 8.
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
            p = std::to_chars(p, p + 24, v).ptr;
        }
        p_ = p;
    }
    void Unsigned(std::uint64_t v) {
        *p_++ = ' ';
        p_ = std::to_chars(p_, p_ + 24, v).ptr;
    }
    // Writes a blank and the text in quotes. The text itself is not escaped, so it must hold no
    // quote, which the readers take for its end.
    template <std::size_t N> void Text(const ShortString<N>& s) {
        static_assert(N <= kCachedBytes, "a short string fits its cache key");
        // Most texts are a few names and jobs over and over: their UTF-8 forms are remembered.
        const std::string_view bytes = s.bytes();
        const std::size_t length = bytes.size();
        const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
        // No two of the names and jobs share a slot of this hash.
        const std::size_t slot =
            length < 3 ? length : (at(0) + at(1) + 22 * at(2) + length) & (kCacheSlots - 1);
        // Texts shorter than three bytes use their length as the slot, as the hash reads three
        // bytes. They may share a slot with a longer text; the length in the key keeps them apart.
        CachedUtf8& entry = cache_[slot];
        const bool hit =
            entry.length == length && std::memcmp(entry.bytes, bytes.data(), length) == 0;
        if (!hit) {
            entry.length = length;
            std::memcpy(entry.bytes, bytes.data(), length);
            char* q = entry.utf8;
            for (const char b : bytes) {
                const Utf8Char& u = kUtf8[static_cast<unsigned char>(b)];
                // Two bytes are copied even for an ASCII character; q moves by the true size, so
                // the next character overwrites the spare one. Sixteen characters still end within
                // the 32 bytes.
                std::memcpy(q, u.bytes, 2);
                q += u.size;
            }
            entry.size = static_cast<std::size_t>(q - entry.utf8);
        }
        char* p = p_;
        p[0] = ' ';
        p[1] = '"';
        // Needs 35 bytes of the record's room with blank and quotes, however short the text is.
        std::memcpy(p + 2, entry.utf8, sizeof entry.utf8);
        p += 2 + entry.size;
        *p++ = '"';
        p_ = p;
    }
    void EndLine() {
        *p_++ = '\n';
        // Flushing here keeps the next record's start below kPiece, so its Record() finds room at
        // once.
        if (static_cast<std::size_t>(p_ - buffer_.get()) >= kPiece) {
            Flush();
        }
    }
    void Flush() {
        Emit({buffer_.get(), static_cast<std::size_t>(p_ - buffer_.get())});
        // Starts over even when the sink has refused: the bytes are dropped, and ok_ remembers
        // why.
        p_ = buffer_.get();
    }
    // Everything written so far, then its checksum line.
    bool Finish() {
        Flush();
        char line[32] = "crc32 ";
        // The digits are written at the left first: for beef, four digits stand at line + 6. They
        // move four places right and the gap is filled with zeros, giving 0000beef.
        char* end = std::to_chars(line + 6, line + 30, crc_, 16).ptr;
        const auto digits = static_cast<std::size_t>(end - (line + 6));
        // Eight hex digits, with leading zeros.
        std::memmove(line + 6 + (8 - digits), line + 6, digits);
        std::memset(line + 6, '0', 8 - digits);
        // Six characters of tag, eight digits and this newline make the 15 bytes that are sent.
        line[14] = '\n';
        if (ok_) {
            ok_ = sink_({line, 15});
        }
        return ok_;
    }

private:
    void Emit(std::string_view s) {
        if (s.empty() || !ok_) {
            return;
        }
        // Each call goes on from the sum so far, so the result does not depend on where the pieces
        // were cut. CheckSum gets the same value from the whole body in one call.
        crc_ = static_cast<std::uint32_t>(
            crc32_z(crc_, reinterpret_cast<const Bytef*>(s.data()), s.size()));
        ok_ = sink_(s);
    }

    const SaveSink& sink_;
    std::unique_ptr<char[]> buffer_;
    char* p_;
    std::uint32_t crc_ = 0;
    bool ok_ = true;
    std::array<CachedUtf8, kCacheSlots> cache_{};
};

// The state of the arrows is written for the dialog alone. In the other cases PanelProblem demands
// that they be enabled, so leaving them out loses nothing.
std::string_view PanelWord(const SaveExtras& e) {
    switch (e.panel) {
    case SavedPanel::Dialog:
        return e.arrowsEnabled ? "dialog arrows" : "dialog noarrows";
    case SavedPanel::Census:
        return "census";
    default:
        return "none";
    }
}

// A chronicle's row as its record holds it: the year, the people, the births and deaths, the
// stores, then the buildings by kind.
constexpr std::size_t kRowFigures = 12 + kBuildingKinds;

// The order of these figures is the order of the fields in the file. RowOfFigures and RowFields
// follow the same order, and a change to one must be made to all three.
std::array<std::int32_t, kRowFigures> RowFigures(const ChronicleRow& r) {
    std::array<std::int32_t, kRowFigures> f{r.year,     r.living, r.children,     r.free,
                                            r.homeless, r.births, r.oldAgeDeaths, r.hungerDeaths,
                                            r.food,     r.wood,   r.stone,        r.hides};
    std::copy(r.buildings.begin(), r.buildings.end(), f.begin() + 12);
    return f;
}

// The inverse of RowFigures: figure 0 is the year, and from 12 on come the buildings.
ChronicleRow RowOfFigures(const std::array<std::int32_t, kRowFigures>& f) {
    ChronicleRow r;
    r.year = f[0];
    r.living = f[1];
    r.children = f[2];
    r.free = f[3];
    r.homeless = f[4];
    r.births = f[5];
    r.oldAgeDeaths = f[6];
    r.hungerDeaths = f[7];
    r.food = f[8];
    r.wood = f[9];
    r.stone = f[10];
    r.hides = f[11];
    std::copy(f.begin() + 12, f.end(), r.buildings.begin());
    return r;
}

// ----- Reading

// Every line the rules write into the log, but for the two counts of the year.
const std::vector<std::string_view>& KnownLogLines() {
    // Made at first use and kept for the rest of the program, so the texts that these views point
    // to must live as long.
    static const std::vector<std::string_view> lines = [] {
        std::vector<std::string_view> v{
            text::kSeparator, text::kNewGame,   text::kGreeting1,      text::kGreeting2,
            text::kShortage,  text::kCancelled, text::kDemolishPrompt, text::kDemolished,
            text::kHunger,    text::kTheft,     text::kSpoiled,        text::kExtinct,
        };
        // Each kind of building adds two lines, the one for when it is built and its prompt.
        for (int kind = bkHouse; kind <= bkQuarry; ++kind) {
            v.push_back(Catalogue(kind).builtMessage);
            v.push_back(Catalogue(kind).prompt);
        }
        return v;
    }();
    return lines;
}

// The shortest line a record of each kind can take, newline included: a count in a small file
// cannot ask for more records than these would fill.
constexpr std::size_t kMinColonistLine = sizeof(R"(c "" 0 0 0 "" 0 0 0)");
// Starts from a births line with a count of one digit, then takes any fixed line that is shorter.
// The result is the divisor that Parser::Count uses for the log.
std::size_t MinLogLine() {
    std::size_t shortest = std::string_view(text::kBirthsPrefix).size() + 1 +
                           std::string_view(text::kPeopleSuffix).size();
    for (const std::string_view line : KnownLogLines()) {
        shortest = std::min(shortest, line.size());
    }
    return shortest + 3; // "l ", newline
}

// The game's texts in UTF-8, as the file has them, made once for all loads. `jobs` and `jobValues`
// run in parallel: the index of a text found in one picks the value from the other.
struct KnownTexts {
    std::array<std::string, 8> women;
    std::array<std::string, 8> men;
    std::array<std::string, 7> jobs;
    std::array<JobString, 7> jobValues;
    std::array<std::string, bkQuarry + 1> titles;
};

const KnownTexts& Known() {
    static const KnownTexts k = [] {
        KnownTexts t;
        for (std::size_t i = 0; i < 8; ++i) {
            t.women[i] = text::WomenNames[i].Utf8();
            t.men[i] = text::MenNames[i].Utf8();
        }
        t.jobValues = {text::kIdle,        text::kPloughman, text::kHunter, text::kWoodcutter,
                       text::kStonecutter, text::kChild,     text::kDead};
        for (std::size_t i = 0; i < t.jobs.size(); ++i) {
            t.jobs[i] = t.jobValues[i].Utf8();
        }
        // Starts at 0 so that a kind is its own index, and an empty cell has a title to compare
        // too.
        for (int kind = 0; kind <= bkQuarry; ++kind) {
            t.titles[static_cast<std::size_t>(kind)] = Catalogue(kind).title.Utf8();
        }
        return t;
    }();
    return k;
}

// Why a text cannot be a text of the game: not UTF-8, a character the game cannot show, or
// longer than its capacity; nothing when it can.
std::optional<std::string> TextProblem(std::string_view utf8, std::size_t capacity) {
    // Counts characters and not bytes, because a capacity is in the game's one-byte characters.
    // The loop's own step adds one for each, also after `continue`.
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++chars) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b >= 0x20 && b < 0x7F) {
            ++i;
            continue;
        }
        // What is left below 0x80 are the control characters and 0x7F.
        if (b < 0x80) {
            return "знак, который игра не может показать (код " + std::to_string(b) + ")";
        }
        // Takes a lead byte 110xxxxx with a continuation 10xxxxxx. Longer sequences are refused
        // here, and no character accepted below needs one.
        const bool pair = (b & 0xE0) == 0xC0 && i + 1 < utf8.size() &&
                          (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80;
        if (!pair) {
            return std::string("не текст UTF-8 или знак, который игра не может показать");
        }
        // D0 90 gives (0x10 << 6) | 0x10 = 0x410, the letter А.
        const char32_t cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
        // Two bytes for a character that fits in one, such as C1 81 for A: such a form is not
        // valid UTF-8.
        if (cp < 0x80) {
            return std::string("не текст UTF-8");
        }
        // А to я in one run, with Ё and ё outside it.
        if (!((cp >= 0x0410 && cp <= 0x044F) || cp == 0x0401 || cp == 0x0451)) {
            return std::string("знак, который игра не может показать");
        }
        i += 2;
    }
    if (chars > capacity) {
        return "текст длиннее " + std::to_string(capacity) + " знаков";
    }
    return std::nullopt;
}

// The lines of the text before its checksum, each without its newline.
class Lines {
public:
    // The body must be empty or end in a newline, since Next looks for one without testing that it
    // was found. CheckSum cuts it just after a newline.
    explicit Lines(std::string_view body) : body_(body) {}
    bool Next(std::string_view& line) {
        if (pos_ >= body_.size()) {
            return false;
        }
        const char* start = body_.data() + pos_;
        const auto* nl = static_cast<const char*>(std::memchr(start, '\n', body_.size() - pos_));
        const std::size_t length = static_cast<std::size_t>(nl - start); // the body ends in '\n'
        line = {start, length};
        pos_ += length + 1;
        // The number is that of the line just handed out, counted from 1; it is 0 before the
        // first.
        ++number_;
        return true;
    }
    std::int64_t Number() const { return number_; }
    // Where the next line starts, and a step past a line read from there.
    const char* Cursor() const { return body_.data() + pos_; }
    // `next` must be just past the newline of the line at Cursor(): the count goes up by one, so a
    // longer jump would put later errors on the wrong line.
    void SkipTo(const char* next) {
        pos_ = static_cast<std::size_t>(next - body_.data());
        ++number_;
    }
    std::size_t Remaining() const { return body_.size() - pos_; }
    const char* End() const { return body_.data() + body_.size(); }

private:
    std::string_view body_;
    std::size_t pos_ = 0;
    std::int64_t number_ = 0;
};

// Reads a record field by field: Record() takes a line and checks its tag, the field calls move
// along it, and End() makes sure that nothing is left. Every call returns false on failure, so
// calls can be chained and stop at the first fault.
class Parser {
public:
    explicit Parser(std::string_view body) : lines_(body) {}

    std::optional<LoadError> error;

    // Only the first error is kept, as the later ones tend to follow from it. Returns false so
    // that a caller can return the call itself.
    bool Fail(std::string reason) {
        if (!error) {
            error = LoadError{lines_.Number(), std::move(reason)};
        }
        return false;
    }
    bool FailAt(std::int64_t line, std::string reason) {
        if (!error) {
            error = LoadError{line, std::move(reason)};
        }
        return false;
    }
    std::int64_t Line() const { return lines_.Number(); }
    std::size_t Remaining() const { return lines_.Remaining(); }

    // The next line, which must be a record of this tag.
    bool Record(std::string_view tag) {
        if (!lines_.Next(line_)) {
            // The missing record is reported on the line after the last, where it should have
            // stood.
            return FailAt(lines_.Number() + 1,
                          "файл кончается раньше времени: нет записи «" + std::string(tag) + "»");
        }
        // The tag must be followed by a blank or the line's end. Otherwise "cell" or "colonists"
        // would pass for a record "c".
        if (!line_.starts_with(tag) || (line_.size() > tag.size() && line_[tag.size()] != ' ')) {
            return Fail("ожидалась запись «" + std::string(tag) + "»");
        }
        // Between fields at_ stands on the blank before the next one, or at the line's end. Each
        // field call expects that and leaves it so.
        at_ = tag.size();
        return true;
    }
    // Reads a blank and a number from lo to hi. `out` is already set when the range test fails, so
    // it means nothing after a false.
    bool Int(std::int64_t lo, std::int64_t hi, std::int64_t& out, std::string_view what) {
        if (at_ >= line_.size() || line_[at_] != ' ') {
            return Fail("нет поля «" + std::string(what) + "»");
        }
        std::size_t i = at_ + 1;
        const std::size_t start = i;
        const bool negative = i < line_.size() && line_[i] == '-';
        i += negative ? 1 : 0;
        const std::size_t digits = i;
        std::int64_t v = 0;
        // Eighteen digits are sure to fit in 64 bits, so the sum cannot overflow. A nineteenth is
        // left unread and caught below as the rest of the word.
        while (i < line_.size() && line_[i] >= '0' && line_[i] <= '9' && i - digits < 18) {
            v = v * 10 + (line_[i] - '0');
            ++i;
        }
        std::size_t end = i;
        // Goes on to the end of the word so that the message can quote all of it.
        while (end < line_.size() && line_[end] != ' ') {
            ++end;
        }
        const std::string_view word = line_.substr(start, end - start);
        if (end != i) {
            // Tells a number that is too long from a word that is no number, such as 12x.
            const bool allDigits =
                i > digits && std::all_of(line_.begin() + static_cast<long>(i),
                                          line_.begin() + static_cast<long>(end),
                                          [](char c) { return c >= '0' && c <= '9'; });
            return Fail(std::string(what) + (allDigits
                                                 ? ": число вне допустимого, " + std::string(word)
                                                 : ": не число, «" + std::string(word) + "»"));
        }
        // An empty word or a minus sign alone.
        if (i == digits) {
            return Fail(std::string(what) + ": не число, «" + std::string(word) + "»");
        }
        out = negative ? -v : v;
        at_ = end;
        if (out < lo || out > hi) {
            return Fail(std::string(what) + ": " + std::to_string(out) + " вне допустимого, от " +
                        std::to_string(lo) + " до " + std::to_string(hi));
        }
        return true;
    }
    // The bounds must lie within 32 bits, which makes the cast lossless.
    bool Int32(std::int64_t lo, std::int64_t hi, std::int32_t& out, std::string_view what) {
        std::int64_t v = 0;
        if (!Int(lo, hi, v, what)) {
            return false;
        }
        out = static_cast<std::int32_t>(v);
        return true;
    }
    // For values over the whole 64-bit range, which Int cannot take with its eighteen digits.
    // from_chars takes no minus sign here, and the test of ptr refuses anything after the digits.
    bool Unsigned(std::uint64_t& out, std::string_view what) {
        std::string_view word;
        if (!Word(word, what)) {
            return false;
        }
        const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
        if (ec != std::errc{} || ptr != word.data() + word.size()) {
            return Fail(std::string(what) + ": не число от 0 до 18446744073709551615, «" +
                        std::string(word) + "»");
        }
        return true;
    }
    // Two blanks in a row give an empty word, which the caller's comparison then refuses.
    bool Word(std::string_view& out, std::string_view what) {
        if (at_ >= line_.size() || line_[at_] != ' ') {
            return Fail("нет поля «" + std::string(what) + "»");
        }
        const std::size_t start = at_ + 1;
        std::size_t end = line_.find(' ', start);
        if (end == std::string_view::npos) {
            end = line_.size();
        }
        out = line_.substr(start, end - start);
        at_ = end;
        return true;
    }
    // A text in double quotes, which the texts of the game never hold.
    bool Quoted(std::string_view& out, std::string_view what) {
        if (at_ + 1 >= line_.size() || line_[at_] != ' ' || line_[at_ + 1] != '"') {
            return Fail("нет поля «" + std::string(what) + "» в кавычках");
        }
        const std::size_t start = at_ + 2;
        const std::size_t end = line_.find('"', start);
        if (end == std::string_view::npos) {
            return Fail(std::string(what) + ": нет закрывающей кавычки");
        }
        out = line_.substr(start, end - start);
        // Past the closing quote. Anything but a blank or the line's end there fails in the next
        // call.
        at_ = end + 1;
        return true;
    }
    // A text of the records that is none of the game's own: why it cannot be one.
    bool Unknown(std::string_view text, std::size_t capacity, std::string_view what,
                 const std::string& otherwise) {
        // A text that the game could not even show is reported as such first; only then is it
        // called unknown.
        if (const auto problem = TextProblem(text, capacity)) {
            return Fail(std::string(what) + ": " + *problem);
        }
        return Fail(otherwise);
    }
    // The rest of the line after one blank.
    bool Rest(std::string_view& out) {
        if (at_ >= line_.size() || line_[at_] != ' ') {
            return Fail("нет текста строки журнала");
        }
        out = line_.substr(at_ + 1);
        at_ = line_.size();
        return true;
    }
    // Takes the next line as it is, to be put back unless it suits.
    bool Take(std::string_view& line) {
        // Lines is a view and two numbers, so a copy is a cheap way to keep the place. One step
        // back is remembered, so PutBack belongs to the latest Take.
        taken_ = lines_;
        return lines_.Next(line);
    }
    void PutBack() { lines_ = taken_; }
    // The rest of the body from the next line on, for a reading that finds the line's end itself.
    std::string_view Ahead() const { return {lines_.Cursor(), lines_.Remaining()}; }
    void Skip(const char* next) { lines_.SkipTo(next); }
    const char* BodyEnd() const { return lines_.End(); }
    // A line left after the last record: names it.
    bool Extra() {
        std::string_view line;
        // Read only to move the line number onto the surplus line.
        lines_.Next(line);
        return Fail("лишняя запись перед контрольной суммой");
    }
    bool End() {
        if (at_ != line_.size()) {
            return Fail("лишнее в конце строки");
        }
        return true;
    }
    // A count of the records that follow, refused at once when they could not fit.
    bool Count(std::size_t minLine, std::int64_t& out, std::string_view what) {
        if (!Int(0, INT32_MAX - 1, out, what) || !End()) {
            return false;
        }
        // With 100 bytes left and 20 for the shortest line, five records fit and a count of 6 is
        // refused.
        const auto fit = static_cast<std::int64_t>(Remaining() / minLine);
        if (out > fit) {
            return Fail(std::string(what) + ": " + std::to_string(out) +
                        ", а в остатке файла места не больше чем на " + std::to_string(fit));
        }
        return true;
    }

private:
    Lines lines_;
    Lines taken_{std::string_view{}};
    std::string_view line_;
    std::size_t at_ = 0;
};

// The newlines before the offset, plus one.
std::int64_t LineOf(std::string_view text, std::size_t offset) {
    return static_cast<std::int64_t>(
               std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n')) +
           1;
}

// Looks at the first line alone and comes before the checksum, so that a foreign file or one of a
// later version is named as such instead of as damaged.
bool ReadHeader(std::string_view text, int& version, LoadError& error) {
    const std::size_t nl = text.find('\n');
    const std::string_view first = text.substr(0, nl);
    const std::string prefix = std::string(kSaveFormat) + " ";
    if (!first.starts_with(prefix)) {
        error = {1,
                 "это не файл колонии: первая строка не «" + std::string(kSaveFormat) + " ВЕРСИЯ»"};
        return false;
    }
    const std::string_view number = first.substr(prefix.size());
    int v = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
    // The whole rest of the line must be a number of 1 or more: a trailing blank or a second word
    // fails.
    if (ec != std::errc{} || ptr != number.data() + number.size() || v < 1) {
        error = {1, "непонятная версия формата «" + std::string(number) + "»"};
        return false;
    }
    if (v > kSaveVersion) {
        error = {1, "файл записан более поздней версией игры (формат " + std::to_string(v) +
                        ", эта игра читает до " + std::to_string(kSaveVersion) + ")"};
        return false;
    }
    version = v;
    return true;
}

// The text before the checksum line, when the checksum matches.
bool CheckSum(std::string_view text, std::string_view& body, LoadError& error) {
    if (text.back() != '\n') {
        error = {LineOf(text, text.size() - 1), "файл обрезан: последняя строка не закончена"};
        return false;
    }
    // The search starts before the final newline and so finds the end of the line before the last.
    // With none, the last line is also the first and starts at 0.
    const std::size_t prev =
        text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string_view::npos;
    const std::size_t start = prev == std::string_view::npos ? 0 : prev + 1;
    const std::string_view last = text.substr(start, text.size() - 1 - start);
    std::uint32_t stored = 0;
    // from_chars alone would accept capital letters or fewer digits; the form is held to what the
    // Writer produces, 6 + 8 = 14 characters.
    const bool shaped = last.size() == 14 && last.starts_with("crc32 ") &&
                        std::all_of(last.begin() + 6, last.end(), [](char c) {
                            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                        });
    if (!shaped ||
        std::from_chars(last.data() + 6, last.data() + 14, stored, 16).ec != std::errc{}) {
        error = {LineOf(text, start), "файл обрезан или испорчен: в конце нет контрольной суммы"};
        return false;
    }
    // Keeps the header and the newline of the last record, the very bytes that the Writer summed.
    body = text.substr(0, start);
    const auto actual = static_cast<std::uint32_t>(
        crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
    if (actual != stored) {
        error = {LineOf(text, start), "контрольная сумма не сходится: файл изменён или повреждён"};
        return false;
    }
    return true;
}

std::string Quote(std::string_view s) {
    return "«" + std::string(s) + "»";
}

// A text that is one of a few the game knows, compared as up to 24 bytes in three words.
struct PackedText {
    // The text with zeros after it. A comparison masks the file's bytes to the same length before
    // it looks for equality.
    std::uint64_t words[3] = {};
    std::uint64_t masks[3] = {}; // the bytes of the text in each word
    std::size_t size = 0;
};

constexpr std::size_t kPackedBytes = sizeof(PackedText::words);

// A match looks at these 24 bytes and at the quote after the text, so the texts put in a table
// must not be longer.
PackedText Pack(std::string_view text) {
    PackedText p;
    p.size = text.size();
    std::memcpy(p.words, text.data(), std::min(text.size(), kPackedBytes));
    for (std::size_t w = 0; w < 3; ++w) {
        const std::size_t from = 8 * w;
        const std::size_t keep = p.size <= from ? 0 : std::min<std::size_t>(p.size - from, 8);
        // For a text of ten bytes the words keep 8, 2 and 0 bytes: all ones, 0xFFFF and 0. The
        // full word is a case of its own because a shift by 64 is undefined. The low bytes are the
        // first characters, as on a little-endian machine.
        p.masks[w] = keep == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * keep)) - 1;
    }
    return p;
}

// A few texts with a hash of their first eight bytes that sends each to a slot of its own.
template <std::size_t K> struct PackedTable {
    std::array<PackedText, K> entries;
    // The index of the entry in each slot, -1 where there is none.
    std::array<std::int8_t, 64> slots;
    std::uint64_t multiplier = 0; // 0: no such hash was found, every entry is tried

    // Takes the top six bits of the product, a number from 0 to 63. It has no meaning while the
    // multiplier is 0, so that is tested first.
    std::size_t Slot(std::uint64_t firstWord) const { return (firstWord * multiplier) >> 58; }
    // Tries one multiplier after another until every entry has a slot of its own. It must run
    // after the entries are filled in.
    void Index() {
        // The start is odd and the step even, so m stays odd as it wraps round and does not reach
        // 0; the search gives up at the first m above the bound below.
        for (std::uint64_t m = 0x9E3779B97F4A7C15ULL; m != 0; m += 0x3C6EF372FE94F82AULL) {
            multiplier = m;
            slots.fill(-1);
            bool clash = false;
            for (std::size_t i = 0; i < K && !clash; ++i) {
                std::int8_t& slot = slots[Slot(entries[i].words[0])];
                // An entry shorter than eight bytes rules the hash out: the word read from a file
                // would hold the bytes after the text as well and land in another slot.
                clash = slot >= 0 || entries[i].size < 8;
                slot = static_cast<std::int8_t>(i);
            }
            if (!clash) {
                return;
            }
            if (m > 0xFFFF000000000000ULL) {
                break;
            }
        }
        // Sends QuotedEntry to trying the entries one by one, which is slower but gives the same
        // answer.
        multiplier = 0;
    }
};

// A record as the game writes it, read in one pass; the careful reading names what is wrong
// with anything else.
class FastLine {
public:
    // `readable` is the end of the memory that may be read past the line.
    FastLine(std::string_view line, const char* readable)
        : p_(line.data()), end_(line.data() + line.size()), readable_(readable) {}

    // Moves on even when the character differs. After any false the place is of no use, and the
    // record is to be read again from its start.
    bool Char(char ch) { return p_ < end_ && *p_++ == ch; }
    // Takes up to seven digits, which covers most figures. A longer number is declined, not wrong:
    // the careful reading decides about it.
    [[gnu::always_inline]] bool Number(std::int32_t lo, std::int32_t hi, std::int32_t& out) {
        if (p_ >= end_ || *p_++ != ' ') {
            return false;
        }
        const bool negative = p_ < end_ && *p_ == '-';
        p_ += negative ? 1 : 0;
        std::int64_t v = 0;
        // The eight bytes may reach past the end of the line, though not past the readable memory.
        if (readable_ - p_ >= 8) {
            // Up to seven digits at once: the bytes are digits up to the first whose high bit
            // the test below sets, and a multiplication adds them up in three steps.
            std::uint64_t x = 0;
            std::memcpy(&x, p_, 8);
            // Digits become 0 to 9. Adding 0x76 to each byte sets the high bit from 10 on. Borrows
            // and carries run only towards later characters, so the first byte that is not a digit
            // is found exactly.
            std::uint64_t t = x - 0x3030303030303030ULL;
            const std::uint64_t other = (t | (t + 0x7676767676767676ULL)) & 0x8080808080808080ULL;
            const int digits = other == 0 ? 8 : __builtin_ctzll(other) / 8;
            // No digit at all, eight or more, or digits that lie past the end of the line.
            if (digits == 0 || digits > 7 || p_ + digits > end_) {
                return false;
            }
            if (digits <= 4) {
                // Most numbers of the records: two steps on half the word.
                auto u = static_cast<std::uint32_t>(t) << (8 * (4 - digits));
                // For 123 the shift has made the bytes 0, 1, 2, 3 and pushed out what followed the
                // number. This step joins pairs into 1 and 23, the next gives 1 * 100 + 23 = 123.
                u = (u * 10 + (u >> 8)) & 0x00FF00FFU;
                u = (u * 100 + (u >> 16)) & 0x0000FFFFU;
                v = u;
            } else {
                // The same with eight bytes: 12345 becomes 0, 0, 0, 1, 2, 3, 4, 5, then the pairs
                // 0, 1, 23, 45, then 1 and 2345, and at last 12345.
                t = (t << (8 * (8 - digits)));
                t = (t * 10 + (t >> 8)) & 0x00FF00FF00FF00FFULL;
                t = (t * 100 + (t >> 16)) & 0x0000FFFF0000FFFFULL;
                t = (t * 10000 + (t >> 32)) & 0x00000000FFFFFFFFULL;
                v = static_cast<std::int64_t>(t);
            }
            p_ += digits;
        } else {
            // Too near the end of the memory to read eight bytes, so the digits are taken one at a
            // time, with the same limit of seven.
            const char* first = p_;
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9' && p_ - first < 7) {
                v = v * 10 + (*p_++ - '0');
            }
            if (p_ == first) {
                return false;
            }
        }
        v = negative ? -v : v;
        out = static_cast<std::int32_t>(v);
        // The number must end its word, which also refuses an eighth digit left by the loop above.
        // `out` is set either way.
        return (p_ == end_ || *p_ == ' ' || *p_ == '\n') && v >= lo && v <= hi;
    }
    bool Quoted(std::string_view& out) {
        if (end_ - p_ < 2 || p_[0] != ' ' || p_[1] != '"') {
            return false;
        }
        p_ += 2;
        const char* first = p_;
        while (p_ < end_ && *p_ != '"') {
            ++p_;
        }
        if (p_ == end_) {
            return false;
        }
        out = {first, static_cast<std::size_t>(p_ - first)};
        ++p_;
        return true;
    }
    bool AtEnd() const { return p_ == end_; }
    // For a reading over the rest of the body: the newline that ends the record, and past it.
    const char* PastNewline() const { return p_ < end_ && *p_ == '\n' ? p_ + 1 : nullptr; }
    // A quoted text that is one of a table's, with no scan for its end: each entry is tried
    // against the bytes that follow, masked to its length, and must be followed by the quote.
    // `readable` is the end of the memory that may be read; -1 for no entry.
    template <std::size_t K> int QuotedEntry(const PackedTable<K>& table, const char* readable) {
        // Declines when fewer than 24 bytes can be read after the quote, as at the very end of the
        // body; the careful reading takes over there.
        if (end_ - p_ < 2 || p_[0] != ' ' || p_[1] != '"' ||
            readable - (p_ + 2) < static_cast<std::ptrdiff_t>(kPackedBytes)) {
            return -1;
        }
        const char* text = p_ + 2;
        std::uint64_t words[3];
        std::memcpy(words, text, kPackedBytes);
        const auto matches = [&](std::size_t i) {
            const PackedText& e = table.entries[i];
            // The closing quote right after the entry's length keeps an entry from matching the
            // start of a longer text.
            return (words[0] & e.masks[0]) == e.words[0] && (words[1] & e.masks[1]) == e.words[1] &&
                   (words[2] & e.masks[2]) == e.words[2] && text + e.size < end_ &&
                   text[e.size] == '"';
        };
        int found = -1;
        if (table.multiplier != 0) {
            // The slot gives one candidate. No other entry needs a look: equal texts have equal
            // first words and so the same slot.
            const int i = table.slots[table.Slot(words[0])];
            found = i >= 0 && matches(static_cast<std::size_t>(i)) ? i : -1;
        } else {
            for (std::size_t i = 0; i < K && found < 0; ++i) {
                found = matches(i) ? static_cast<int>(i) : -1;
            }
        }
        if (found >= 0) {
            p_ = text + table.entries[static_cast<std::size_t>(found)].size + 1;
        }
        return found;
    }
    // Takes one digit, 0 or 1, with nothing but a blank, a newline or the end after it.
    [[gnu::always_inline]] bool Flag(std::int32_t& out) {
        if (end_ - p_ < 2 || p_[0] != ' ' || (p_[1] != '0' && p_[1] != '1') ||
            (end_ - p_ > 2 && p_[2] != ' ' && p_[2] != '\n')) {
            return false;
        }
        out = p_[1] - '0';
        p_ += 2;
        return true;
    }

private:
    const char* p_;
    // The end of what is being read, a line or the rest of the body; readable_ may lie beyond it.
    const char* end_;
    const char* readable_;
};

bool FastCell(std::string_view line, const char* readable, int col, int row,
              const KnownTexts& known, TCell& cell) {
    // On false some fields of the cell may already be set. That does no harm, as the careful
    // reading sets each of them again or fails the load.
    FastLine f(line, readable);
    std::int32_t c = 0, r = 0, kind = 0;
    std::string_view title;
    if (!(f.Char('c') && f.Char('e') && f.Char('l') && f.Char('l')) || !f.Number(1, kMapSize, c) ||
        !f.Number(1, kMapSize, r) || c != col || r != row || !f.Number(bkNone, bkQuarry, kind)) {
        return false;
    }
    // The kind has passed its range by now, so it can be used to look up the catalogue and the
    // titles.
    const BuildingSpec& entry = Catalogue(kind);
    // A building has at least one year of life left. The places must equal the catalogue's, and
    // only a producing kind can have them occupied. An income of more than seven digits goes to
    // the careful reading.
    if (!f.Number(IsBuilding(kind) ? 1 : 0, entry.life, cell.Life) ||
        !f.Number(entry.places, entry.places, cell.Places) ||
        !f.Number(0, IsProducing(kind) ? entry.places : 0, cell.Occupied) ||
        !f.Number(-9999999, 9999999, cell.Income) || !f.Quoted(title) || !f.AtEnd() ||
        cell.Income != WrapMul(cell.Occupied, entry.rate) ||
        title != known.titles[static_cast<std::size_t>(kind)]) {
        return false;
    }
    // The title is taken from the catalogue, not converted back from the file's text.
    cell.Kind = static_cast<std::uint8_t>(kind);
    cell.Title = entry.title;
    return true;
}

// Reads one record for each cell, columns outside and rows inside, as WriteSave puts them out. The
// rules of the slow path must match those of FastCell, or a cell could pass one and not the other.
bool ReadCells(Parser& p, ColonyState& s) {
    const KnownTexts& known = Known();
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            std::int32_t c = 0, r = 0, kind = 0;
            TCell& cell = s.map[col][row];
            cell = TCell{};
            // The origin follows from the cell's place and is not in the file.
            cell.X = CellOrigin(col);
            cell.Y = CellOrigin(row);
            std::string_view line;
            if (p.Take(line)) {
                if (FastCell(line, p.BodyEnd(), col, row, known, cell)) {
                    continue;
                }
                // The line must be handed back, or the careful reading would start on the next one
                // and blame that.
                p.PutBack();
            }
            std::string_view title;
            if (!p.Record("cell") || !p.Int32(1, kMapSize, c, "столбец") ||
                !p.Int32(1, kMapSize, r, "ряд")) {
                return false;
            }
            if (c != col || r != row) {
                return p.Fail("ожидалась клетка " + std::to_string(col) + "," +
                              std::to_string(row));
            }
            // Tested on its own before the others, as their ranges come from the catalogue entry
            // of this kind.
            if (!p.Int32(bkNone, bkQuarry, kind, "вид постройки")) {
                return false;
            }
            const BuildingSpec& entry = Catalogue(kind);
            const bool building = IsBuilding(kind);
            if (!p.Int32(building ? 1 : 0, entry.life, cell.Life, "лет службы") ||
                !p.Int32(entry.places, entry.places, cell.Places, "мест") ||
                !p.Int32(0, IsProducing(kind) ? entry.places : 0, cell.Occupied, "занято") ||
                !p.Int32(INT32_MIN, INT32_MAX, cell.Income, "доход") ||
                !p.Quoted(title, "название") || !p.End()) {
                return false;
            }
            // Income is derived: 5 occupied at a rate of 3 must stand as 15. A file that says
            // otherwise is refused, not corrected.
            if (cell.Income != WrapMul(cell.Occupied, entry.rate)) {
                return p.Fail("доход " + std::to_string(cell.Income) + " не равен занятым " +
                              std::to_string(cell.Occupied) + ", умноженным на " +
                              std::to_string(entry.rate));
            }
            if (title != known.titles[static_cast<std::size_t>(kind)]) {
                return p.Unknown(title, TitleString::capacity(), "название",
                                 "название " + Quote(title) + " не у постройки этого вида");
            }
            cell.Kind = static_cast<std::uint8_t>(kind);
            cell.Title = entry.title;
        }
    }
    return true;
}

struct PackedTables {
    // One table for both sexes, as the name comes before the sex in a record: an index from 8 on
    // is a man's name.
    PackedTable<16> names; // the women's, then the men's
    PackedTable<7> jobs;
};

const PackedTables& Packed() {
    static const PackedTables t = [] {
        PackedTables p;
        const KnownTexts& k = Known();
        for (std::size_t i = 0; i < 8; ++i) {
            p.names.entries[i] = Pack(k.women[i]);
            p.names.entries[8 + i] = Pack(k.men[i]);
        }
        for (std::size_t i = 0; i < 7; ++i) {
            p.jobs.entries[i] = Pack(k.jobs[i]);
        }
        // The hashes depend on the entries, so they are looked for once all are in place.
        p.names.Index();
        p.jobs.Index();
        return p;
    }();
    return t;
}

// Reads the record at the start of `ahead`, the rest of the body, finding its end as it goes
// rather than looking for it first; where the next line starts, or nothing.
const char* FastColonist(std::string_view ahead, std::int32_t year, const PackedTables& tables,
                         const KnownTexts& known, TColonist& c) {
    const char* readable = ahead.data() + ahead.size();
    // Its end is the end of the body, not of the line, so the record must be closed by PastNewline
    // and not by AtEnd.
    FastLine f(ahead, readable);
    if (!f.Char('c')) {
        return nullptr;
    }
    // The name is read before the sex that tells its table: tried against both.
    int n = f.QuotedEntry(tables.names, readable);
    std::int32_t sex = 0, homeless = 0, alive = 0;
    // The half of the table in which the name was found must agree with the sex given after it.
    if (n < 0 || !f.Flag(sex) || (n >= 8) != (sex == 1) || !f.Number(0, kMaxLifespan, c.Age) ||
        !f.Number(kMinLifespan, kMaxLifespan, c.Lifespan)) {
        return nullptr;
    }
    const int j = f.QuotedEntry(tables.jobs, readable);
    const char* next = nullptr;
    // Alive must mean the same as not having reached the lifespan; the careful reading has a
    // message for each direction.
    if (j < 0 || !f.Flag(homeless) || !f.Flag(alive) || !f.Number(0, year, c.BuriedYear) ||
        (next = f.PastNewline()) == nullptr || (alive == 1) != (c.Age < c.Lifespan)) {
        return nullptr;
    }
    // From an index of the joint table to one of its sex: 11 becomes 3, the fourth of the men's
    // names.
    n %= 8;
    c.Name = sex == 1 ? text::MenNames[static_cast<std::size_t>(n)]
                      : text::WomenNames[static_cast<std::size_t>(n)];
    c.Sex = static_cast<std::uint8_t>(sex);
    c.Job = known.jobValues[static_cast<std::size_t>(j)];
    c.Homeless = static_cast<std::uint8_t>(homeless);
    c.Alive = static_cast<std::uint8_t>(alive);
    return next;
}

// Needs the counters read before it: a year below 0 means that the game has not started, and a
// started one sets the latest year of burial.
bool ReadColonists(Parser& p, ColonyState& s) {
    const KnownTexts& known = Known();
    const PackedTables& packed = Packed();
    std::int64_t count = 0;
    if (!p.Record("colonists") || !p.Count(kMinColonistLine, count, "колонистов")) {
        return false;
    }
    const bool started = s.counters.God >= 0;
    if (!started && count != 0) {
        return p.Fail("до начала игры колонистов нет, а записано " + std::to_string(count));
    }
    if (started && count == 0) {
        return p.Fail("в начатой игре нет ни одного колониста");
    }
    if (count == 0) {
        s.colonists.clear();
        return true;
    }
    // Each record is made where it is read: one pass over the array, not two.
    s.colonists.clear();
    s.colonists.reserve(static_cast<std::size_t>(count) + 1);
    // Slot 0 is a placeholder: colonists are numbered from 1, and WriteSave skips it. Before the
    // game starts the array stays wholly empty.
    s.colonists.emplace_back();
    for (std::int64_t slot = 1; slot <= count; ++slot) {
        TColonist& c = s.colonists.emplace_back();
        // The parser does not move until Skip, so a refusal needs no PutBack. Fields that the
        // attempt has set are set again below.
        if (const char* next = FastColonist(p.Ahead(), s.counters.God, packed, known, c)) {
            p.Skip(next);
            continue;
        }
        std::string_view name, job;
        std::int32_t sex = 0, homeless = 0, alive = 0;
        if (!p.Record("c") || !p.Quoted(name, "имя") || !p.Int32(0, 1, sex, "пол") ||
            !p.Int32(0, kMaxLifespan, c.Age, "возраст") ||
            !p.Int32(kMinLifespan, kMaxLifespan, c.Lifespan, "срок жизни") ||
            !p.Quoted(job, "занятие") || !p.Int32(0, 1, homeless, "бездомный") ||
            !p.Int32(0, 1, alive, "жив") ||
            !p.Int32(0, s.counters.God, c.BuriedYear, "год похорон") || !p.End()) {
            return false;
        }
        // The sex decides which names are allowed, so the name is looked up only after the whole
        // record is read.
        const auto& names = sex == 1 ? known.men : known.women;
        const auto n = std::find(names.begin(), names.end(), name);
        if (n == names.end()) {
            return p.Unknown(name, NameString::capacity(), "имя",
                             "имени " + Quote(name) + " нет среди " +
                                 (sex == 1 ? "мужских" : "женских") + " имён игры");
        }
        const auto j = std::find(known.jobs.begin(), known.jobs.end(), job);
        if (j == known.jobs.end()) {
            return p.Unknown(job, JobString::capacity(), "занятие",
                             "занятия " + Quote(job) + " в игре нет");
        }
        // A living colonist has an age below the lifespan and a dead one has reached it; a
        // lifespan of 60 with an age of 60 is thus a dead one.
        if (alive == 1 && c.Age >= c.Lifespan) {
            return p.Fail("живой колонист достиг срока жизни");
        }
        if (alive == 0 && c.Age < c.Lifespan) {
            return p.Fail("колонист умер, не достигнув срока жизни");
        }
        // The position in the UTF-8 list is also the position in the game's own list.
        const auto sexIndex = static_cast<std::size_t>(n - names.begin());
        c.Name = sex == 1 ? text::MenNames[sexIndex] : text::WomenNames[sexIndex];
        c.Sex = static_cast<std::uint8_t>(sex);
        c.Job = known.jobValues[static_cast<std::size_t>(j - known.jobs.begin())];
        c.Homeless = static_cast<std::uint8_t>(homeless);
        c.Alive = static_cast<std::uint8_t>(alive);
    }
    return true;
}

// Tells whether the game could have written the line: one of the two counts of a year or one of
// the fixed lines.
bool KnownLogLine(std::string_view line) {
    for (const std::string_view prefix : {text::kDeathsPrefix, text::kBirthsPrefix}) {
        if (line.starts_with(prefix) && line.ends_with(text::kPeopleSuffix)) {
            const std::string_view n = line.substr(prefix.size(), line.size() - prefix.size() -
                                                                      text::kPeopleSuffix.size());
            std::int32_t v = 0;
            const auto [ptr, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
            // Comparing with the number written anew refuses forms that the game does not produce,
            // such as 007. A line with this prefix and suffix is decided here and not looked up
            // below.
            return !n.empty() && ec == std::errc{} && ptr == n.data() + n.size() && v >= 0 &&
                   std::to_string(v) == n;
        }
    }
    const auto& known = KnownLogLines();
    return std::find(known.begin(), known.end(), line) != known.end();
}

bool ReadLog(Parser& p, ColonyState& s) {
    std::int64_t count = 0;
    if (!p.Record("log") || !p.Count(MinLogLine(), count, "строк журнала")) {
        return false;
    }
    if (s.counters.God < 0 && count != 0) {
        return p.Fail("до начала игры журнал пуст, а записано строк: " + std::to_string(count));
    }
    s.log.clear();
    // The count has been held against the size of the file, so this cannot ask for more than the
    // text could fill.
    s.log.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        std::string_view line;
        if (!p.Record("l") || !p.Rest(line)) {
            return false;
        }
        // A log line has no limit of its own; its size in bytes is passed because it cannot have
        // more characters than that.
        if (const auto problem = TextProblem(line, line.size())) {
            return p.Fail("строка журнала: " + *problem);
        }
        if (!KnownLogLine(line)) {
            return p.Fail("такой строки игра в журнал не пишет: " + Quote(line));
        }
        // A copy, as `line` points into the text being loaded.
        s.log.emplace_back(line);
    }
    return true;
}

// The tag, eighteen fields of two characters and one for the newline: 38 bytes.
constexpr std::size_t kMinChronicleLine = sizeof(R"(y 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)");
static_assert(kRowFigures == 18, "the shortest row has a field for every figure");

// Each figure of a row with its range; the year's is that of the colony's years.
struct RowField {
    // The name is for messages; lo and hi are both allowed.
    std::string name;
    std::int32_t lo;
    std::int32_t hi;
};

// Both readers of a row use these ranges but put the colony's year in place of the upper bound of
// the first field. Stores may be negative, counts may not.
const std::array<RowField, kRowFigures>& RowFields() {
    static const std::array<RowField, kRowFigures> fields = [] {
        constexpr std::int32_t kCells = kMapSize * kMapSize;
        std::array<RowField, kRowFigures> f{{
            {"год", 0, INT32_MAX},
            {"живых", 0, INT32_MAX},
            {"детей", 0, INT32_MAX},
            {"свободных", 0, INT32_MAX},
            {"бездомных", 0, INT32_MAX},
            {"родилось", 0, INT32_MAX},
            {"умерло от старости", 0, INT32_MAX},
            {"умерло от голода", 0, INT32_MAX},
            {"еды", INT32_MIN, INT32_MAX},
            {"дерева", INT32_MIN, INT32_MAX},
            {"камня", INT32_MIN, INT32_MAX},
            {"шкур", INT32_MIN, INT32_MAX},
        }};
        for (int kind = bkHouse; kind <= bkQuarry; ++kind) {
            // The first kind goes to index 12, the next to 13, as RowFigures lays the buildings
            // out.
            f[static_cast<std::size_t>(12 + kind - bkHouse)] = {
                "построек «" + Catalogue(kind).title.Utf8() + "»", 0, kCells};
        }
        return f;
    }();
    return fields;
}

// Why a row read whole cannot be one the game wrote; nothing when it can. The figures are those
// of the end of its year: the counters of the last row may differ from the colony's since.
std::optional<std::string> RowProblem(const ChronicleRow& r) {
    // In 64 bits, so that the sums below cannot overflow with figures near the limit.
    const std::int64_t living = r.living;
    // Tested one by one and not as a sum, because a homeless child is counted in both.
    if (r.children > living || r.homeless > living) {
        return "детей " + std::to_string(r.children) + " и бездомных " +
               std::to_string(r.homeless) + " больше, чем живых " + std::to_string(r.living);
    }
    // The free are adults with a home.
    if (std::int64_t{r.free} + r.children > living || std::int64_t{r.free} + r.homeless > living) {
        // With 10 living, 4 children and 3 homeless, 6 free pass: 6 + 4 = 10 and 6 + 3 = 9. Seven
        // would fail on the children.
        return "свободных " + std::to_string(r.free) + " больше, чем взрослых с домом";
    }
    // The born of a year are children at its end.
    if (r.births > r.children) {
        return "родилось " + std::to_string(r.births) + ", а детей " + std::to_string(r.children);
    }
    if (std::int64_t{r.oldAgeDeaths} + r.hungerDeaths > INT32_MAX) {
        return std::string("умерших больше, чем игра может счесть");
    }
    // Each count was limited to the number of cells when read, which keeps this sum small.
    std::int32_t buildings = 0;
    for (const std::int32_t n : r.buildings) {
        buildings += n;
    }
    if (buildings > kMapSize * kMapSize) {
        return "построек " + std::to_string(buildings) + ", а клеток " +
               std::to_string(kMapSize * kMapSize);
    }
    return std::nullopt;
}

// Reads all figures of a row or declines. A store beyond seven digits is declined too and left to
// the careful reading.
bool FastRow(std::string_view line, const char* readable, std::int32_t year,
             std::array<std::int32_t, kRowFigures>& f) {
    const auto& fields = RowFields();
    FastLine fast(line, readable);
    if (!fast.Char('y')) {
        return false;
    }
    for (std::size_t i = 0; i < kRowFigures; ++i) {
        if (!fast.Number(fields[i].lo, i == 0 ? year : fields[i].hi, f[i])) {
            return false;
        }
    }
    return fast.AtEnd();
}

// A version-2 chronicle: one row a year, the years one after another, none after the colony's.
bool ReadChronicle(Parser& p, ColonyState& s) {
    std::int64_t count = 0;
    if (!p.Record("chronicle") || !p.Count(kMinChronicleLine, count, "лет летописи")) {
        return false;
    }
    const std::int32_t god = s.counters.God;
    if (god < 0 && count != 0) {
        return p.Fail("до начала игры летопись пуста, а записано лет: " + std::to_string(count));
    }
    if (god >= 0 && count == 0) {
        return p.Fail("в начатой игре летопись пуста");
    }
    // Years run from 0 to the present one, so a colony in year 4 has five rows at most. The sum is
    // made in 64 bits because the year may be the largest 32-bit value.
    if (count > std::int64_t{god} + 1) {
        return p.Fail("лет летописи " + std::to_string(count) + ", а колонии лет " +
                      std::to_string(god));
    }
    const auto& fields = RowFields();
    s.chronicle.Clear();
    s.chronicle.Reserve(static_cast<std::size_t>(count));
    std::array<std::int32_t, kRowFigures> f{};
    for (std::int64_t i = 0; i < count; ++i) {
        std::string_view line;
        bool read = false;
        if (p.Take(line)) {
            read = FastRow(line, p.BodyEnd(), god, f);
            if (!read) {
                // The attempt may have filled part of f; the loop below overwrites all of it.
                p.PutBack();
            }
        }
        if (!read) {
            if (!p.Record("y")) {
                return false;
            }
            for (std::size_t k = 0; k < kRowFigures; ++k) {
                if (!p.Int32(fields[k].lo, k == 0 ? god : fields[k].hi, f[k], fields[k].name)) {
                    return false;
                }
            }
            if (!p.End()) {
                return false;
            }
        }
        const ChronicleRow row = RowOfFigures(f);
        // No gap, no repeat and no step back. The first row may be of any year up to the present,
        // since a colony taken over from version 1 has no earlier ones.
        if (i > 0 && row.year != s.chronicle.Last().year + 1) {
            return p.Fail("год " + std::to_string(row.year) + " не следует за годом " +
                          std::to_string(s.chronicle.Last().year));
        }
        if (const auto problem = RowProblem(row)) {
            return p.Fail("год " + std::to_string(row.year) + " в летописи: " + *problem);
        }
        s.chronicle.Append(row);
    }
    return true;
}

// Rules that tie the panel, the selection and the modes to the state.
std::optional<std::string> PanelProblem(const ColonyState& s, const SaveExtras& e) {
    const bool started = s.counters.God >= 0;
    const std::int32_t count = s.ColonistCount();
    // With no colonists the number still stands at 1, hence the max.
    if (s.censusIndex < 1 || s.censusIndex > std::max(1, count)) {
        return "номер переписи " + std::to_string(s.censusIndex) + " вне записей колонии";
    }
    if (!started && (s.pendingCommand != 0 || e.panel != SavedPanel::None)) {
        return std::string("до начала игры нет ни команды, ни открытой панели");
    }
    // Zero in both means that no cell is selected; zero in one alone would point outside the map's
    // cells.
    if ((s.selCol == 0) != (s.selRow == 0)) {
        return std::string("выбрана половина клетки");
    }
    if (e.panel == SavedPanel::Census && count == 0) {
        return std::string("перепись открыта без записей");
    }
    if (e.panel == SavedPanel::Dialog) {
        if (s.selCol == 0) {
            return std::string("окно постройки открыто без выбранной клетки");
        }
        // Both indexes are at least 1 here: the column was just tested, and the row cannot be zero
        // alone.
        const TCell& cell = s.map[s.selCol][s.selRow];
        if (!IsBuilding(cell.Kind)) {
            return std::string("окно постройки открыто на пустой клетке");
        }
        if (s.pendingCommand != 0) {
            return std::string("окно постройки открыто, а команда стройки ждёт");
        }
        if (e.arrowsEnabled != IsProducing(cell.Kind)) {
            return std::string("кнопки «<<<» и «>>>» не по виду постройки");
        }
        // A building that produces nothing has no workers to set, so its window must show 0.
        const std::int32_t places = IsProducing(cell.Kind) ? cell.Places : 0;
        if (s.dialogOccupied < 0 || s.dialogOccupied > places) {
            return "в окне постройки занято " + std::to_string(s.dialogOccupied) + " из " +
                   std::to_string(places);
        }
        // The window's own figure of occupied places counts for a producing kind, and it may
        // differ from the cell's. For the others the cell's income is shown as it is.
        const std::int32_t income = IsProducing(cell.Kind)
                                        ? WrapMul(s.dialogOccupied, Catalogue(cell.Kind).rate)
                                        : cell.Income;
        if (s.dialogIncome != income) {
            return "доход в окне постройки " + std::to_string(s.dialogIncome) + ", а не " +
                   std::to_string(income);
        }
    } else if (!e.arrowsEnabled) {
        // The file says nothing about arrows without a dialog, so this looks at the value that
        // `extras` started with.
        return std::string("кнопки «<<<» и «>>>» выключены без окна постройки");
    }
    return std::nullopt;
}

} // namespace

// The records and their fields must come in the order in which ReadSave takes them; a new one
// belongs after the log, under a higher version. Returns false when the sink has refused a piece.
bool WriteSave(const ColonyState& s, const SaveExtras& extras, const SaveSink& sink) {
    Writer w(sink);
    w.Record();
    w.Word(kSaveFormat);
    w.Int(kSaveVersion);
    w.EndLine();
    w.Record();
    w.Word("counters");
    for (int i = 0; i < kCounterCount; ++i) {
        w.Int(s.counters.Get(static_cast<CounterId>(i)));
    }
    w.EndLine();
    w.Record();
    w.Word("housing");
    w.Int(s.housingCapacity);
    w.Int(s.housedCount);
    w.EndLine();
    w.Record();
    w.Word("selection");
    w.Int(s.selCol);
    w.Int(s.selRow);
    w.EndLine();
    // Three records of one number each, so they share a loop.
    const std::pair<std::string_view, std::int32_t> modes[] = {
        {"pending", s.pendingCommand},
        {"setup", s.setupMode},
        {"census", s.censusIndex},
    };
    for (const auto& [word, value] : modes) {
        w.Record();
        w.Word(word);
        w.Int(value);
        w.EndLine();
    }
    w.Record();
    w.Word("dialog");
    w.Int(s.dialogOccupied);
    w.Int(s.dialogIncome);
    w.EndLine();
    w.Record();
    w.Word("random");
    w.Unsigned(extras.randomState);
    w.EndLine();
    w.Record();
    // Word adds no blank of its own, so the tag brings it along.
    w.Word("panel ");
    w.Word(PanelWord(extras));
    w.EndLine();
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            const TCell& cell = s.map[col][row];
            w.Record();
            w.Word("cell");
            w.Int(col);
            w.Int(row);
            w.Int(cell.Kind);
            w.Int(cell.Life);
            w.Int(cell.Places);
            w.Int(cell.Occupied);
            w.Int(cell.Income);
            w.Text(cell.Title);
            w.EndLine();
        }
    }
    w.Record();
    w.Word("colonists");
    // Must agree with the loop below, which writes one record for each slot but slot 0.
    w.Int(s.ColonistCount());
    w.EndLine();
    const std::vector<TColonist>& colonists = s.colonists;
    for (std::size_t slot = 1; slot < colonists.size(); ++slot) {
        const TColonist& c = colonists[slot];
        w.Record();
        w.Word("c");
        w.Text(c.Name);
        w.Int(c.Sex);
        w.Int(c.Age);
        w.Int(c.Lifespan);
        w.Text(c.Job);
        w.Int(c.Homeless);
        w.Int(c.Alive);
        w.Int(c.BuriedYear);
        w.EndLine();
    }
    w.Record();
    w.Word("log");
    w.Int(static_cast<std::int64_t>(s.log.size()));
    w.EndLine();
    for (const std::string& line : s.log) {
        // Raw, because a log line may be longer than the slack.
        w.Raw("l ");
        w.Raw(line);
        // Makes room for the newline, which EndLine writes without a test.
        w.Record();
        w.EndLine();
    }
    const std::vector<ChronicleRow>& rows = s.chronicle.Rows();
    w.Record();
    w.Word("chronicle");
    w.Int(static_cast<std::int64_t>(rows.size()));
    w.EndLine();
    for (const ChronicleRow& row : rows) {
        w.Record();
        w.Word("y");
        for (const std::int32_t figure : RowFigures(row)) {
            w.Int(figure);
        }
        w.EndLine();
    }
    return w.Finish();
}

std::string SaveText(const ColonyState& state, const SaveExtras& extras) {
    std::string text;
    // This sink accepts every piece, so the result of WriteSave tells nothing and is dropped.
    WriteSave(state, extras, [&text](std::string_view piece) {
        text.append(piece);
        return true;
    });
    return text;
}

// Gives either a game or an error with its line. When the error is set the game may be half filled
// and must not be used.
LoadResult ReadSave(std::string_view text) {
    LoadResult result;
    LoadError error;
    if (text.empty()) {
        result.error = LoadError{1, "файл пуст"};
        return result;
    }
    // Comes before the checksum, so an oversized text costs no pass over its bytes.
    if (static_cast<std::int64_t>(text.size()) > kMaxSaveBytes) {
        result.error = LoadError{1, "файл больше 256 МиБ"};
        return result;
    }
    int version = 0;
    std::string_view body;
    if (!ReadHeader(text, version, error) || !CheckSum(text, body, error)) {
        result.error = std::move(error);
        return result;
    }
    ColonyState& s = result.game.state;
    SaveExtras& e = result.game.extras;
    result.game.version = version;
    Parser p(body);
    // Takes the format line off so that the next record is the counters and the line numbers fit
    // the file.
    p.Record(kSaveFormat); // checked above
    std::int64_t countersLine = 0;
    if (p.Record("counters")) {
        // Kept for the end, when a broken rule of the game has no line of its own to point to.
        countersLine = p.Line();
        // The fields' names are made once: a name made for every load costs more than the field.
        static const std::array<std::string, kCounterCount> names = [] {
            std::array<std::string, kCounterCount> n;
            for (int i = 0; i < kCounterCount; ++i) {
                n[static_cast<std::size_t>(i)] = "счётчик " + std::to_string(i + 1);
            }
            return n;
        }();
        // The year may be -1, which marks a game not yet started; the other counters take any
        // 32-bit value.
        for (int i = 0; i < kCounterCount && !p.error; ++i) {
            const auto id = static_cast<CounterId>(i);
            p.Int32(id == CounterId::God ? -1 : INT32_MIN, INT32_MAX, s.counters.Ref(id),
                    names[static_cast<std::size_t>(i)]);
        }
        // Harmless after a failed counter, since the first error stays.
        p.End();
    }
    std::int64_t panelLine = 0;
    std::string_view panel;
    std::string_view arrows;
    // One chain in file order, which stops at the first fault. The last term notes the line of the
    // panel; it holds whenever it is reached, as lines count from 1.
    const bool ok =
        !p.error && p.Record("housing") &&
        p.Int32(INT32_MIN, INT32_MAX, s.housingCapacity, "мест в домах") &&
        p.Int32(INT32_MIN, INT32_MAX, s.housedCount, "живущих в домах") && p.End() &&
        p.Record("selection") && p.Int32(0, kMapSize, s.selCol, "столбец") &&
        p.Int32(0, kMapSize, s.selRow, "ряд") && p.End() && p.Record("pending") &&
        p.Int32(0, cmdDemolish, s.pendingCommand, "команда") && p.End() && p.Record("setup") &&
        p.Int32(0, 0, s.setupMode, "режим начала") && p.End() && p.Record("census") &&
        p.Int32(1, INT32_MAX, s.censusIndex, "номер переписи") && p.End() && p.Record("dialog") &&
        p.Int32(0, Catalogue(bkField).places, s.dialogOccupied, "занято в окне") &&
        p.Int32(INT32_MIN, INT32_MAX, s.dialogIncome, "доход в окне") && p.End() &&
        p.Record("random") && p.Unsigned(e.randomState, "состояние случайных чисел") && p.End() &&
        p.Record("panel") && p.Word(panel, "панель") && (panelLine = p.Line()) > 0;
    if (ok) {
        if (panel == "none") {
            e.panel = SavedPanel::None;
        } else if (panel == "census") {
            e.panel = SavedPanel::Census;
        } else if (panel == "dialog" && p.Word(arrows, "кнопки")) {
            e.panel = SavedPanel::Dialog;
            if (arrows == "arrows" || arrows == "noarrows") {
                e.arrowsEnabled = arrows == "arrows";
            } else {
                p.Fail("кнопки: ожидалось «arrows» или «noarrows»");
            }
        } else {
            // A dialog without its second word ends up here too, but the error from reading that
            // word came first and is the one reported.
            p.Fail("панель: ожидалось «none», «census» или «dialog»");
        }
    }
    // The records of a later version follow the log, each read only when `version` has them.
    if (!p.error && p.End() && ReadCells(p, s) && ReadColonists(p, s) && ReadLog(p, s) &&
        (version < 2 || ReadChronicle(p, s)) && p.Remaining() != 0) {
        // Reached when every record has been read and bytes are still left before the checksum.
        p.Extra();
    }
    // Tested once for all the steps above, as none of them returns on its own.
    if (p.error) {
        result.error = std::move(p.error);
        return result;
    }
    // Had to wait for the cells and colonists that it looks at, though it blames the line of the
    // panel.
    if (const auto problem = PanelProblem(s, e)) {
        result.error = LoadError{panelLine, *problem};
        return result;
    }
    // The rules of the game, checked on the state as the game would hold it.
    const std::optional<OpenDialog> dialog =
        e.panel == SavedPanel::Dialog ? std::optional<OpenDialog>(OpenDialog{s.selCol, s.selRow})
                                      : std::nullopt;
    const std::optional<std::string> broken = FirstBrokenRule(s, dialog);
    if (broken) {
        result.error = LoadError{countersLine, "нарушено правило игры: " + *broken};
        return result;
    }
    // Comes after the rules were checked. A game not yet started keeps an empty chronicle, as
    // ReadChronicle would demand of it.
    if (version == 1 && s.counters.God >= 0) {
        // An older file kept no chronicle: it starts in the year loaded, with the figures loaded.
        // That year's births and deaths are not known and are written as none.
        s.chronicle.Append(MakeChronicleRow(s.counters, YearTally{}));
    }
    return result;
}

} // namespace colony
