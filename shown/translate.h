// The one seam through which the front ends show the game's texts in the player's language. The
// rules and the tables hold the Russian texts, marked with OLMARA_TR; a front end that speaks
// another language sets a translator once at start-up.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace colony {

struct LoadError;

// The contexts of the catalogue, as the marked texts name them.
inline constexpr std::string_view kWindowContext = "window";
inline constexpr std::string_view kBuildingsContext = "buildings";
inline constexpr std::string_view kCountersContext = "counters";
inline constexpr std::string_view kCensusContext = "census";
inline constexpr std::string_view kGuideContext = "guide";
inline constexpr std::string_view kLogContext = "log";
inline constexpr std::string_view kNamesContext = "names";

// The text in the player's language; a text the catalogue lacks comes back as it is. A text with a
// count gives %n its number and takes the language's plural form for it; n is -1 for none.
using Translator = std::string (*)(std::string_view context, std::string_view source, int n);

// None (the default) shows every text in Russian, unchanged.
void SetTranslator(Translator translator);
// The one set, for a library that links a copy of this seam of its own.
Translator CurrentTranslator();

std::string Translated(std::string_view context, std::string_view source);
std::string TranslatedCount(std::string_view context, std::string_view source, int n);
// The same where Russian without a catalogue shows the rules' own words: `russian` in place of the
// source's `counted` ("%n лет" gives way to "2 года").
std::string TranslatedCount(std::string_view context, std::string_view source, int n,
                            std::string_view counted, std::string_view russian);
// The text with every `marker` ("%n", "%1") given `value`, as Qt's translate and arg do.
std::string Filled(std::string text, std::string_view marker, std::string_view value);
// The text with %1, %2, ... (at most nine) given `values` in order.
std::string Filled(std::string text, std::initializer_list<std::string> values);

// Why a kept file was refused, in the player's language where the catalogue has its words.
std::string LoadErrorShown(const LoadError& error);

// Whether a translator is set: the texts with a count are the rules' own in Russian.
bool Translating();

} // namespace colony
