// Marks a text the player sees for the catalogue of translations (translations/*.ts): lupdate
// reads OLMARA_TR as Qt's QT_TRANSLATE_NOOP, the code gets the Russian text itself. The context
// is a string literal, the one the front end renders the text with.
#pragma once

#define OLMARA_TR(context, text) text
// A text with a count, %n, which each language renders in its plural forms (QT_TRANSLATE_N_NOOP).
#define OLMARA_TR_N(context, text) text
