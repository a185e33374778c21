// The command line and the start-up checks made before any window exists.
#include "cmdline.h"

#include <QDir>
#include <QTest>

using olmara::CommandLine;

// QtTest keeps table cells as QVariant values, so the enum has to be a known meta-type before
// addColumn and QFETCH use it. The macro belongs at global scope, outside the namespace below.
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {
// Takes the arguments without the program name, so an empty list is a bare start. The catalogue
// folder is fixed at build time, which lets the English rows find their texts wherever the test is
// run from.
CommandLine Parse(const QStringList& args) {
    std::vector<std::string> argv;
    for (const QString& a : args) {
        argv.push_back(a.toStdString());
    }
    return olmara::ParseCommandLine(argv, QStringLiteral(OLMARA_QM_DIR));
}
} // namespace

// QtTest finds the private slots through the meta-object and runs them in the order declared. A
// slot ending in _data fills a table, and its namesake then runs once per row, so a new case is
// usually just a new row. The error tables carry the exact text a player sees, in Russian by
// default and mostly in English too, so rewording a message or its translation means changing the
// rows here.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void gameFile_data();
    void gameFile();
    void defaultFileIsInTheDataFolder();
    void chronicleOption();
    void language_data();
    void language();
    void helpInEachLanguage();
    void clockSeedIsTimeOfDay();
    void display_data();
    void display();
};

void CommandLineTest::parse_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<CommandLine::Action>("action");
    // The column is signed to leave room for the -1 marker, so a row can hold seeds up to
    // 9223372036854775807, half of what the parser's unsigned 64-bit seed can. In rows that do not
    // play, the cell is a filler that parse() never looks at.
    QTest::addColumn<qint64>("seed"); // -1: from the clock
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("english"); // the error with --language en before it
    using A = CommandLine::Action;
    QTest::newRow("nothing") << QStringList{} << A::Play << qint64(-1) << "" << "";
    QTest::newRow("seed") << QStringList{"--seed", "42"} << A::Play << qint64(42) << "" << "";
    QTest::newRow("seed=") << QStringList{"--seed=0"} << A::Play << qint64(0) << "" << "";
    // Repeating an option is no error: the later value replaces the earlier one, here 2 over 1.
    QTest::newRow("last seed wins")
        << QStringList{"--seed", "1", "--seed", "2"} << A::Play << qint64(2) << "" << "";
    QTest::newRow("help") << QStringList{"--help"} << A::Help << qint64(-1) << "" << "";
    QTest::newRow("short help") << QStringList{"-h"} << A::Help << qint64(-1) << "" << "";
    QTest::newRow("version") << QStringList{"--version"} << A::Version << qint64(-1) << "" << "";
    QTest::newRow("unknown") << QStringList{"--fast"} << A::Error << qint64(-1)
                             << "olmara: неизвестный параметр «--fast»; см. olmara --help"
                             << "olmara: unknown option '--fast'; see olmara --help";
    // The language is read from the whole line, also after what is wrong.
    QTest::newRow("unknown, English after it")
        << QStringList{"--fast", "--language", "en"} << A::Error << qint64(-1)
        << "olmara: unknown option '--fast'; see olmara --help"
        << "olmara: unknown option '--fast'; see olmara --help";
    // There are no positional arguments. A lone number is refused as an unknown option, not taken
    // for a seed.
    QTest::newRow("a bare word") << QStringList{"42"} << A::Error << qint64(-1)
                                 << "olmara: неизвестный параметр «42»; см. olmara --help"
                                 << "olmara: unknown option '42'; see olmara --help";
    // With nothing after it, --seed has its own message. An unusable value gets the range message
    // below instead.
    QTest::newRow("seed without number") << QStringList{"--seed"} << A::Error << qint64(-1)
                                         << "olmara: после --seed нужно число; см. olmara --help"
                                         << "olmara: --seed needs a number; see olmara --help";
    // The upper bound is 2^64 - 1, the largest std::uint64_t. arg() puts the refused text in place
    // of %1, so the message must quote the value just as it was typed.
    const QString range = "olmara: зерно — целое число от 0 до 18446744073709551615, а не «%1»";
    const QString rangeEn = "olmara: the seed must be a whole number from 0 to "
                            "18446744073709551615, not '%1'";
    // "-5" is taken as the value of --seed, not as another option, which is why the range message
    // is expected. "12x" must fail as a whole and not be read as 12 up to the first bad character.
    for (const char* bad : {"abc", "-5", "12x"}) {
        QTest::addRow("seed %s", bad) << QStringList{"--seed", bad} << A::Error << qint64(-1)
                                      << range.arg(bad) << rangeEn.arg(bad);
    }
    // One past the largest seed. It must be refused, since unsigned arithmetic would wrap it round
    // to 0, which is a valid seed.
    QTest::newRow("seed too large")
        << QStringList{"--seed=18446744073709551616"} << A::Error << qint64(-1)
        << range.arg("18446744073709551616") << rangeEn.arg("18446744073709551616");
    // An empty value after the equals sign counts as a bad number, quoted as «», and not as a
    // missing one.
    QTest::newRow("empty seed") << QStringList{"--seed="} << A::Error << qint64(-1) << range.arg("")
                                << rangeEn.arg("");
    QTest::newRow("verify") << QStringList{"--verify", "c.olmara"} << A::Verify << qint64(-1) << ""
                            << "";
    QTest::newRow("verify=") << QStringList{"--verify=c.olmara"} << A::Verify << qint64(-1) << ""
                             << "";
    const QString verifyNeeds = "olmara: после --verify нужен файл колонии; см. olmara --help";
    const QString verifyNeedsEn = "olmara: --verify needs a colony's file; see olmara --help";
    QTest::newRow("verify without a file")
        << QStringList{"--verify"} << A::Error << qint64(-1) << verifyNeeds << verifyNeedsEn;
    // Unlike --seed=, an empty value here gets the same message as no value at all.
    QTest::newRow("verify= empty")
        << QStringList{"--verify="} << A::Error << qint64(-1) << verifyNeeds << verifyNeedsEn;
}

