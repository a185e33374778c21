// The chronicle's words in the player's language, as Qt takes them.
#pragma once

#include "shown/chroniclecharts.h"

#include <QString>

#include <string_view>

namespace olmara {

inline QString Word(std::string_view text) {
    return QString::fromStdString(colony::ChronicleWord(text));
}

} // namespace olmara
