/*
 * Puts the chronicle's words into the player's language and does the arithmetic of the charts'
 * year axis. A turn of the wheel goes through Zoomed, which picks a new width and hands it to
 * Placed, while Dragged shifts a span without resizing it. None of these three knows where the
 * chronicle begins or ends, so their spans can run past it until KeptWithin fits them in.
 */
#include "chroniclecharts.h"

#include "translate.h"

#include <algorithm>
#include <cmath>

namespace colony {

namespace {

// The words the chronicle takes from the rules' tables (its lines' names and labels, its columns'
// titles, which the rules make of the figures' and the stores' words), marked here for the
// catalogue. The build checks that each of them is here.
constexpr std::array kTableWords{
    OLMARA_TR("chronicle", "жители"),
    OLMARA_TR("chronicle", "дети"),
    OLMARA_TR("chronicle", "свободные"),
    OLMARA_TR("chronicle", "БОМЖи"),
    OLMARA_TR("chronicle", "еда"),
    OLMARA_TR("chronicle", "дерево"),
    OLMARA_TR("chronicle", "камень"),
    OLMARA_TR("chronicle", "шкуры"),
    OLMARA_TR("chronicle", "родилось"),
    OLMARA_TR("chronicle", "умерло от старости"),
    OLMARA_TR("chronicle", "умерло от голода"),
    OLMARA_TR("chronicle", "от голода"),
    OLMARA_TR("chronicle", "Год"),
    OLMARA_TR("chronicle", "Живых"),
    OLMARA_TR("chronicle", "Детей"),
    OLMARA_TR("chronicle", "Свободных"),
    OLMARA_TR("chronicle", "БОМЖей"),
    OLMARA_TR("chronicle", "Родилось"),
    OLMARA_TR("chronicle", "Умерло"),
    OLMARA_TR("chronicle", "Умерло\nот старости"),
    OLMARA_TR("chronicle", "Умерло\nот голода"),
    OLMARA_TR("chronicle", "Еда"),
    OLMARA_TR("chronicle", "Дерево"),
    OLMARA_TR("chronicle", "Камень"),
    OLMARA_TR("chronicle", "Шкуры"),
    OLMARA_TR("chronicle", "Дома"),
    OLMARA_TR("chronicle", "Закрома"),
    OLMARA_TR("chronicle", "Поля"),
    OLMARA_TR("chronicle", "Сторожки"),
    OLMARA_TR("chronicle", "Лесопилки"),
    OLMARA_TR("chronicle", "Каменоломни"),
};

// Compares the text itself while compiling, so a word changed in a table but not above stops the
// build. A word left above that no table uses any more goes unnoticed.
constexpr bool Marked(std::string_view word) {
    return std::find(kTableWords.begin(), kTableWords.end(), word) != kTableWords.end();
}
static_assert(std::all_of(kChartLines.begin(), kChartLines.end(),
                          [](const ChartLine& l) { return Marked(l.name) && Marked(l.label); }),
              "a line's name is not marked for the catalogue");
static_assert(std::all_of(kChronicleFigures.begin(), kChronicleFigures.end(),
                          [](const ChronicleFigure& f) { return Marked(f.title); }),
              "a column's title is not marked for the catalogue");

constexpr std::string_view kHeadingYear = OLMARA_TR("chronicle", " — год %1: ");
constexpr std::string_view kLastYearsButton = OLMARA_TR("chronicle", "Последние %1 лет");
constexpr std::string_view kNoYears = OLMARA_TR("chronicle", "В летописи пока нет ни одного года.");
constexpr std::string_view kChosenYears = OLMARA_TR("chronicle", "Годы %1 из %2");
constexpr std::string_view kSpanHint =
    OLMARA_TR("chronicle", "Колесо мыши — масштаб, перетаскивание — сдвиг.");

} // namespace

std::string ChronicleWord(std::string_view text) {
    return Translated(kChronicleContext, text);
}

std::string ScaleTitle(std::size_t plot, bool right) {
    const ChartPlot& p = kChartPlots[plot];
    // An empty title in the table leaves that side untitled. Otherwise the title is built anew
    // from names translated one by one, as only the single names are marked for the catalogue, not
    // their joined text.
    if ((right ? p.rightScale : p.leftScale).empty()) {
        return {};
    }
    std::string title;
    for (const ChartLine& l : kChartLines) {
        if (static_cast<std::size_t>(l.plot) == plot && l.right == right) {
            title += (title.empty() ? "" : ", ") + ChronicleWord(l.name);
        }
    }
    return title;
}

std::string HeadingYear(std::string_view year) {
    return Filled(ChronicleWord(kHeadingYear), "%1", year);
}

std::string LastYearsButton() {
    return Filled(ChronicleWord(kLastYearsButton), "%1", std::to_string(kLastYears));
}

std::optional<YearSpan> KeptWithin(YearSpan wanted, YearSpan all) {
    // Taken in 64 bits so that the difference of two distant ends cannot overflow an int.
    const std::int64_t most = std::int64_t{all.last} - all.first;
    const std::int64_t width =
        std::clamp<std::int64_t>(std::int64_t{wanted.last} - wanted.first, kLeastYears, most);
    if (width >= most) {
        return std::nullopt;
    }
    // The width is kept and the span slides: 250–330 within 1–300 is 80 wide, so its first year is
    // held to 220 and the result is 220–300.
    const std::int64_t first = std::clamp<std::int64_t>(wanted.first, all.first, all.last - width);
    return YearSpan{static_cast<int>(first), static_cast<int>(first + width)};
}

std::optional<YearSpan> Zoomed(double low, double high, double year, double steps) {
    if (steps == 0) {
        return std::nullopt;
    }
    const double width = std::max<double>(1, high - low);
    double wanted = width * std::pow(0.8, steps);
    // A small turn could round back to the same width, so the change is at least a year: 0.1 of a
    // step in at width 20 gives about 19.55, which would round to 20, and so becomes 19.
    wanted = steps > 0 ? std::min(wanted, width - 1) : std::max(wanted, width + 1);
    wanted = std::max<double>(std::round(wanted), kLeastYears);
    if (wanted == width) {
        return std::nullopt;
    }
    // One step in over year 25 on 0–100 gives width 80 and fraction 0.25, hence 5–85, with year 25
    // still a quarter of the way across.
    return Placed(year, (year - low) / width, static_cast<int>(wanted));
}

YearSpan Placed(double year, double fraction, int width) {
    // Only the beginning is rounded; the end is counted from it, so the width stays exact.
    const auto begin = static_cast<int>(std::lround(year - fraction * width));
    return {begin, begin + width};
}

YearSpan Dragged(YearSpan from, double dx, double width) {
    // Dragging right brings in earlier years: 50 pixels of 500 over 100–200 is a shift of -10,
    // giving 90–190. Both ends take the same rounded shift, which keeps the width.
    const double years = -dx / std::max<double>(width, 1) * (from.last - from.first);
    const int shift = static_cast<int>(std::lround(years));
    return {from.first + shift, from.last + shift};
}

std::string SpanText(Shown shown, YearSpan span, YearSpan all, bool empty) {
    if (empty) {
        return ChronicleWord(kNoYears);
    }
    const std::string hint = ". " + ChronicleWord(kSpanHint);
    const auto years = [](YearSpan s) {
        return std::to_string(s.first) + "–" + std::to_string(s.last);
    };
    switch (shown) {
    case Shown::All:
        return ChronicleWord(kAllYears) + ": " + years(span) + hint;
    case Shown::Last:
        return LastYearsButton() + ": " + years(span) + hint;
    case Shown::Chosen:
        break;
    }
    return Filled(ChronicleWord(kChosenYears), {years(span), years(all)}) + hint;
}

} // namespace colony
