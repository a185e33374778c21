#include "translate.h"

namespace colony {

namespace {
Translator translator = nullptr;
} // namespace

void SetTranslator(Translator t) {
    translator = t;
}

std::string Translated(std::string_view context, std::string_view source) {
    return translator != nullptr ? translator(context, source, -1) : std::string(source);
}

std::string TranslatedCount(std::string_view context, std::string_view source, int n) {
    if (translator != nullptr) {
        return translator(context, source, n);
    }
    std::string text(source);
    if (const std::size_t at = text.find("%n"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(n));
    }
    return text;
}

bool Translating() {
    return translator != nullptr;
}

} // namespace colony
