#include "logshown.h"

#include "colony/catalogue.h"
#include "translate.h"

namespace colony {

std::string LogLineShown(std::string_view line) {
    if (!Translating()) {
        return std::string(line);
    }
    if (const text::ReadCount count = text::CountOfLine(line); !count.count.empty()) {
        return TranslatedCount(kLogContext, count.count, count.n);
    }
    // Only a line the rules write is looked up; the separator the catalogue lacks comes back as
    // it is.
    return IsLogLine(line) ? Translated(kLogContext, line) : std::string(line);
}

std::string NameShown(std::string_view name) {
    if (!Translating()) {
        return std::string(name);
    }
    while (name.ends_with(' ')) {
        name.remove_suffix(1);
    }
    return Translated(kNamesContext, name);
}

} // namespace colony
