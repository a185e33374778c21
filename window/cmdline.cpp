#include "cmdline.h"

#include "version.h"

#include <QStandardPaths>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string_view>

namespace olmara {

namespace {

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

CommandLine Error(std::string line) {
    CommandLine result;
    result.action = CommandLine::Action::Error;
    result.error = std::move(line);
    return result;
}

std::string UnknownLanguage(std::string_view language) {
    std::string line = language.empty() ? std::string("olmara: после --language нужен язык")
                                        : "olmara: языка «" + std::string(language) +
                                              "» игра не знает";
    line += "; есть языки:";
    for (const std::string_view known : kLanguages) {
        line.append(" ").append(known);
    }
    return line;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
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
        if (arg == "--game" || arg.starts_with("--game=")) {
            if (arg == "--game" && i + 1 == args.size()) {
                return Error("olmara: --game needs a file; see olmara --help");
            }
            const std::string_view file =
                arg == "--game" ? std::string_view(args[++i]) : arg.substr(7);
            if (file.empty()) {
                return Error("olmara: --game needs a file; see olmara --help");
            }
            result.game = std::string(file);
            continue;
        }
        if (arg == "--chronicle") {
            result.chronicle = true;
            continue;
        }
        std::string_view number;
        if (arg == "--seed") {
            if (i + 1 == args.size()) {
                return Error("olmara: --seed needs a number; see olmara --help");
            }
            number = args[++i];
        } else if (arg.starts_with("--seed=")) {
            number = arg.substr(7);
        } else {
            return Error("olmara: unknown option '" + std::string(arg) + "'; see olmara --help");
        }
        result.seed = ParseSeed(number);
        if (!result.seed) {
            return Error("olmara: the seed must be a whole number from 0 to " +
                         std::to_string(UINT64_MAX) + ", not '" + std::string(number) + "'");
        }
    }
    if (help) {
        result.action = CommandLine::Action::Help;
        return result;
    }
    if (result.game && result.continueGame) {
        return Error("olmara: --game and --continue name two files; give one of them");
    }
    return result;
}

std::string UsageText(std::string_view language) {
    if (language == "en") {
        return "Usage: olmara [--seed N] [--game FILE | --continue] [--chronicle] [--language LANG]\n"
               "Ольмара: a turn-based colony game, played in one window.\n"
               "Its pictures are read from the folder Image in the working folder; where there\n"
               "is none, from the folder Image beside this program, as a build keeps it; else\n"
               "from the installed ones, " OLMARA_PICTURES_FROM_BINARY " from the folder of this\n"
               "program (/usr/share/olmara/Image for /usr/games/olmara).\n"
               "\n"
               "  --seed N    start the random numbers from N (0 to 18446744073709551615),\n"
               "              so that a game can be played again; without it the seed is\n"
               "              the time of day in milliseconds since midnight, UTC\n"
               "  --game FILE keep the colony in FILE: if FILE exists the game goes on\n"
               "              exactly where it was saved, else FILE (and its folder) is\n"
               "              made at the first save; the game saves after every action\n"
               "              but the presses inside an open panel, and when the window\n"
               "              closes; with an existing FILE --seed is not used\n"
               "  --continue  the same with the file colony.olmara in the game's data\n"
               "              folder (~/.local/share/olmara/ on Linux)\n"
               "  --chronicle open the chronicle of the colony beside the game at start-up;\n"
               "              F2 in the game's window opens it at any time\n"
               "  --language LANG  the language of the game: ru (Russian, the default,\n"
               "              whatever the system's language) or en (English); a kept\n"
               "              colony opens in either\n"
               "  --help      show this text and exit\n"
               "  --version   show the version and exit\n"
               "\n"
               "The seed used is printed on standard error at start-up.\n";
    }
    return "Запуск: olmara [--seed N] [--game ФАЙЛ | --continue] [--chronicle] [--language ЯЗЫК]\n"
           "Ольмара: пошаговая игра о колонии в одном окне.\n"
           "Картинки игра читает из папки Image в рабочей папке; где её нет, из папки Image\n"
           "рядом с программой, как её держит сборка; иначе из установленных, "
           OLMARA_PICTURES_FROM_BINARY "\n"
           "от папки программы (/usr/share/olmara/Image для /usr/games/olmara).\n"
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
           "  --help      показать этот текст и выйти\n"
           "  --version   показать версию и выйти\n"
           "\n"
           "Зерно случайных чисел печатается в стандартный поток ошибок при запуске.\n";
}

std::string DefaultGameFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return (folder + QStringLiteral("/olmara/colony.olmara")).toStdString();
}

std::string VersionText() {
    return "olmara " OLMARA_VERSION "\n";
}

std::uint64_t SeedFromClock() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;
    return static_cast<std::uint64_t>(((ms % kDay) + kDay) % kDay);
}

std::string MissingDisplay(const char* platform, const char* display, const char* wayland) {
    const auto set = [](const char* v) { return v != nullptr && *v != '\0'; };
    const std::string_view p = set(platform) ? std::string_view(platform) : std::string_view();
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
    return "olmara: no display to open the window on (DISPLAY is not set); run it in a desktop "
           "session";
}

} // namespace olmara
