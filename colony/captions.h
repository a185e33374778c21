// The captions of the window's controls that the guide names, so that the window and the guide
// read one text. Every front end shows these same captions.
#pragma once

#include "tr.h"

#include <string_view>

namespace colony::caption {

// The menu bar.
inline constexpr std::string_view kGameMenu = OLMARA_TR("window", "Игра");
inline constexpr std::string_view kNewColony = OLMARA_TR("window", "Новая");
inline constexpr std::string_view kBuildMenu = OLMARA_TR("window", "Стройка");
inline constexpr std::string_view kDemolish = OLMARA_TR("window", "Уничтожить");
inline constexpr std::string_view kCancel = OLMARA_TR("window", "Отмена постройки");
inline constexpr std::string_view kCensus = OLMARA_TR("window", "Перепись населения");

inline constexpr std::string_view kTurn = OLMARA_TR("window", "Х О Д");

// The building dialog; the census browses with the same arrows.
inline constexpr std::string_view kAllPlaces = OLMARA_TR("window", "Всего мест:");
inline constexpr std::string_view kTaken = OLMARA_TR("window", "Занято:");
inline constexpr std::string_view kIncome = OLMARA_TR("window", "Доход:");
inline constexpr std::string_view kLeftArrows = OLMARA_TR("window", "<<<");
inline constexpr std::string_view kRightArrows = OLMARA_TR("window", ">>>");
inline constexpr std::string_view kConfirm = OLMARA_TR("window", "Ок!");

// The census.
inline constexpr std::string_view kCensusTitle = OLMARA_TR("window", "Все мертвые и живые");
inline constexpr std::string_view kOccupation = OLMARA_TR("window", "профессия");
inline constexpr std::string_view kStatus = OLMARA_TR("window", "статус");
inline constexpr std::string_view kCensusClose = OLMARA_TR("window", "ok");

// The windows beside the game.
inline constexpr std::string_view kGuideTitle = OLMARA_TR("window", "Справочник");
inline constexpr std::string_view kAdviserTitle = OLMARA_TR("window", "Советы старейшине");

} // namespace colony::caption
