#include "colony/save/format.h"

#include "colony/captions.h"
#include "colony/consistency.h"

#include <algorithm>

namespace colony::save {

namespace {

template <std::size_t N, std::size_t K>
std::array<std::string, K> Utf8Of(const std::array<ShortString<N>, K>& texts) {
    std::array<std::string, K> utf8;
    for (std::size_t i = 0; i < K; ++i) {
        utf8[i] = texts[i].Utf8();
    }
    return utf8;
}

std::string ArrowButtons() {
    return "кнопки " + Quoted(caption::kLeftArrows) + " и " + Quoted(caption::kRightArrows);
}

} // namespace

GivenNames::Table_ GivenNames::MakeTable() {
    return MakeTextTable(Utf8Of(text::AllNames));
}

std::string GivenNames::Refusal(std::string_view name, const TColonist& c) {
    return "имени " + Quoted(name) + " нет среди " + (c.Sex == 1 ? "мужских" : "женских") +
           " имён игры";
}

Jobs::Table_ Jobs::MakeTable() {
    return MakeTextTable(Utf8Of(text::kJobs));
}

std::string Jobs::Refusal(std::string_view job, const TColonist&) {
    return "занятия " + Quoted(job) + " в игре нет";
}

Titles::Table_ Titles::MakeTable() {
    std::array<std::string, kCatalogue.size()> utf8;
    for (std::size_t kind = 0; kind < kCatalogue.size(); ++kind) {
        utf8[kind] = kCatalogue[kind].title.Utf8();
    }
    return MakeTextTable(std::move(utf8));
}

std::string Titles::Refusal(std::string_view title, const TCell&) {
    return "название " + Quoted(title) + " не у постройки этого вида";
}

std::size_t LogLines::Shortest() {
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

std::string LogLines::Refusal(std::string_view line) {
    return "такой строки игра в журнал не пишет: " + Quoted(line);
}

FieldName FigureRun::Name(std::size_t i) {
    // A buildings figure is named by its kind's title; the names are made once.
    static const std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> n;
        for (std::size_t k = 0; k < kCount; ++k) {
            const ChronicleFigure& f = kKeptFigures[k];
            n[k] = f.range == FigureRange::Buildings
                       ? "построек «" + Catalogue(f.kind).title.Utf8() + "»"
                       : std::string(f.name);
        }
        return n;
    }();
    return {names[i]};
}

std::optional<std::string> RowProblem(const ChronicleRow& r) {
    const std::int64_t living = r.living;
    if (r.children > living || r.homeless > living) {
        return "детей " + std::to_string(r.children) + " и бездомных " +
               std::to_string(r.homeless) + " больше, чем живых " + std::to_string(r.living);
    }
    // The free are adults with a home.
    if (std::int64_t{r.free} + r.children > living || std::int64_t{r.free} + r.homeless > living) {
        return "свободных " + std::to_string(r.free) + " больше, чем взрослых с домом";
    }
    // The born of a year are children at its end.
    if (r.births > r.children) {
        return "родилось " + std::to_string(r.births) + ", а детей " + std::to_string(r.children);
    }
    if (std::int64_t{r.oldAgeDeaths} + r.hungerDeaths > INT32_MAX) {
        return std::string("умерших больше, чем игра может счесть");
    }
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

std::optional<std::string> ColonistsOfTheYear(std::int32_t year, std::int64_t count) {
    if (year < 0 && count != 0) {
        return "до начала игры колонистов нет, а записано " + std::to_string(count);
    }
    if (year >= 0 && count == 0) {
        return std::string("в начатой игре нет ни одного колониста");
    }
    return std::nullopt;
}

std::optional<std::string> LogOfTheYear(std::int32_t year, std::int64_t count) {
    if (year < 0 && count != 0) {
        return "до начала игры журнал пуст, а записано строк: " + std::to_string(count);
    }
    if (count > static_cast<std::int64_t>(kLogLimit)) {
        return "в журнале строк " + std::to_string(count) + ", а игра хранит не больше " +
               std::to_string(kLogLimit);
    }
    return std::nullopt;
}

std::optional<std::string> ChronicleOfTheYear(std::int32_t year, std::int64_t count) {
    if (year < 0 && count != 0) {
        return "до начала игры летопись пуста, а записано лет: " + std::to_string(count);
    }
    if (year >= 0 && count == 0) {
        return std::string("в начатой игре летопись пуста");
    }
    if (count > std::int64_t{year} + 1) {
        return "лет летописи " + std::to_string(count) + ", а колонии лет " + std::to_string(year);
    }
    return std::nullopt;
}

std::optional<std::string> ChronicleEndsInTheYear(const ColonyState& s) {
    // The next turn appends the following year's row: a chronicle that stops short of the
    // colony's year could not be read again after it.
    const std::int32_t last = s.chronicle.Last().year;
    if (last == s.counters[CounterId::God]) {
        return std::nullopt;
    }
    return "летопись кончается годом " + std::to_string(last) + ", а колонии лет " +
           std::to_string(s.counters[CounterId::God]);
}

std::optional<std::string> PanelProblem(const Walk<ColonyState>& w) {
    const ColonyState& s = w.state;
    const bool started = s.counters[CounterId::God] >= 0;
    const std::int32_t count =
        s.colonists.empty() ? 0 : static_cast<std::int32_t>(s.colonists.size()) - 1;
    if (s.censusIndex < 1 || s.censusIndex > std::max(1, count)) {
        return "номер переписи " + std::to_string(s.censusIndex) + " вне записей колонии";
    }
    if (!started && (s.pendingCommand != 0 || s.panel != Panel::None)) {
        return std::string("до начала игры нет ни команды, ни открытой панели");
    }
    if ((s.selCol == 0) != (s.selRow == 0)) {
        return std::string("выбрана половина клетки");
    }
    if (s.panel == Panel::Census && count == 0) {
        return std::string("перепись открыта без записей");
    }
    if (s.panel == Panel::Dialog) {
        if (s.selCol == 0) {
            return std::string("окно постройки открыто без выбранной клетки");
        }
        const TCell& cell = s.map[s.selCol][s.selRow];
        if (!IsBuilding(cell.Kind)) {
            return std::string("окно постройки открыто на пустой клетке");
        }
        if (s.pendingCommand != 0) {
            return std::string("окно постройки открыто, а команда стройки ждёт");
        }
        if (w.arrows != IsProducing(cell.Kind)) {
            return ArrowButtons() + " не по виду постройки";
        }
    } else if (!w.arrows) {
        return ArrowButtons() + " выключены без окна постройки";
    }
    return std::nullopt;
}

std::optional<BrokenRule> DialogCopyRule(const Walk<ColonyState>& w) {
    const ColonyState& s = w.state;
    if (s.panel != Panel::Dialog) {
        return std::nullopt;
    }
    return DialogCopyProblem(s, OpenDialog{s.selCol, s.selRow});
}

std::optional<std::string> JournalProblem(const Walk<ColonyState>& w) {
    const ColonyState& s = w.state;
    const Journal& j = s.journal;
    if (!j.founded && !j.commands.empty()) {
        return std::string("журнал без основания колонии хранит команды");
    }
    if (j.founded && j.startYear != 0) {
        return "журнал от основания начинается с года " + std::to_string(j.startYear);
    }
    if (s.GameStarted() && j.Years() != s.counters[CounterId::God]) {
        return "ходов года в журнале " + std::to_string(j.Years() - j.startYear) + " от года " +
               std::to_string(j.startYear) + ", а колонии лет " +
               std::to_string(s.counters[CounterId::God]);
    }
    return std::nullopt;
}

std::optional<BrokenRule> GameRuleProblem(const Walk<ColonyState>& w) {
    const ColonyState& s = w.state;
    const std::optional<OpenDialog> dialog =
        s.panel == Panel::Dialog ? std::optional<OpenDialog>(OpenDialog{s.selCol, s.selRow})
                                 : std::nullopt;
    return FirstBrokenRule(s, dialog, w.colonists);
}

} // namespace colony::save
