/*
 * Builds the player's guide as finished text and figures: sections of paragraphs, lists and
 * tables, in the player's language. Sentences are marked in Russian, looked up in the translation
 * catalogue, and only then filled with numbers from the rules' constants and the building
 * catalogue. Small helpers quote, count and join the pieces, the section builders put them into
 * blocks, and MakeGuide sets the sections in reading order. PlainText then walks the same
 * structure and flattens it into lines. Compile-time checks tie part of the wording to the rules'
 * own strings, so that a change on one side stops the build.
 */
#include "guide.h"

#include "colony/captions.h"
#include "colony/rules.h"
#include "colony/texts.h"
#include "colony/tr.h"
#include "colony/words.h"
#include "layout/controls.h"
#include "layout/keys.h"
#include "translate.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace colony::guide {

namespace {

using olmara::layout::Opens;

// The context WindowKeys looks texts up under. It has to stay the same word as the one kOnMap is
// marked with, or that sentence would be sought where it is not filed.
constexpr std::string_view kKeysContext = "keys";
// Wraps what a key does, given as %1, when the key works only with the map in focus. WindowKeys
// fills it with words that are already translated.
constexpr std::string_view kOnMap =
    OLMARA_TR("keys", "%1, когда карта в фокусе (до неё доходят клавишей Tab)");

// An explicit copy, because a string_view does not turn into a std::string by itself, and most of
// the helpers here take or join strings.
std::string S(std::string_view text) {
    return std::string(text);
}

// Plain digits without grouping, the same in every language. The parameter is 64-bit, so the
// rules' narrower figures widen without loss.
std::string N(std::int64_t n) {
    return std::to_string(n);
}

// A sentence of the guide in the player's language, its %1, %2, ... given the values in order.
std::string F(std::string_view text, std::initializer_list<std::string> values = {}) {
    // The order matters: the catalogue is searched by the sentence with its %1, %2 still in place,
    // so filling first would give a key it does not hold. It also lets a translation put the
    // placeholders in another order.
    return Filled(Translated(kGuideContext, text), values);
}

// A number with its noun: the catalogue's form for it when a translator is set, the rules' own
// Russian otherwise (the catalogue's Russian forms are the same letters).
std::string Count(std::string_view text, std::int64_t n, std::string own) {
    // The caller builds `own` in either case, even when the catalogue's form is the one returned.
    // The number is narrowed to int for the catalogue, so it has to fit in one.
    return Translating() ? TranslatedCount(kGuideContext, text, static_cast<int>(n)) : own;
}

// A text of the game as the player sees it, quoted.
std::string Quote(std::string_view shown) {
    // The quotation marks go through the catalogue too, so a translation can use the marks of its
    // own language.
    return F(OLMARA_TR("guide", "«%1»"), {S(shown)});
}

// The same without the blanks it begins or ends with.
std::string Q(std::string_view shown) {
    // For "  N " the first non-blank is at 2 and the last at 2, so one character is kept and "N"
    // is quoted. Only the space character is trimmed, not tabs or line breaks.
    const auto first = shown.find_first_not_of(' ');
    // A text of nothing but blanks has no first letter. It is quoted whole, since substr with npos
    // as its start would throw.
    if (first == std::string_view::npos) {
        return Quote(shown);
    }
    const auto last = shown.find_last_not_of(' ');
    return Quote(shown.substr(first, last - first + 1));
}

// Window, Census and Counter differ only in the context they search. The same Russian word may be
// translated differently in different places, so a quoted text has to be looked up under the
// context of the place that shows it. The result comes back unquoted and with its blanks.
std::string Window(std::string_view text) {
    return Translated(kWindowContext, text);
}
std::string Census(std::string_view text) {
    return Translated(kCensusContext, text);
}
std::string Counter(std::string_view text) {
    return Translated(kCountersContext, text);
}

// "a", "a и b", "a, b и c".
std::string Join(const std::vector<std::string>& parts) {
    // Without this, front() and back() below would be read from an empty vector.
    if (parts.empty()) {
        return {};
    }
    std::string head = parts.front();
    // Adds the middle parts only, stopping before the last one. For a, b, c it runs once and makes
    // "a, b"; the return line then joins that to c, giving "a, b и c". With one or two parts it
    // does not run at all.
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        head += ", " + parts[i];
    }
    return parts.size() == 1 ? head : F(OLMARA_TR("guide", "%1 и %2"), {head, parts.back()});
}

// The menu and its item are looked up and quoted separately, each as the window names it, so the
// path follows any change of caption.
std::string MenuPathShown(std::string_view menu, std::string_view item) {
    return Quote(Window(menu)) + " → " + Quote(Window(item));
}

// Years(n) is the rules' own wording, used when no translator is set; otherwise the catalogue
// chooses the plural form for n.
std::string YearsShown(std::int64_t n) {
    return Count(OLMARA_TR_N("guide", "%n лет"), n, Years(n));
}

// The amounts of each store, "200 дерева", and its title in the tables, "Дерево".
struct StoreTexts {
    Store store;
    // A counted text: it goes through Count, which picks the noun's form for the number. The title
    // below is a plain text and goes through F.
    std::string_view amount;
    std::string_view title;
};
constexpr std::array<StoreTexts, 4> kStoreTexts{{
    {Store::Wood, OLMARA_TR_N("guide", "%n дерева"), OLMARA_TR("guide", "Дерево")},
    {Store::Stone, OLMARA_TR_N("guide", "%n камня"), OLMARA_TR("guide", "Камень")},
    {Store::Hides, OLMARA_TR_N("guide", "%n шкур"), OLMARA_TR("guide", "Шкуры")},
    {Store::Food, OLMARA_TR_N("guide", "%n еды"), OLMARA_TR("guide", "Еда")},
}};
// Compares by position, so it fixes the order of the rows as well as their titles. A store renamed
// in the rules stops the build until its row here is changed too.
static_assert(kStoreTexts[0].title == kStoreTitle<Store::Wood>.View() &&
              kStoreTexts[1].title == kStoreTitle<Store::Stone>.View() &&
              kStoreTexts[2].title == kStoreTitle<Store::Hides>.View() &&
              kStoreTexts[3].title == kStoreTitle<Store::Food>.View());

