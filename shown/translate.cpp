/*
 * Keeps the one translator a front end sets and sends the shown texts through it. While it is null
 * the Russian source comes back, with any count filled in here; once set, it gets the source and
 * the number and picks the form itself. The pointer is shared by all callers without a lock, so it
 * has to be set before other threads read it.
 */
#include "translate.h"

#include "colony/consistency.h"
#include "colony/savegame.h"

namespace colony {

namespace {
Translator translator = nullptr;
} // namespace

void SetTranslator(Translator t) {
    translator = t;
}

Translator CurrentTranslator() {
    return translator;
}

std::string Translated(std::string_view context, std::string_view source) {
    return translator != nullptr ? translator(context, source, -1) : std::string(source);
}

std::string TranslatedCount(std::string_view context, std::string_view source, int n) {
    if (translator != nullptr) {
        return translator(context, source, n);
    }
    return Filled(std::string(source), "%n", std::to_string(n));
}

std::string TranslatedCount(std::string_view context, std::string_view source, int n,
                            std::string_view counted, std::string_view russian) {
    return translator != nullptr ? translator(context, source, n)
                                 : Filled(std::string(source), counted, russian);
}

std::string Filled(std::string text, std::string_view marker, std::string_view value) {
    // The search goes on behind the inserted value, so a value that holds the marker itself is not
    // filled again and the loop ends.
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + value.size())) {
        text.replace(at, marker.size(), value);
    }
    return text;
}

std::string Filled(std::string text, std::initializer_list<std::string> values) {
    return WithValues(std::move(text), values);
}

std::string LoadErrorShown(const LoadError& error) {
    return LoadErrorReason(error, translator != nullptr ? &Translated : nullptr);
}

bool Translating() {
    return translator != nullptr;
}

} // namespace colony
