// Saves as text and back: random states of the random-play games round-tripped and played on,
// hand-made faults each named with its line, and many mutated copies of valid files, each
// either loaded to a sound state or refused, with no allocation beyond what its size justifies.
//   OLMARA_ROUNDTRIP_GAMES=G   round-trips 8 states of each of G games (default 20)
//   OLMARA_MUTATIONS=N   tries N mutated files (default 12000)
#include "colony/consistency.h"
#include "colony/save/checksum.h"
#include "colony/save/read.h"
#include "colony/save/scan.h"
#include "colony/savegame.h"
#include "damaged_files.h"
#include "invariants.h"
#include "large_colony.h"
#include "random_game.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "alloc_hook.h"

// The AddressSanitizer runtime looks this function up by its plain C name at startup, hence extern
// "C". A single allocation over 256 MB is then reported as an error, so a count from a file that
// reached a container unchecked would stop the run.
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=256";
}

namespace colony {
namespace {

// Reads a text, noting the largest allocation made on the way.
LoadResult WatchedRead(std::string_view text, std::size_t& largest) {
    WatchAllocations(true);
    LoadResult r = ReadSave(text);
    // Watching ends before anything else runs, so the figure covers ReadSave alone. It is copied
    // out at once, since the next WatchAllocations(true) clears it.
    WatchAllocations(false);
    largest = LargestAllocation();
    return r;
}

// A reading's result as one text: its refusal, or the loaded game saved again.
std::string Outcome(const LoadResult& r) {
    if (r.error) {
        return "line " + std::to_string(r.error->line) + ": " + LoadErrorReason(*r.error);
    }
    return "version " + std::to_string(r.game.version) + "\n" + SaveText(r.game.state);
}

// zlib's CRC-32 worked out bit by bit, going on from `crc` as zlib's crc32() does.
std::uint32_t BitwiseCrc32(std::uint32_t crc, std::string_view bytes) {
    crc = ~crc;
    for (const char b : bytes) {
        crc ^= static_cast<unsigned char>(b);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
        }
    }
    return ~crc;
}

std::string WithChecksum(std::string body) {
    char line[16];
    std::snprintf(line, sizeof line, "crc32 %08x\n", BitwiseCrc32(0, body));
    body += line;
    return body;
}

// The text without its checksum line.
std::string Body(const std::string& text) {
    // The last match is taken, so an earlier line that begins the same way cuts nothing off. at +
    // 1 keeps the newline before the checksum line, as the sum covers it.
    const std::size_t at = text.rfind("\ncrc32 ");
    return at == std::string::npos ? text : text.substr(0, at + 1);
}

using test::SplitLines;

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += l + "\n";
    }
    return out;
}

// The checksum against zlib's, at lengths around the library's block sizes and at every
// alignment, going on from a figure as a save's pieces do.
TEST(SaveGame, ChecksumIsZlibsAtEveryLengthAndAlignment) {
    Pcg32Random r(5);
    std::string bytes(4096 + 64, '\0');
    for (char& b : bytes) {
        b = static_cast<char>(r.Random(256));
    }
    for (std::size_t size = 0; size <= 4096; size += size < 300 ? 1 : 61) {
        for (std::size_t at = 0; at < 64; at += 7) {
            const std::string_view piece(bytes.data() + at, size);
            for (const std::uint32_t from : {0U, 0xDEADBEEFU}) {
                ASSERT_EQ(save::Crc32(from, piece), BitwiseCrc32(from, piece))
                    << "size " << size << " at " << at;
            }
        }
    }
}

TEST(SaveGame, RandomStatesRoundTripAndPlayOnAlike) {
    int states = 0;
    const std::int64_t games = EnvOr("OLMARA_ROUNDTRIP_GAMES", 20);
    // By default the seeds are 500 to 519, and eight checkpoints in each make 160 states.
    for (std::uint64_t seed = 500; seed < 500 + static_cast<std::uint64_t>(games); ++seed) {
        RandomGame played(seed);
        ASSERT_TRUE(played.Play(50));
        for (int checkpoint = 0; checkpoint < 8; ++checkpoint) {
            ASSERT_TRUE(played.Continue(60)) << "seed " << seed;
            const std::string text = played.Save();
            LoadResult loaded = ReadSave(text);
            // The message reads loaded.error, which is empty on success. That is sound because
            // gtest evaluates what is streamed only when the assertion fails, and this one fails
            // only when there is an error.
            ASSERT_FALSE(loaded.error) << "seed " << seed << " line " << loaded.error->line << ": "
                                       << loaded.error->reason;
            // Built on another seed than the game it takes over, so that something Load fails to
            // carry across can show as a difference below, instead of being right by chance.
            RandomGame resumed(seed + 1000);
            resumed.Load(std::move(loaded.game), played);
            ASSERT_EQ(resumed.Save(), text) << "seed " << seed;
            ++states;
            // The same further actions from both give the same game.
            RandomGame& again = played;
            // again is played itself and not a copy, so these 80 steps also move the game on
            // towards the next checkpoint. The saves come after 110 steps, then 250, and so on by
            // 140.
            ASSERT_TRUE(again.Continue(80));
            ASSERT_TRUE(resumed.Continue(80));
            ASSERT_EQ(resumed.Digest(), again.Digest()) << "seed " << seed;
            ASSERT_EQ(resumed.Save(), again.Save()) << "seed " << seed;
        }
    }
    std::printf("round trip: %d states saved, loaded and played on alike\n", states);
}

