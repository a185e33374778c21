// The captions of the window's controls that the guide names, so that the window and the guide
// read one text. Every front end shows these same captions.
#pragma once

#include <string_view>

namespace colony::caption {

// The menu bar.
inline constexpr std::string_view kGameMenu = "Игра";
inline constexpr std::string_view kNewColony = "Новая";
inline constexpr std::string_view kBuildMenu = "Стройка";
inline constexpr std::string_view kDemolish = "Уничтожить";
inline constexpr std::string_view kCancel = "Отмена постройки";
inline constexpr std::string_view kCensus = "Перепись населения";

inline constexpr std::string_view kTurn = "Х О Д";

// The building dialog; the census browses with the same arrows.
inline constexpr std::string_view kAllPlaces = "Всего мест:";
inline constexpr std::string_view kTaken = "Занято:";
inline constexpr std::string_view kIncome = "Доход:";
inline constexpr std::string_view kLeftArrows = "<<<";
inline constexpr std::string_view kRightArrows = ">>>";
inline constexpr std::string_view kConfirm = "Ок!";

// The census.
inline constexpr std::string_view kCensusTitle = "Все мертвые и живые";
inline constexpr std::string_view kOccupation = "профессия";
inline constexpr std::string_view kStatus = "статус";
inline constexpr std::string_view kCensusClose = "ok";

// The windows beside the game.
inline constexpr std::string_view kGuideTitle = "Справочник";
inline constexpr std::string_view kAdviserTitle = "Советы старейшине";

} // namespace colony::caption
