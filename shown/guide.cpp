#include "guide.h"

#include "colony/captions.h"
#include "colony/rules.h"
#include "colony/texts.h"
#include "colony/tr.h"
#include "colony/words.h"
#include "layout/controls.h"
#include "layout/keys.h"
#include "shown/translate.h"

#include <algorithm>
#include <string_view>

namespace colony::guide {

namespace {

using olmara::layout::Opens;

constexpr std::string_view kKeysContext = "keys";
constexpr std::string_view kOnMap =
    OLMARA_TR("keys", "%1, когда карта в фокусе (до неё доходят клавишей Tab)");

std::string S(std::string_view text) {
    return std::string(text);
}

// A text of the game without the blanks it begins or ends with, quoted.
std::string Q(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return Quoted(text);
    }
    const auto last = text.find_last_not_of(' ');
    return Quoted(text.substr(first, last - first + 1));
}

std::string N(std::int64_t n) {
    return std::to_string(n);
}

// "50–299"
std::string Range(std::int64_t low, std::int64_t high) {
    return N(low) + "–" + N(high);
}

std::string LifespanRange(const Lifespan& life) {
    return Range(life.base, life.Longest()) +
           S(Plural(life.Longest(), text::kYearOne, text::kYearFew, text::kYearMany));
}

std::string Title(const BuildingEntry& entry) {
    return entry.title.Utf8();
}

Section HowToPlay() {
    Section s{"Как играть", 1, bkNone, {}};
    s.blocks.emplace_back(Paragraph{"Вы — староста колонии на карте " + N(kMapSize) + " × " +
                                    N(kMapSize) + " клеток. Колонию основывает команда " +
                                    MenuPath(caption::kGameMenu, caption::kNewColony) +
                                    "; она же в любой день начинает всё заново."});
    s.blocks.emplace_back(Paragraph{
        "Стройка идёт в два шага. Выберите постройку в меню " + Quoted(caption::kBuildMenu) +
        ": если всех её запасов хватает, журнал попросит указать место, и постройка встанет на "
        "пустую клетку, по которой вы щёлкнете. Если чего-то не хватает, журнал скажет " +
        Q(text::kShortage) +
        " Какого запаса не хватило, видно по ценам в разделе «Постройки». Цена проверяется, "
        "когда команда выбрана, а списывается, когда постройка встаёт на клетку: если между "
        "ними прошёл год, запас может уйти в минус."});
    s.blocks.emplace_back(Paragraph{
        Quoted(caption::kDemolish) +
        " и щелчок по постройке сносят её: ничего не возвращается, а её работники становятся "
        "свободными. " +
        Quoted(caption::kCancel) +
        " отменяет выбранную команду. Команда, что ждёт щелчка по карте, пропадает без слов, "
        "если за год развалилась хоть одна постройка."});
    s.blocks.emplace_back(Paragraph{
        "Щелчок по постройке, когда никакая команда не ждёт, открывает её окно (раздел «Окно "
        "постройки»). Там " +
        Quoted(caption::kRightArrows) + " ставит на работу свободного взрослого, а " +
        Quoted(caption::kLeftArrows) +
        " снимает работника. Кого именно, решает случай: работник не привязан к постройке, "
        "постройка лишь считает, сколько её мест занято, а работники одного ремесла общие на "
        "всю колонию."});
    s.blocks.emplace_back(Paragraph{
        Quoted(caption::kTurn) +
        " проживает год (раздел «Год за годом»). Пока открыто окно постройки или перепись, ход "
        "и меню недоступны. " +
        Quoted(caption::kCensus) +
        " показывает каждого, кто когда-либо жил в колонии, живых и мёртвых, по порядку "
        "рождения."});
    return s;
}

// What a worker of the kind yields in a year; nothing for a kind nobody works.
std::string WorkerYield(int kind, const BuildingEntry& entry) {
    return IsProducing(kind) ? Amount(entry.rate, entry.yield) : S("—");
}

std::string AboutBuilding(int kind, const BuildingEntry& entry) {
    const KindWords w = WordsFor(kind);
    std::string text = "Цена: " + CostText(entry.cost) + ". Служит " + Years(entry.life) + ". ";
    if (kind == bkHouse) {
        text += "Даёт жильё " + Counted(kHouseResidents, "жителю", "жителям", "жителям") +
                ": пока в домах есть свободное место, новорождённый получает дом. Работников в "
                "доме нет, его места — жилые. Когда дом разваливается или его сносят, жильцы "
                "остаются с домом, но мест для новорождённых становится на " +
                N(kHouseResidents) + " меньше.";
    } else if (kind == bkGranary) {
        text += "Хранят " + Amount(kFoodPerGranary, Store::Food) +
                ": в конце года еды остаётся не больше, чем вмещают все закрома вместе, "
                "остальное пропадает. Без закромов пропадает вся еда, что осталась после года. "
                "Закрома, которым остался последний год, ещё хранят урожай этого года. "
                "Работников в закромах нет.";
    } else {
        text +=
            Capitalized(Counted(entry.places, "рабочее место", "рабочих места", "рабочих мест")) +
            " для " + S(w.workers) + " (" + Quoted(entry.trade.Utf8()) + "); каждый " +
            S(w.worker) + " даёт " + Amount(entry.rate, entry.yield) + " в год";
        if (kind == bkLodge) {
            text += ", а сама сторожка каждый год даёт " + Amount(kLodgeFood, Store::Food) +
                    ", даже без охотников";
        }
        text += ". Когда постройка разваливается или её сносят, столько " + S(w.workers) +
                ", сколько мест было занято, становятся свободными.";
    }
    return text;
}

std::vector<Section> Buildings(const BuildingCatalogue& catalogue) {
    std::vector<Section> out;
    Section s{"Постройки", 1, bkNone, {}};
    Table t;
    t.header = {"Постройка"};
    for (const Store store : kStores) {
        t.header.push_back(Capitalized(WordsFor(store).name));
    }
    t.header.insert(t.header.end(), {"Мест", "Служит, лет", "Работник даёт в год"});
    for (const Kind kind : kBuildingKinds) {
        const BuildingEntry& entry = catalogue[static_cast<std::size_t>(kind)];
        std::vector<std::string> row{Title(entry)};
        for (const Store store : kStores) {
            const std::int32_t cost = CostIn(entry.cost, store);
            row.push_back(cost == 0 ? S("—") : N(cost));
        }
        row.push_back(N(entry.places));
        row.push_back(N(entry.life));
        row.push_back(WorkerYield(kind, entry));
        t.rows.push_back(std::move(row));
        t.pictures.push_back(kind);
    }
    s.blocks.emplace_back(std::move(t));
    s.blocks.emplace_back(Paragraph{
        "Места дома — жильё на " + Counted(kHouseResidents, "жителя", "жителей", "жителей") +
        ", а не рабочие места; закрома хранят по " + Amount(kFoodPerGranary, Store::Food) +
        "; сторожка сверх того, что дают охотники, каждый год даёт " +
        Amount(kLodgeFood, Store::Food) + "."});
    s.blocks.emplace_back(Paragraph{
        "Постройка сама по себе ничего не даёт: доход идёт от её работников, по столько за "
        "каждого (кроме " +
        Amount(kLodgeFood, Store::Food) +
        ", что сторожка даёт и без охотников). Поэтому новое поле ничего не прибавит, пока на "
        "старых есть свободные места: ставьте людей туда. Работать может только взрослый (с " +
        Years(kAdultAge) +
        ") с домом и без работы; БОМЖи не работают никогда. Дерево, камень и шкуры даёт только "
        "своя постройка: если последняя лесопилка развалится, а на новую дерева не хватит, "
        "дерева не будет больше никогда."});
    out.push_back(std::move(s));
    for (const Kind kind : kBuildingKinds) {
        const BuildingEntry& entry = catalogue[static_cast<std::size_t>(kind)];
        Section b{Title(entry), 2, kind, {}};
        b.blocks.emplace_back(Paragraph{AboutBuilding(kind, entry)});
        out.push_back(std::move(b));
    }
    return out;
}

std::string BirthsRange(std::int32_t minWomen, std::int32_t nextMin) {
    return nextMin == 0 ? N(minWomen) + " и больше" : Range(minWomen, nextMin - 1);
}

std::vector<Section> Year() {
    std::vector<Section> out;
    Section s{"Год за годом", 1, bkNone, {}};
    s.blocks.emplace_back(
        Paragraph{Quoted(caption::kTurn) + " проживает год, всегда в одном порядке:"});
    List steps{{}, true};
    steps.items.push_back(
        "Журнал очищается: после хода в нём только то, что случилось за этот год.");
    steps.items.push_back(
        "Добыча. Каждое поле, сторожка, лесопилка и каменоломня прибавляет к запасам свой "
        "доход, а каждая сторожка ещё " +
        Amount(kLodgeFood, Store::Food) + ".");
    steps.items.push_back(
        "Еда. Каждый живой, по порядку рождения, съедает свой паёк (таблица ниже); возраст "
        "берётся тот, что был до этого года. Кому еды на весь паёк не хватает, тот не ест "
        "ничего и проживёт на " +
        Years(kHungerLoss) + " меньше; журнал скажет " + Q(text::kHunger) +
        " Тот, кто идёт за ним с пайком поменьше, ещё может поесть.");
    steps.items.push_back("Кража. Если БОМЖей больше " + N(kThievesNeeded - 1) +
                          ", они крадут от " + N(kTheftBase) + " до " + N(kHighestTheft) +
                          " еды, если столько есть; журнал скажет " + Q(text::kTheft));
    steps.items.push_back("Хранение. Еды остаётся не больше " + N(kFoodPerGranary) +
                          " на каждые закрома, остальное пропадает: " + Q(text::kSpoiled) +
                          " Дерево, камень и шкуры хранятся без предела.");
    steps.items.push_back(
        "Износ. Каждой постройке остаётся служить на год меньше; та, которой оставался 1 год, "
        "разваливается (" +
        Q(text::kDemolished) + "), и её работники становятся свободными.");
    steps.items.push_back("Колонии прибавляется год.");
    steps.items.push_back(
        "Старение и смерть. Каждый живой стареет на год. В " + Years(kAdultAge) +
        " ребёнок становится взрослым без работы (" + Quoted(text::kIdle.Utf8()) +
        "); если у него есть дом, он прибавляется к свободным людям. Умирает тот, чей возраст "
        "дошёл до срока его жизни (таблица ниже); умершие остаются в переписи. Журнал: " +
        Q(std::string(text::kDeathsPrefix) + "N" + std::string(text::kPeopleSuffix)) + ".");
    steps.items.push_back(
        "Рождения (ниже). Журнал: " +
        Q(std::string(text::kBirthsPrefix) + "N" + std::string(text::kPeopleSuffix)) + ".");
    steps.items.push_back("Если не осталось ни одного живого, журнал скажет " + Q(text::kExtinct) +
                          " Годы всё равно идут дальше.");
    s.blocks.emplace_back(std::move(steps));

    s.blocks.emplace_back(Paragraph{"Паёк на год:"});
    Table rations;
    rations.header = {"", "с домом", "БОМЖ"};
    rations.rows.push_back(
        {"взрослый, с " + Years(kAdultAge), N(kAdultRation), N(kAdultRation + kHomelessExtra)});
    rations.rows.push_back(
        {"ребёнок, младше " + Years(kAdultAge), N(kChildRation), N(kChildRation + kHomelessExtra)});
    s.blocks.emplace_back(std::move(rations));

    s.blocks.emplace_back(Paragraph{"Срок жизни:"});
    Table life;
    life.header = {"Кто", "Живёт"};
    life.rows.push_back({"основатель колонии", LifespanRange(kFounderLifespan)});
    life.rows.push_back({"родившийся с домом", LifespanRange(kHousedLifespan)});
    life.rows.push_back({"родившийся БОМЖом", LifespanRange(kHomelessLifespan)});
    life.rows.push_back({"за каждый голодный год", "на " + Years(kHungerLoss) + " меньше"});
    s.blocks.emplace_back(std::move(life));
    out.push_back(std::move(s));

    Section births{"Рождения", 2, bkNone, {}};
    const std::int32_t fewest = FewestMothers();
    births.blocks.emplace_back(Paragraph{
        "Рожать может только свободная взрослая женщина: без работы (" +
        Quoted(text::kIdle.Utf8()) +
        "), с домом или без; работающая не рожает. Отцом может быть любой взрослый мужчина. "
        "Нужны хотя бы " +
        Counted(fewest, "такая женщина", "такие женщины", "таких женщин") +
        " и один мужчина, и считаются те, кто пережил этот год. Сколько детей родится, решает "
        "случай, в пределах таблицы:"});
    Table tiers;
    tiers.header = {"Свободных женщин", "Родится детей"};
    // The tiers stand highest first; the table reads lowest first.
    std::vector<BirthTier> ascending(std::begin(kBirthTiers), std::end(kBirthTiers));
    std::sort(ascending.begin(), ascending.end(),
              [](const BirthTier& a, const BirthTier& b) { return a.minWomen < b.minWomen; });
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        const std::int32_t next = i + 1 < ascending.size() ? ascending[i + 1].minWomen : 0;
        tiers.rows.push_back(
            {BirthsRange(ascending[i].minWomen, next), Range(1, ascending[i].tier)});
    }
    births.blocks.emplace_back(std::move(tiers));
    births.blocks.emplace_back(Paragraph{
        "Новорождённый получает дом, пока в домах есть свободное место: мест по " +
        N(kHouseResidents) +
        " в каждом доме, и заняты они всеми живыми, у кого есть дом. Когда места кончились, "
        "ребёнок рождается БОМЖом и остаётся им на всю жизнь: живёт " +
        LifespanRange(kHomelessLifespan) + ", ест на " + N(kHomelessExtra) +
        " больше, никогда не работает и не получит дом, даже если построить новый. Износ или "
        "снос дома никого не выгоняет на улицу, но тогда жильцов может стать больше, чем мест, "
        "и все новорождённые будут БОМЖами, пока места не освободятся."});
    out.push_back(std::move(births));
    return out;
}

