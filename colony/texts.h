// Every text the rules show or compare, each written once.
#pragma once

#include "tr.h"
#include "types.h"

#include <array>
#include <cstdint>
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
inline constexpr std::string_view kNewGame = "* НАЧАЛО НОВОЙ ИГРЫ *";
inline constexpr std::string_view kGreeting1 =
    "ИТАК! Вы староста этой колонии и теперь все зависит от Вас,будет ли наша колония "
    "процветать или придет в упадок...";
inline constexpr std::string_view kGreeting2 =
    "Ну, а мы простые крестьяне готовы выполнять Ваши распоряжения.";

// Construction commands.
inline constexpr std::string_view kShortage = "Не хватает ресурсов на постройку.";
inline constexpr std::string_view kCancelled = "Команда отменена!";
inline constexpr std::string_view kDemolishPrompt =
    "Щелкните мышкой на объкте, который хотите разрушить";
inline constexpr std::string_view kDemolished = "Постройка разрушена!";

// Year turn.
inline constexpr std::string_view kHunger =
    "Людям не хватает еды! Продолжительность жизни снижается!";
inline constexpr std::string_view kTheft = "Часть продовольствия похищена БОМЖами...";
inline constexpr std::string_view kSpoiled = "Часть продовольствия пропала, так как негде хранить.";
inline constexpr std::string_view kDeathsPrefix = "Умерших за год: ";
inline constexpr std::string_view kBirthsPrefix = "Родилось: ";
inline constexpr std::string_view kPeopleSuffix = " чел";
inline constexpr std::string_view kExtinct = "Наша колония вымерла...";
inline constexpr std::string_view kLastYearLine =
    "Колония дожила до последнего года, который может счесть игра: ходов больше не будет.";

// Every line the rules write into the log but the building kinds' own (catalogue.h) and a year's
// two counts: a new line of the log is added here too, or a kept game that holds it is refused.
inline constexpr std::array<std::string_view, 13> kLogLines{
    kSeparator,  kNewGame, kGreeting1, kGreeting2, kShortage, kCancelled,    kDemolishPrompt,
    kDemolished, kHunger,  kTheft,     kSpoiled,   kExtinct,  kLastYearLine,
};

// A year's count in the log: the prefix, the number in plain decimal, kPeopleSuffix.
constexpr bool IsCountLine(std::string_view line) {
    for (const std::string_view prefix : {kDeathsPrefix, kBirthsPrefix}) {
        if (!line.starts_with(prefix) || !line.ends_with(kPeopleSuffix) ||
            line.size() <= prefix.size() + kPeopleSuffix.size()) {
            continue;
        }
        const std::string_view n =
            line.substr(prefix.size(), line.size() - prefix.size() - kPeopleSuffix.size());
        if (n.size() > 10 || (n.size() > 1 && n[0] == '0')) {
            return false;
        }
        std::int64_t v = 0;
        for (const char c : n) {
            if (c < '0' || c > '9') {
                return false;
            }
            v = v * 10 + (c - '0');
        }
        return v <= INT32_MAX;
    }
    return false;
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

// Given names, 6 characters each with their blanks; entry k of the game is index k - 1.
inline constexpr std::array<NameString, 8> WomenNames{
    NameString{"Аня   "}, NameString{"Маша  "}, NameString{"Миля  "}, NameString{"Соня  "},
    NameString{"Лена  "}, NameString{"Таня  "}, NameString{"Катя  "}, NameString{"Света "},
};
inline constexpr std::array<NameString, 8> MenNames{
    NameString{"Саша  "}, NameString{"Женя  "}, NameString{"Миша  "}, NameString{"Алёша "},
    NameString{"Андрей"}, NameString{"Рома  "}, NameString{"Ваня  "}, NameString{"Вова  "},
};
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
