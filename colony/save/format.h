// The kept file, described once: every record kind with its tag, the format version it appears
// in and its fields, each with the name a refusal gives it, where its value is held, the kind of
// value and its range or set; then the relations a record, a list or the whole file must keep.
// The writer and the reader both walk these descriptions (write.cpp, read.cpp); savegame.h
// shows the file as it looks.
#pragma once

#include "colony/catalogue.h"
#include "colony/command.h"
#include "colony/consistency.h"
#include "colony/state.h"
#include "colony/rules.h"
#include "colony/save/scan.h"
#include "colony/savegame.h"
#include "colony/state.h"
#include "colony/words.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace colony::save {

// ----- Where a walk is

struct CellPlace {
    int col = 0;
    int row = 0;
    bool operator==(const CellPlace&) const = default;
};

// The colony, const for the writer; the cell whose record is walked and the cell a record names;
// the count of the list walked; the arrows' word, worked out from the state for the writer and
// checked against it once the reader has the whole state; the colonists the reader has read, for
// the rules of the game.
template <class State> struct Walk {
    State& state;
    bool arrows = ArrowsEnabled(state);
    CellPlace cell{};
    CellPlace named{};
    std::int64_t count = 0;
    ColonistTally colonists{};
    std::int32_t Year() const { return state.counters[CounterId::God]; }
};

// ----- The kinds of value a field holds

// A decimal number within limits: fixed ones, or a function of the record read so far and the
// walk.
template <class Access, class Bound> struct Int {
    std::string_view name;
    Access access;
    Bound limits;
};

// A run of numbers one after another, as a Run type tells: kCount of them, the i-th named
// Name(i), held at At<i>(record, walk), within LimitsOf<i>(record, walk).
template <class Run> struct Ints { Run run; };

// A text in double quotes that must be one of a set, told by Words: its texts, the value each
// stands for, which of them a record allows and what a refusal says. The set is checked when
// the whole line is read, as it may depend on a later field.
template <class Access, class Words> struct Text {
    std::string_view name;
    Access access;
    Words words;
};

// A bare word of a set, checked at once: it may decide whether the fields after it are there.
// Present tells whether the field is there at all.
struct Always {
    template <class Walk> constexpr bool operator()(const Walk&) const { return true; }
};
template <class Access, class Value, std::size_t N, class Present = Always> struct Word {
    std::string_view name;
    Access access;
    std::array<std::pair<std::string_view, Value>, N> words;
    Present present{};
};

// A number from 0 to 2^64 - 1.
template <class Access> struct Unsigned {
    std::string_view name;
    Access access;
};

// A command of the journal: its verb's letter, then its figures (JournalLetter, JournalFigures).
template <class Access> struct Deed {
    std::string_view name;
    Access access;
};

// The rest of the line, a text that must be one of a set (Words: Allows and Refusal).
template <class Access, class Words> struct Line {
    std::string_view name;
    std::string_view missing; // the refusal when there is no text at all
    Access access;
    Words words;
};

// Fixed limits, as a type so that they are constants where they are read.
template <std::int64_t Lo, std::int64_t Hi> struct Range {
    template <class R, class W> constexpr Limits operator()(const R&, const W&) const {
        return {Lo, Hi};
    }
};
using AnyInt32 = Range<INT32_MIN, INT32_MAX>;

// ----- Where values are held

// A member of the record.
template <auto M> struct Member {
    template <class R, class W> constexpr auto& operator()(R& r, W&) const { return r.*M; }
};

