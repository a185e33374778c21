/*
 * Installs the translators for a language and returns a text saying what could not be loaded,
 * empty when nothing is missing. Russian needs Qt's own translation as well as the game's
 * catalogue; other languages load the catalogue alone. Once a catalogue is in, the rules' texts
 * are routed through the same Qt translators by way of FromCatalogue. The application object must
 * exist first, as it owns the translators.
 */
#include "qttranslation.h"

#include "qtvalues.h"
#include "shown/translate.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <string>

namespace olmara {

namespace {
// Debian's qt6-translations-l10n puts it in Qt's folder of translations.
constexpr const char* kQtTranslation = "qtbase_ru";
// Only marked for extraction here; the translation is looked up where the message is built.
constexpr const char* kQtMissing = QT_TRANSLATE_NOOP(
    "cmdline", "нет перевода Qt на русский %1.qm в папке %2 (qt6-translations-l10n)");

// Both views are copied because Qt wants null-terminated strings, which a string_view does not
// promise. The count n selects the plural form, and a text with no translation comes back as its
// source.
std::string FromCatalogue(std::string_view context, std::string_view source, int n) {
    const std::string c(context);
    const std::string s(source);
    return QCoreApplication::translate(c.c_str(), s.c_str(), nullptr, n).toStdString();
}
QString CatalogueName(std::string_view language) {
    return QStringLiteral("olmara_") + FromView(language);
}
// The game's catalogue of the language, or what is missing.
QString InstallCatalogue(QCoreApplication& app, std::string_view language, const QString& folder) {
    // Installing does not pass ownership to Qt, so the application is made the parent to keep the
    // translator alive. One that fails to load is deleted at once.
    auto* translator = new QTranslator(&app);
    if (!LoadCatalogue(*translator, language, folder)) {
        delete translator;
        return QStringLiteral("нет каталога текстов %1.qm в папке %2")
            .arg(CatalogueName(language), QDir::toNativeSeparators(folder));
    }
    QCoreApplication::installTranslator(translator);
    // Reached only after a successful load, so a failure leaves the rules' translator as it was.
    colony::SetTranslator(&FromCatalogue);
    return {};
}
} // namespace

bool LoadCatalogue(QTranslator& translator, std::string_view language, const QString& folder) {
    // The name carries no suffix, as load() tries .qm itself: "en" looks for olmara_en.qm.
    return translator.load(CatalogueName(language), folder);
}

QString TranslationsFolder(const QString& binaryDir) {
    const QString beside = QDir::cleanPath(binaryDir + QStringLiteral("/translations"));
    if (QFileInfo(beside).isDir()) {
        return beside;
    }
    // This folder is returned unchecked; if it is absent, the failure shows up later as a missing
    // catalogue.
    return QDir::cleanPath(binaryDir + QStringLiteral("/" OLMARA_TRANSLATIONS_FROM_BINARY));
}

QString InstallTranslation(QCoreApplication& app, std::string_view language) {
    return InstallTranslation(app, language,
                              TranslationsFolder(QCoreApplication::applicationDirPath()));
}

QString InstallTranslation(QCoreApplication& app, std::string_view language,
                           const QString& catalogues) {
    if (language == "ru") {
        auto* qt = new QTranslator(&app);
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QString missing;
        if (qt->load(QString::fromLatin1(kQtTranslation), folder)) {
            QCoreApplication::installTranslator(qt);
        } else {
            // A missing Qt translation does not stop the game's catalogue from being tried; the
            // two problems are joined with a semicolon if both fail.
            delete qt;
            missing =
                QCoreApplication::translate("cmdline", kQtMissing)
                    .arg(QString::fromLatin1(kQtTranslation), QDir::toNativeSeparators(folder));
        }
        // Russian's catalogue gives its texts with a count their forms; without it the rules'
        // own texts stand, the same letters.
        if (const QString catalogue = InstallCatalogue(app, language, catalogues);
            !catalogue.isEmpty()) {
            return missing.isEmpty() ? catalogue : missing + QStringLiteral("; ") + catalogue;
        }
        return missing;
    }
    // Without the catalogue the source texts remain, and they are Russian, which the message adds.
    if (const QString missing = InstallCatalogue(app, language, catalogues); !missing.isEmpty()) {
        return missing + QStringLiteral(": игра идёт по-русски");
    }
    return {};
}

} // namespace olmara