void CommandLineTest::parse() {
    QFETCH(QStringList, args);
    QFETCH(CommandLine::Action, action);
    QFETCH(qint64, seed);
    QFETCH(QString, error);
    QFETCH(QString, english);
    const CommandLine line = Parse(args);
    QCOMPARE(line.action, action);
    // The seed is compared for Play alone. A missing seed must stay an empty optional and not turn
    // into 0, because 0 is a seed the player can ask for.
    if (action == CommandLine::Action::Play) {
        QCOMPARE(line.seed.has_value(), seed >= 0);
        if (seed >= 0) {
            QCOMPARE(*line.seed, static_cast<std::uint64_t>(seed));
        }
    }
    // Both Verify rows name c.olmara, so the name is written here and not held in a column. A row
    // with another file would need one.
    if (action == CommandLine::Action::Verify) {
        QCOMPARE(QString::fromStdString(line.verify), QStringLiteral("c.olmara"));
    }
    QCOMPARE(QString::fromStdString(line.error), error);
    // The row is parsed a second time with English chosen in front. Rows without an error run this
    // too, and their empty cell checks that the added option causes no error itself. A --language
    // inside the row still wins, as it comes later.
    QCOMPARE(QString::fromStdString(Parse(QStringList{"--language=en"} + args).error), english);
}

void CommandLineTest::gameFile_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("game"); // empty: none
    QTest::addColumn<bool>("continueGame");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("english");
    QTest::newRow("none") << QStringList{} << "" << false << "" << "";
    QTest::newRow("--game FILE") << QStringList{"--game", "a/b.olmara"} << "a/b.olmara" << false
                                 << "" << "";
    // A space in the name is kept, and the options after the file are still read.
    QTest::newRow("--game=FILE") << QStringList{"--game=x y.olmara", "--seed", "3"} << "x y.olmara"
                                 << false << "" << "";
    QTest::newRow("--continue") << QStringList{"--continue"} << "" << true << "" << "";
    const QString needs = "olmara: после --game нужен файл; см. olmara --help";
    const QString needsEn = "olmara: --game needs a file; see olmara --help";
    QTest::newRow("--game without a file") << QStringList{"--game"} << "" << false << needs << needsEn;
    QTest::newRow("--game= empty") << QStringList{"--game="} << "" << false << needs << needsEn;
    // The two options exclude each other, so neither is quietly preferred. The game and
    // continueGame cells are fillers here, as gameFile() skips them when an error is expected.
    QTest::newRow("both") << QStringList{"--continue", "--game", "f"} << "" << false
                          << "olmara: --game и --continue называют два файла; укажите один"
                          << "olmara: --game and --continue name two files; give one of them";
}

void CommandLineTest::gameFile() {
    QFETCH(QStringList, args);
    QFETCH(QString, game);
    QFETCH(bool, continueGame);
    QFETCH(QString, error);
    QFETCH(QString, english);
    const CommandLine line = Parse(args);
    QCOMPARE(QString::fromStdString(line.error), error);
    QCOMPARE(QString::fromStdString(Parse(QStringList{"--language", "en"} + args).error), english);
    if (error.isEmpty()) {
        QCOMPARE(line.action, CommandLine::Action::Play);
        // value_or makes "no file given" and an empty name look alike. That loses nothing, because
        // the table above expects an empty --game to be an error.
        QCOMPARE(QString::fromStdString(line.game.value_or("")), game);
        QCOMPARE(line.continueGame, continueGame);
    }
}

