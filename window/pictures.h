// The eleven picture files and how they are read.
#pragma once

#include "colony/types.h"
#include "layout/controls.h"

#include <QImage>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <string_view>

namespace olmara {

// Told the text of an error box that names the pictures that cannot be read.
using ErrorReport = std::function<void(const QString& message)>;

using layout::kBuildingPicture;
using layout::kBuildingsLegend;
using layout::kMenPicture;
using layout::kStoresLegend;
using layout::LegendEntry;

// The order in which the map view reads the building pictures it keeps.
inline constexpr std::array<colony::Kind, 6> kBuildingLoadOrder{
    colony::bkHouse, colony::bkQuarry, colony::bkSawmill,
    colony::bkField, colony::bkLodge,  colony::bkGranary,
};

inline constexpr int kPictureSide = colony::kCellSide;

// The folder the pictures are read from: "Image" under the working folder when it is there;
// else "Image" beside the binary, as the build tree keeps it, so that a built game runs from any
// folder; else the installed pictures, found from the folder that holds the binary
// (../share/olmara/Image), so that an installed game does too.
QString PicturesFolder(const QString& binaryDir);
QString PicturesFolder(); // for this program's binary

// A picture that could not be read: its file, the folder it was looked for in, and why.
struct PictureFailure {
    QString file;
    QString folder;
    QString problem;
};

// The text of one error box that tells of every failure in the list.
QString FailureMessage(const QList<PictureFailure>& failures);

// Reads NAME from PicturesFolder() as a BMP. A file that is missing, unreadable or not a BMP
// stands in as a blank picture of a cell's size, so the game can go on; the first form fills in
// why, the second reports it.
QImage ReadPicture(std::string_view file, PictureFailure& failure);
QImage ReadPicture(std::string_view file, const ErrorReport& report);

} // namespace olmara