TEST(SaveGame, LargeColonyRoundTripsWithinItsSize) {
    NullView view;
    ScriptedRandom random;
    Colony colony(view, random);
    ColonyState large = LargeColony(100000, 3);
    large.randomState = 0xFFFFFFFFFFFFFFFFULL;
    colony.Restore(std::move(large));
    ASSERT_TRUE(ColonyIsConsistent(colony));
    const std::string text = SaveText(colony.State());
    std::size_t largest = 0;
    LoadResult loaded = WatchedRead(text, largest);
    ASSERT_FALSE(loaded.error) << loaded.error->line << ": " << loaded.error->reason;
    EXPECT_EQ(loaded.game.state.randomState, 0xFFFFFFFFFFFFFFFFULL);
    EXPECT_LE(largest, 2 * text.size());
    Colony again(view, random);
    again.Restore(std::move(loaded.game.state));
    EXPECT_EQ(SaveText(again.State()), text);
}

// A file large enough that its sum is worked out beside the reading of its records: a wrong
// sum is refused at its line whatever the records hold, and a right one leaves the records'
// own fault.
TEST(SaveGame, ALargeFileIsRefusedForItsSumBeforeItsRecords) {
    NullView view;
    ScriptedRandom random;
    Colony colony(view, random);
    colony.Restore(LargeColony(100000, 3));
    const std::string good = SaveText(colony.State());
    ASSERT_GT(good.size(), std::size_t{4} << 20);
    const std::size_t at = good.find("\nc ", good.size() / 2) + 1;
    const auto line = std::count(good.begin(), good.begin() + static_cast<long>(at), '\n') + 1;
    std::string broken = good;
    broken.replace(at, 1, "x");
    const auto sumLine = std::count(good.begin(), good.end(), '\n');
    const struct {
        const char* name;
        std::string text;
        std::int64_t line;
        const char* reason;
    } cases[] = {
        {"a record broken, the sum left", broken, sumLine, "контрольная сумма не сходится"},
        {"a record broken and summed again", WithChecksum(Body(broken)), line,
         "ожидалась запись «c»"},
    };
    for (const auto& c : cases) {
        const LoadResult r = ReadSave(c.text);
        ASSERT_TRUE(r.error) << c.name;
        EXPECT_EQ(r.error->line, c.line) << c.name;
        EXPECT_NE(LoadErrorReason(*r.error).find(c.reason), std::string::npos)
            << c.name << ": " << LoadErrorReason(*r.error);
        EXPECT_EQ(Outcome(save::Read(c.text, save::Scanning::CarefulOnly)), Outcome(r)) << c.name;
    }
}

// One way to spoil a good file and the refusal it must meet. When change returns "", the altered
// lines are joined and given a fresh checksum, so that the reader gets as far as the records.
// Another return is taken as the whole file, its checksum as it stands. Since "" is already spoken
// for, "\x01" stands for a file of no bytes.
struct Fault {
    const char* name;
    std::function<std::string(std::vector<std::string>&)> change; // on the lines; "" re-sums
    std::int64_t line;                                            // 0: the checksum's line
    const char* reason;                                           // a part of it
};

// A game with a sawmill whose dialog is open with two woodcutters of its copy at work.
std::string FixtureGame() {
    RecordingView view;
    Pcg32Random random(77);
    Colony colony(view, random);
    ColonyTestPeer peer(colony);
    peer.NewColony();
    peer.ChooseBuilding(bkSawmill);
    peer.HandOverPress(6, 6);
    peer.PassYear();
    peer.HandOverPress(6, 6);
    EXPECT_EQ(colony.OpenPanel(), Panel::Dialog);
    peer.PutWorkerOn();
    peer.PutWorkerOn();
    return SaveText(colony.State());
}

// Counts from 1, as the reader's errors do, and takes the first line that begins with start. The
// blank at the end of "c " matters: without it "counters" would match before the first colonist.
// Callers turn the result into an index unchecked, so the line must be there.
std::int64_t LineOf(const std::vector<std::string>& lines, std::string_view start) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with(start)) {
            return static_cast<std::int64_t>(i) + 1;
        }
    }
    return -1;
}

