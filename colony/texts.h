// Every text the rules show or compare, each written once.
#pragma once

#include "tr.h"
#include "types.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace colony::text {

// Occupations, compared as whole texts.
inline constexpr JobString kIdle{OLMARA_TR("census", "нахлебник")};
inline constexpr JobString kPloughman{OLMARA_TR("census", "Пахарь")};
inline constexpr JobString kHunter{OLMARA_TR("census", "Охотник")};
inline constexpr JobString kWoodcutter{OLMARA_TR("census", "Лесоруб")};
inline constexpr JobString kStonecutter{OLMARA_TR("census", "Камнетес")};
inline constexpr JobString kChild{OLMARA_TR("census", "ребёнок")};
inline constexpr JobString kDead{OLMARA_TR("census", "мертвец")};
// Every occupation a record can hold, in the order the census's filter lists them.
inline constexpr std::array<JobString, 7> kJobs{
    kIdle, kPloughman, kHunter, kWoodcutter, kStonecutter, kChild, kDead,
};

inline constexpr std::string_view kSeparator = "------------------------------------";

// Counter labels.
inline constexpr std::string_view kNoYearYet = OLMARA_TR("counters", "прошло лет...");
inline constexpr std::string_view kYearSuffix = OLMARA_TR("counters", " год со дня основания колонии");
inline constexpr std::string_view kFreePeoplePrefix = OLMARA_TR("counters", "свободных человек = ");
inline constexpr std::string_view kHomelessPrefix = OLMARA_TR("counters", "количество БОМЖей = ");
inline constexpr std::string_view kChildrenPrefix = OLMARA_TR("counters", "детей в колонии = ");

// New colony.
inline constexpr std::string_view kNewGame = OLMARA_TR("log", "* НАЧАЛО НОВОЙ ИГРЫ *");
inline constexpr std::string_view kGreeting1 =
    OLMARA_TR("log", "ИТАК! Вы староста этой колонии и теперь все зависит от Вас,будет ли наша колония "
                     "процветать или придет в упадок...");
inline constexpr std::string_view kGreeting2 =
    OLMARA_TR("log", "Ну, а мы простые крестьяне готовы выполнять Ваши распоряжения.");

// Construction commands.
inline constexpr std::string_view kShortage = OLMARA_TR("log", "Не хватает ресурсов на постройку.");
inline constexpr std::string_view kCancelled = OLMARA_TR("log", "Команда отменена!");
inline constexpr std::string_view kDemolishPrompt =
    OLMARA_TR("log", "Щелкните мышкой на объкте, который хотите разрушить");
inline constexpr std::string_view kDemolished = OLMARA_TR("log", "Постройка разрушена!");

// Year turn.
inline constexpr std::string_view kHunger =
    OLMARA_TR("log", "Людям не хватает еды! Продолжительность жизни снижается!");
inline constexpr std::string_view kTheft = OLMARA_TR("log", "Часть продовольствия похищена БОМЖами...");
inline constexpr std::string_view kSpoiled =
    OLMARA_TR("log", "Часть продовольствия пропала, так как негде хранить.");
inline constexpr std::string_view kExtinct = OLMARA_TR("log", "Наша колония вымерла...");
inline constexpr std::string_view kLastYearLine = OLMARA_TR(
    "log", "Колония дожила до последнего года, который может счесть игра: ходов больше не будет.");

// A year's two counts: an event and its number, %n in plain decimal. Russian writes the same
// letters for every number.
inline constexpr std::string_view kDeathsLine = OLMARA_TR_N("log", "Умерших за год: %n чел");
inline constexpr std::string_view kBirthsLine = OLMARA_TR_N("log", "Родилось: %n чел");
inline constexpr std::array<std::string_view, 2> kCountLines{kDeathsLine, kBirthsLine};

// What stands before and after a count's number.
constexpr std::string_view CountBefore(std::string_view count) {
    return count.substr(0, count.find("%n"));
}
constexpr std::string_view CountAfter(std::string_view count) {
    return count.substr(count.find("%n") + 2);
}
inline constexpr std::string_view kDeathsPrefix = CountBefore(kDeathsLine);
inline constexpr std::string_view kBirthsPrefix = CountBefore(kBirthsLine);
inline constexpr std::string_view kPeopleSuffix = CountAfter(kDeathsLine);
static_assert(CountAfter(kBirthsLine) == kPeopleSuffix);

// Every line the rules write into the log but the building kinds' own (catalogue.h) and a year's
// two counts: a new line of the log is added here too, or a kept game that holds it is refused.
inline constexpr std::array<std::string_view, 13> kLogLines{
    kSeparator,  kNewGame, kGreeting1, kGreeting2, kShortage, kCancelled,    kDemolishPrompt,
    kDemolished, kHunger,  kTheft,     kSpoiled,   kExtinct,  kLastYearLine,
};

