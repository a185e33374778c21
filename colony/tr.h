// Marks a text the player sees for the catalogue of translations (translations/*.ts): lupdate
// reads OLMARA_TR as Qt's QT_TRANSLATE_NOOP, the code gets the Russian text itself. The context
// is a string literal, the one the front end renders the text with.
#pragma once

#define OLMARA_TR(context, text) text