TEST(SaveGame, FaultsAreNamedWithTheirLine) {
    const std::string good = FixtureGame();
    ASSERT_FALSE(ReadSave(good).error);
    const std::vector<std::string> lines = SplitLines(Body(good));
    const auto firstColonist = LineOf(lines, "c ");
    const auto lastColonist = LineOf(lines, "log ") - 1;
    // The rules of the records name their slot; the last record counts like the first.
    const std::string lastWorker = "нарушено правило игры: запись " +
                                   std::to_string(lastColonist - firstColonist + 1) +
                                   ": работает, не будучи взрослым с домом";
    const auto cell66 = LineOf(lines, "cell 6 6 ");
    const auto panel = LineOf(lines, "panel ");
    const auto cell33 = LineOf(lines, "cell 3 3 ");
    const auto dialog = LineOf(lines, "dialog ");
    // The chronicle: "chronicle 2", then years 0 and 1; the colony is in year 1.
    const auto chronicle = LineOf(lines, "chronicle ");
    const auto year0 = chronicle + 1;
    const auto year1 = chronicle + 2;
    const auto set = [](std::int64_t line, std::string text) {
        return [line, text](std::vector<std::string>& l) {
            l[static_cast<std::size_t>(line - 1)] = text;
            return std::string();
        };
    };
    const Fault faults[] = {
        {"empty", [](auto&) { return std::string("\x01"); }, 1, "пуст"},
        {"another format", set(1, "PK zip"), 1, "не файл колонии"},
        {"a later version", set(1, "olmara-colony " + std::to_string(kSaveVersion + 1)), 1,
         "более поздней версией"},
        {"truncated", [&](auto&) { return good.substr(0, good.size() / 2); }, 0, "обрезан"},
        {"without its last newline", [&](auto&) { return good.substr(0, good.size() - 1); }, 0,
         "не закончена"},
        {"a changed byte",
         [&](auto&) {
             std::string t = good;
             t[t.size() / 2] ^= 1;
             return t;
         },
         0, "контрольная сумма"},
        {"a name too long", set(firstColonist, "c \"Алёшенька\" 1 25 90 \"нахлебник\" 0 1 0"),
         firstColonist, "длиннее 6"},
        {"a job too long", set(firstColonist, "c \"Саша  \" 1 25 90 \"нахлебниками\" 0 1 0"),
         firstColonist, "длиннее 10"},
        {"a character the game cannot show",
         set(firstColonist, "c \"Sasha\xE2\x82\xAC\" 1 25 90 \"нахлебник\" 0 1 0"), firstColonist,
         "не может показать"},
        {"a control character", set(firstColonist, "c \"Саша\t \" 1 25 90 \"нахлебник\" 0 1 0"),
         firstColonist, "не может показать"},
        {"a woman's name for a man", set(firstColonist, "c \"Аня   \" 1 25 90 \"нахлебник\" 0 1 0"),
         firstColonist, "мужских"},
        {"a living colonist with a burial year",
         set(firstColonist + 1, "c \"Саша  \" 1 25 90 \"нахлебник\" 0 1 1"), 2,
         "нарушено правило игры: запись 2: живой, но с годом похорон"},
        {"a homeless worker last", set(lastColonist, "c \"Саша  \" 1 25 90 \"Пахарь\" 1 1 0"), 2,
         lastWorker.c_str()},
        {"the last colonist dead", set(lastColonist, "c \"Саша  \" 1 90 90 \"мертвец\" 0 0 1"), 2,
         "нарушено правило игры: численность населения 16, а живых 15"},
        {"an age out of range", set(firstColonist, "c \"Саша  \" 1 200 90 \"нахлебник\" 0 1 0"),
         firstColonist, "возраст: 200"},
        {"a kind out of range", set(cell66, "cell 6 6 9 11 10 2 40 \"Лесопилка\""), cell66,
         "вид постройки"},
        {"a cell out of place", set(cell66, "cell 6 7 5 10 10 0 0 \"Лесопилка\""), cell66,
         "ожидалась клетка 6,6"},
        // The cell's own figures, with its dialog open on a copy that differs.
        {"an income not of the workers", set(cell66, "cell 6 6 5 10 10 0 40 \"Лесопилка\""),
         cell66, "нарушено правило игры: клетка 6,6: доход 40, а не 0"},
        {"workers in a house", set(cell33, "cell 3 3 1 22 20 4 0 \"Дом\""), cell33,
         "нарушено правило игры: клетка 3,3: занято 4 мест в постройке без рабочих мест"},
        {"a dialog's copy beyond its places", set(dialog, "dialog 11 220"), dialog,
         "нарушено правило игры: окно постройки на клетке 6,6: занято 11 из 10 мест"},
        {"a dialog's income not of its copy", set(dialog, "dialog 2 41"), dialog,
         "нарушено правило игры: окно постройки на клетке 6,6: доход 41, а не 40"},
        {"a number too large", set(2, "counters 99999999999999999999 15 0 0 0 0 0 0 0 0 0 0 0 0 0"),
         2, "вне допустимого"},
        {"fewer records than counted",
         [&](auto& l) {
             l.erase(l.begin() + firstColonist);
             return std::string();
         },
         LineOf(lines, "log ") - 1, "ожидалась запись «c»"},
        {"two billion records",
         [&](auto& l) {
             l[static_cast<std::size_t>(firstColonist - 2)] = "colonists 2000000000";
             return std::string();
         },
         firstColonist - 1, "места не больше"},
        {"workers in a cell that do not exist",
         [&](auto& l) {
             // The starting field, not the cell of the open dialog.
             std::string& field = l[static_cast<std::size_t>(LineOf(l, "cell 3 2 ") - 1)];
             const std::size_t places = field.find(" 100 0 0 ");
             field.replace(places, 9, " 100 5 1500 ");
             return std::string();
         },
         2, "нарушено правило игры: в постройках «Поле» занято мест 5, а работников «Пахарь» 0"},
        {"housing that does not add up",
         [&](auto& l) {
             l[2] = "housing 60 16";
             return std::string();
         },
         2, "нарушено правило игры: мест в домах 60, а по числу домов 40"},
        {"a dialog open on an empty cell",
         [&](auto& l) {
             l[static_cast<std::size_t>(LineOf(l, "selection") - 1)] = "selection 9 9";
             return std::string();
         },
         10, "пустой клетке"},
        {"a line the game never logs", set(chronicle - 1, "l Привет!"), chronicle - 1, "не пишет"},
        {"a log longer than the game keeps",
         [&](auto& l) {
             const auto at = static_cast<std::size_t>(LineOf(l, "log ") - 1);
             const auto kept = static_cast<std::size_t>(std::stoul(l[at].substr(4)));
             l[at] = "log " + std::to_string(kLogLimit + 1);
             l.insert(l.begin() + static_cast<long>(at) + 1, kLogLimit + 1 - kept,
                      "l Команда отменена!");
             return std::string();
         },
         LineOf(lines, "log "), "в журнале строк 10001, а игра хранит не больше 10000"},
        {"more years than the file holds", set(chronicle, "chronicle 2000000000"), chronicle,
         "места не больше"},
        {"more years than the colony's",
         [&](auto& l) {
             l[static_cast<std::size_t>(chronicle - 1)] = "chronicle 3";
             l.push_back(l.back());
             return std::string();
         },
         chronicle, "колонии лет 1"},
        {"an empty chronicle in a colony",
         [&](auto& l) {
             l.resize(static_cast<std::size_t>(chronicle));
             l.back() = "chronicle 0";
             return std::string();
         },
         chronicle, "летопись пуста"},
        {"a year after the colony's", set(year1, "y 2 16 1 15 0 1 0 0 6500 200 100 50 2 1 1 0 1 0"),
         year1, "год: 2 вне допустимого, от 0 до 1"},
        {"a year twice", set(year1, "y 0 16 1 15 0 1 0 0 6500 200 100 50 2 1 1 0 1 0"), year1,
         "не следует за годом 0"},
        {"the years swapped",
         [&](auto& l) {
             std::swap(l[static_cast<std::size_t>(year0 - 1)],
                       l[static_cast<std::size_t>(year1 - 1)]);
             return std::string();
         },
         year1, "год 0 не следует за годом 1"},
        {"a chronicle that stops short of the colony's year",
         [&](auto& l) {
             l[static_cast<std::size_t>(chronicle - 1)] = "chronicle 1";
             l.erase(l.begin() + year1 - 1);
             return std::string();
         },
         year0, "летопись кончается годом 0, а колонии лет 1"},
        {"a figure missing", set(year0, "y 0 15 0 15 0 0 0 0 10000 400 100 150 2 1 1 0 0"), year0,
         "нет поля"},
        {"a negative count of people",
         set(year0, "y 0 -15 0 15 0 0 0 0 10000 400 100 150 2 1 1 0 0 0"), year0, "живых: -15"},
        {"more free than adults with a home",
         set(year0, "y 0 15 1 15 0 0 0 0 10000 400 100 150 2 1 1 0 0 0"), year0, "свободных 15"},
        {"more born than children", set(year1, "y 1 16 1 15 0 2 0 0 6500 200 100 50 2 1 1 0 1 0"),
         year1, "родилось 2"},
        {"more buildings than cells",
         set(year1, "y 1 16 1 15 0 1 0 0 6500 200 100 50 144 1 1 0 1 0"), year1, "клеток 144"},
        // The arrows' word is the one the panel and the building give.
        {"the arrows off in a sawmill's dialog", set(panel, "panel dialog noarrows"), panel,
         "кнопки «<<<» и «>>>» не по виду постройки"},
        {"the arrows on in a house's dialog",
         [&](auto& l) {
             l[static_cast<std::size_t>(LineOf(l, "selection") - 1)] = "selection 3 3";
             l[static_cast<std::size_t>(LineOf(l, "dialog ") - 1)] = "dialog 0 0";
             return std::string();
         },
         panel, "кнопки «<<<» и «>>>» не по виду постройки"},
        {"a record left over",
         [&](auto& l) {
             l.push_back("l Команда отменена!");
             return std::string();
         },
         static_cast<std::int64_t>(lines.size()) + 1, "лишняя запись"},
    };
    for (const Fault& f : faults) {
        std::vector<std::string> changed = lines;
        std::string text = f.change(changed);
        if (text.empty()) {
            text = WithChecksum(JoinLines(changed));
        } else if (text == "\x01") {
            text.clear();
        }
        const LoadResult r = ReadSave(text);
        ASSERT_TRUE(r.error) << f.name;
        const std::int64_t line =
            f.line != 0 ? f.line
                        : std::count(text.begin(), text.end(), '\n') + (text.back() != '\n');
        const std::string reason = LoadErrorReason(*r.error);
        EXPECT_EQ(r.error->line, line) << f.name << ": " << reason;
        EXPECT_NE(reason.find(f.reason), std::string::npos) << f.name << ": " << reason;
        // A broken rule is a code with its figures, in words only when it is shown.
        EXPECT_EQ(r.error->broken.has_value(), r.error->reason.empty()) << f.name;
    }
}

