/*
 * Looks up Qt's own Russian texts in the folder Qt reports for translations and installs them in
 * the application, or returns a line naming the file and the folder.
 */
#include "qttranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace olmara {

namespace {
// Debian's qt6-translations-l10n puts it in Qt's folder of translations.
constexpr const char* kQtTranslation = "qtbase_ru";
} // namespace

QString InstallQtTranslation(QCoreApplication& app) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Installing a translator does not pass ownership, so the application is its parent and keeps
    // it until the end.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QString::fromLatin1(kQtTranslation), folder)) {
        delete translator;
        return QStringLiteral("Qt's Russian translation %1.qm is not in %2 (qt6-translations-l10n)")
            .arg(QString::fromLatin1(kQtTranslation), QDir::toNativeSeparators(folder));
    }
    QCoreApplication::installTranslator(translator);
    return {};
}

} // namespace olmara