// The search result is dereferenced as found, so a store has to have its row in kStoreTexts before
// anything asks for it. The reference points into a constant array and stays good for the whole
// run.
const StoreTexts& TextsOf(Store store) {
    return *std::find_if(kStoreTexts.begin(), kStoreTexts.end(),
                         [store](const StoreTexts& t) { return t.store == store; });
}

// Both wordings of the same amount are prepared, the catalogue's key and the rules' own Russian,
// and Count picks one.
std::string AmountShown(std::int64_t n, Store store) {
    return Count(TextsOf(store).amount, n, Amount(n, store));
}

// Stores that cost nothing are left out, and the rest follow the order of kStores. A price of two
// stores reads "a и b"; one that is zero in all of them reads "ничего" instead of an empty string.
std::string CostShown(const Cost& cost) {
    std::vector<std::string> parts;
    for (const Store store : kStores) {
        if (CostIn(cost, store) != 0) {
            parts.push_back(AmountShown(CostIn(cost, store), store));
        }
    }
    return parts.empty() ? F(OLMARA_TR("guide", "ничего")) : Join(parts);
}

// "50–299"
std::string Range(std::int64_t low, std::int64_t high) {
    // Both ends are included, so a caller with an open upper end takes one off first, as
    // BirthsRange does.
    return N(low) + "–" + N(high);
}

// "50–299 лет", the noun for the longest.
std::string LifespanRange(const Lifespan& life) {
    // The noun is put straight after the digits because the rules' forms bring their own blank:
    // the check on kServesLine below shows it for kYearMany.
    const std::string own = Range(life.base, life.Longest()) +
                            S(Plural(life.Longest(), text::kYearOne, text::kYearFew, text::kYearMany));
    // Filled in two steps. Count replaces %n and chooses the noun by the longest life, then %1
    // takes the shortest: "%1–%n лет" becomes "%1–299 лет" and then "50–299 лет". The rules' own
    // wording has both numbers already and holds no %1, so the second step leaves it as it is.
    return Filled(Count(OLMARA_TR_N("guide", "%1–%n лет"), life.Longest(), own), "%1", N(life.base));
}

// The name is looked up under the buildings' context, not the guide's, so it must not be passed
// through F.
std::string Title(const BuildingEntry& entry) {
    return Translated(kBuildingsContext, entry.title.Utf8());
}

// The counted lines of the log and the filled-in texts of the window that the guide quotes,
// marked here for the catalogue with N for their number; each is the rules' own letters.
constexpr bool Composed(std::string_view whole, std::string_view prefix, std::string_view suffix) {
    // True when the whole is the prefix, one Latin N and the suffix, with nothing between or left
    // over: "Возраст N лет" is "Возраст ", "N" and " лет". The size is compared first, which keeps
    // prefix and suffix from overlapping and the index at the end in range. Sizes are in bytes,
    // and the N takes one.
    return whole.size() == prefix.size() + 1 + suffix.size() && whole.starts_with(prefix) &&
           whole.ends_with(suffix) && whole[prefix.size()] == 'N';
}
// The N in these four is a letter the player reads, not a placeholder, so Line passes them on
// without values.
constexpr std::string_view kDeathsLine = OLMARA_TR("guide", "Умерших за год: N чел");
constexpr std::string_view kBirthsLine = OLMARA_TR("guide", "Родилось: N чел");
constexpr std::string_view kServesLine = OLMARA_TR("guide", "Прослужит N лет");
constexpr std::string_view kAgeLine = OLMARA_TR("guide", "Возраст N лет");
// Changing a prefix or suffix in the rules breaks the build here until the quoted line is changed
// to match.
static_assert(Composed(kDeathsLine, text::kDeathsPrefix, text::kPeopleSuffix) &&
              Composed(kBirthsLine, text::kBirthsPrefix, text::kPeopleSuffix) &&
              Composed(kServesLine, text::kServesPrefix, text::kYearMany) &&
              Composed(kAgeLine, text::kAgePrefix, text::kYearMany));

// For the composed lines above. They are marked under the guide's context as whole sentences, so
// they are looked up there and not with LogLine, which searches the log's.
std::string Line(std::string_view line) {
    return Quote(F(line));
}
// A line of the log as the log shows it.
std::string LogLine(std::string_view line) {
    return Quote(Translated(kLogContext, line));
}

// The guide's sections, named again where the guide sends the player to them.
constexpr std::string_view kHowToPlayTitle = OLMARA_TR("guide", "Как играть");
constexpr std::string_view kBuildingsTitle = OLMARA_TR("guide", "Постройки");
constexpr std::string_view kYearTitle = OLMARA_TR("guide", "Год за годом");
constexpr std::string_view kBirthsTitle = OLMARA_TR("guide", "Рождения");
constexpr std::string_view kCountersTitle = OLMARA_TR("guide", "Счётчики");
constexpr std::string_view kDialogTitle = OLMARA_TR("guide", "Окно постройки");
constexpr std::string_view kCensusTitle = OLMARA_TR("guide", "Перепись");
constexpr std::string_view kKeysTitle = OLMARA_TR("guide", "Клавиши и советы");