// Commands between two turns write on without end: the log keeps their latest lines, no more
// than a file may hold, and the next turn's are all its own.
TEST(SaveGame, ALongRunOfCommandsKeepsTheLatestLogLinesAndLoads) {
    RecordingView view;
    Pcg32Random random(77);
    Colony colony(view, random);
    ColonyTestPeer peer(colony);
    peer.NewColony();
    for (std::size_t i = 0; i < kLogLimit; ++i) {
        peer.CancelCommand(); // two lines each
    }
    const std::vector<std::string>& log = colony.Log();
    ASSERT_EQ(log.size(), kLogLimit);
    EXPECT_EQ(log.front(), "Команда отменена!");
    EXPECT_EQ(log.back(), std::string(36, '-'));
    const LoadResult loaded = ReadSave(SaveText(colony.State()));
    ASSERT_FALSE(loaded.error) << loaded.error->line << ": " << LoadErrorReason(*loaded.error);
    EXPECT_EQ(loaded.game.state.log, log);
    peer.PassYear();
    EXPECT_EQ(log.front(), "Умерших за год: 0 чел");
}

// No text is written that a start would refuse as too large: one at the limit is handed over
// whole, one a byte larger is refused with its reason before the piece that passes the limit.
// The bytes are counted, not kept.
TEST(SaveGame, NoTextLargerThanAStartReadsIsWritten) {
    ColonyState state;
    state.log = {std::string()};
    const auto fixed = static_cast<std::int64_t>(SaveText(state).size());
    state.log.front().assign(static_cast<std::size_t>(kMaxSaveBytes - fixed + 1), 'x');
    for (const bool tooLarge : {true, false}) {
        SCOPED_TRACE(tooLarge ? "a byte too large" : "at the limit");
        std::int64_t handed = 0;
        const SaveWritten written = WriteSave(state, [&handed](std::string_view piece) {
            handed += static_cast<std::int64_t>(piece.size());
            return true;
        });
        EXPECT_EQ(written.whole, !tooLarge);
        const std::string reason =
            "колония разрослась: её файл был бы больше 256 МиБ, а больший игра не прочитает";
        EXPECT_EQ(written.refusal, tooLarge ? reason : "");
        EXPECT_LE(handed, kMaxSaveBytes);
        if (!tooLarge) {
            EXPECT_EQ(handed, kMaxSaveBytes);
        }
        state.log.front().pop_back();
    }
}

