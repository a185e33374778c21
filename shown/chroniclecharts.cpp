#include "chroniclecharts.h"

#include <algorithm>
#include <cmath>

namespace colony {

std::string HeadingYear(std::string_view year) {
    return " — год " + std::string(year) + ": ";
}

std::string LastYearsButton() {
    return "Последние " + std::to_string(kLastYears) + " лет";
}

std::optional<YearSpan> KeptWithin(YearSpan wanted, YearSpan all) {
    const std::int64_t most = std::int64_t{all.last} - all.first;
    const std::int64_t width =
        std::clamp<std::int64_t>(std::int64_t{wanted.last} - wanted.first, kLeastYears, most);
    if (width >= most) {
        return std::nullopt;
    }
    const std::int64_t first = std::clamp<std::int64_t>(wanted.first, all.first, all.last - width);
    return YearSpan{static_cast<int>(first), static_cast<int>(first + width)};
}

std::optional<YearSpan> Zoomed(double low, double high, double year, double steps) {
    if (steps == 0) {
        return std::nullopt;
    }
    const double width = std::max<double>(1, high - low);
    double wanted = width * std::pow(0.8, steps);
    wanted = steps > 0 ? std::min(wanted, width - 1) : std::max(wanted, width + 1);
    wanted = std::max<double>(std::round(wanted), kLeastYears);
    if (wanted == width) {
        return std::nullopt;
    }
    return Placed(year, (year - low) / width, static_cast<int>(wanted));
}

YearSpan Placed(double year, double fraction, int width) {
    const auto begin = static_cast<int>(std::lround(year - fraction * width));
    return {begin, begin + width};
}

YearSpan Dragged(YearSpan from, double dx, double width) {
    const double years = -dx / std::max<double>(width, 1) * (from.last - from.first);
    const int shift = static_cast<int>(std::lround(years));
    return {from.first + shift, from.last + shift};
}

std::string SpanText(Shown shown, YearSpan span, YearSpan all, bool empty) {
    if (empty) {
        return "В летописи пока нет ни одного года.";
    }
    const std::string hint = ". Колесо мыши — масштаб, перетаскивание — сдвиг.";
    const auto years = [](YearSpan s) {
        return std::to_string(s.first) + "–" + std::to_string(s.last);
    };
    switch (shown) {
    case Shown::All:
        return std::string(kAllYears) + ": " + years(span) + hint;
    case Shown::Last:
        return LastYearsButton() + ": " + years(span) + hint;
    case Shown::Chosen:
        break;
    }
    return "Годы " + years(span) + " из " + years(all) + hint;
}

} // namespace colony