// The figures and captions here come from constants, but what the sentences say about the game's
// conduct is plain wording that no check covers; when a rule changes, its sentence has to be
// changed by hand. A reworded sentence is also a new key for the catalogue, so its translations
// need to follow. The same holds for the other sections.
Section HowToPlay() {
    // The 1 marks a main section; the building chapters and the births section carry 2 and stand
    // after the section they belong to. bkNone says the section is about no single building.
    Section s{F(kHowToPlayTitle), 1, bkNone, {}};
    s.blocks.emplace_back(Paragraph{
        F(OLMARA_TR("guide", "Вы — староста колонии на карте %1 × %2 клеток. Колонию основывает "
                             "команда %3; она же в любой день начинает всё заново."),
          {N(kMapSize), N(kMapSize), MenuPathShown(caption::kGameMenu, caption::kNewColony)})});
    // The title of the section with the prices is quoted from the same constant that heads it, so
    // the pointer and the heading cannot drift apart.
    s.blocks.emplace_back(Paragraph{F(
        OLMARA_TR("guide",
                  "Стройка идёт в два шага. Выберите постройку в меню %1: если всех её запасов "
                  "хватает, журнал попросит указать место, и постройка встанет на пустую клетку, "
                  "по которой вы щёлкнете. Если чего-то не хватает, журнал скажет %2 Какого "
                  "запаса не хватило, видно по ценам в разделе %3. Цена проверяется, когда "
                  "команда выбрана, а списывается, когда постройка встаёт на клетку: если между "
                  "ними прошёл год, запас может уйти в минус."),
        {Quote(Window(caption::kBuildMenu)), LogLine(text::kShortage), Quote(F(kBuildingsTitle))})});
    s.blocks.emplace_back(Paragraph{F(
        OLMARA_TR("guide",
                  "%1 и щелчок по постройке сносят её: ничего не возвращается, а её работники "
                  "становятся свободными. %2 отменяет выбранную команду. Команда, что ждёт щелчка "
                  "по карте, пропадает без слов, если за год развалилась хоть одна постройка."),
        {Quote(Window(caption::kDemolish)), Quote(Window(caption::kCancel))})});
    // The order of the values carries the meaning: %2 is the button that puts a worker in and %3
    // the one that takes a worker out, so the right arrows come before the left ones.
    s.blocks.emplace_back(Paragraph{F(
        OLMARA_TR("guide",
                  "Щелчок по постройке, когда никакая команда не ждёт, открывает её окно (раздел "
                  "%1). Там %2 ставит на работу свободного взрослого, а %3 снимает работника. "
                  "Кого именно, решает случай: работник не привязан к постройке, постройка лишь "
                  "считает, сколько её мест занято, а работники одного ремесла общие на всю "
                  "колонию."),
        {Quote(F(kDialogTitle)), Quote(Window(caption::kRightArrows)),
         Quote(Window(caption::kLeftArrows))})});
    s.blocks.emplace_back(Paragraph{F(
        OLMARA_TR("guide",
                  "%1 проживает год (раздел %2). Пока открыто окно постройки или перепись, ход и "
                  "меню недоступны. %3 показывает каждого, кто когда-либо жил в колонии, живых и "
                  "мёртвых, по порядку рождения."),
        {Quote(Window(caption::kTurn)), Quote(F(kYearTitle)), Quote(Window(caption::kCensus))})});
    return s;
}