std::string FileText(const std::string& path) {
    // Binary, so that newlines arrive as they are stored; the checksum and the comparisons below
    // are over exact bytes.
    std::ifstream in(path, std::ios::binary);
    // EXPECT and not ASSERT, which can't be used in a function that returns a value. A file that
    // won't open fails the test here and goes on as an empty text.
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A chronicle's row from its figures in the order of its record.
ChronicleRow Row(std::initializer_list<std::int32_t> figures) {
    std::vector<std::int32_t> f(figures);
    // Twelve figures go by position into the row's members, and those after them into the
    // buildings; the calls here give six of these. The list must hold at least twelve, as f is
    // indexed unchecked.
    ChronicleRow r{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], {}};
    std::copy(f.begin() + 12, f.end(), r.buildings.begin());
    return r;
}

const std::string kFixtureV1 = OLMARA_FIXTURES "/colony-v1.olmara";
const std::string kFixtureV2 = OLMARA_FIXTURES "/colony-v2.olmara";

// A file of version 1, kept so that later versions go on reading it: it loads with its own
// figures, its chronicle starts in its year, and saved again it is the same records in the
// current format, with that chronicle.
TEST(SaveGame, VersionOneFixtureLoadsWithItsOwnFiguresAndItsChronicleStartsThere) {
    const std::string text = FileText(kFixtureV1);
    ASSERT_TRUE(text.starts_with("olmara-colony 1\n"));
    LoadResult r = ReadSave(text);
    ASSERT_FALSE(r.error) << r.error->line << ": " << r.error->reason;
    EXPECT_EQ(r.game.version, 1);
    EXPECT_EQ(r.game.state.panel, Panel::Dialog);
    NullView view;
    ScriptedRandom random;
    Colony colony(view, random);
    colony.Restore(std::move(r.game.state));
    EXPECT_EQ(colony.DialogOccupied(), 2);
    // counters 1 16 6500 200 100 50 2 1 1 0 1 0 13 0 1, as the file has them.
    const ColonyCounters& c = colony.Counters();
    EXPECT_EQ(
        std::vector<std::int32_t>({c[CounterId::God], c[CounterId::KChelovek], c[CounterId::KFood],
                                   c[CounterId::KChelSV], c[CounterId::Deti]}),
        std::vector<std::int32_t>({1, 16, 6500, 13, 1}));
    // Its births and deaths are not known.
    EXPECT_EQ(colony.History().Rows(),
              std::vector<ChronicleRow>{
                  Row({1, 16, 1, 13, 0, 0, 0, 0, 6500, 200, 100, 50, 2, 1, 1, 0, 1, 0})});

    const std::string again = SaveText(colony.State());
    std::string expected = Body(text);
    expected.replace(0, std::string_view("olmara-colony 1").size(),
                     "olmara-colony " + std::to_string(kSaveVersion));
    expected += "chronicle 1\ny 1 16 1 13 0 0 0 0 6500 200 100 50 2 1 1 0 1 0\n";
    // Its journal starts in the year loaded, with nothing to replay from.
    expected += "journal 1 loaded 0 0 0 0 0 0\n";
    EXPECT_EQ(again, WithChecksum(expected));
    LoadResult reloaded = ReadSave(again);
    ASSERT_FALSE(reloaded.error) << reloaded.error->line << ": " << reloaded.error->reason;
    EXPECT_EQ(reloaded.game.version, kSaveVersion);
    EXPECT_EQ(reloaded.game.state.randomState, colony.State().randomState);
    Colony third(view, random);
    third.Restore(std::move(reloaded.game.state));
    EXPECT_EQ(third.History().Rows(), colony.History().Rows());
    EXPECT_EQ(SaveText(third.State()), again);
}

// Each damage of the fixture refused at its line, its reason word for word; the careful reading
// alone refuses it alike.
TEST(SaveGame, DamagedFilesAreRefusedInTheirOwnWords) {
    for (const test::DamagedFile& d : test::DamagedFiles(FileText(kFixtureV2))) {
        const LoadResult r = ReadSave(d.text);
        ASSERT_TRUE(r.error) << d.name;
        EXPECT_EQ(r.error->line, d.line) << d.name;
        EXPECT_EQ(LoadErrorReason(*r.error), d.russian) << d.name;
        EXPECT_EQ(Outcome(save::Read(d.text, save::Scanning::CarefulOnly)), Outcome(r)) << d.name;
    }
}

// A file of version 2 with the chronicle of its two years, the founding and a year with a birth;
// saved again, the same records in the current format, its journal starting in the year loaded.
// The game writes version 3 now: the file stays as it was written.
TEST(SaveGame, VersionTwoFixtureLoadsAsWritten) {
    const std::string text = FileText(kFixtureV2);
    LoadResult r = ReadSave(text);
    ASSERT_FALSE(r.error) << r.error->line << ": " << r.error->reason;
    EXPECT_EQ(r.game.version, 2);
    // The free of year 1 are 15, the counter 13 since two of them went to the sawmill.
    EXPECT_EQ(r.game.state.chronicle.Rows(),
              (std::vector<ChronicleRow>{
                  Row({0, 15, 0, 15, 0, 0, 0, 0, 10000, 400, 100, 150, 2, 1, 1, 0, 0, 0}),
                  Row({1, 16, 1, 15, 0, 1, 0, 0, 6500, 200, 100, 50, 2, 1, 1, 0, 1, 0})}));
    EXPECT_EQ(r.game.state.counters[CounterId::KChelSV], 13);
    NullView view;
    ScriptedRandom random;
    Colony colony(view, random);
    colony.Restore(std::move(r.game.state));
    std::string expected = Body(text);
    expected.replace(0, std::string_view("olmara-colony 2").size(),
                     "olmara-colony " + std::to_string(kSaveVersion));
    expected += "journal 1 loaded 0 0 0 0 0 0\n";
    EXPECT_EQ(SaveText(colony.State()), WithChecksum(expected));
}