void CommandLineTest::defaultFileIsInTheDataFolder() {
    // The variable belongs to the whole process, so its value is kept here and put back at the end
    // for the slots that run later.
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/tmp/olmara-data-home");
    QCOMPARE(QString::fromStdString(olmara::DefaultGameFile()),
             QString("/tmp/olmara-data-home/olmara/colony.olmara"));
    // With the variable unset, the path must fall back to .local/share under the home folder, the
    // default the XDG rules give.
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(QString::fromStdString(olmara::DefaultGameFile()),
             QDir::homePath() + "/.local/share/olmara/colony.olmara");
    // qgetenv returns an empty array both for an unset variable and for an empty one. In either
    // case it is left unset.
    if (!before.isEmpty()) {
        qputenv("XDG_DATA_HOME", before);
    }
}

// --chronicle goes with any seed, in either order; --help tells of it and of F2.
void CommandLineTest::chronicleOption() {
    QVERIFY(!olmara::ParseCommandLine({"--seed", "3"}).chronicle);
    // The first list spells out its type because the compiler deduces the element type from it;
    // the plain braces after it are then converted to that type.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--chronicle"},
                                                 {"--chronicle", "--seed", "3"},
                                                 {"--seed=3", "--chronicle"}}) {
        const CommandLine line = olmara::ParseCommandLine(args);
        QCOMPARE(line.action, CommandLine::Action::Play);
        QVERIFY(line.chronicle);
        // The one-word list is the one without a seed, so a size above 1 stands for "a seed was
        // given".
        QCOMPARE(line.seed.has_value(), args.size() > 1);
    }
    // The option is a bare switch: a value after an equals sign is an error, even one that sounds
    // like consent.
    QCOMPARE(olmara::ParseCommandLine({"--chronicle=yes"}).action, CommandLine::Action::Error);
    const QString usage = QString::fromStdString(olmara::UsageText());
    QVERIFY(usage.contains("--chronicle"));
    QVERIFY(usage.contains("F2"));
}

void CommandLineTest::language_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("language"); // what the line plays in
    QTest::addColumn<QString>("error");
    using A = CommandLine::Action;
    // The tail lists the known languages in a fixed order, so adding a language changes these
    // rows. The errors are expected in Russian, since no usable language was chosen.
    const QString known = "; есть языки: ru en";
    QTest::newRow("none: Russian") << QStringList{} << A::Play << "ru" << "";
    QTest::newRow("en") << QStringList{"--language", "en"} << A::Play << "en" << "";
    QTest::newRow("ru=") << QStringList{"--language=ru"} << A::Play << "ru" << "";
    QTest::newRow("last wins")
        << QStringList{"--language=en", "--seed", "3", "--language", "ru"} << A::Play << "ru"
        << "";
    QTest::newRow("help after it") << QStringList{"--language", "en", "--help"} << A::Help << "en"
                                   << "";
    // Help does not end the reading of the line; otherwise a language given after -h would be
    // missed and the help shown in Russian.
    QTest::newRow("help before it") << QStringList{"-h", "--language=en"} << A::Help << "en" << "";
    QTest::newRow("unknown") << QStringList{"--language", "de"} << A::Error << ""
                             << "olmara: языка «de» игра не знает" + known;
    // Codes must match whole: en_US is not cut down to en.
    QTest::newRow("a locale is no language")
        << QStringList{"--language=en_US"} << A::Error << ""
        << "olmara: языка «en_US» игра не знает" + known;
    QTest::newRow("without a value") << QStringList{"--language"} << A::Error << ""
                                     << "olmara: после --language нужен язык" + known;
    QTest::newRow("empty") << QStringList{"--language="} << A::Error << ""
                           << "olmara: после --language нужен язык" + known;
    // A bad language outranks --help, and case matters, so EN is not en.
    QTest::newRow("bad even with help") << QStringList{"--help", "--language", "EN"} << A::Error
                                        << "" << "olmara: языка «EN» игра не знает" + known;
}

void CommandLineTest::language() {
    QFETCH(QStringList, args);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, language);
    QFETCH(QString, error);
    const CommandLine line = Parse(args);
    QCOMPARE(line.action, action);
    QCOMPARE(QString::fromStdString(line.error), error);
    if (action != CommandLine::Action::Error) {
        QCOMPARE(QString::fromStdString(line.language), language);
    }
}

