/*
 * Turns the game's texts into UTF-8 lookup tables, words the refusals of a kept file, and tests
 * the relations that a single field's range cannot express. The tables are filled at program
 * start, through the static members in the header. While a file is read, the list checks compare a
 * count with the colony's year; once the records are in, the rules of kFileRules look at the whole
 * state. A check returns nothing when it is satisfied, otherwise the first problem it meets, so
 * earlier tests can guard later ones.
 */
#include "colony/save/format.h"

#include "colony/captions.h"
#include "colony/consistency.h"

#include <algorithm>

namespace colony::save {

namespace {

// Keeps the order of the source array: the index found in the UTF-8 table is the one Assign later
// uses to fetch the game's own text.
template <std::size_t N, std::size_t K>
std::array<std::string, K> Utf8Of(const std::array<ShortString<N>, K>& texts) {
    std::array<std::string, K> utf8;
    for (std::size_t i = 0; i < K; ++i) {
        utf8[i] = texts[i].Utf8();
    }
    return utf8;
}

// The arrows' buttons by their captions, the same in every language.
std::vector<Reason> Arrows() {
    return {std::string(caption::kLeftArrows), std::string(caption::kRightArrows)};
}

} // namespace

// The women's names come first and the men's after them. GivenNames::Allows tells the sex from the
// index alone, so this order must hold.
GivenNames::Table_ GivenNames::MakeTable() {
    return MakeTextTable(Utf8Of(text::AllNames));
}

// The name may well exist among those of the other sex, so the sentence names the list that was
// searched. Sex is read after the name, which works because texts are checked once the whole line
// is read.
Reason GivenNames::Refusal(std::string_view name, const TColonist& c) {
    return Said(c.Sex == 1 ? OLMARA_TR("reasons", "имени «%1» нет среди мужских имён игры")
                           : OLMARA_TR("reasons", "имени «%1» нет среди женских имён игры"),
                {std::string(name)});
}

Jobs::Table_ Jobs::MakeTable() {
    return MakeTextTable(Utf8Of(text::kJobs));
}

Reason Jobs::Refusal(std::string_view job, const TColonist&) {
    return Said(OLMARA_TR("reasons", "занятия «%1» в игре нет"), {std::string(job)});
}

// The index in this table is the building kind itself, which lets Titles::Allows compare it
// directly with cell.Kind.
Titles::Table_ Titles::MakeTable() {
    std::array<std::string, kCatalogue.size()> utf8;
    for (std::size_t kind = 0; kind < kCatalogue.size(); ++kind) {
        utf8[kind] = kCatalogue[kind].title.Utf8();
    }
    return MakeTextTable(std::move(utf8));
}

Reason Titles::Refusal(std::string_view title, const TCell&) {
    return Said(OLMARA_TR("reasons", "название «%1» не у постройки этого вида"),
                {std::string(title)});
}

// Gives the length in bytes of the shortest line the rules can log, by taking the minimum over the
// fixed lines, the building messages and prompts, and the births line. A new sort of log line has
// to be counted here too if it can be shorter.
std::size_t LogLines::Shortest() {
    // The births line carries a number between its two parts; the 1 stands for the shortest
    // number, a single digit.
    std::size_t shortest = text::kBirthsPrefix.size() + 1 + text::kPeopleSuffix.size();
    for (const std::string_view line : text::kLogLines) {
        shortest = std::min(shortest, line.size());
    }
    for (const Kind kind : kBuildingKinds) {
        shortest = std::min(
            {shortest, Catalogue(kind).builtMessage.size(), Catalogue(kind).prompt.size()});
    }
    return shortest;
}

Reason LogLines::Refusal(std::string_view line) {
    return Said(OLMARA_TR("reasons", "такой строки игра в журнал не пишет: «%1»"),
                {std::string(line)});
}

namespace {

// The kept figures' names in a refusal, in the order of kKeptFigures: the chronicle's own, marked
// here for the catalogue; a buildings figure is named by its kind's title.
constexpr std::string_view kBuildingsFigure = OLMARA_TR("reasons", "построек «%1»");
// Twelve figures have names of their own and the last six share the buildings pattern, whose %1
// takes the kind's title.
constexpr std::array<std::string_view, FigureRun::kCount> kFigureNames{
    OLMARA_TR("reasons", "год"),
    OLMARA_TR("reasons", "живых"),
    OLMARA_TR("reasons", "детей"),
    OLMARA_TR("reasons", "свободных"),
    OLMARA_TR("reasons", "бездомных"),
    OLMARA_TR("reasons", "родилось"),
    OLMARA_TR("reasons", "умерло от старости"),
    OLMARA_TR("reasons", "умерло от голода"),
    OLMARA_TR("reasons", "еды"),
    OLMARA_TR("reasons", "дерева"),
    OLMARA_TR("reasons", "камня"),
    OLMARA_TR("reasons", "шкур"),
    kBuildingsFigure,
    kBuildingsFigure,
    kBuildingsFigure,
    kBuildingsFigure,
    kBuildingsFigure,
    kBuildingsFigure,
};
// Stops the build when the names and kKeptFigures fall out of step, for instance after a figure is
// added or moved; otherwise a refusal could blame the wrong figure.
static_assert([] {
    for (std::size_t k = 0; k < FigureRun::kCount; ++k) {
        const bool buildings = kKeptFigures[k].range == FigureRange::Buildings;
        if (buildings ? kFigureNames[k] != kBuildingsFigure
                      : kFigureNames[k] != kKeptFigures[k].name) {
            return false;
        }
    }
    return true;
}());

} // namespace

FieldName FigureRun::Name(std::size_t i) {
    // The titles in UTF-8, made once.
    static const std::array<std::string, kCount> titles = [] {
        std::array<std::string, kCount> t;
        for (std::size_t k = 0; k < kCount; ++k) {
            const ChronicleFigure& f = kKeptFigures[k];
            // Figures that are not buildings get an empty title, so that one index serves both
            // arrays.
            t[k] = f.range == FigureRange::Buildings ? Catalogue(f.kind).title.Utf8() : "";
        }
        return t;
    }();
    return {kFigureNames[i], 0, titles[i]};
}

// The numbers are taken from the row again, as RowFaultOf passes on only which test failed.
// RowProblem calls this only for a real fault, so None shares the final return merely to complete
// the switch.
Reason RowFaultReason(RowFault fault, const ChronicleRow& r) {
    switch (fault) {
    case RowFault::MoreThanLiving:
        return Said(
            OLMARA_TR("reasons", "детей %1 и бездомных %2 больше, чем живых %3"),
            {std::to_string(r.children), std::to_string(r.homeless), std::to_string(r.living)});
    case RowFault::FreeWithoutHome:
        return Said(OLMARA_TR("reasons", "свободных %1 больше, чем взрослых с домом"),
                    {std::to_string(r.free)});
    case RowFault::BirthsAboveChildren:
        return Said(OLMARA_TR("reasons", "родилось %1, а детей %2"),
                    {std::to_string(r.births), std::to_string(r.children)});
    case RowFault::DeathsUncountable:
        return Said(OLMARA_TR("reasons", "умерших больше, чем игра может счесть"));
    case RowFault::BuildingsAboveCells:
    case RowFault::None:
        break;
    }
    return Said(OLMARA_TR("reasons", "построек %1, а клеток %2"),
                {std::to_string(RowBuildings(r)), std::to_string(kMapSize * kMapSize)});
}

// The count is of records, the dead included, so a colony that has died out still passes. A
// negative year means that no colony has been founded yet.
std::optional<Reason> ColonistsOfTheYear(std::int32_t year, std::int64_t count) {
    if (year < 0 && count != 0) {
        return Said(OLMARA_TR("reasons", "до начала игры колонистов нет, а записано %1"),
                    {std::to_string(count)});
    }
    if (year >= 0 && count == 0) {
        return Said(OLMARA_TR("reasons", "в начатой игре нет ни одного колониста"));
    }
    return std::nullopt;
}

std::optional<Reason> LogOfTheYear(std::int32_t year, std::int64_t count) {
    if (year < 0 && count != 0) {
        return Said(OLMARA_TR("reasons", "до начала игры журнал пуст, а записано строк: %1"),
                    {std::to_string(count)});
    }
    // Exactly 10000 lines are accepted and 10001 refused. An empty log is allowed in a started
    // game, unlike an empty chronicle.
    if (count > static_cast<std::int64_t>(kLogLimit)) {
        return Said(OLMARA_TR("reasons", "в журнале строк %1, а игра хранит не больше %2"),
                    {std::to_string(count), std::to_string(kLogLimit)});
    }
    return std::nullopt;
}

std::optional<Reason> ChronicleOfTheYear(std::int32_t year, std::int64_t count) {
    if (year < 0 && count != 0) {
        return Said(OLMARA_TR("reasons", "до начала игры летопись пуста, а записано лет: %1"),
                    {std::to_string(count)});
    }
    if (year >= 0 && count == 0) {
        return Said(OLMARA_TR("reasons", "в начатой игре летопись пуста"));
    }
    // Year 0 has a row of its own, so a colony in year 3 has at most four. Fewer are allowed,
    // since a chronicle can begin in a later year when the file loaded had none. The sum is made
    // in 64 bits because year may be INT32_MAX.
    if (count > std::int64_t{year} + 1) {
        return Said(OLMARA_TR("reasons", "лет летописи %1, а колонии лет %2"),
                    {std::to_string(count), std::to_string(year)});
    }
    return std::nullopt;
}

// Needs a chronicle with at least one row, as it reads the last one without a test.
std::optional<Reason> ChronicleEndsInTheYear(const ColonyState& s) {
    // The next turn appends the following year's row: a chronicle that stops short of the
    // colony's year could not be read again after it.
    const std::int32_t last = s.chronicle.Last().year;
    if (last == s.counters[CounterId::God]) {
        return std::nullopt;
    }
    return Said(OLMARA_TR("reasons", "летопись кончается годом %1, а колонии лет %2"),
                {std::to_string(last), std::to_string(s.counters[CounterId::God])});
}

// The order of the tests matters: the selection is known to be whole before the dialog's cell is
// looked up, and the cell is known to be a building before its arrows are judged.
std::optional<Reason> PanelProblem(const Walk<ColonyState>& w) {
    const ColonyState& s = w.state;
    const bool started = s.counters[CounterId::God] >= 0;
    // Slot 0 is not a colonist: 16 records make a count of 15.
    const std::int32_t count =
        s.colonists.empty() ? 0 : static_cast<std::int32_t>(s.colonists.size()) - 1;
    // With no colonists the only number accepted is 1; with 15 it is 1 to 15.
    if (s.censusIndex < 1 || s.censusIndex > std::max(1, count)) {
        return Said(OLMARA_TR("reasons", "номер переписи %1 вне записей колонии"),
                    {std::to_string(s.censusIndex)});
    }
    if (!started && (s.pendingCommand != 0 || s.panel != Panel::None)) {
        return Said(OLMARA_TR("reasons", "до начала игры нет ни команды, ни открытой панели"));
    }
    // 0 stands for no selection, and both coordinates must agree on it. After this, testing selCol
    // alone is enough.
    if ((s.selCol == 0) != (s.selRow == 0)) {
        return Said(OLMARA_TR("reasons", "выбрана половина клетки"));
    }
    if (s.panel == Panel::Census && count == 0) {
        return Said(OLMARA_TR("reasons", "перепись открыта без записей"));
    }
    if (s.panel == Panel::Dialog) {
        if (s.selCol == 0) {
            return Said(OLMARA_TR("reasons", "окно постройки открыто без выбранной клетки"));
        }
        // The selection record limits both coordinates to kMapSize and the tests above rule out 0,
        // so the indices name a real cell.
        const TCell& cell = s.map[s.selCol][s.selRow];
        if (!IsBuilding(cell.Kind)) {
            return Said(OLMARA_TR("reasons", "окно постройки открыто на пустой клетке"));
        }
        if (s.pendingCommand != 0) {
            return Said(OLMARA_TR("reasons", "окно постройки открыто, а команда стройки ждёт"));
        }
        // The arrows must be on for a producing building and off for the others. With the dialog
        // closed they must be on, which the branch below checks.
        if (w.arrows != IsProducing(cell.Kind)) {
            return Said(OLMARA_TR("reasons", "кнопки «%1» и «%2» не по виду постройки"), Arrows());
        }
    } else if (!w.arrows) {
        return Said(OLMARA_TR("reasons", "кнопки «%1» и «%2» выключены без окна постройки"),
                    Arrows());
    }
    return std::nullopt;
}

// Relies on PanelProblem standing before it in kFileRules, which has by then refused a dialog
// without a selected building.
std::optional<BrokenRule> DialogCopyRule(const Walk<ColonyState>& w) {
    const ColonyState& s = w.state;
    if (s.panel != Panel::Dialog) {
        return std::nullopt;
    }
    return DialogCopyProblem(s, OpenDialog{s.selCol, s.selRow});
}

std::optional<Reason> JournalProblem(const Walk<ColonyState>& w) {
    const ColonyState& s = w.state;
    const Journal& j = s.journal;
    // Commands can be replayed only from a founding. The writer stores none for a journal that
    // starts at a loaded state, so finding some there is a contradiction.
    if (!j.founded && !j.commands.empty()) {
        return Said(OLMARA_TR("reasons", "журнал без основания колонии хранит команды"));
    }
    if (j.founded && j.startYear != 0) {
        return Said(OLMARA_TR("reasons", "журнал от основания начинается с года %1"),
                    {std::to_string(j.startYear)});
    }
    // Years() is compared as a year of the colony, not as a number of turns: the message subtracts
    // startYear to get the turns. A journal begun in year 5 with two turns must meet a colony in
    // year 7.
    if (s.GameStarted() && j.Years() != s.counters[CounterId::God]) {
        return Said(OLMARA_TR("reasons", "ходов года в журнале %1 от года %2, а колонии лет %3"),
                    {std::to_string(j.Years() - j.startYear), std::to_string(j.startYear),
                     std::to_string(s.counters[CounterId::God])});
    }
    return std::nullopt;
}

// The dialog is handed over only while its panel is open. The tally in w.colonists was gathered as
// the records were read, so it is complete only after the colonist list.
std::optional<BrokenRule> GameRuleProblem(const Walk<ColonyState>& w) {
    const ColonyState& s = w.state;
    const std::optional<OpenDialog> dialog =
        s.panel == Panel::Dialog ? std::optional<OpenDialog>(OpenDialog{s.selCol, s.selRow})
                                 : std::nullopt;
    return FirstBrokenRule(s, dialog, w.colonists);
}

} // namespace colony::save