// The fast scans' kinds of byte, both ways they are worked out (the page's build has only the
// second): every byte value at every place of the 64, among digits and blanks.
TEST(SaveGame, FastScansTellEveryByteDigitOrBlank) {
    const std::string background = "12 345 6789 0 ";
    std::string bytes;
    while (bytes.size() < 64) {
        bytes += background;
    }
    for (int value = 0; value < 256; ++value) {
        for (std::size_t at = 0; at < 64; ++at) {
            std::string b = bytes;
            b[at] = static_cast<char>(value);
            save::ByteKinds expected{0, 0};
            for (std::size_t k = 0; k < 64; ++k) {
                const bool digit = b[k] >= '0' && b[k] <= '9';
                expected.stops |= std::uint64_t{digit ? 0U : 1U} << k;
                expected.blanks |= std::uint64_t{b[k] == ' ' ? 1U : 0U} << k;
            }
            for (const save::ByteKinds got :
                 {save::ByteKindsOf(b.data()), save::ByteKindsSwar(b.data())}) {
                ASSERT_EQ(got.stops, expected.stops) << "byte " << value << " at " << at;
                ASSERT_EQ(got.blanks, expected.blanks) << "byte " << value << " at " << at;
            }
        }
    }
}

// A year's row of figures in the forms the game writes and in others it does not: the fast
// reading takes each as the careful one does, or refuses it in the same words at the same line.
TEST(SaveGame, ChronicleRowsReadFastAsCarefully) {
    // A game of some years, so that the fast scans have room after the row.
    RandomGame game(901);
    ASSERT_TRUE(game.Play(160));
    const std::string good = game.Save();
    const std::vector<std::string> lines = SplitLines(Body(good));
    const std::int64_t at = LineOf(lines, "y 0 ");
    ASSERT_GT(at, 0);
    ASSERT_GT(std::count(good.begin() + good.find("\ny 0 "), good.end(), '\n'), 8);
    // Year 0, with its figures after the year as given.
    struct RowCase {
        const char* name;
        std::string figures;
        std::optional<ChronicleRow> read; // nothing: refused
    };
    const std::string eights = " 11111111 22222222 33333333 44444444";
    const std::string fours = " 9999 9999 0 0 9999 9999 9999 9999 9999 9999 9999 1 1 1 1 1";
    const RowCase cases[] = {
        {"as written", " 15 0 15 0 0 0 0 10000 400 100 150 2 1 1 0 0 0",
         Row({0, 15, 0, 15, 0, 0, 0, 0, 10000, 400, 100, 150, 2, 1, 1, 0, 0, 0})},
        {"every width up to four", " 4321 321 21 1 0 0 0 4321 321 21 1 2 1 1 0 0 0",
         Row({0, 4321, 321, 21, 1, 0, 0, 0, 4321, 321, 21, 1, 2, 1, 1, 0, 0, 0})},
        {"every width up to eight",
         " 87654321 7654321 654321 54321 0 0 0" + eights + " 2 1 1 0 0 0",
         Row({0, 87654321, 7654321, 654321, 54321, 0, 0, 0, 11111111, 22222222, 33333333, 44444444,
              2, 1, 1, 0, 0, 0})},
        // The last figure's digits on both sides of the row's 64th byte, after none of five.
        {"a figure across the 64th byte", fours + " 100",
         Row({0, 9999, 9999, 0, 0, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 1, 1, 1, 1, 1, 100})},
        {"five digits across the 64th byte", fours + " 10000", std::nullopt},
        {"eight digits across the 64th byte", fours + " 00000100",
         Row({0, 9999, 9999, 0, 0, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 1, 1, 1, 1, 1, 100})},
        // Every figure of eight digits, as leading zeros make them: past 128 bytes.
        {"a row past 128 bytes",
         " 99999999 09999999 00000009 00000009 09999999 99999999 99999999" + eights +
             " 00000001 00000001 00000001 00000001 00000001 00000001",
         Row({0, 99999999, 9999999, 9, 9, 9999999, 99999999, 99999999, 11111111, 22222222, 33333333,
              44444444, 1, 1, 1, 1, 1, 1})},
        {"stores below zero", " 15 0 15 0 0 0 0 -10000 -4 100 -1 2 1 1 0 0 0",
         Row({0, 15, 0, 15, 0, 0, 0, 0, -10000, -4, 100, -1, 2, 1, 1, 0, 0, 0})},
        {"the largest store", " 15 0 15 0 0 0 0 2147483647 400 100 150 2 1 1 0 0 0",
         Row({0, 15, 0, 15, 0, 0, 0, 0, 2147483647, 400, 100, 150, 2, 1, 1, 0, 0, 0})},
        {"leading zeros", " 015 0 00015 0 0 0 0 0010000 400 100 150 02 1 1 0 0 0",
         Row({0, 15, 0, 15, 0, 0, 0, 0, 10000, 400, 100, 150, 2, 1, 1, 0, 0, 0})},
        {"nine digits of people", " 123456789 0 15 0 0 0 0 10000 400 100 150 2 1 1 0 0 0",
         Row({0, 123456789, 0, 15, 0, 0, 0, 0, 10000, 400, 100, 150, 2, 1, 1, 0, 0, 0})},
        {"buildings past the cells", " 15 0 15 0 0 0 0 10000 400 100 150 145 1 1 0 0 0",
         std::nullopt},
        {"a store past 32 bits", " 15 0 15 0 0 0 0 2147483648 400 100 150 2 1 1 0 0 0",
         std::nullopt},
        {"a figure short", " 15 0 15 0 0 0 0 10000 400 100 150 2 1 1 0 0", std::nullopt},
        {"a figure more", " 15 0 15 0 0 0 0 10000 400 100 150 2 1 1 0 0 0 0", std::nullopt},
        {"two blanks", " 15 0 15 0 0 0 0 10000  400 100 150 2 1 1 0 0 0", std::nullopt},
        {"a comma for a blank", " 15 0 15 0 0 0 0 10000 400,100 150 2 1 1 0 0 0", std::nullopt},
        {"a tab for a blank", " 15 0 15 0 0 0 0 10000 400 100 150 2 1 1 0 0\t0", std::nullopt},
        {"a letter in a figure", " 15 0 15 0 0 0 0 10000 4o0 100 150 2 1 1 0 0 0", std::nullopt},
        {"a letter after the last", " 15 0 15 0 0 0 0 10000 400 100 150 2 1 1 0 0 0x",
         std::nullopt},
        {"a blank at the end", " 15 0 15 0 0 0 0 10000 400 100 150 2 1 1 0 0 0 ", std::nullopt},
        {"a plus sign", " 15 0 15 0 0 0 0 +10000 400 100 150 2 1 1 0 0 0", std::nullopt},
    };
    for (const RowCase& c : cases) {
        std::vector<std::string> changed = lines;
        changed[static_cast<std::size_t>(at - 1)] = "y 0" + c.figures;
        const std::string text = WithChecksum(JoinLines(changed));
        const LoadResult fast = ReadSave(text);
        EXPECT_EQ(Outcome(fast), Outcome(save::Read(text, save::Scanning::CarefulOnly))) << c.name;
        if (!c.read) {
            ASSERT_TRUE(fast.error) << c.name;
            EXPECT_EQ(fast.error->line, at) << c.name;
            continue;
        }
        ASSERT_FALSE(fast.error) << c.name << ": " << LoadErrorReason(*fast.error);
        EXPECT_EQ(fast.game.state.chronicle.Rows().front(), *c.read) << c.name;
    }
}

