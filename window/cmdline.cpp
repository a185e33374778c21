/*
 * Turns the program's arguments into a CommandLine record and builds the text shown to the player
 * before a game window exists. The parser first scans the arguments for a language, then reads
 * them from left to right into one record, returning at the first mistake with a line in place of
 * the settings. Messages are kept as Russian patterns, and Said turns a pattern into finished text
 * for the parser, the usage text and the missing-display line. The remaining functions supply
 * defaults and facts for start-up: the catalogue folder, the save file's path, the version and a
 * seed from the clock. No state is kept between calls.
 */
#include "cmdline.h"

#include "qttranslation.h"
#include "version.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTranslator>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string_view>

namespace olmara {

namespace {

// The whole text must be one decimal number that fits 64 bits. from_chars skips no spaces and
// takes no sign for an unsigned type, so "+5", "-1" and " 7" give nothing. "12x" parses as 12 but
// stops before the x, which the ptr check catches, and 18446744073709551616 fails through ec as
// out of range.
std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// The command line's own messages, each a Russian pattern the catalogue translates.
constexpr const char* kCmdline = "cmdline";
constexpr const char* kUnknownOption =
    QT_TRANSLATE_NOOP("cmdline", "olmara: неизвестный параметр «%1»; см. olmara --help");
constexpr const char* kSeedNeedsNumber =
    QT_TRANSLATE_NOOP("cmdline", "olmara: после --seed нужно число; см. olmara --help");
// The values must be passed in this order: the highest seed for %1, then the text the player typed
// for %2.
constexpr const char* kBadSeed =
    QT_TRANSLATE_NOOP("cmdline", "olmara: зерно — целое число от 0 до %1, а не «%2»");
constexpr const char* kGameNeedsFile =
    QT_TRANSLATE_NOOP("cmdline", "olmara: после --game нужен файл; см. olmara --help");
constexpr const char* kVerifyNeedsFile =
    QT_TRANSLATE_NOOP("cmdline", "olmara: после --verify нужен файл колонии; см. olmara --help");
constexpr const char* kTwoFiles =
    QT_TRANSLATE_NOOP("cmdline", "olmara: --game и --continue называют два файла; укажите один");
constexpr const char* kNoDisplay = QT_TRANSLATE_NOOP(
    "cmdline",
    "olmara: нет экрана для окна (DISPLAY не задан); запустите игру в сеансе рабочего стола");

// The text of --help; %1 is the installed pictures' folder, from the program's.
constexpr const char* kUsage = QT_TRANSLATE_NOOP(
    "cmdline",
    "Запуск: olmara [--seed N] [--game ФАЙЛ | --continue] [--chronicle] [--language ЯЗЫК]\n"
    "        olmara --verify ФАЙЛ [--language ЯЗЫК]\n"
    "Ольмара: пошаговая игра о колонии в одном окне.\n"
    "Картинки игра читает из папки Image в рабочей папке; где её нет,\n"
    "из папки Image рядом с программой, как её держит сборка; иначе\n"
    "из установленных, %1 от папки программы\n"
    "(/usr/share/olmara/Image для /usr/games/olmara).\n"
    "\n"
    "  --seed N    начать случайные числа с N (от 0 до 18446744073709551615), чтобы\n"
    "              игру можно было сыграть снова; без него зерно — время суток\n"
    "              в миллисекундах от полуночи, UTC\n"
    "  --game ФАЙЛ хранить колонию в ФАЙЛе: если он есть, игра идёт дальше ровно\n"
    "              с того места, где сохранена, иначе ФАЙЛ (и его папка) создаётся\n"
    "              при первом сохранении; игра сохраняется после каждого действия,\n"
    "              кроме нажатий внутри открытой панели, и при закрытии окна;\n"
    "              с уже существующим ФАЙЛом --seed не действует\n"
    "  --continue  то же с файлом colony.olmara в папке данных игры\n"
    "              (~/.local/share/olmara/ в Linux)\n"
    "  --chronicle открыть летопись колонии рядом с игрой при запуске;\n"
    "              F2 в окне игры открывает её в любое время\n"
    "  --language ЯЗЫК  язык игры: ru (русский, по умолчанию, каким бы ни был язык\n"
    "              системы) или en (английский); сохранённая колония открывается\n"
    "              на любом\n"
    "  --verify ФАЙЛ  проверить сохранённую колонию без окна: сыграть её журнал\n"
    "              команд заново от основания и сказать одной строкой, приходит ли\n"
    "              он к сохранённой колонии (код выхода 0), с какой команды расходится\n"
    "              (1) или почему файл не прочитать (2)\n"
    "  --help      показать этот текст и выйти\n"
    "  --version   показать версию и выйти\n"
    "\n"
    "Зерно случайных чисел печатается в стандартный поток ошибок при запуске.\n");

// The language the line asks for, read before the rest so that every message speaks it; the last
// known one wins, as it does when the line is read.
std::string_view LanguageOf(const std::vector<std::string>& args) {
    std::string_view language = kLanguages.front();
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Stays empty for other arguments and for a --language with nothing after it; an empty
        // value matches no known language, so the choice so far stands.
        std::string_view value;
        if (args[i] == "--language" && i + 1 < args.size()) {
            value = args[++i];
        } else if (std::string_view(args[i]).starts_with("--language=")) {
            value = std::string_view(args[i]).substr(11);
        }
        // An unknown language is passed over here without a word; ParseCommandLine reports it when
        // it reaches the same argument.
        if (std::find(kLanguages.begin(), kLanguages.end(), value) != kLanguages.end()) {
            language = value;
        }
    }
    // The view may point into a string of args, so it is good only while args lives unchanged.
    return language;
}

// Starts from a fresh record, so settings read before the mistake are dropped and the other fields
// hold their defaults.
CommandLine Error(std::string line) {
    CommandLine result;
    result.action = CommandLine::Action::Error;
    result.error = std::move(line);
    return result;
}

// For "de" the line is "olmara: языка «de» игра не знает; есть языки: ru en". An empty language
// means that the value was missing, and the line then asks for one.
std::string UnknownLanguage(std::string_view language) {
    std::string line = language.empty()
                           ? std::string("olmara: после --language нужен язык")
                           : "olmara: языка «" + std::string(language) + "» игра не знает";
    line += "; есть языки:";
    for (const std::string_view known : kLanguages) {
        line.append(" ").append(known);
    }
    return line;
}

} // namespace