// A field of the state.
template <auto Member> struct InState {
    template <class R, class W> constexpr auto& operator()(R&, W& w) const {
        return w.state.*Member;
    }
};
// A field of the journal's start.
template <auto Member> struct InJournal {
    template <class R, class W> constexpr auto& operator()(R&, W& w) const {
        return w.state.journal.*Member;
    }
};
// Where the journal starts: a journal that starts at a state loaded keeps no commands, and
// starts at the year it is written in.
struct JournalStart {
    template <class R> constexpr std::int32_t operator()(R&, const Walk<const ColonyState>& w) const {
        return w.state.journal.founded ? w.state.journal.startYear : w.Year();
    }
    template <class R> constexpr std::int32_t& operator()(R&, Walk<ColonyState>& w) const {
        return w.state.journal.startYear;
    }
};
template <auto Member> struct InFounding {
    template <class R, class W> constexpr auto& operator()(R&, W& w) const {
        return w.state.journal.founding.*Member;
    }
};
// The arrows' word of the walk.
struct WalkArrows {
    template <class R, class W> constexpr auto& operator()(R&, W& w) const { return w.arrows; }
};
// The column and the row a cell's record names.
struct NamedCol {
    template <class R, class W> constexpr auto& operator()(R&, W& w) const { return w.named.col; }
};
struct NamedRow {
    template <class R, class W> constexpr auto& operator()(R&, W& w) const { return w.named.row; }
};
// The count of the list whose count record this is.
struct ListCount {
    template <class R, class W> constexpr auto& operator()(R&, W& w) const { return w.count; }
};
// The record itself.
struct Whole {
    template <class R, class W> constexpr R& operator()(R& r, W&) const { return r; }
};

// ----- Relations

inline constexpr int kAtEnd = -1;

// A relation of a record's fields, checked once `After` fields are read (kAtEnd: once the whole
// line is, its texts included): Fn(record, walk) gives the reason for a refusal, or nothing.
template <int After, class Fn> struct Check { Fn fn; };
template <class Fn> constexpr Check<kAtEnd, Fn> AtEnd(Fn fn) {
    return {fn};
}
template <int After, class Fn> constexpr Check<After, Fn> AfterField(Fn fn) {
    return {fn};
}
struct NoCheck {
    template <class W> std::optional<Reason> operator()(const W&) const { return std::nullopt; }
};

// ----- Records, the map and the lists

template <class Fields, class Checks = std::tuple<>> struct Record {
    std::string_view tag;
    Fields fields;
    Checks checks{};
};

// A record for every cell, column by column.
template <class R> struct Grid { R record; };

// A count, then that many records. Store is where they go: Size and Items for the writer,
// Prepare, Keep and Absent (what a file of an earlier version gets instead) for the reader.
// Last is a relation of the whole list, told at the line of its last record.
template <class Store, class Count, class Item, class Last = NoCheck> struct List {
    Count count;
    Item item;
    Store store;
    int since = 1;
    Last last{};
};

// A relation of the whole file, checked once every record is read and told at the line of the
// record with this tag.
template <class Fn> struct FileRule {
    std::string_view tag;
    Fn fn;
};

// How the descriptions below name their types (deduced by GCC from the aggregates alone, but
// not by Clang 14).
template <class A, class B> Int(std::string_view, A, B) -> Int<A, B>;
template <class A, class Words> Text(std::string_view, A, Words) -> Text<A, Words>;
template <class A, class V, std::size_t N>
Word(std::string_view, A, std::array<std::pair<std::string_view, V>, N>) -> Word<A, V, N>;
template <class A, class V, std::size_t N, class P>
Word(std::string_view, A, std::array<std::pair<std::string_view, V>, N>, P) -> Word<A, V, N, P>;
template <class A> Unsigned(std::string_view, A) -> Unsigned<A>;
template <class A> Deed(std::string_view, A) -> Deed<A>;
template <class A, class Words>
Line(std::string_view, std::string_view, A, Words) -> Line<A, Words>;
template <class F> Record(std::string_view, F) -> Record<F>;
template <class F, class C> Record(std::string_view, F, C) -> Record<F, C>;
template <class R> Grid(R) -> Grid<R>;
template <class S, class N, class I> List(N, I, S) -> List<S, N, I>;
template <class S, class N, class I, class L> List(N, I, S, int, L) -> List<S, N, I, L>;
template <class Fn> FileRule(std::string_view, Fn) -> FileRule<Fn>;