Section Counters() {
    Section s{"Счётчики", 1, bkNone, {}};
    std::vector<std::string> kinds;
    for (const Kind kind : kBuildingKinds) {
        kinds.push_back(S(WordsFor(kind).manyOf));
    }
    Table t;
    t.header = {"Где", "Что значит"};
    t.rows.push_back({"строка под картой", Q("N" + std::string(text::kYearSuffix)) +
                                               ": сколько лет колонии; до первой колонии там " +
                                               Q(text::kNoYearYet) + "."});
    t.rows.push_back({"левая колонка, вверху",
                      "сверху вниз: сколько людей живо, запасы еды, дерева, камня и шкур. Запас "
                      "может быть меньше нуля: цена постройки списывается без новой проверки."});
    t.rows.push_back(
        {"левая колонка, внизу", "сверху вниз: сколько на карте " + JoinAnd(kinds) + "."});
    t.rows.push_back({Q(std::string(text::kChildrenPrefix) + "N"),
                      "живые дети, младше " + Years(kAdultAge) + ", с домом и без."});
    t.rows.push_back({Q(std::string(text::kFreePeoplePrefix) + "N"),
                      "взрослые с домом и без работы: только их можно поставить на работу. "
                      "БОМЖей здесь нет."});
    t.rows.push_back(
        {Q(std::string(text::kHomelessPrefix) + "N"), "живые БОМЖи, взрослые и дети."});
    t.rows.push_back(
        {"журнал справа", "что сделала последняя команда или что случилось за последний год."});
    s.blocks.emplace_back(std::move(t));
    s.blocks.emplace_back(
        Paragraph{"Если задержать мышь на числе, подсказка скажет, что оно считает."});
    return s;
}