// The ends of 32 bits and the first figures past them, the top of signed and of unsigned 64 bits,
// and one too long for either. 2000000000 fits in 32 bits but is huge as a count, and "+1" has a
// sign that a lenient parser would take.
const char* const kExtremes[] = {"0",
                                 "-1",
                                 "1",
                                 "2147483647",
                                 "-2147483648",
                                 "2147483648",
                                 "-2147483649",
                                 "2000000000",
                                 "9223372036854775807",
                                 "99999999999999999999",
                                 "18446744073709551615",
                                 "+1"};

// Makes one change to a valid save. Kinds 0 to 2 work on raw bytes and leave the checksum as it
// falls; the others work on whole lines and may have the sum made anew. Kinds 6, 7 and 8 share the
// default branch, so extremes come up twice as often as steps of one. All choices are drawn from
// r, so the same seed gives the same files.
std::string Mutate(const std::string& text, Pcg32Random& r) {
    std::string t = text;
    const auto pick = [&r](std::size_t n) {
        return static_cast<std::size_t>(r.Random(static_cast<std::int32_t>(n)));
    };
    const int kind = r.Random(10);
    switch (kind) {
    case 0: // a flipped bit
        t[pick(t.size())] ^= static_cast<char>(1 << r.Random(8));
        return t;
    case 1: // a byte of any value
        t[pick(t.size())] = static_cast<char>(r.Random(256));
        return t;
    case 2: // truncated
        // At least one byte is cut off, and the result may be empty.
        return t.substr(0, pick(t.size()));
    default:
        break;
    }
    // The lines of the body as views, each with its newline.
    const std::string_view body(text.data(), Body(text).size());
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < body.size();) {
        // Relies on the body ending in a newline, as Body leaves it in a save. Without one, nl + 1
        // would wrap to 0 and the loop start over.
        const std::size_t nl = body.find('\n', at);
        lines.push_back(body.substr(at, nl + 1 - at));
        at = nl + 1;
    }
    std::string changed; // a line changed lives here
    switch (kind) {
    case 3: // a line deleted
        lines.erase(lines.begin() + static_cast<long>(pick(lines.size())));
        break;
    case 4: { // a line doubled
        const std::size_t i = pick(lines.size());
        lines.insert(lines.begin() + static_cast<long>(i), lines[i]);
        break;
    }
    case 5: // two lines swapped
        // Both picks may be the same line, which leaves the body as it was.
        std::swap(lines[pick(lines.size())], lines[pick(lines.size())]);
        break;
    case 9: { // a list one record shorter, its count with it
        std::vector<std::size_t> lists;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            for (const std::string_view tag : {"colonists ", "log ", "chronicle "}) {
                // A count that begins with 0 is an empty list, with no record to take away.
                if (lines[i].starts_with(tag) && !lines[i].starts_with(std::string(tag) + "0")) {
                    lists.push_back(i);
                }
            }
        }
        if (lists.empty()) {
            break;
        }
        const std::size_t at = lists[pick(lists.size())];
        const std::string_view count = lines[at];
        const std::size_t blank = count.find(' ');
        const long long n = std::strtoll(std::string(count.substr(blank + 1)).c_str(), nullptr, 10);
        changed = std::string(count.substr(0, blank + 1)) + std::to_string(n - 1) + "\n";
        lines[at] = changed;
        if (at + static_cast<std::size_t>(n) < lines.size()) {
            // The n records follow their count, so the last is at index at + n: with "log 3" at
            // index 10 they are 11 to 13, and 13 goes while the count becomes 2.
            lines.erase(lines.begin() + static_cast<long>(at) + n);
        }
        break;
    }
    default: { // a number set to an extreme, or moved by one
        std::string_view& line = lines[pick(lines.size())];
        changed = std::string(line);
        std::vector<std::pair<std::size_t, std::size_t>> numbers;
        for (std::size_t i = 0; i < changed.size();) {
            // A number begins the line or follows a blank, so digits within a word are passed
            // over. In "cell 6 6" the pairs found are (5, 1) and (7, 1), a place and a length
            // each.
            if ((changed[i] == '-' || std::isdigit(static_cast<unsigned char>(changed[i]))) &&
                (i == 0 || changed[i - 1] == ' ')) {
                std::size_t j = i + 1;
                while (j < changed.size() && std::isdigit(static_cast<unsigned char>(changed[j]))) {
                    ++j;
                }
                numbers.emplace_back(i, j - i);
                i = j;
            } else {
                ++i;
            }
        }
        if (!numbers.empty()) {
            const auto [at, length] = numbers[pick(numbers.size())];
            if (kind == 8) { // a number one more or one less, as a slip of the hand would make it
                // Wrapping at the ends of 64 bits, as a number that large is refused anyway.
                const auto n = static_cast<unsigned long long>(
                    std::strtoll(changed.c_str() + at, nullptr, 10));
                const auto moved = r.Random(2) == 0 ? n + 1 : n - 1;
                changed.replace(at, length, std::to_string(static_cast<long long>(moved)));
            } else {
                changed.replace(at, length, kExtremes[r.Random(std::size(kExtremes))]);
            }
        }
        // line refers to the element in lines, so this points it at changed, which must live until
        // the text is put together below.
        line = changed;
        break;
    }
    }
    std::string out;
    out.reserve(text.size() + 64);
    for (const std::string_view line : lines) {
        out.append(line);
    }
    // Half the changed files get a matching checksum, so the records themselves are tried.
    if (r.Random(2) == 0) {
        return WithChecksum(std::move(out));
    }
    // The other half end with the old checksum line, which fits only if the change left the body
    // as it was.
    out.append(text, body.size());
    return out;
}

