// The log's lines and the colonists' names in the player's language. The colony keeps both in
// Russian, as its file does; they are rendered only where they are shown.
#pragma once

#include <string>
#include <string_view>

namespace colony {

// A line of the log as the rules wrote it, in the player's language; a line the rules never write
// is shown as it is.
std::string LogLineShown(std::string_view line);

// A given name as a record holds it, blanks and all, in the player's language, without the blanks;
// in Russian it is the record's own.
std::string NameShown(std::string_view name);

} // namespace colony