// The line of a year's count with its number, as the rules write it.
inline std::string CountLine(std::string_view count, std::int32_t n) {
    return std::string(CountBefore(count)) + std::to_string(n) + std::string(CountAfter(count));
}

// A log line read as a year's count: which count and its number.
struct ReadCount {
    std::string_view count;
    std::int32_t n = 0;
};

// The count a line of the log is, or none (count empty): its number in plain decimal, no sign, no
// leading zero.
constexpr ReadCount CountOfLine(std::string_view line) {
    for (const std::string_view count : kCountLines) {
        const std::string_view before = CountBefore(count);
        const std::string_view after = CountAfter(count);
        if (!line.starts_with(before) || !line.ends_with(after) ||
            line.size() <= before.size() + after.size()) {
            continue;
        }
        const std::string_view n = line.substr(before.size(), line.size() - before.size() - after.size());
        if (n.size() > 10 || (n.size() > 1 && n[0] == '0')) {
            return {};
        }
        std::int64_t v = 0;
        for (const char c : n) {
            if (c < '0' || c > '9') {
                return {};
            }
            v = v * 10 + (c - '0');
        }
        if (v > INT32_MAX) {
            return {};
        }
        return {count, static_cast<std::int32_t>(v)};
    }
    return {};
}

constexpr bool IsCountLine(std::string_view line) {
    return !CountOfLine(line).count.empty();
}

// Building dialog.
inline constexpr std::string_view kServesPrefix = "Прослужит ";
inline constexpr std::string_view kProducesNothing = OLMARA_TR("window", "Ничего не производит");

// Years in Russian.
inline constexpr std::string_view kYearOne = " год";
inline constexpr std::string_view kYearFew = " года";
inline constexpr std::string_view kYearMany = " лет";

// Census card.
inline constexpr std::string_view kAgePrefix = "Возраст ";
inline constexpr std::string_view kNewborn = OLMARA_TR("census", "Возраст новорожденный");
inline constexpr std::string_view kAlive = OLMARA_TR("census", "живой человек");
inline constexpr std::string_view kDeadPerson = OLMARA_TR("census", "мертвый человек");
inline constexpr std::string_view kHasHome = OLMARA_TR("census", "У меня есть дом! :)");
inline constexpr std::string_view kHomeless = OLMARA_TR("census", "Увы, я БОМЖ... :(");
inline constexpr std::string_view kBuriedPrefix = OLMARA_TR("census", "похоронен в ");
inline constexpr std::string_view kNotBuried = " ";

// Given names, marked without their blanks: what the file keeps is 6 characters with them; entry k
// of the game is index k - 1.
constexpr NameString GivenName(std::string_view name) {
    std::array<char, 4 * NameString::capacity()> padded{};
    std::size_t size = 0;
    std::size_t letters = 0;
    for (const char c : name) {
        padded[size++] = c;
        letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    for (; letters < NameString::capacity(); ++letters) {
        padded[size++] = ' ';
    }
    return NameString(std::string_view(padded.data(), size));
}
inline constexpr std::array<NameString, 8> WomenNames{
    GivenName(OLMARA_TR("names", "Аня")),  GivenName(OLMARA_TR("names", "Маша")),
    GivenName(OLMARA_TR("names", "Миля")), GivenName(OLMARA_TR("names", "Соня")),
    GivenName(OLMARA_TR("names", "Лена")), GivenName(OLMARA_TR("names", "Таня")),
    GivenName(OLMARA_TR("names", "Катя")), GivenName(OLMARA_TR("names", "Света")),
};
inline constexpr std::array<NameString, 8> MenNames{
    GivenName(OLMARA_TR("names", "Саша")),  GivenName(OLMARA_TR("names", "Женя")),
    GivenName(OLMARA_TR("names", "Миша")),  GivenName(OLMARA_TR("names", "Алёша")),
    GivenName(OLMARA_TR("names", "Андрей")), GivenName(OLMARA_TR("names", "Рома")),
    GivenName(OLMARA_TR("names", "Ваня")),  GivenName(OLMARA_TR("names", "Вова")),
};
static_assert(WomenNames[0] == NameString{"Аня   "} && MenNames[4] == NameString{"Андрей"});
// Every given name, the women's first: a name's place tells its sex.
inline constexpr std::array<NameString, WomenNames.size() + MenNames.size()> AllNames = [] {
    std::array<NameString, WomenNames.size() + MenNames.size()> all{};
    for (std::size_t i = 0; i < WomenNames.size(); ++i) {
        all[i] = WomenNames[i];
    }
    for (std::size_t i = 0; i < MenNames.size(); ++i) {
        all[WomenNames.size() + i] = MenNames[i];
    }
    return all;
}();

} // namespace colony::text