Section Dialog() {
    Section s{"Окно постройки", 1, bkNone, {}};
    Table t;
    t.header = {"Строка", "Что значит"};
    t.rows.push_back({"заголовок и картинка", "какая это постройка."});
    t.rows.push_back({Q(std::string(text::kServesPrefix) + "N" + std::string(text::kYearMany)),
                      "сколько лет постройка ещё простоит. С одним годом она развалится в "
                      "ближайший ход."});
    t.rows.push_back({Quoted(caption::kAllPlaces),
                      "у поля, сторожки, лесопилки и каменоломни — рабочие места; у дома — "
                      "места для жильцов; у закромов мест нет."});
    t.rows.push_back({Quoted(caption::kTaken),
                      "сколько рабочих мест занято. У дома здесь всегда 0: эта строка считает "
                      "работников, а их в доме нет; жильцов домов колония считает вместе, а не "
                      "по домам."});
    t.rows.push_back({Quoted(caption::kLeftArrows) + " и " + Quoted(caption::kRightArrows),
                      "снять работника (он станет свободным) и поставить свободного взрослого "
                      "с домом. Кого, выбирает случай среди всех работников этого ремесла или "
                      "всех свободных. Для дома и закромов кнопки недоступны."});
    t.rows.push_back({Quoted(caption::kIncome),
                      "сколько постройка даст за год при стольких работниках; у дома и закромов "
                      "— " +
                          Q(text::kProducesNothing) + "."});
    t.rows.push_back({Quoted(caption::kConfirm),
                      "закрывает окно и оставляет работников в постройке. Пока окно открыто, "
                      "ход и меню недоступны."});
    s.blocks.emplace_back(std::move(t));
    return s;
}

