// What the chronicle's window shows beside the table, for every front end: its three charts over
// one axis of years (people; stores; births and deaths), the span of years they show, and the
// window's own words.
#pragma once

#include "colony/chronicle.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace colony {

inline constexpr std::string_view kChronicleCaption = "Летопись колонии";
inline constexpr std::string_view kChartsTab = "Графики";
inline constexpr std::string_view kTableTab = "Таблица";
inline constexpr std::string_view kPeopleTab = "Жители";
inline constexpr std::string_view kSaveCsv = "Сохранить CSV…";
inline constexpr std::string_view kCsvFileName = "летопись.csv";
inline constexpr std::string_view kAllYears = "Все годы";

// Which figure of a row a line draws.
using Figure = std::int32_t (*)(const ChronicleRow&);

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
    {"people", "Люди", {}, {}},
    {"stores", "Запасы", "еда", "дерево, камень, шкуры"},
    {"births", "Рождения и смерти", {}, {}},
}};

struct ChartLine {
    int plot; // into kChartPlots
    bool right; // on the right-hand scale
    std::string_view name;  // in the legend
    std::string_view label; // before its figure in the heading
    Figure figure;
    std::uint32_t colour; // 0xrrggbb
};

// In the order of their plots, the left scale's first.
inline constexpr std::array<ChartLine, 11> kChartLines{{
    {0, false, "жители", "жители", [](const ChronicleRow& r) { return r.living; }, 0x000080},
    {0, false, "дети", "дети", [](const ChronicleRow& r) { return r.children; }, 0x009600},
    {0, false, "свободные", "свободные", [](const ChronicleRow& r) { return r.free; }, 0x008cff},
    {0, false, "БОМЖи", "БОМЖи", [](const ChronicleRow& r) { return r.homeless; }, 0xd20000},
    {1, false, WordsFor(Store::Food).name, WordsFor(Store::Food).name,
     [](const ChronicleRow& r) { return r.food; }, 0xe68c00},
    {1, true, WordsFor(Store::Wood).name, WordsFor(Store::Wood).name,
     [](const ChronicleRow& r) { return r.wood; }, 0x824614},
    {1, true, WordsFor(Store::Stone).name, WordsFor(Store::Stone).name,
     [](const ChronicleRow& r) { return r.stone; }, 0x6e6e6e},
    {1, true, WordsFor(Store::Hides).name, WordsFor(Store::Hides).name,
     [](const ChronicleRow& r) { return r.hides; }, 0x960096},
    {2, false, "родилось", "родилось", [](const ChronicleRow& r) { return r.births; }, 0x009600},
    {2, false, "умерло от старости", "умерло от старости",
     [](const ChronicleRow& r) { return r.oldAgeDeaths; }, 0x5a5a5a},
    {2, false, "умерло от голода", "от голода",
     [](const ChronicleRow& r) { return r.hungerDeaths; }, 0xd20000},
}};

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
