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
    std::string_view bare = name;
    while (bare.ends_with(' ')) {
        bare.remove_suffix(1);
    }
    // Russian's catalogue gives the name back: it keeps its blanks, as without a catalogue.
    std::string shown = Translated(kNamesContext, bare);
    return shown == bare ? std::string(name) : shown;
}

} // namespace colony