// ----- The sets of texts

// Each set's table is made as the program starts, before any file is read: read for every
// record, it then costs no test of whether it is made yet.

// The game's texts of a set in UTF-8, packed for the fast scan.
template <std::size_t K> struct TextTable {
    std::array<std::string, K> utf8;
    PackedTable<K> packed;
    int Find(std::string_view text) const {
        for (std::size_t i = 0; i < K; ++i) {
            if (utf8[i] == text) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};
template <std::size_t K> TextTable<K> MakeTextTable(std::array<std::string, K> utf8) {
    TextTable<K> t{std::move(utf8), {}};
    for (std::size_t i = 0; i < K; ++i) {
        t.packed.entries[i] = Pack(t.utf8[i]);
    }
    t.packed.Index();
    return t;
}

// The given names: the women's, then the men's; a colonist's must be of the colonist's sex.
struct GivenNames {
    static constexpr std::size_t kCapacity = NameString::capacity();
    static constexpr std::size_t kWomen = text::WomenNames.size();
    using Table_ = TextTable<text::AllNames.size()>;
    static Table_ MakeTable();
    static inline const Table_ kTable = MakeTable();
    static const Table_& Table() { return kTable; }
    static int Hint(const TColonist&) { return -1; }
    [[gnu::always_inline]] static void Assign(NameString& name, int i) {
        name = text::AllNames[static_cast<std::size_t>(i)];
    }
    static bool Allows(const TColonist& c, int i) {
        return i >= 0 && (static_cast<std::size_t>(i) >= kWomen) == (c.Sex == 1);
    }
    static Reason Refusal(std::string_view name, const TColonist& c);
};

struct Jobs {
    static constexpr std::size_t kCapacity = JobString::capacity();
    using Table_ = TextTable<text::kJobs.size()>;
    static Table_ MakeTable();
    static inline const Table_ kTable = MakeTable();
    static const Table_& Table() { return kTable; }
    static int Hint(const TColonist&) { return -1; }
    [[gnu::always_inline]] static void Assign(JobString& job, int i) {
        job = text::kJobs[static_cast<std::size_t>(i)];
    }
    static bool Allows(const TColonist&, int i) { return i >= 0; }
    static Reason Refusal(std::string_view job, const TColonist&);
};

// A cell's title is its kind's.
struct Titles {
    static constexpr std::size_t kCapacity = TitleString::capacity();
    using Table_ = TextTable<kCatalogue.size()>;
    static Table_ MakeTable();
    static inline const Table_ kTable = MakeTable();
    static const Table_& Table() { return kTable; }
    static int Hint(const TCell& cell) { return cell.Kind; }
    static void Assign(TitleString& title, int kind) { title = Catalogue(kind).title; }
    static bool Allows(const TCell& cell, int i) { return i == cell.Kind; }
    static Reason Refusal(std::string_view title, const TCell&);
};

// The lines the rules log (IsLogLine).
struct LogLines {
    static std::size_t Shortest();
    static Reason Refusal(std::string_view line);
};

// ----- The records' own relations

inline constexpr Limits kAnyInt32 = AnyInt32{}(0, 0);

struct CellInPlace {
    template <class W> std::optional<Reason> operator()(const TCell&, const W& w) const {
        if (w.named == w.cell) {
            return std::nullopt;
        }
        return Said(OLMARA_TR("reasons", "ожидалась клетка %1,%2"),
                    {std::to_string(w.cell.col), std::to_string(w.cell.row)});
    }
};
// A cell's places taken and income, by the rules of the game.
struct CellRules {
    template <class W> std::optional<BrokenRule> operator()(const TCell& c, const W& w) const {
        return CellProblem(c, w.cell.col, w.cell.row);
    }
};
struct AliveByAge {
    template <class W>
    [[gnu::always_inline]] std::optional<Reason> operator()(const TColonist& c, const W&) const {
        // Whether a colonist lives is as random as the colony: one test for both ways.
        const bool pastLifespan = c.Age >= c.Lifespan;
        if ((c.Alive == 1) == pastLifespan && c.Alive <= 1) [[unlikely]] {
            return Said(pastLifespan
                            ? OLMARA_TR("reasons", "живой колонист достиг срока жизни")
                            : OLMARA_TR("reasons", "колонист умер, не достигнув срока жизни"));
        }
        return std::nullopt;
    }
};

// Why a row read whole cannot be one the game wrote; nothing when it can. The figures are those
// of the end of its year: the counters of the last row may differ from the colony's since.
// The test is inline, as it is made for every year read; the reason is told out of line.
enum class RowFault : std::uint8_t {
    None,
    MoreThanLiving,
    FreeWithoutHome,
    BirthsAboveChildren,
    DeathsUncountable,
    BuildingsAboveCells,
};
inline std::int64_t RowBuildings(const ChronicleRow& r) {
    std::int64_t buildings = 0;
    for (const std::int32_t n : r.buildings) {
        buildings += n;
    }
    return buildings;
}
inline RowFault RowFaultOf(const ChronicleRow& r) {
    const std::int64_t living = r.living;
    if (r.children > living || r.homeless > living) {
        return RowFault::MoreThanLiving;
    }
    // The free are adults with a home.
    if (std::int64_t{r.free} + r.children > living || std::int64_t{r.free} + r.homeless > living) {
        return RowFault::FreeWithoutHome;
    }
    // The born of a year are children at its end.
    if (r.births > r.children) {
        return RowFault::BirthsAboveChildren;
    }
    if (std::int64_t{r.oldAgeDeaths} + r.hungerDeaths > INT32_MAX) {
        return RowFault::DeathsUncountable;
    }
    if (RowBuildings(r) > kMapSize * kMapSize) {
        return RowFault::BuildingsAboveCells;
    }
    return RowFault::None;
}
Reason RowFaultReason(RowFault fault, const ChronicleRow& r);
inline std::optional<Reason> RowProblem(const ChronicleRow& r) {
    const RowFault fault = RowFaultOf(r);
    if (fault == RowFault::None) [[likely]] {
        return std::nullopt;
    }
    return RowFaultReason(fault, r);
}

struct YearFollows {
    template <class W> std::optional<Reason> operator()(const ChronicleRow& r, const W& w) const {
        const Chronicle& c = w.state.chronicle;
        if (c.Empty() || r.year == c.Last().year + 1) {
            return std::nullopt;
        }
        return Said(OLMARA_TR("reasons", "год %1 не следует за годом %2"),
                    {std::to_string(r.year), std::to_string(c.Last().year)});
    }
};
struct RowSound {
    template <class W> std::optional<Reason> operator()(const ChronicleRow& r, const W&) const {
        if (auto problem = RowProblem(r)) {
            return Said(OLMARA_TR("reasons", "год %1 в летописи: %2"),
                        {std::to_string(r.year), std::move(*problem)});
        }
        return std::nullopt;
    }
};

// The lists as the colony's year allows them.
std::optional<Reason> ColonistsOfTheYear(std::int32_t year, std::int64_t count);
std::optional<Reason> LogOfTheYear(std::int32_t year, std::int64_t count);
std::optional<Reason> ChronicleOfTheYear(std::int32_t year, std::int64_t count);
// A chronicle the game can go on from: its last year is the colony's.
std::optional<Reason> ChronicleEndsInTheYear(const ColonyState& s);

// Rules that tie the panel, the selection, the modes and the arrows' word to the state.
std::optional<Reason> PanelProblem(const Walk<ColonyState>& w);
// The open dialog's working copy by the rules of its cell, once PanelProblem finds the dialog
// on a building.
std::optional<BrokenRule> DialogCopyRule(const Walk<ColonyState>& w);
// The rules of the game, checked on the state as the game would hold it: the first broken, as a
// code with its figures.
std::optional<BrokenRule> GameRuleProblem(const Walk<ColonyState>& w);

// The journal's start within the colony's years, its year turns ending in the colony's year.
struct JournalLimits {
    template <class R, class W> Limits operator()(const R&, const W& w) const {
        return w.Year() < 0 ? Limits{-1, -1} : Limits{0, w.Year()};
    }
};
std::optional<Reason> JournalProblem(const Walk<ColonyState>& w);

template <auto Relation> struct OfTheYear {
    template <class R, class W> std::optional<Reason> operator()(const R&, const W& w) const {
        return Relation(w.Year(), w.count);
    }
};

// ----- The runs of numbers

// The fifteen counters in the order of CounterId; the year may be -1, before the first colony.
struct CounterRun {
    static constexpr std::size_t kCount = kCounterCount;
    static FieldName Name(std::size_t i) {
        return {OLMARA_TR("reasons", "счётчик %1"), static_cast<int>(i) + 1};
    }
    template <std::size_t I, class R, class W> static std::int32_t& At(R&, W& w) {
        return w.state.counters[static_cast<CounterId>(I)];
    }
    template <std::size_t I, class R, class W> static std::int32_t At(R&, const W& w) {
        return w.state.counters[static_cast<CounterId>(I)];
    }
    template <std::size_t I, class R, class W> static Limits LimitsOf(const R&, const W&) {
        return I == static_cast<std::size_t>(CounterId::God) ? Limits{-1, INT32_MAX} : kAnyInt32;
    }
};

// The kept figures of a chronicle's row, in the order of kChronicleFigures.
constexpr std::size_t KeptFigureCount() {
    std::size_t n = 0;
    for (const ChronicleFigure& f : kChronicleFigures) {
        n += f.range != FigureRange::NotKept ? 1 : 0;
    }
    return n;
}
inline constexpr std::array<ChronicleFigure, KeptFigureCount()> kKeptFigures = [] {
    std::array<ChronicleFigure, KeptFigureCount()> kept{};
    std::size_t n = 0;
    for (const ChronicleFigure& f : kChronicleFigures) {
        if (f.range != FigureRange::NotKept) {
            kept[n++] = f;
        }
    }
    return kept;
}();

struct FigureRun {
    static constexpr std::size_t kCount = kKeptFigures.size();
    static FieldName Name(std::size_t i);
    // The figure's accessors and range taken as constants, so that each is inlined where it is
    // read or written.
    template <std::size_t I, class W> static std::int32_t& At(ChronicleRow& r, W&) {
        constexpr auto ref = kKeptFigures[I].ref;
        return ref(r);
    }
    template <std::size_t I, class W> static std::int32_t At(const ChronicleRow& r, const W&) {
        constexpr auto value = kKeptFigures[I].value;
        return value(r);
    }
    template <std::size_t I, class W> static Limits LimitsOf(const ChronicleRow&, const W& w) {
        constexpr FigureRange range = kKeptFigures[I].range;
        if constexpr (range == FigureRange::Year) {
            return {0, w.Year()};
        } else if constexpr (range == FigureRange::People) {
            return {0, INT32_MAX};
        } else if constexpr (range == FigureRange::Buildings) {
            return {0, kMapSize * kMapSize};
        } else {
            return kAnyInt32;
        }
    }
};

// ----- Where the lists go

struct ColonistSlots {
    static std::size_t Size(const ColonyState& s) {
        return s.colonists.empty() ? 0 : s.colonists.size() - 1;
    }
    static std::span<const TColonist> Items(const ColonyState& s) {
        return SlotRecords(s.colonists);
    }
    // Slot 0 is there once there is a colonist; the records are read into their slots, in order.
    // Each slot is made as its record comes: resizing first would clear the whole list once more
    // before the records are read over it.
    static void Prepare(ColonyState& s, std::int64_t count) {
        s.colonists.clear();
        if (count > 0) {
            s.colonists.reserve(static_cast<std::size_t>(count) + 1);
            s.colonists.emplace_back();
        }
    }
    static TColonist& At(ColonyState& s, std::int64_t) { return s.colonists.emplace_back(); }
    // Each record read is tallied for the rules of the game while it is still in the cache.
    static void Read(Walk<ColonyState>& w, const TColonist& c, std::int64_t i) {
        w.colonists.Add(static_cast<std::int32_t>(i + 1), c);
    }
    static void Absent(ColonyState&) {}
};

struct LogStore {
    static std::size_t Size(const ColonyState& s) { return s.log.size(); }
    static const std::vector<std::string>& Items(const ColonyState& s) { return s.log; }
    static void Prepare(ColonyState& s, std::int64_t count) {
        s.log.clear();
        s.log.reserve(static_cast<std::size_t>(count));
    }
    static void Keep(ColonyState& s, std::string& line) { s.log.push_back(std::move(line)); }
    static void Absent(ColonyState&) {}
};

struct ChronicleStore {
    static std::size_t Size(const ColonyState& s) { return s.chronicle.Size(); }
    static const std::vector<ChronicleRow>& Items(const ColonyState& s) {
        return s.chronicle.Rows();
    }
    static void Prepare(ColonyState& s, std::int64_t count) {
        s.chronicle.Clear();
        s.chronicle.Reserve(static_cast<std::size_t>(count));
    }
    static void Keep(ColonyState& s, const ChronicleRow& row) { s.chronicle.Append(row); }
    // A file that kept no chronicle: it starts in the year loaded, with the figures loaded. That
    // year's births and deaths are not known and are written as none.
    static void Absent(ColonyState& s) {
        if (s.counters[CounterId::God] >= 0) {
            s.chronicle.Append(MakeChronicleRow(s.counters, YearTally{}));
        }
    }
};

// The commands of a journal that starts at its founding: one that starts at a state loaded has
// nothing to replay them from, and keeps none (the next load starts it there again).
struct JournalStore {
    static std::span<const Command> Items(const ColonyState& s) {
        return s.journal.founded ? std::span<const Command>(s.journal.commands)
                                 : std::span<const Command>{};
    }
    static std::size_t Size(const ColonyState& s) { return Items(s).size(); }
    static void Prepare(ColonyState& s, std::int64_t count) {
        s.journal.commands.clear();
        s.journal.commands.reserve(static_cast<std::size_t>(count));
    }
    static void Keep(ColonyState& s, const Command& c) { s.journal.commands.push_back(c); }
    // A file that kept no journal: it starts at the state loaded.
    static void Absent(ColonyState& s) {
        s.journal = Journal{};
        s.journal.startYear = s.counters[CounterId::God];
    }
};

struct EndsInTheYear {
    template <class W> std::optional<Reason> operator()(const W& w) const {
        return ChronicleEndsInTheYear(w.state);
    }
};

// ----- The file

struct DialogOpen {
    template <class W> constexpr bool operator()(const W& w) const {
        return w.state.panel == Panel::Dialog;
    }
};

// Limits that follow from the cell's kind, read before them.
struct ServiceLimits {
    template <class W> Limits operator()(const TCell& c, const W&) const {
        return {IsBuilding(c.Kind) ? 1 : 0, Catalogue(c.Kind).life};
    }
};
struct PlacesLimits {
    template <class W> Limits operator()(const TCell& c, const W&) const {
        return {Catalogue(c.Kind).places, Catalogue(c.Kind).places};
    }
};
struct UpToTheYear {
    template <class R, class W> Limits operator()(const R&, const W& w) const {
        return {0, w.Year()};
    }
};

inline constexpr Record kCellRecord{
    "cell",
    std::tuple{
        Int{OLMARA_TR("reasons", "столбец"), NamedCol{}, Range<1, kMapSize>{}},
        Int{OLMARA_TR("reasons", "ряд"), NamedRow{}, Range<1, kMapSize>{}},
        Int{OLMARA_TR("reasons", "вид постройки"), Member<&TCell::Kind>{},
            Range<bkNone, bkQuarry>{}},
        Int{OLMARA_TR("reasons", "лет службы"), Member<&TCell::Life>{}, ServiceLimits{}},
        Int{OLMARA_TR("reasons", "мест"), Member<&TCell::Places>{}, PlacesLimits{}},
        Int{OLMARA_TR("reasons", "занято"), Member<&TCell::Occupied>{}, AnyInt32{}},
        Int{OLMARA_TR("reasons", "доход"), Member<&TCell::Income>{}, AnyInt32{}},
        Text{OLMARA_TR("reasons", "название"), Member<&TCell::Title>{}, Titles{}},
    },
    std::tuple{AfterField<2>(CellInPlace{}), AtEnd(CellRules{})},
};

inline constexpr Record kColonistRecord{
    "c",
    std::tuple{
        Text{OLMARA_TR("reasons", "имя"), Member<&TColonist::Name>{}, GivenNames{}},
        Int{OLMARA_TR("reasons", "пол"), Member<&TColonist::Sex>{}, Range<0, 1>{}},
        // No colonist lives past the longest lifespan.
        Int{OLMARA_TR("reasons", "возраст"), Member<&TColonist::Age>{}, Range<0, kMaxLifespan>{}},
        Int{OLMARA_TR("reasons", "срок жизни"), Member<&TColonist::Lifespan>{},
            Range<kMinLifespan, kMaxLifespan>{}},
        Text{OLMARA_TR("reasons", "занятие"), Member<&TColonist::Job>{}, Jobs{}},
        Int{OLMARA_TR("reasons", "бездомный"), Member<&TColonist::Homeless>{}, Range<0, 1>{}},
        Int{OLMARA_TR("reasons", "жив"), Member<&TColonist::Alive>{}, Range<0, 1>{}},
        Int{OLMARA_TR("reasons", "год похорон"), Member<&TColonist::BuriedYear>{}, UpToTheYear{}},
    },
    std::tuple{AtEnd(AliveByAge{})},
};

inline constexpr Record kLogRecord{
    "l",
    std::tuple{Line{OLMARA_TR("reasons", "строка журнала"),
                    OLMARA_TR("reasons", "нет текста строки журнала"), Whole{}, LogLines{}}},
};

inline constexpr Record kYearRecord{
    "y",
    std::tuple{Ints<FigureRun>{}},
    std::tuple{AtEnd(YearFollows{}), AtEnd(RowSound{})},
};

inline constexpr Record kCommandRecord{
    "j",
    std::tuple{Deed{OLMARA_TR("reasons", "команда журнала"), Whole{}}},
};

// Every record after the header line, in the order of the file. A later version adds its
// records at the end, each with the version it appears in.
inline constexpr std::tuple kFile{
    Record{"counters", std::tuple{Ints<CounterRun>{}}},
    Record{"housing", std::tuple{Int{OLMARA_TR("reasons", "мест в домах"),
                                     InState<&ColonyState::housingCapacity>{}, AnyInt32{}},
                                 Int{OLMARA_TR("reasons", "живущих в домах"),
                                     InState<&ColonyState::housedCount>{}, AnyInt32{}}}},
    Record{"selection", std::tuple{Int{OLMARA_TR("reasons", "столбец"),
                                       InState<&ColonyState::selCol>{}, Range<0, kMapSize>{}},
                                   Int{OLMARA_TR("reasons", "ряд"), InState<&ColonyState::selRow>{},
                                       Range<0, kMapSize>{}}}},
    Record{"pending",
           std::tuple{Int{OLMARA_TR("reasons", "команда"), InState<&ColonyState::pendingCommand>{},
                          Range<0, cmdDemolish>{}}}},
    Record{"setup", std::tuple{Int{OLMARA_TR("reasons", "режим начала"),
                                   InState<&ColonyState::setupMode>{}, Range<0, 0>{}}}},
    Record{"census", std::tuple{Int{OLMARA_TR("reasons", "номер переписи"),
                                    InState<&ColonyState::censusIndex>{}, Range<1, INT32_MAX>{}}}},
    Record{"dialog", std::tuple{Int{OLMARA_TR("reasons", "занято в окне"),
                                    InState<&ColonyState::dialogOccupied>{},
                                    Range<0, Catalogue(bkField).places>{}},
                                Int{OLMARA_TR("reasons", "доход в окне"),
                                    InState<&ColonyState::dialogIncome>{}, AnyInt32{}}}},
    Record{"random", std::tuple{Unsigned{OLMARA_TR("reasons", "состояние случайных чисел"),
                                         InState<&ColonyState::randomState>{}}}},
    Record{"panel",
           std::tuple{Word{OLMARA_TR("reasons", "панель"), InState<&ColonyState::panel>{},
                           std::array{std::pair{std::string_view("none"), Panel::None},
                                      std::pair{std::string_view("census"), Panel::Census},
                                      std::pair{std::string_view("dialog"), Panel::Dialog}}},
                      Word{OLMARA_TR("reasons", "кнопки"), WalkArrows{},
                           std::array{std::pair{std::string_view("arrows"), true},
                                      std::pair{std::string_view("noarrows"), false}},
                           DialogOpen{}}}},
    Grid{kCellRecord},
    List{Record{"colonists",
                std::tuple{Int{OLMARA_TR("reasons", "колонистов"), ListCount{},
                               Range<0, INT32_MAX - 1>{}}},
                std::tuple{AtEnd(OfTheYear<ColonistsOfTheYear>{})}},
         kColonistRecord, ColonistSlots{}},
    List{Record{"log",
                std::tuple{Int{OLMARA_TR("reasons", "строк журнала"), ListCount{},
                               Range<0, INT32_MAX - 1>{}}},
                std::tuple{AtEnd(OfTheYear<LogOfTheYear>{})}},
         kLogRecord, LogStore{}},
    List{Record{"chronicle",
                std::tuple{Int{OLMARA_TR("reasons", "лет летописи"), ListCount{},
                               Range<0, INT32_MAX - 1>{}}},
                std::tuple{AtEnd(OfTheYear<ChronicleOfTheYear>{})}},
         kYearRecord, ChronicleStore{}, 2, EndsInTheYear{}},
    List{Record{"journal",
                std::tuple{Int{OLMARA_TR("reasons", "год начала журнала"), JournalStart{},
                               JournalLimits{}},
                           Word{OLMARA_TR("reasons", "начало журнала"), InJournal<&Journal::founded>{},
                                std::array{std::pair{std::string_view("founding"), true},
                                           std::pair{std::string_view("loaded"), false}}},
                           Unsigned{OLMARA_TR("reasons", "случайные числа основания"),
                                    InFounding<&Founding::randomState>{}},
                           Int{OLMARA_TR("reasons", "столбец при основании"), InFounding<&Founding::selCol>{},
                               Range<0, kMapSize>{}},
                           Int{OLMARA_TR("reasons", "ряд при основании"), InFounding<&Founding::selRow>{},
                               Range<0, kMapSize>{}},
                           Int{OLMARA_TR("reasons", "занято в окне при основании"),
                               InFounding<&Founding::dialogOccupied>{},
                               Range<0, Catalogue(bkField).places>{}},
                           Int{OLMARA_TR("reasons", "доход в окне при основании"), InFounding<&Founding::dialogIncome>{},
                               AnyInt32{}},
                           Int{OLMARA_TR("reasons", "команд журнала"), ListCount{}, Range<0, INT32_MAX - 1>{}}}},
         kCommandRecord, JournalStore{}, 3, NoCheck{}},
};

inline constexpr std::tuple kFileRules{
    FileRule{"panel", PanelProblem},
    FileRule{"dialog", DialogCopyRule},
    FileRule{"counters", GameRuleProblem},
    FileRule{"journal", JournalProblem},
};

} // namespace colony::save