QString CataloguesBesideProgram() {
    // Read before the application exists, whose folder Qt would give; Linux names it here.
    return TranslationsFolder(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
}

// The Russian pattern is both the key looked up in the catalogue and the fallback: if the
// catalogue does not load or has no entry, the text stays Russian. Rewording a pattern therefore
// needs the same change in the catalogue. The translator is local and never installed, so nothing
// outside this call is affected.
std::string Said(std::string_view language, const char* pattern,
                 const std::vector<std::string>& args, const QString& catalogues) {
    QString text = QString::fromUtf8(pattern);
    if (language != kLanguages.front()) {
        QTranslator translator;
        if (LoadCatalogue(translator, language, catalogues)) {
            if (const QString translated = translator.translate(kCmdline, pattern);
                !translated.isEmpty()) {
                text = translated;
            }
        }
    }
    // In one pass, so that a %2 the player typed stays as typed.
    const auto value = [&args](std::size_t i) { return QString::fromStdString(args[i]); };
    // Only one or two values are filled in; with none, or with more than two, the pattern is
    // returned with its markers untouched.
    if (args.size() == 1) {
        text = text.arg(value(0));
    } else if (args.size() == 2) {
        text = text.arg(value(0), value(1));
    }
    return text.toStdString();
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    return ParseCommandLine(args, CataloguesBesideProgram());
}

// When an option is repeated, the last value wins, though each one must be valid. --version
// returns at once, so nothing after it is checked, while --help waits for the end: "--version
// --bogus" gives the version, but "--help --bogus" gives an error.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const QString& catalogues) {
    const std::string_view said = LanguageOf(args);
    const auto error = [&](const char* pattern, std::vector<std::string> values = {}) {
        return Error(Said(said, pattern, values, catalogues));
    };
    CommandLine result;
    bool help = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // The help in the language of the whole line: what follows is read too.
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        if (arg == "--language" || arg.starts_with("--language=")) {
            if (arg == "--language" && i + 1 == args.size()) {
                return Error(UnknownLanguage({}));
            }
            // "--language=" yields an empty view, which fails the lookup below and gets the line
            // for a missing language.
            const std::string_view language =
                arg == "--language" ? std::string_view(args[++i]) : arg.substr(11);
            if (std::find(kLanguages.begin(), kLanguages.end(), language) == kLanguages.end()) {
                return Error(UnknownLanguage(language));
            }
            result.language = std::string(language);
            continue;
        }
        if (arg == "--version") {
            result.action = CommandLine::Action::Version;
            return result;
        }
        if (arg == "--continue") {
            result.continueGame = true;
            continue;
        }
        // An option that names a file, as "--name FILE" or "--name=FILE"; false for another.
        std::optional<CommandLine> failed;
        // Returns true once the option is recognised, even when its file is missing; the caller
        // must then look at failed. The target is generic because game is an optional string and
        // verify a plain one.
        const auto fileOption = [&](std::string_view name, const char* missing, auto& into) {
            // The character after the name must be '=', so "--games" is not taken for --game.
            if (arg != name &&
                !(arg.starts_with(name) && arg.substr(name.size()).starts_with('='))) {
                return false;
            }
            // For "--game=a.olmara" the name has 6 characters, so the file starts at 7. In the
            // two-word form the next argument is consumed whatever it looks like: "--game
            // --continue" names a file called "--continue".
            const std::string_view file = arg != name           ? arg.substr(name.size() + 1)
                                          : i + 1 < args.size() ? std::string_view(args[++i])
                                                                : std::string_view();
            // An empty name counts as missing, so a stored file name is never empty; the test of
            // verify after the loop relies on this.
            if (file.empty()) {
                failed = error(missing);
            } else {
                into = std::string(file);
            }
            return true;
        };
        if (fileOption("--game", kGameNeedsFile, result.game) ||
            fileOption("--verify", kVerifyNeedsFile, result.verify)) {
            if (failed) {
                return *failed;
            }
            continue;
        }
        if (arg == "--chronicle") {
            result.chronicle = true;
            continue;
        }
        std::string_view number;
        if (arg == "--seed") {
            if (i + 1 == args.size()) {
                return error(kSeedNeedsNumber);
            }
            number = args[++i];
        } else if (arg.starts_with("--seed=")) {
            number = arg.substr(7);
        } else {
            return error(kUnknownOption, {std::string(arg)});
        }
        result.seed = ParseSeed(number);
        if (!result.seed) {
            return error(kBadSeed, {std::to_string(UINT64_MAX), std::string(number)});
        }
    }
    // Tested before the clash of two files, so "--help --game a --continue" still shows the help.
    if (help) {
        result.action = CommandLine::Action::Help;
        return result;
    }
    if (result.game && result.continueGame) {
        return error(kTwoFiles);
    }
    // Verify takes precedence over playing, but the other fields keep what was read. Without it
    // the action stays at its default, Play.
    if (!result.verify.empty()) {
        result.action = CommandLine::Action::Verify;
    }
    return result;
}