// Each language's help names every option, the same ones, and the Russian one is in Russian.
void CommandLineTest::helpInEachLanguage() {
    // Picks the option names out of the help: lines that start with exactly two spaces and then
    // two dashes, cut at the first space. A line "  --seed N" would give "--seed". Lines indented
    // otherwise are passed over, so the layout of the help matters to this test.
    const auto options = [](const std::string& usage) {
        QStringList found;
        for (const QString& l : QString::fromStdString(usage).split('\n')) {
            if (l.startsWith("  --")) {
                found << l.trimmed().section(' ', 0, 0);
            }
        }
        return found;
    };
    const QString qm = QStringLiteral(OLMARA_QM_DIR);
    const QStringList english = options(olmara::UsageText("en", qm));
    // Guards the comparison below: if the layout changed and nothing were found, two empty lists
    // would be equal and the test would pass for nothing.
    QVERIFY(english.contains("--language"));
    // Lists compare in order, so both languages must also name the options in the same sequence.
    QCOMPARE(options(olmara::UsageText("ru", qm)), english);
    QCOMPARE(olmara::UsageText(), olmara::UsageText("ru", qm));
    QVERIFY(QString::fromStdString(olmara::UsageText("ru", qm)).startsWith("Запуск: olmara"));
    QVERIFY(QString::fromStdString(olmara::UsageText("en", qm)).startsWith("Usage: olmara"));
    // English is the catalogue's: without it the help is Russian, as every other message is.
    QCOMPARE(olmara::UsageText("en", QDir::tempPath() + "/olmara-no-catalogue"), olmara::UsageText("ru", qm));
}

void CommandLineTest::clockSeedIsTimeOfDay() {
    // Read before the seed is taken, so that the seed can only be later. Both are in UTC; local
    // time would shift the difference by the zone's offset.
    const QTime now = QDateTime::currentDateTimeUtc().time();
    const std::uint64_t seed = olmara::SeedFromClock();
    // A day has 86400000 milliseconds, so the largest seed from the clock is 86399999.
    QVERIFY(seed < 24ULL * 60 * 60 * 1000);
    // Within a second of the clock read just before, allowing for midnight in between.
    const auto expected = static_cast<std::int64_t>(now.msecsSinceStartOfDay());
    const std::int64_t diff = static_cast<std::int64_t>(seed) - expected;
    // The second half is the midnight case. If now is 86399990 and the seed is taken 15 ms later,
    // the seed is 5 and diff is -86399985, which is below -86399000 and passes.
    QVERIFY2((diff >= 0 && diff < 1000) || diff < -86399000, qPrintable(QString::number(diff)));
}

void CommandLineTest::display_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<bool>("opens");
    QTest::newRow("X") << ""
                       << ":0"
                       << "" << true;
    QTest::newRow("Wayland") << ""
                             << ""
                             << "wayland-0" << true;
    QTest::newRow("nothing") << ""
                             << ""
                             << "" << false;
    // A platform named outright is held to its own display: a running Wayland session does not
    // help xcb, and in the next row an X display does not help wayland.
    QTest::newRow("xcb without X") << "xcb"
                                   << ""
                                   << "wayland-0" << false;
    QTest::newRow("wayland without Wayland") << "wayland"
                                             << ":0"
                                             << "" << false;
    // Offscreen draws on no screen, so it opens with both displays empty.
    QTest::newRow("offscreen") << "offscreen"
                               << ""
                               << "" << true;
}

void CommandLineTest::display() {
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(bool, opens);
    // The byte arrays are named because the calls below take raw pointers into them. Pointers into
    // temporaries would dangle after the statement.
    const QByteArray p = platform.toUtf8(), d = display.toUtf8(), w = wayland.toUtf8();
    // An empty platform cell is passed as a null pointer, meaning none was chosen. The two display
    // names are passed as empty strings instead, so "not there" is tested in that form.
    const char* const set = platform.isEmpty() ? nullptr : p.constData();
    const QString qm = QStringLiteral(OLMARA_QM_DIR);
    const std::string why = olmara::MissingDisplay(set, d.constData(), w.constData(), "ru", qm);
    // An empty answer means a window can open; otherwise the answer is the message itself, kept to
    // one line.
    QCOMPARE(why.empty(), opens);
    QCOMPARE(why.find('\n'), std::string::npos);
    if (!opens) {
        QCOMPARE(QString::fromStdString(why),
                 "olmara: нет экрана для окна (DISPLAY не задан); запустите игру в сеансе рабочего стола");
        QCOMPARE(QString::fromStdString(
                     olmara::MissingDisplay(set, d.constData(), w.constData(), "en", qm)),
                 "olmara: no display to open the window on (DISPLAY is not set); run it in a desktop "
                 "session");
    }
}

// The guiless main creates a QCoreApplication, so the test itself needs no display and can run on
// a machine without one. The include after it brings in the moc output, needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "cmdline_test.moc"