Section Census(const BuildingCatalogue& catalogue) {
    Section s{"Перепись", 1, bkNone, {}};
    Table t;
    t.header = {"Строка", "Что значит"};
    t.rows.push_back({Quoted(caption::kCensusTitle), "заголовок: в переписи все, кто жил."});
    t.rows.push_back(
        {"число между " + Quoted(caption::kLeftArrows) + " и " + Quoted(caption::kRightArrows),
         "номер жителя по порядку рождения; первые номера — основатели. Стрелки "
         "листают на одного, " +
             Quoted(caption::kCensusClose) + " закрывает перепись."});
    t.rows.push_back({"имя", "имя жителя."});
    t.rows.push_back({Q(std::string(text::kAgePrefix) + "N" + std::string(text::kYearMany)),
                      "полных лет; " + Q(text::kNewborn) +
                          " — родился в последний год. Умерший сохраняет возраст, в котором "
                          "умер."});
    std::vector<std::string> trades;
    for (const Kind kind : kProducingKinds) {
        const BuildingEntry& entry = catalogue[static_cast<std::size_t>(kind)];
        trades.push_back(Quoted(entry.trade.Utf8()) + " работает " + S(WordsFor(kind).at));
    }
    t.rows.push_back({Quoted(caption::kOccupation),
                      Quoted(text::kIdle.Utf8()) + " — взрослый без работы; " + JoinAnd(trades) +
                          "; " + Quoted(text::kChild.Utf8()) + " — младше " + Years(kAdultAge) +
                          "; " + Quoted(text::kDead.Utf8()) + " — умер."});
    t.rows.push_back(
        {Quoted(caption::kStatus), Q(text::kAlive) + " или " + Q(text::kDeadPerson) + "."});
    t.rows.push_back({Q(text::kHasHome) + " или " + Q(text::kHomeless),
                      "есть ли у жителя дом. Это решается при рождении и не меняется никогда."});
    t.rows.push_back(
        {Q(std::string(text::kBuriedPrefix) + "N"), "год смерти; у живых строка пуста."});
    s.blocks.emplace_back(std::move(t));
    return s;
}

