// Qt's own texts in the player's language: the buttons of message boxes, the file dialog, the
// log's context menu. The game's own texts are Russian already and go through no translation.
#pragma once

#include <QString>

class QCoreApplication;

namespace olmara {

// Installs Qt's Russian translation into the application for its lifetime. Returns what went
// wrong, for standard error, or an empty text: without it the game plays on, with Qt's texts in
// English.
QString InstallQtTranslation(QCoreApplication& app);

} // namespace olmara
