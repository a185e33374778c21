// The page's language beside Russian: the catalogue it fetched (tools/catalogue.mjs made it of the
// desktop's .ts) becomes the rules' translator, so that what the window shows comes in that
// language. The page picks a count's plural form with the browser's Intl.PluralRules, in Qt's
// order of the forms.
#include "shown/translate.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Catalogue {
    // By context, then source: the translation, or its plural forms in Qt's order.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>, std::less<>> texts;
    // pluralForm(n): the index of n's form.
    emscripten::val pluralForm = emscripten::val::undefined();
};

Catalogue& Current() {
    static Catalogue catalogue;
    return catalogue;
}

// Every %n given its number, as Qt's translate does.
std::string WithCount(std::string text, int n) {
    return colony::Filled(std::move(text), "%n", std::to_string(n));
}

std::string FromCatalogue(std::string_view context, std::string_view source, int n) {
    const Catalogue& c = Current();
    const auto found = c.texts.find(std::pair<std::string, std::string>(context, source));
    if (found == c.texts.end() || found->second.empty()) {
        return n < 0 ? std::string(source) : WithCount(std::string(source), n);
    }
    const std::vector<std::string>& forms = found->second;
    if (n < 0) {
        return forms.front();
    }
    const std::size_t form = c.pluralForm(n).as<std::size_t>();
    return WithCount(forms[form < forms.size() ? form : forms.size() - 1], n);
}

// The catalogue's texts as [context, source, [forms]] and the function that picks a count's form;
// from then on the window shows them.
void SetCatalogue(const emscripten::val& texts, const emscripten::val& pluralForm) {
    Catalogue& c = Current();
    c.texts.clear();
    const auto count = texts["length"].as<std::size_t>();
    for (std::size_t i = 0; i < count; ++i) {
        const emscripten::val entry = texts[i];
        c.texts[{entry[0].as<std::string>(), entry[1].as<std::string>()}] =
            emscripten::vecFromJSArray<std::string>(entry[2]);
    }
    c.pluralForm = pluralForm;
    colony::SetTranslator(&FromCatalogue);
}

} // namespace

EMSCRIPTEN_BINDINGS(olmara_translation) {
    emscripten::function("setCatalogue", &SetCatalogue);
}