std::string UsageText(std::string_view language, const QString& catalogues) {
    return Said(language, kUsage, {OLMARA_PICTURES_FROM_BINARY}, catalogues);
}

// The generic location adds no organisation or application name, so the folder does not depend on
// what the application object is called.
std::string DefaultGameFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return (folder + QStringLiteral("/olmara/colony.olmara")).toStdString();
}

// The literals are joined by the compiler, so OLMARA_VERSION must itself be a string literal.
std::string VersionText() {
    return "olmara " OLMARA_VERSION "\n";
}

// The remainder by a day drops the date: 90000000 ms after the epoch gives 3600000, one in the
// morning. A clock set before 1970 gives a negative remainder, and adding a day lifts it back into
// range: -1 becomes 86399999.
std::uint64_t SeedFromClock() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;
    return static_cast<std::uint64_t>(((ms % kDay) + kDay) % kDay);
}

// The three strings may be null, and null counts the same as empty. A named platform needs its own
// display: "xcb" with only wayland set yields the message. With no platform named, either display
// is enough.
std::string MissingDisplay(const char* platform, const char* display, const char* wayland,
                           std::string_view language, const QString& catalogues) {
    const auto set = [](const char* v) { return v != nullptr && *v != '\0'; };
    const std::string_view p = set(platform) ? std::string_view(platform) : std::string_view();
    // Matching by prefix also accepts longer forms such as "wayland-egl".
    const bool needsX = p.starts_with("xcb");
    const bool needsWayland = p.starts_with("wayland");
    // Other platforms (offscreen, vnc and the like) bring their own screen.
    if (!p.empty() && !needsX && !needsWayland) {
        return {};
    }
    if ((needsX || p.empty()) && set(display)) {
        return {};
    }
    if ((needsWayland || p.empty()) && set(wayland)) {
        return {};
    }
    return Said(language, kNoDisplay, {}, catalogues);
}

} // namespace olmara
