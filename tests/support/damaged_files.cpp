/*
 * Builds broken save files from one sound text, each paired with the line and the Russian reason
 * the reader is expected to give. DamagedFiles cuts the text into records with SplitLines, drops
 * the old checksum and alters a fresh copy of the records for each entry of two tables, with one
 * more file built by hand between them. Summed then joins each copy under a new checksum. The
 * tables address records by line number, so a new fixture layout means changing the constants, the
 * replacement lines and the expected reasons together.
 */
#include "damaged_files.h"

#include "colony/save/checksum.h"

#include <algorithm>
#include <cstdio>

namespace colony::test {

// A final newline adds no empty line: "a\nb" and "a\nb\n" both give a and b, while "a\n\nb" keeps
// the empty one in the middle. Empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        // With no newline left, find gives npos and min brings it down to the text's size. The
        // last line ends there, and nl + 1 passes the end instead of wrapping round to 0 and
        // starting over.
        const std::size_t nl = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, nl - at));
        at = nl + 1;
    }
    return lines;
}

namespace {

// The lines up to the checksum's, summed again.
std::string Summed(const std::vector<std::string>& lines) {
    std::string body;
    for (const std::string& l : lines) {
        // SplitLines took the newlines off; the sum covers them, the last record's included.
        body += l + "\n";
    }
    // Just large enough: 6 characters of tag and space, 8 hex digits, the newline and the closing
    // null make 16. With a longer tag snprintf would cut the line short.
    char sum[16];
    std::snprintf(sum, sizeof sum, "crc32 %08x\n", save::Crc32(0, body));
    return body + sum;
}

} // namespace

