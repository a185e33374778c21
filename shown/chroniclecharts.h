// What the chronicle's window shows beside the table, for every front end: its three charts over
// one axis of years (people; stores; births and deaths), the span of years they show, and the
// window's own words.
#pragma once

#include "colony/chronicle.h"
#include "colony/tr.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace colony {

// The catalogue's context of the chronicle's own words.
inline constexpr std::string_view kChronicleContext = "chronicle";

inline constexpr std::string_view kChronicleCaption = OLMARA_TR("chronicle", "Летопись колонии");
inline constexpr std::string_view kChartsTab = OLMARA_TR("chronicle", "Графики");
inline constexpr std::string_view kTableTab = OLMARA_TR("chronicle", "Таблица");
inline constexpr std::string_view kPeopleTab = OLMARA_TR("chronicle", "Жители");
inline constexpr std::string_view kSaveCsv = OLMARA_TR("chronicle", "Сохранить CSV…");
inline constexpr std::string_view kReturnToYear = OLMARA_TR("chronicle", "Вернуться в этот год");
inline constexpr std::string_view kCsvFileName = OLMARA_TR("chronicle", "летопись.csv");
inline constexpr std::string_view kAllYears = OLMARA_TR("chronicle", "Все годы");
inline constexpr std::string_view kYearsAxis = OLMARA_TR("chronicle", "год");

// A word of the chronicle's (these, a line's name, a column's title) in the player's language.
std::string ChronicleWord(std::string_view text);

// Which figure of a row a line draws.
using Figure = std::int32_t (*)(const ChronicleRow&);

// The chronicle's figure that a row's member holds; a member no figure keeps fails the build.
template <std::int32_t ChronicleRow::*M> constexpr const ChronicleFigure& FigureOf() {
    ChronicleRow r{};
    for (const ChronicleFigure& f : kChronicleFigures) {
        if (f.range != FigureRange::NotKept && &f.ref(r) == &(r.*M)) {
            return f;
        }
    }
    throw "no figure of the chronicle keeps this member";
}

struct ChartLine {
    int plot; // into kChartPlots
    bool right; // on the right-hand scale
    std::string_view name;  // in the legend
    std::string_view label; // before its figure in the heading
    Figure figure;
    std::uint32_t colour; // 0xrrggbb
};

// A line of a figure of the chronicle, named in the legend by `name` and in the heading by
// `label`: by default the figure's own name.
template <std::int32_t ChronicleRow::*M>
constexpr ChartLine Line(int plot, bool right, std::uint32_t colour, std::string_view name = {},
                         std::string_view label = {}) {
    const ChronicleFigure& f = FigureOf<M>();
    const std::string_view legend = name.empty() ? f.name : name;
    return {plot, right, legend, label.empty() ? legend : label, f.value, colour};
}

// In the order of their plots, the left scale's first.
inline constexpr std::array<ChartLine, 11> kChartLines{{
    Line<&ChronicleRow::living>(0, false, 0x000080, "жители"),
    Line<&ChronicleRow::children>(0, false, 0x009600, "дети"),
    Line<&ChronicleRow::free>(0, false, 0x008cff, "свободные"),
    Line<&ChronicleRow::homeless>(0, false, 0xd20000, "БОМЖи"),
    Line<&ChronicleRow::food>(1, false, 0xe68c00, WordsFor(Store::Food).name),
    Line<&ChronicleRow::wood>(1, true, 0x824614, WordsFor(Store::Wood).name),
    Line<&ChronicleRow::stone>(1, true, 0x6e6e6e, WordsFor(Store::Stone).name),
    Line<&ChronicleRow::hides>(1, true, 0x960096, WordsFor(Store::Hides).name),
    Line<&ChronicleRow::births>(2, false, 0x009600),
    Line<&ChronicleRow::oldAgeDeaths>(2, false, 0x5a5a5a),
    Line<&ChronicleRow::hungerDeaths>(2, false, 0xd20000, {}, "от голода"),
}};

// The title of a scale: the names of a plot's lines on that side, "дерево, камень, шкуры".
namespace scales {
constexpr std::size_t Size(int plot, bool right) {
    std::size_t n = 0;
    for (const ChartLine& l : kChartLines) {
        if (l.plot == plot && l.right == right) {
            n += (n == 0 ? 0 : 2) + l.name.size();
        }
    }
    return n;
}
template <int Plot, bool Right> inline constexpr auto kText = [] {
    std::array<char, Size(Plot, Right)> text{};
    std::size_t n = 0;
    for (const ChartLine& l : kChartLines) {
        if (l.plot == Plot && l.right == Right) {
            for (const char c : n == 0 ? std::string_view() : std::string_view(", ")) {
                text[n++] = c;
            }
            for (const char c : l.name) {
                text[n++] = c;
            }
        }
    }
    return text;
}();
template <int Plot, bool Right> constexpr std::string_view Title() {
    return {kText<Plot, Right>.data(), kText<Plot, Right>.size()};
}
} // namespace scales

struct ChartPlot {
    std::string_view name;
    std::string_view title;
    // Over the left scale and the right one; none where the heading says it all, and no right
    // scale at all without a title.
    std::string_view leftScale;
    std::string_view rightScale;
};

// Food runs to tens of thousands while wood, stone and hides stay in the hundreds: they get a
// scale of their own, or their lines would lie flat along the bottom.
inline constexpr std::array<ChartPlot, 3> kChartPlots{{
    {"people", OLMARA_TR("chronicle", "Люди"), {}, {}},
    {"stores", OLMARA_TR("chronicle", "Запасы"), scales::Title<1, false>(),
     scales::Title<1, true>()},
    {"births", OLMARA_TR("chronicle", "Рождения и смерти"), {}, {}},
}};

// The title of a plot's scale on that side in the player's language, its lines' names joined as
// in the plot's own; none where the plot has none.
std::string ScaleTitle(std::size_t plot, bool right);

// " — год 12: ", between a plot's title and its figures of that year.
std::string HeadingYear(std::string_view year);

// A span of years, both ends shown.
struct YearSpan {
    int first = 0;
    int last = 0;
    bool operator==(const YearSpan&) const = default;
};

// Which years the axis shows: all of them, the last hundred as the years go on, or a span
// chosen by the wheel and drags, which stays where it is.
enum class Shown { All, Last, Chosen };
inline constexpr int kLastYears = 100;
inline constexpr int kLeastYears = 10; // the narrowest span the wheel zooms in to

std::string LastYearsButton(); // "Последние 100 лет"

// `wanted` moved within `all` and made at least kLeastYears wide; none when that is all years.
std::optional<YearSpan> KeptWithin(YearSpan wanted, YearSpan all);

// `steps` turns of the wheel over `year` on an axis drawn from `low` to `high`: the year stays
// where it is, a step in is a fifth, and at least a year a step. None when nothing changes.
std::optional<YearSpan> Zoomed(double low, double high, double year, double steps);

// `width` years with `year` at `fraction` of the way across, to within the rounding of the ends
// to whole years.
YearSpan Placed(double year, double fraction, int width);

// A drag by `dx` pixels across a plot `width` pixels wide, from the span it began on.
YearSpan Dragged(YearSpan from, double dx, double width);

// The line above the charts that tells the span; `all` the chronicle's, `empty` with no years.
std::string SpanText(Shown shown, YearSpan span, YearSpan all, bool empty);

} // namespace colony
