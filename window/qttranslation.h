// The player's language: the game's own texts through the catalogue (translations/), and Qt's own
// texts (the buttons of message boxes, the file dialog, the log's context menu) to match.
#pragma once

#include <QString>

#include <string_view>

class QCoreApplication;
class QTranslator;

namespace olmara {

// The folder of the built catalogue: translations beside the binary, as a build keeps it, else the
// installed one.
QString TranslationsFolder(const QString& binaryDir);

// Loads the game's catalogue of the language from that folder into the translator.
bool LoadCatalogue(QTranslator& translator, std::string_view language, const QString& folder);

// Installs the language ("ru" or "en", as the command line checked it) into the application for
// its lifetime. Russian is the game's own and takes Qt's Russian translation and, from its
// catalogue, the forms of its counted texts; another language takes the game's catalogue of it and
// Qt's texts as they are. Returns what went wrong, for standard error, or an empty text: without
// it the game plays on, in Russian where its catalogue is missing and with Qt's texts in English
// where Qt's translation is.
QString InstallTranslation(QCoreApplication& app, std::string_view language);
// The same with the catalogue read from that folder.
QString InstallTranslation(QCoreApplication& app, std::string_view language, const QString& folder);

} // namespace olmara