TEST(SaveGame, MutatedFilesLoadSoundOrAreRefusedWithALine) {
    const std::int64_t tries = EnvOr("OLMARA_MUTATIONS", 12000);
    // The fixture of each version, then random games of the current one with their chronicles.
    std::vector<std::string> bases{FileText(kFixtureV1), FixtureGame()};
    for (std::uint64_t seed = 900; seed < 906; ++seed) {
        RandomGame game(seed);
        ASSERT_TRUE(game.Play(100 + 60 * static_cast<std::int64_t>(seed - 900)));
        bases.push_back(game.Save());
    }
    {
        NullView view;
        ScriptedRandom random;
        const Colony before(view, random);
        bases.push_back(SaveText(before.State()));
    }
    Pcg32Random r(20261222);
    long long loaded = 0, refused = 0, playedOn = 0;
    for (std::int64_t i = 0; i < tries; ++i) {
        const std::string& base = bases[static_cast<std::size_t>(i) % bases.size()];
        const std::string text = Mutate(base, r);
        std::size_t largest = 0;
        LoadResult result = WatchedRead(text, largest);
        ASSERT_LE(largest, 2 * text.size() + 4096) << "mutation " << i;
        // The careful readings alone come to the same: the fast scans take nothing they refuse.
        ASSERT_EQ(Outcome(save::Read(text, save::Scanning::CarefulOnly)), Outcome(result))
            << "mutation " << i << ":\n"
            << text;
        if (result.error) {
            ++refused;
            const std::int64_t lines = std::count(text.begin(), text.end(), '\n') + 1;
            ASSERT_GE(result.error->line, 1) << "mutation " << i;
            ASSERT_LE(result.error->line, lines) << "mutation " << i;
            ASSERT_FALSE(LoadErrorReason(*result.error).empty()) << "mutation " << i;
            continue;
        }
        ++loaded;
        {
            NullView view;
            ScriptedRandom random;
            Colony colony(view, random);
            colony.Restore(ColonyState(result.game.state)); // a copy: the game is loaded again below
            const auto dialog = colony.OpenPanel() == Panel::Dialog
                                    ? std::optional<OpenDialog>({colony.SelCol(), colony.SelRow()})
                                    : std::nullopt;
            ASSERT_TRUE(ColonyIsConsistent(colony, dialog)) << "mutation " << i << ":\n" << text;
            ASSERT_FALSE(ReadSave(SaveText(colony.State())).error) << "mutation " << i;
        }
        // What loads can be played on, the year turn included, and its save loads again and
        // saves to the same bytes.
        RandomGame game(static_cast<std::uint64_t>(i));
        game.Load(std::move(result.game), game);
        ASSERT_TRUE(game.Continue(4)) << "mutation " << i << ":\n" << text;
        ASSERT_TRUE(game.PassYear()) << "mutation " << i << ":\n" << text;
        const std::string saved = game.Save();
        LoadResult again = ReadSave(saved);
        ASSERT_FALSE(again.error) << "mutation " << i << ", line " << again.error->line << ": "
                                  << LoadErrorReason(*again.error) << "\n"
                                  << text;
        ASSERT_EQ(SaveText(again.game.state), saved) << "mutation " << i;
        ++playedOn;
    }
    std::printf("mutated files: %lld tried, %lld loaded and played on, %lld refused\n",
                static_cast<long long>(tries), playedOn, refused);
    EXPECT_GT(loaded, 0) << "no mutation loaded: the loaded side went untried";
}

} // namespace
} // namespace colony
