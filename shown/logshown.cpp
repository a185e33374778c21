#include "logshown.h"

#include "colony/texts.h"
#include "translate.h"

namespace colony {

std::string LogLineShown(std::string_view line) {
    if (!Translating()) {
        return std::string(line);
    }
    if (const text::ReadCount count = text::CountOfLine(line); !count.count.empty()) {
        return TranslatedCount(kLogContext, count.count, count.n);
    }
    // A line the catalogue lacks (the separator) comes back as it is.
    return Translated(kLogContext, line);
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
