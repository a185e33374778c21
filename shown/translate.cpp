#include "translate.h"

namespace colony {

namespace {
Translator translator = nullptr;
} // namespace

void SetTranslator(Translator t) {
    translator = t;
}

std::string Translated(std::string_view context, std::string_view source) {
    return translator != nullptr ? translator(context, source) : std::string(source);
}

} // namespace colony