// Each building's words: what its chapter says of it (%1 its price, %2 how long it serves, then
// its own figures), the many of it in a list, and where its workers work.
struct KindTexts {
    Kind kind;
    // Its placeholders are filled by position in AboutBuilding, which has one list of values for
    // the house, one for the granary and one for the kinds with workers. A text changed here has
    // to keep to its list.
    std::string_view about;
    // Stands without a number, in the form that follows "сколько"; Counters strings these together
    // into one sentence.
    std::string_view many;
    std::string_view works; // %1 the trade; empty for a kind nobody works
};
// The rows have to stand in the order of the kinds from bkHouse on without a gap, since TextsOf
// takes a row by its distance from bkHouse.
constexpr std::array<KindTexts, 6> kKindTexts{{
    {bkHouse,
     OLMARA_TR("guide",
               "Цена: %1. Служит %2. Даёт жильё %3: пока в домах есть свободное место, "
               "новорождённый получает дом. Работников в доме нет, его места — жилые. Когда дом "
               "разваливается или его сносят, жильцы остаются с домом, но мест для новорождённых "
               "становится на %4 меньше."),
     OLMARA_TR("guide", "домов"), {}},
    {bkGranary,
     OLMARA_TR("guide",
               "Цена: %1. Служит %2. Хранят %3: в конце года еды остаётся не больше, чем вмещают "
               "все закрома вместе, остальное пропадает. Без закромов пропадает вся еда, что "
               "осталась после года. Закрома, которым остался последний год, ещё хранят урожай "
               "этого года. Работников в закромах нет."),
     OLMARA_TR("guide", "закромов"), {}},
    {bkField,
     OLMARA_TR("guide",
               "Цена: %1. Служит %2. %3 для пахарей (%4); каждый пахарь даёт %5 в год. Когда "
               "постройка разваливается или её сносят, столько пахарей, сколько мест было "
               "занято, становятся свободными."),
     OLMARA_TR("guide", "полей"), OLMARA_TR("guide", "%1 работает на поле")},
    {bkLodge,
     OLMARA_TR("guide",
               "Цена: %1. Служит %2. %3 для охотников (%4); каждый охотник даёт %5 в год, а сама "
               "сторожка каждый год даёт %6, даже без охотников. Когда постройка разваливается "
               "или её сносят, столько охотников, сколько мест было занято, становятся "
               "свободными."),
     OLMARA_TR("guide", "сторожек"), OLMARA_TR("guide", "%1 работает в сторожке")},
    {bkSawmill,
     OLMARA_TR("guide",
               "Цена: %1. Служит %2. %3 для лесорубов (%4); каждый лесоруб даёт %5 в год. Когда "
               "постройка разваливается или её сносят, столько лесорубов, сколько мест было "
               "занято, становятся свободными."),
     OLMARA_TR("guide", "лесопилок"), OLMARA_TR("guide", "%1 работает на лесопилке")},
    {bkQuarry,
     OLMARA_TR("guide",
               "Цена: %1. Служит %2. %3 для камнетесов (%4); каждый камнетес даёт %5 в год. "
               "Когда постройка разваливается или её сносят, столько камнетесов, сколько мест "
               "было занято, становятся свободными."),
     OLMARA_TR("guide", "каменоломен"), OLMARA_TR("guide", "%1 работает в каменоломне")},
}};
// Run by the compiler, over each row of the table. The plural has to equal the rules' word
// exactly, while the place of work only has to end with the rules' phrase, since the words before
// it are the guide's own.
constexpr bool WordsAgree() {
    for (const KindTexts& t : kKindTexts) {
        const KindWords w = WordsFor(t.kind);
        // The last comparison ties the two tables together: a kind has a phrase about its workers
        // here exactly when the rules name a worker for it. An empty phrase skips the ending test
        // and is judged by that comparison alone.
        if (t.many != w.manyOf || (!t.works.empty() && !t.works.ends_with(w.at)) ||
            t.works.empty() != w.worker.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(WordsAgree(), "the guide's words of a building are the rules' own");

// bkHouse gives row 0 and the kind two places after it row 2. The kind has to be one of the
// table's buildings: bkNone has no row, and there is no range check.
const KindTexts& TextsOf(int kind) {
    return kKindTexts[static_cast<std::size_t>(kind - bkHouse)];
}

// What a worker of the kind yields in a year; nothing for a kind nobody works.
std::string WorkerYield(int kind, const BuildingEntry& entry) {
    // Whether there is a yield is decided by the kind, not by a zero rate, so the rate and store
    // of a kind nobody works are not read.
    return IsProducing(kind) ? AmountShown(entry.rate, entry.yield) : S("—");
}

// Price and service life are %1 and %2 for all kinds; the meaning of the later placeholders
// depends on the branch taken below.
std::string AboutBuilding(int kind, const BuildingEntry& entry) {
    const std::string_view about = TextsOf(kind).about;
    const std::string cost = CostShown(entry.cost);
    const std::string life = YearsShown(entry.life);
    // The number of residents is given twice: as %3 with its noun, in the case that "Даёт жильё"
    // asks for, and as the bare %4 for the places lost with the house. The table's note in
    // Buildings needs another case, so it has a counted text of its own.
    if (kind == bkHouse) {
        return F(about, {cost, life,
                         Count(OLMARA_TR_N("guide", "%n жителям"), kHouseResidents,
                               Counted(kHouseResidents, "жителю", "жителям", "жителям")),
                         N(kHouseResidents)});
    }
    if (kind == bkGranary) {
        return F(about, {cost, life, AmountShown(kFoodPerGranary, Store::Food)});
    }
    // The values are places, trade, yield per worker and the lodge's own food. Only the lodge's
    // text has a %6; the field, sawmill and quarry are handed the same list and make no use of the
    // last value.
    return F(about, {cost, life,
                     Count(OLMARA_TR_N("guide", "%n рабочих мест"), entry.places,
                           Counted(entry.places, "рабочее место", "рабочих места", "рабочих мест")),
                     Quote(Census(entry.trade.Utf8())), AmountShown(entry.rate, entry.yield),
                     AmountShown(kLodgeFood, Store::Food)});
}

// Returns the section with the comparison table first, then one chapter for each kind, in the
// order of kBuildingKinds.
std::vector<Section> Buildings(const BuildingCatalogue& catalogue) {
    std::vector<Section> out;
    Section s{F(kBuildingsTitle), 1, bkNone, {}};
    Table t;
    t.header = {F(OLMARA_TR("guide", "Постройка"))};
    // The header and the rows both go through kStores, which keeps a price under its own title. A
    // column added before or after the stores has to be added in both places.
    for (const Store store : kStores) {
        t.header.push_back(F(TextsOf(store).title));
    }
    t.header.insert(t.header.end(), {F(OLMARA_TR("guide", "Мест")),
                                     F(OLMARA_TR("guide", "Служит, лет")),
                                     F(OLMARA_TR("guide", "Работник даёт в год"))});
    for (const Kind kind : kBuildingKinds) {
        // The catalogue is indexed by the kind's own value, unlike kKindTexts, which starts
        // counting at bkHouse.
        const BuildingEntry& entry = catalogue[static_cast<std::size_t>(kind)];
        std::vector<std::string> row{Title(entry)};
        for (const Store store : kStores) {
            const std::int32_t cost = CostIn(entry.cost, store);
            // A dash for a store the building does not need, so that a zero is not read as a
            // price.
            row.push_back(cost == 0 ? S("—") : N(cost));
        }
        row.push_back(N(entry.places));
        row.push_back(N(entry.life));
        row.push_back(WorkerYield(kind, entry));
        t.rows.push_back(std::move(row));
        // The pictures run beside the rows, one kind for each, so the two have to be pushed
        // together.
        t.pictures.push_back(kind);
    }
    s.blocks.emplace_back(std::move(t));
    // Says what the columns cannot: the places of a house are not jobs, the granary's capacity has
    // no column, and the lodge's own food is outside the yield per worker.
    s.blocks.emplace_back(Paragraph{F(
        OLMARA_TR("guide", "Места дома — жильё на %1, а не рабочие места; закрома хранят по %2; "
                           "сторожка сверх того, что дают охотники, каждый год даёт %3."),
        {Count(OLMARA_TR_N("guide", "%n жителей"), kHouseResidents,
               Counted(kHouseResidents, "жителя", "жителей", "жителей")),
         AmountShown(kFoodPerGranary, Store::Food), AmountShown(kLodgeFood, Store::Food)})});
    s.blocks.emplace_back(Paragraph{F(
        OLMARA_TR("guide",
                  "Постройка сама по себе ничего не даёт: доход идёт от её работников, по столько "
                  "за каждого (кроме %1, что сторожка даёт и без охотников). Поэтому новое поле "
                  "ничего не прибавит, пока на старых есть свободные места: ставьте людей туда. "
                  "Работать может только взрослый (с %2) с домом и без работы; БОМЖи не работают "
                  "никогда. Дерево, камень и шкуры даёт только своя постройка: если последняя "
                  "лесопилка развалится, а на новую дерева не хватит, дерева не будет больше "
                  "никогда."),
        {AmountShown(kLodgeFood, Store::Food), YearsShown(kAdultAge)})});
    // The table's section has to go in before the loop, because the chapters at level 2 belong
    // under it.
    out.push_back(std::move(s));
    for (const Kind kind : kBuildingKinds) {
        const BuildingEntry& entry = catalogue[static_cast<std::size_t>(kind)];
        // A chapter carries its building's kind where the other sections carry bkNone, and the
        // same kind chooses its words.
        Section b{Title(entry), 2, kind, {}};
        b.blocks.emplace_back(Paragraph{AboutBuilding(kind, entry)});
        out.push_back(std::move(b));
    }
    return out;
}

// A next minimum of 0 means there is no higher tier. With 5 and 10 the result is "5–9", the upper
// end being one below the next tier; with 5 and 0 it is "5 и больше".
std::string BirthsRange(std::int32_t minWomen, std::int32_t nextMin) {
    return nextMin == 0 ? F(OLMARA_TR("guide", "%1 и больше"), {N(minWomen)})
                        : Range(minWomen, nextMin - 1);
}

// Returns two sections, the year and then the births, which the ninth step of the list points down
// to.
std::vector<Section> Year() {
    std::vector<Section> out;
    Section s{F(kYearTitle), 1, bkNone, {}};
    s.blocks.emplace_back(Paragraph{F(OLMARA_TR("guide", "%1 проживает год, всегда в одном порядке:"),
                                      {Quote(Window(caption::kTurn))})});
    // The true makes the list numbered, and the numbers are a promise about the order in which the
    // year runs. A step has to be pushed at the place where the rules carry it out.
    List steps{{}, true};
    steps.items.push_back(F(OLMARA_TR(
        "guide", "Журнал очищается: после хода в нём только то, что случилось за этот год.")));
    steps.items.push_back(
        F(OLMARA_TR("guide", "Добыча. Каждое поле, сторожка, лесопилка и каменоломня прибавляет к "
                             "запасам свой доход, а каждая сторожка ещё %1."),
          {AmountShown(kLodgeFood, Store::Food)}));
    steps.items.push_back(F(
        OLMARA_TR("guide",
                  "Еда. Каждый живой, по порядку рождения, съедает свой паёк (таблица ниже); "
                  "возраст берётся тот, что был до этого года. Кому еды на весь паёк не хватает, "
                  "тот не ест ничего и проживёт на %1 меньше; журнал скажет %2 Тот, кто идёт за "
                  "ним с пайком поменьше, ещё может поесть."),
        {YearsShown(kHungerLoss), LogLine(text::kHunger)}));
    // The rules hold the smallest number that steals, while the sentence says "more than", hence
    // the minus one: with 5 needed the player reads "больше 4".
    steps.items.push_back(F(OLMARA_TR("guide", "Кража. Если БОМЖей больше %1, они крадут от %2 до "
                                               "%3 еды, если столько есть; журнал скажет %4"),
                            {N(kThievesNeeded - 1), N(kTheftBase), N(kHighestTheft),
                             LogLine(text::kTheft)}));
    steps.items.push_back(F(OLMARA_TR("guide", "Хранение. Еды остаётся не больше %1 на каждые "
                                               "закрома, остальное пропадает: %2 Дерево, камень и "
                                               "шкуры хранятся без предела."),
                            {N(kFoodPerGranary), LogLine(text::kSpoiled)}));
    steps.items.push_back(F(OLMARA_TR("guide", "Износ. Каждой постройке остаётся служить на год "
                                               "меньше; та, которой оставался 1 год, "
                                               "разваливается (%1), и её работники становятся "
                                               "свободными."),
                            {LogLine(text::kDemolished)}));
    steps.items.push_back(F(OLMARA_TR("guide", "Колонии прибавляется год.")));
    // The word for an adult without work is taken from the census's own text, so the player meets
    // the same word there.
    steps.items.push_back(F(
        OLMARA_TR("guide",
                  "Старение и смерть. Каждый живой стареет на год. В %1 ребёнок становится "
                  "взрослым без работы (%2); если у него есть дом, он прибавляется к свободным "
                  "людям. Умирает тот, чей возраст дошёл до срока его жизни (таблица ниже); "
                  "умершие остаются в переписи. Журнал: %3."),
        {YearsShown(kAdultAge), Quote(Census(text::kIdle.Utf8())), Line(kDeathsLine)}));
    steps.items.push_back(
        F(OLMARA_TR("guide", "Рождения (ниже). Журнал: %1."), {Line(kBirthsLine)}));
    steps.items.push_back(F(OLMARA_TR("guide", "Если не осталось ни одного живого, журнал скажет "
                                               "%1 Годы всё равно идут дальше."),
                            {LogLine(text::kExtinct)}));
    s.blocks.emplace_back(std::move(steps));

    s.blocks.emplace_back(Paragraph{F(OLMARA_TR("guide", "Паёк на год:"))});
    Table rations;
    // The first cell is empty because the column under it holds the row labels.
    rations.header = {"", F(OLMARA_TR("guide", "с домом")), F(OLMARA_TR("guide", "БОМЖ"))};
    // The homeless column is the housed ration plus one fixed extra, the same for adults and
    // children, and is worked out here so that it follows the constants.
    rations.rows.push_back({F(OLMARA_TR("guide", "взрослый, с %1"), {YearsShown(kAdultAge)}),
                            N(kAdultRation), N(kAdultRation + kHomelessExtra)});
    rations.rows.push_back({F(OLMARA_TR("guide", "ребёнок, младше %1"), {YearsShown(kAdultAge)}),
                            N(kChildRation), N(kChildRation + kHomelessExtra)});
    s.blocks.emplace_back(std::move(rations));

    s.blocks.emplace_back(Paragraph{F(OLMARA_TR("guide", "Срок жизни:"))});
    Table life;
    life.header = {F(OLMARA_TR("guide", "Кто")), F(OLMARA_TR("guide", "Живёт"))};
    life.rows.push_back(
        {F(OLMARA_TR("guide", "основатель колонии")), LifespanRange(kFounderLifespan)});
    life.rows.push_back(
        {F(OLMARA_TR("guide", "родившийся с домом")), LifespanRange(kHousedLifespan)});
    life.rows.push_back(
        {F(OLMARA_TR("guide", "родившийся БОМЖом")), LifespanRange(kHomelessLifespan)});
    // Not a span of years like the rows above it but a deduction, taken once for each hungry year.
    life.rows.push_back({F(OLMARA_TR("guide", "за каждый голодный год")),
                         F(OLMARA_TR("guide", "на %1 меньше"), {YearsShown(kHungerLoss)})});
    s.blocks.emplace_back(std::move(life));
    out.push_back(std::move(s));

    Section births{F(kBirthsTitle), 2, bkNone, {}};
    // Derived by the rules from their birth tiers or conditions rather than written into the
    // sentence; the same value picks both the number and the form of the noun after it.
    const std::int32_t fewest = FewestMothers();
    births.blocks.emplace_back(Paragraph{F(
        OLMARA_TR("guide",
                  "Рожать может только свободная взрослая женщина: без работы (%1), с домом или "
                  "без; работающая не рожает. Отцом может быть любой взрослый мужчина. Нужны хотя "
                  "бы %2 и один мужчина, и считаются те, кто пережил этот год. Сколько детей "
                  "родится, решает случай, в пределах таблицы:"),
        {Quote(Census(text::kIdle.Utf8())),
         Count(OLMARA_TR_N("guide", "%n таких женщин"), fewest,
               Counted(fewest, "такая женщина", "такие женщины", "таких женщин"))})});
    Table tiers;
    tiers.header = {F(OLMARA_TR("guide", "Свободных женщин")), F(OLMARA_TR("guide", "Родится детей"))};
    // The tiers stand highest first; the table reads lowest first.
    std::vector<BirthTier> ascending(std::begin(kBirthTiers), std::end(kBirthTiers));
    // Sorting a copy leaves the rules' table in its own order and gives the right rows whatever
    // that order is.
    std::sort(ascending.begin(), ascending.end(),
              [](const BirthTier& a, const BirthTier& b) { return a.minWomen < b.minWomen; });
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        // The upper end of a row comes from the tier after it, and the last has none, which 0
        // tells BirthsRange. Minimums of 2, 5 and 10 give "2–4", "5–9" and "10 и больше"; this
        // works only on the sorted copy.
        const std::int32_t next = i + 1 < ascending.size() ? ascending[i + 1].minWomen : 0;
        tiers.rows.push_back(
            {BirthsRange(ascending[i].minWomen, next), Range(1, ascending[i].tier)});
    }
    births.blocks.emplace_back(std::move(tiers));
    // The lifespan comes from the same call as in the table of the section before, so the two
    // places agree.
    births.blocks.emplace_back(Paragraph{F(
        OLMARA_TR("guide",
                  "Новорождённый получает дом, пока в домах есть свободное место: мест по %1 в "
                  "каждом доме, и заняты они всеми живыми, у кого есть дом. Когда места кончились, "
                  "ребёнок рождается БОМЖом и остаётся им на всю жизнь: живёт %2, ест на %3 "
                  "больше, никогда не работает и не получит дом, даже если построить новый. Износ "
                  "или снос дома никого не выгоняет на улицу, но тогда жильцов может стать больше, "
                  "чем мест, и все новорождённые будут БОМЖами, пока места не освободятся."),
        {N(kHouseResidents), LifespanRange(kHomelessLifespan), N(kHomelessExtra)})});
    out.push_back(std::move(births));
    return out;
}

// Column headings of the tables in Counters, Dialog and CensusSection. kLine is the heading's word
// and Line the function that quotes a composed line; the names are easy to mix up.
constexpr std::string_view kWhere = OLMARA_TR("guide", "Где");
constexpr std::string_view kLine = OLMARA_TR("guide", "Строка");
constexpr std::string_view kMeans = OLMARA_TR("guide", "Что значит");

Section Counters() {
    Section s{F(kCountersTitle), 1, bkNone, {}};
    // Joined into one sentence that says "from top to bottom", so the order of kBuildingKinds has
    // to be the order of the counters on the screen. The stores are listed in the sentence itself
    // and do not follow kStores.
    std::vector<std::string> kinds;
    for (const Kind kind : kBuildingKinds) {
        kinds.push_back(F(TextsOf(kind).many));
    }
    Table t;
    t.header = {F(kWhere), F(kMeans)};
    // The letter N stands for the number, and only the suffix is translated. Q then trims the
    // outer blanks and leaves any blank between the two.
    std::string year = "N";
    year += Counter(text::kYearSuffix);
    t.rows.push_back({F(OLMARA_TR("guide", "строка под картой")),
                      F(OLMARA_TR("guide", "%1: сколько лет колонии; до первой колонии там %2."),
                        {Q(year), Q(Counter(text::kNoYearYet))})});
    t.rows.push_back({F(OLMARA_TR("guide", "левая колонка, вверху")),
                      F(OLMARA_TR("guide", "сверху вниз: сколько людей живо, запасы еды, дерева, "
                                           "камня и шкур. Запас может быть меньше нуля: цена "
                                           "постройки списывается без новой проверки."))});
    t.rows.push_back({F(OLMARA_TR("guide", "левая колонка, внизу")),
                      F(OLMARA_TR("guide", "сверху вниз: сколько на карте %1."), {Join(kinds)})});
    // The prefix is used as the counter shows it, with N in place of the figure; Q trims only the
    // ends of the joined text.
    t.rows.push_back({Q(Counter(text::kChildrenPrefix) + "N"),
                      F(OLMARA_TR("guide", "живые дети, младше %1, с домом и без."),
                        {YearsShown(kAdultAge)})});
    t.rows.push_back({Q(Counter(text::kFreePeoplePrefix) + "N"),
                      F(OLMARA_TR("guide", "взрослые с домом и без работы: только их можно "
                                           "поставить на работу. БОМЖей здесь нет."))});
    t.rows.push_back({Q(Counter(text::kHomelessPrefix) + "N"),
                      F(OLMARA_TR("guide", "живые БОМЖи, взрослые и дети."))});
    t.rows.push_back({F(OLMARA_TR("guide", "журнал справа")),
                      F(OLMARA_TR("guide", "что сделала последняя команда или что случилось за "
                                           "последний год."))});
    s.blocks.emplace_back(std::move(t));
    s.blocks.emplace_back(Paragraph{
        F(OLMARA_TR("guide", "Если задержать мышь на числе, подсказка скажет, что оно считает."))});
    return s;
}

Section Dialog() {
    Section s{F(kDialogTitle), 1, bkNone, {}};
    Table t;
    t.header = {F(kLine), F(kMeans)};
    t.rows.push_back({F(OLMARA_TR("guide", "заголовок и картинка")),
                      F(OLMARA_TR("guide", "какая это постройка."))});
    t.rows.push_back({Line(kServesLine),
                      F(OLMARA_TR("guide", "сколько лет постройка ещё простоит. С одним годом она "
                                           "развалится в ближайший ход."))});
    t.rows.push_back({Quote(Window(caption::kAllPlaces)),
                      F(OLMARA_TR("guide", "у поля, сторожки, лесопилки и каменоломни — рабочие "
                                           "места; у дома — места для жильцов; у закромов мест "
                                           "нет."))});
    t.rows.push_back({Quote(Window(caption::kTaken)),
                      F(OLMARA_TR("guide", "сколько рабочих мест занято. У дома здесь всегда 0: "
                                           "эта строка считает работников, а их в доме нет; "
                                           "жильцов домов колония считает вместе, а не по "
                                           "домам."))});
    // The left arrows come first because the sentence beside them explains removing a worker
    // before adding one.
    t.rows.push_back(
        {Join({Quote(Window(caption::kLeftArrows)), Quote(Window(caption::kRightArrows))}),
         F(OLMARA_TR("guide", "снять работника (он станет свободным) и поставить свободного "
                              "взрослого с домом. Кого, выбирает случай среди всех работников "
                              "этого ремесла или всех свободных. Для дома и закромов кнопки "
                              "недоступны."))});
    // The text for no income belongs to the rules but is searched under the window's context,
    // since it is quoted here as the window shows it.
    t.rows.push_back({Quote(Window(caption::kIncome)),
                      F(OLMARA_TR("guide", "сколько постройка даст за год при стольких "
                                           "работниках; у дома и закромов — %1."),
                        {Q(Window(text::kProducesNothing))})});
    t.rows.push_back({Quote(Window(caption::kConfirm)),
                      F(OLMARA_TR("guide", "закрывает окно и оставляет работников в постройке. "
                                           "Пока окно открыто, ход и меню недоступны."))});
    s.blocks.emplace_back(std::move(t));
    return s;
}

Section CensusSection(const BuildingCatalogue& catalogue) {
    Section s{F(kCensusTitle), 1, bkNone, {}};
    Table t;
    t.header = {F(kLine), F(kMeans)};
    t.rows.push_back({Quote(Window(caption::kCensusTitle)),
                      F(OLMARA_TR("guide", "заголовок: в переписи все, кто жил."))});
    // The two cells are filled separately, each with its own %1: an arrow button in the first, the
    // closing button in the second.
    t.rows.push_back(
        {F(OLMARA_TR("guide", "число между %1 и %2"),
           {Quote(Window(caption::kLeftArrows)), Quote(Window(caption::kRightArrows))}),
         F(OLMARA_TR("guide", "номер жителя по порядку рождения; первые номера — основатели. "
                              "Стрелки листают на одного, %1 закрывает перепись."),
           {Quote(Window(caption::kCensusClose))})});
    t.rows.push_back({F(OLMARA_TR("guide", "имя")), F(OLMARA_TR("guide", "имя жителя."))});
    t.rows.push_back({Line(kAgeLine),
                      F(OLMARA_TR("guide", "полных лет; %1 — родился в последний год. Умерший "
                                           "сохраняет возраст, в котором умер."),
                        {Q(Census(text::kNewborn))})});
    // Goes through the producing kinds only, as the others have no phrase about workers in
    // kKindTexts. The phrases become one list, which fills the single %2 of the sentence below.
    std::vector<std::string> trades;
    for (const Kind kind : kProducingKinds) {
        const BuildingEntry& entry = catalogue[static_cast<std::size_t>(kind)];
        trades.push_back(F(TextsOf(kind).works, {Quote(Census(entry.trade.Utf8()))}));
    }
    t.rows.push_back({Quote(Window(caption::kOccupation)),
                      F(OLMARA_TR("guide", "%1 — взрослый без работы; %2; %3 — младше %4; %5 — "
                                           "умер."),
                        {Quote(Census(text::kIdle.Utf8())), Join(trades),
                         Quote(Census(text::kChild.Utf8())), YearsShown(kAdultAge),
                         Quote(Census(text::kDead.Utf8()))})});
    t.rows.push_back({Quote(Window(caption::kStatus)),
                      F(OLMARA_TR("guide", "%1 или %2."),
                        {Q(Census(text::kAlive)), Q(Census(text::kDeadPerson))})});
    // Both texts are quoted from the census, so the row is known by what the player sees there,
    // whichever of the two it is.
    t.rows.push_back({F(OLMARA_TR("guide", "%1 или %2"),
                        {Q(Census(text::kHasHome)), Q(Census(text::kHomeless))}),
                      F(OLMARA_TR("guide", "есть ли у жителя дом. Это решается при рождении и не "
                                           "меняется никогда."))});
    t.rows.push_back({Q(Census(text::kBuriedPrefix) + "N"),
                      F(OLMARA_TR("guide", "год смерти; у живых строка пуста."))});
    s.blocks.emplace_back(std::move(t));
    return s;
}

// The window's keys beside the mouse, in the player's language: a key of the table without a name
// does what the one before it does.
List WindowKeys() {
    // An entry is gathered over several keys of the table and written out only when the next named
    // key begins. Keys A (named x), B (no name) and C (named y) give "A, B — x." and "C — y."
    List keys;
    std::string item;
    std::string does;
    // Writes out the entry gathered so far. The test for an empty item covers the first call, made
    // before there is any entry.
    const auto close = [&] {
        if (!item.empty()) {
            keys.items.push_back(item + " — " + does + ".");
        }
    };
    for (const olmara::layout::WindowKey& key : olmara::layout::kWindowKeys) {
        // Relies on a named key having come before, so the table has to begin with one. The
        // nameless key's onMap is not looked at: it shares the words already chosen.
        if (key.name.empty()) {
            item += ", " + S(key.key);
            continue;
        }
        // The finished entry has to be written before item and does are overwritten for the new
        // key.
        close();
        item = S(key.key);
        does = Translated(kKeysContext, key.name);
        // The words for the action are translated first and then set into the translated frame, so
        // the frame can place them where its language needs them.
        if (key.onMap) {
            does = Filled(Translated(kKeysContext, kOnMap), "%1", does);
        }
    }
    // The last entry has no named key after it to push it out, so without this call it would be
    // lost.
    close();
    return keys;
}

// Two lists follow one another: first the keys that open the guide, the chronicle and the adviser,
// with sentences of their own, then the window's table of keys from WindowKeys.
Section Keys() {
    Section s{F(kKeysTitle), 1, bkNone, {}};
    List keys;
    // The keys are read from the layout's table, so a key changed there is changed in these
    // sentences too.
    const auto key = [](Opens opens) { return std::string(olmara::layout::KeyOf(opens)); };
    keys.items.push_back(F(OLMARA_TR("guide", "%1 — этот справочник."), {key(Opens::Guide)}));
    keys.items.push_back(F(OLMARA_TR("guide", "%1 — летопись колонии: все годы в графиках и в "
                                              "таблице, которую можно сохранить в CSV."),
                           {key(Opens::Chronicle)}));
    // %2 is the title of the adviser's window and %3 the name the layout gives its key, which the
    // line at the foot of the game window shows; both are looked up under the window's context.
    keys.items.push_back(F(OLMARA_TR("guide", "%1 — %2: что грозит колонии и когда. Число после "
                                              "%3 в строке внизу окна игры — сколько советов "
                                              "сейчас."),
                           {key(Opens::Adviser), Quote(Window(caption::kAdviserTitle)),
                            Quote(Window(olmara::layout::KeyFor(Opens::Adviser).name))}));
    s.blocks.emplace_back(std::move(keys));
    s.blocks.emplace_back(WindowKeys());
    s.blocks.emplace_back(Paragraph{F(
        OLMARA_TR("guide",
                  "Советы считаются заново после каждого действия, только из того, что есть в "
                  "колонии; случай в них не участвует, поэтому кражу и число рождений они не "
                  "угадывают. Совет пропадает, как только перестаёт быть верным. Клетки в советах "
                  "названы столбцом, слева направо от 1 до %1, и рядом, сверху вниз."),
        {N(kMapSize)})});
    return s;
}

// Ends a line with a bare line feed on every platform. An empty text gives a blank line.
void AppendLine(std::string& out, const std::string& line) {
    out += line;
    out += '\n';
}

} // namespace

// The order of the calls is the order the player reads. The texts are already translated when they
// are stored, so after a change of language the guide has to be made again.
Guide MakeGuide(const BuildingCatalogue& catalogue) {
    Guide g;
    g.title = Window(caption::kGuideTitle);
    g.sections.push_back(HowToPlay());
    // The loop keeps the returned vector alive until it ends, so its sections can be moved out one
    // by one instead of copied.
    for (Section& s : Buildings(catalogue)) {
        g.sections.push_back(std::move(s));
    }
    for (Section& s : Year()) {
        g.sections.push_back(std::move(s));
    }
    g.sections.push_back(Counters());
    g.sections.push_back(Dialog());
    g.sections.push_back(CensusSection(catalogue));
    g.sections.push_back(Keys());
    return g;
}

// Writes the title, then for each section a blank line, its heading and its blocks. Section
// levels, building kinds and pictures have no place in plain text and are left out.
std::string PlainText(const Guide& guide) {
    std::string out;
    AppendLine(out, guide.title);
    for (const Section& s : guide.sections) {
        AppendLine(out, "");
        AppendLine(out, s.title);
        for (const Block& block : s.blocks) {
            if (const auto* p = std::get_if<Paragraph>(&block)) {
                AppendLine(out, p->text);
            } else if (const auto* l = std::get_if<List>(&block)) {
                for (std::size_t i = 0; i < l->items.size(); ++i) {
                    // Numbers begin at 1 while the index begins at 0; a list that is not numbered
                    // gets a bullet in their place.
                    AppendLine(out, (l->numbered ? std::to_string(i + 1) + ". " : S("• ")) +
                                        l->items[i]);
                }
            } else if (const auto* t = std::get_if<Table>(&block)) {
                // Runs once more than there are rows: pass 0 takes the header and pass r takes row
                // r - 1, so a table of two rows gives three lines.
                for (std::size_t r = 0; r <= t->rows.size(); ++r) {
                    const auto& cells = r == 0 ? t->header : t->rows[r - 1];
                    std::string line;
                    for (std::size_t c = 0; c < cells.size(); ++c) {
                        // The separator goes before each cell but the first, giving "a | b | c"
                        // with nothing trailing. An empty first cell, as in the table of rations,
                        // leaves a line that begins with the separator.
                        line += (c == 0 ? "" : " | ") + cells[c];
                    }
                    AppendLine(out, line);
                }
            }
        }
    }
    return out;
}

} // namespace colony::guide