std::vector<DamagedFile> DamagedFiles(const std::string& sound) {
    std::vector<std::string> lines = SplitLines(sound);
    // Summed writes a checksum of its own, so the old one would be left among the records. The
    // line numbers taken from lines.size() below also count records only.
    lines.pop_back(); // the checksum
    // The fixture's lines, from 1.
    constexpr std::int64_t kCounters = 2, kHousing = 3, kSelection = 4, kPending = 5, kCensus = 7,
                           kRandom = 9, kPanel = 10, kCell66 = 76, kColonists = 155,
                           kFirstColonist = 156, kLog = 172, kFirstLine = 173, kChronicle = 175,
                           kYear0 = 176, kYear1 = 177;
    const struct Change {
        const char* name;
        std::int64_t at;   // the line changed
        std::string to;    // what it becomes; "\x01": the line and those after it go
        std::int64_t line; // 0: `at`
        const char* russian;
        // Filled where the reason repeats the file's text in « », as «Кузнец»; a bare number, as
        // in the twenty-digit counter, leaves it empty.
        const char* kept;
    } changes[] = {
        {"a counter missing", kCounters, "counters 1 16 6500 200 100 50 2 1 1 0 1 0 13 0", 0,
         "нет поля «счётчик 15»", ""},
        {"a counter not a number", kCounters, "counters 1 x 6500 200 100 50 2 1 1 0 1 0 13 0 1", 0,
         "счётчик 2: не число, «x»", "x"},
        {"a counter of twenty digits", kCounters,
         "counters 99999999999999999999 16 6500 200 100 50 2 1 1 0 1 0 13 0 1", 0,
         "счётчик 1: число вне допустимого, 99999999999999999999", ""},
        {"a number beyond its limits", kHousing, "housing 40 3000000000", 0,
         "живущих в домах: 3000000000 вне допустимого, от -2147483648 до 2147483647", ""},
        {"a tag not the record's", kHousing, "house 40 16", 0, "ожидалась запись «housing»", ""},
        {"the random state negative", kRandom, "random -1", 0,
         "состояние случайных чисел: не число от 0 до 18446744073709551615, «-1»", "-1"},
        {"a panel the game has not", kPanel, "panel open arrows", 0,
         "панель: ожидалось «none», «census» или «dialog»", ""},
        {"the arrows' word unknown", kPanel, "panel dialog on", 0,
         "кнопки: ожидалось «arrows» или «noarrows»", ""},
        {"more on a line than its fields", kPanel, "panel dialog arrows 1", 0,
         "лишнее в конце строки", ""},
        {"a census number past the colonists", kCensus, "census 17", kPanel,
         "номер переписи 17 вне записей колонии", ""},
        {"half a cell selected", kSelection, "selection 6 0", kPanel, "выбрана половина клетки",
         ""},
        {"a dialog without a cell", kSelection, "selection 0 0", kPanel,
         "окно постройки открыто без выбранной клетки", ""},
        {"a dialog while a command waits", kPending, "pending 1", kPanel,
         "окно постройки открыто, а команда стройки ждёт", ""},
        {"a cell out of place", kCell66, "cell 6 7 5 10 10 0 0 \"Лесопилка\"", 0,
         "ожидалась клетка 6,6", ""},
        {"a cell's years of service out of range", kCell66, "cell 6 6 5 0 10 0 0 \"Лесопилка\"", 0,
         "лет службы: 0 вне допустимого, от 1 до 11", ""},
        {"a cell's title of another kind", kCell66, "cell 6 6 5 10 10 0 0 \"Дом\"", 0,
         "название «Дом» не у постройки этого вида", "Дом"},
        {"a name without quotes", kFirstColonist, "c Света 0 29 82 \"Лесоруб\" 0 1 0", 0,
         "нет поля «имя» в кавычках", ""},
        {"a name without its closing quote", kFirstColonist, "c \"Света 0 29 82", 0,
         "имя: нет закрывающей кавычки", ""},
        {"a woman's name for a man", kFirstColonist, "c \"Аня   \" 1 29 82 \"Лесоруб\" 0 1 0", 0,
         "имени «Аня   » нет среди мужских имён игры", "Аня   "},
        {"a man's name for a woman", kFirstColonist, "c \"Саша  \" 0 29 82 \"Лесоруб\" 0 1 0", 0,
         "имени «Саша  » нет среди женских имён игры", "Саша  "},
        {"a job the game has not", kFirstColonist, "c \"Света \" 0 29 82 \"Кузнец\" 0 1 0", 0,
         "занятия «Кузнец» в игре нет", "Кузнец"},
        {"a name too long", kFirstColonist, "c \"Светлана\" 0 29 82 \"Лесоруб\" 0 1 0", 0,
         "имя: текст длиннее 6 знаков", ""},
        {"a name not UTF-8", kFirstColonist, "c \"\xD0\" 0 29 82 \"Лесоруб\" 0 1 0", 0,
         "имя: не текст UTF-8 или знак, который игра не может показать", ""},
        {"a name in overlong UTF-8", kFirstColonist, "c \"\xC1\x81\" 0 29 82 \"Лесоруб\" 0 1 0", 0,
         "имя: не текст UTF-8", ""},
        {"a tab in a name", kFirstColonist, "c \"Света\t\" 0 29 82 \"Лесоруб\" 0 1 0", 0,
         "имя: знак, который игра не может показать (код 9)", ""},
        {"a letter the game cannot show", kFirstColonist,
         "c \"Света\xC3\xA9\" 0 29 82 \"Лесоруб\" 0 1 0", 0,
         "имя: знак, который игра не может показать", ""},
        {"a colonist alive past the lifespan", kFirstColonist,
         "c \"Света \" 0 82 82 \"Лесоруб\" 0 1 0", 0, "живой колонист достиг срока жизни", ""},
        {"a colonist dead before the lifespan", kFirstColonist,
         "c \"Света \" 0 29 82 \"мертвец\" 0 0 1", 0, "колонист умер, не достигнув срока жизни",
         ""},
        {"no colonists in a colony", kColonists, "colonists 0", 0,
         "в начатой игре нет ни одного колониста", ""},
        {"more colonists than the file holds", kColonists, "colonists 2000000000", 0,
         "колонистов: 2000000000, а в остатке файла места не больше чем на 48", ""},
        {"a line the game never logs", kFirstLine, "l Привет!", 0,
         "такой строки игра в журнал не пишет: «Привет!»", "Привет!"},
        {"a line with the reasons' own markers", kFirstLine, "l %2 и %1", 0,
         "такой строки игра в журнал не пишет: «%2 и %1»", "%2 и %1"},
        {"a log line without its text", kFirstLine, "l", 0, "нет текста строки журнала", ""},
        {"no chronicle in a colony", kChronicle, "chronicle 0", 0, "в начатой игре летопись пуста",
         ""},
        {"more years than the file holds", kChronicle, "chronicle 3", 0,
         "лет летописи: 3, а в остатке файла места не больше чем на 2", ""},
        {"a year that does not follow", kYear1, "y 0 16 1 15 0 1 0 0 6500 200 100 50 2 1 1 0 1 0",
         0, "год 0 не следует за годом 0", ""},
        {"more children than living", kYear0, "y 0 15 16 15 0 0 0 0 10000 400 100 150 2 1 1 0 0 0",
         0, "год 0 в летописи: детей 16 и бездомных 0 больше, чем живых 15", ""},
        {"more free than adults with a home", kYear0,
         "y 0 15 0 15 1 0 0 0 10000 400 100 150 2 1 1 0 0 0", 0,
         "год 0 в летописи: свободных 15 больше, чем взрослых с домом", ""},
        {"more born than children", kYear1, "y 1 16 1 15 0 2 0 0 6500 200 100 50 2 1 1 0 1 0", 0,
         "год 1 в летописи: родилось 2, а детей 1", ""},
        {"more dead than the game counts", kYear1,
         "y 1 16 1 15 0 1 2147483647 1 6500 200 100 50 2 1 1 0 1 0", 0,
         "год 1 в летописи: умерших больше, чем игра может счесть", ""},
        {"more buildings than cells", kYear1, "y 1 16 1 15 0 1 0 0 6500 200 100 50 144 1 1 0 1 0",
         0, "год 1 в летописи: построек 147, а клеток 144", ""},
        {"houses fewer than none", kYear1, "y 1 16 1 15 0 1 0 0 6500 200 100 50 -1 1 1 0 1 0", 0,
         "построек «Дом»: -1 вне допустимого, от 0 до 144", ""},
        {"wood fewer than any number", kYear1,
         "y 1 16 1 15 0 1 0 0 6500 -3000000000 100 50 2 1 1 0 1 0", 0,
         "дерева: -3000000000 вне допустимого, от -2147483648 до 2147483647", ""},
        {"a year's figure missing", kYear1, "y 1 16 1 15 0 1 0 0 6500 200 100 50 2 1 1 0 1", 0,
         "нет поля «построек «Каменоломня»»", ""},
        {"a chronicle that stops short", kChronicle, "chronicle 1", kYear0,
         "летопись кончается годом 0, а колонии лет 1", ""},
        {"the file ends early", kLog, "\x01", kLog,
         "файл кончается раньше времени: нет записи «log»", ""},
        {"a rule of the game broken", kHousing, "housing 60 16", kCounters,
         "нарушено правило игры: мест в домах 60, а по числу домов 40", ""},
    };
    std::vector<DamagedFile> files;
    for (const Change& c : changes) {
        // A copy for each entry, so that one entry's damage does not reach the next.
        std::vector<std::string> changed = lines;
        const auto at = static_cast<std::size_t>(c.at - 1);
        if (c.to == "\x01") {
            changed.resize(at);
        } else {
            changed[at] = c.to;
        }
        // Lowering the count to 1 is half of this damage; the year 1 record must go too, or it
        // would stand after the chronicle as one record too many. The entry is found by its name,
        // so the two strings must change together.
        if (std::string(c.name) == "a chronicle that stops short") {
            changed.erase(changed.begin() + kYear1 - 1);
        }
        // A line of 0 falls back to the changed line: the missing counter gives 2, the
        // half-selected cell its own 10.
        files.push_back({c.name, Summed(changed), c.line != 0 ? c.line : c.at, c.russian, c.kept});
    }
    // Built apart from the table, whose entries replace or cut lines but cannot add one. The
    // record goes in before summing, so it stands just ahead of the checksum; after 177 records
    // its expected line is 178.
    files.push_back({"a record left over", Summed([&] {
                         std::vector<std::string> l = lines;
                         l.push_back("l Команда отменена!");
                         return l;
                     }()),
                     static_cast<std::int64_t>(lines.size()) + 1,
                     "лишняя запись перед контрольной суммой", ""});
    // The journal of a file of the current version, after the records of the fixture.
    std::vector<std::string> current = lines;
    current.front() = "olmara-colony 3";
    // The first line after the records: with 177 of them the journal stands on 178 and its first
    // command, journal + 1, on 179.
    const auto journal = static_cast<std::int64_t>(current.size()) + 1;
    const struct JournalChange {
        const char* name;
        std::vector<std::string> journal;
        std::int64_t line; // the journal's own line, or its command's
        const char* russian;
        const char* kept;
    } journals[] = {
        {"a command the game does not know", {"journal 1 loaded 0 0 0 0 0 1", "j Q"}, journal + 1,
         "команда журнала: такой команды игра не знает, «Q»", "Q"},
        {"a journal loaded holding commands", {"journal 1 loaded 0 0 0 0 0 1", "j Y"}, journal,
         "журнал без основания колонии хранит команды", ""},
        {"a founding's journal after year 0", {"journal 1 founding 5 0 0 0 0 0"}, journal,
         "журнал от основания начинается с года 1", ""},
        {"a journal of more years than the colony's", {"journal 0 founding 5 0 0 0 0 2", "j Y", "j Y"},
         journal, "ходов года в журнале 2 от года 0, а колонии лет 1", ""},
    };
    for (const JournalChange& c : journals) {
        std::vector<std::string> changed = current;
        // Only the version line differs from the fixture, so the fault lies in the journal itself
        // or in its fit with the colony, as with two years' moves against a colony of year 1.
        changed.insert(changed.end(), c.journal.begin(), c.journal.end());
        files.push_back({c.name, Summed(changed), c.line, c.russian, c.kept});
    }
    return files;
}

} // namespace colony::test
