// The eleven picture files and how they are read.
#pragma once

#include "colony/types.h"

#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <string_view>

namespace olmara {

// Told once for every picture that cannot be read; the text names the file.
using ErrorReport = std::function<void(const QString& message)>;

inline constexpr std::string_view kMenPicture = "men.bmp";

struct LegendEntry {
    std::string_view file;
    int x;
    int y;
};

inline constexpr std::array<LegendEntry, 5> kStoresLegend{{
    {kMenPicture, 5, 5},
    {"food.bmp", 5, 40},
    {"derevo.bmp", 5, 75},
    {"kamen.bmp", 5, 110},
    {"shkura.bmp", 5, 145},
}};

// Indexed by building kind; entry 0 stands for no building.
inline constexpr std::array<std::string_view, 7> kBuildingPicture{
    "", "hoom.bmp", "zakroma.bmp", "pole.bmp", "storojka.bmp", "lesopilka.bmp", "Kamenolomny.bmp",
};

inline constexpr std::array<LegendEntry, 6> kBuildingsLegend{{
    {kBuildingPicture[colony::bkHouse], 5, 5},
    {kBuildingPicture[colony::bkGranary], 5, 40},
    {kBuildingPicture[colony::bkField], 5, 75},
    {kBuildingPicture[colony::bkLodge], 5, 110},
    {kBuildingPicture[colony::bkSawmill], 5, 145},
    {kBuildingPicture[colony::bkQuarry], 5, 180},
}};

// The order in which the map view reads the building pictures it keeps.
inline constexpr std::array<colony::Kind, 6> kBuildingLoadOrder{
    colony::bkHouse, colony::bkQuarry, colony::bkSawmill,
    colony::bkField, colony::bkLodge,  colony::bkGranary,
};

inline constexpr int kPictureSide = 30;

// "Image/NAME" under the current working directory.
QString PicturePath(std::string_view file);

// Reads Image/NAME as a BMP. A file that is missing, unreadable or not a BMP is reported and
// stands in as a blank picture of a cell's size, so the game can go on.
QImage ReadPicture(std::string_view file, const ErrorReport& report);

} // namespace olmara