// The window's keys beside the mouse, in the player's language: a key of the table without a name
// does what the one before it does.
List WindowKeys() {
    List keys;
    std::string item;
    std::string does;
    const auto close = [&] {
        if (!item.empty()) {
            keys.items.push_back(item + " — " + does + ".");
        }
    };
    for (const olmara::layout::WindowKey& key : olmara::layout::kWindowKeys) {
        if (key.name.empty()) {
            item += ", " + S(key.key);
            continue;
        }
        close();
        item = S(key.key);
        does = Translated(kKeysContext, key.name);
        if (key.onMap) {
            does = Filled(Translated(kKeysContext, kOnMap), "%1", does);
        }
    }
    close();
    return keys;
}

Section Keys() {
    Section s{"Клавиши и советы", 1, bkNone, {}};
    List keys;
    const auto key = [](Opens opens) { return std::string(olmara::layout::KeyOf(opens)); };
    keys.items.push_back(key(Opens::Guide) + " — этот справочник.");
    keys.items.push_back(
        key(Opens::Chronicle) +
        " — летопись колонии: все годы в графиках и в таблице, которую можно сохранить в CSV.");
    keys.items.push_back(key(Opens::Adviser) + " — " + Quoted(caption::kAdviserTitle) +
                         ": что грозит колонии и когда. Число после «советы» в строке внизу "
                         "окна игры — сколько советов сейчас.");
    s.blocks.emplace_back(std::move(keys));
    s.blocks.emplace_back(WindowKeys());
    s.blocks.emplace_back(Paragraph{
        "Советы считаются заново после каждого действия, только из того, что есть в колонии; "
        "случай в них не участвует, поэтому кражу и число рождений они не угадывают. Совет "
        "пропадает, как только перестаёт быть верным. Клетки в советах названы столбцом, слева "
        "направо от 1 до " +
        N(kMapSize) + ", и рядом, сверху вниз."});
    return s;
}

void AppendLine(std::string& out, const std::string& line) {
    out += line;
    out += '\n';
}

} // namespace

Guide MakeGuide(const BuildingCatalogue& catalogue) {
    Guide g;
    g.title = S(caption::kGuideTitle);
    g.sections.push_back(HowToPlay());
    for (Section& s : Buildings(catalogue)) {
        g.sections.push_back(std::move(s));
    }
    for (Section& s : Year()) {
        g.sections.push_back(std::move(s));
    }
    g.sections.push_back(Counters());
    g.sections.push_back(Dialog());
    g.sections.push_back(Census(catalogue));
    g.sections.push_back(Keys());
    return g;
}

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
                    AppendLine(out, (l->numbered ? std::to_string(i + 1) + ". " : S("• ")) +
                                        l->items[i]);
                }
            } else if (const auto* t = std::get_if<Table>(&block)) {
                for (std::size_t r = 0; r <= t->rows.size(); ++r) {
                    const auto& cells = r == 0 ? t->header : t->rows[r - 1];
                    std::string line;
                    for (std::size_t c = 0; c < cells.size(); ++c) {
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
