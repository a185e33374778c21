/*
 * Turns a game's state into the texts, flags, map and log that a front end displays, and turns a
 * pressed name or pixel back into a command. Shown first prepares the texts of the open panel,
 * then walks the layout's controls, menus and menu items in that order, because an item looks up
 * its menu among those already listed. When a catalogue is in use, texts that carry a count are
 * made again from the number itself, so that the plural form fits it.
 */
#include "shown.h"

#include "colony/catalogue.h"
#include "layout/controls.h"
#include "colony/tr.h"
#include "logshown.h"
#include "translate.h"

#include <algorithm>

namespace colony {

namespace layout = olmara::layout;
using layout::Shows;

namespace {

// The dialog's and the card's texts with a count, as the catalogue renders them in the language's
// plural forms (Russian's three the rules' own); without a catalogue the rules' own texts stand.
constexpr std::string_view kServes = OLMARA_TR_N("window", "Прослужит %n лет");
constexpr std::string_view kAge = OLMARA_TR_N("census", "Возраст %n лет");
// The workers' income of each producing kind; %1 is the food a lodge gives of itself.
struct IncomeText {
    Kind kind;
    std::string_view text;
};
constexpr std::array<IncomeText, 4> kIncomeTexts{{
    {bkField, OLMARA_TR_N("window", "%n ед. еды")},
    {bkLodge, OLMARA_TR_N("window", "%n шкур и %1 ед. еды")},
    {bkSawmill, OLMARA_TR_N("window", "%n дерево")},
    {bkQuarry, OLMARA_TR_N("window", "%n камня")},
}};

// The income of a producing kind in the player's language.
std::string IncomeShown(int kind, std::int32_t income) {
    for (const IncomeText& t : kIncomeTexts) {
        if (t.kind == kind) {
            // The count is settled first and %1 after it; only the lodge's pattern has a %1 to
            // fill.
            return Filled(TranslatedCount(kWindowContext, t.text, income), "%1",
                          std::to_string(kLodgeFood));
        }
    }
    return {};
}

// A control's own text in the player's language; the version line is translated as its pattern.
std::string OwnShown(std::string_view own) {
    // The control's text already holds the version number, so it is matched in its filled form,
    // and the number is put in after the pattern is translated.
    if (own == layout::VersionLineFilled()) {
        return Filled(Translated(kWindowContext, layout::kVersionLine), "%1", layout::GameVersion());
    }
    return Translated(kWindowContext, own);
}

// What the open panels show; empty for a closed one, whose controls keep their own texts.
struct PanelTexts {
    std::optional<CellDialogTexts> dialog;
    std::optional<CensusCard> card;
};

// Which text of the dialog and of the census card each control shows.
template <typename Texts> struct Field {
    Shows shows;
    // A pointer to a member lets one FieldText serve both the dialog's and the card's structures.
    std::string Texts::*text;
};
constexpr std::array<Field<CellDialogTexts>, 5> kDialogFields{{
    {Shows::DialogCaption, &CellDialogTexts::caption},
    {Shows::DialogLife, &CellDialogTexts::life},
    {Shows::DialogPlaces, &CellDialogTexts::places},
    {Shows::DialogOccupied, &CellDialogTexts::occupied},
    {Shows::DialogIncome, &CellDialogTexts::income},
}};
constexpr std::array<Field<CensusCard>, 7> kCardFields{{
    {Shows::CensusIndex, &CensusCard::index},
    {Shows::CensusName, &CensusCard::name},
    {Shows::CensusAge, &CensusCard::age},
    {Shows::CensusOccupation, &CensusCard::occupation},
    {Shows::CensusStatus, &CensusCard::status},
    {Shows::CensusHome, &CensusCard::home},
    {Shows::CensusBurial, &CensusCard::burial},
}};

// The text of a field of an open panel, or none.
template <typename Texts, std::size_t N>
std::optional<std::string> FieldText(const std::array<Field<Texts>, N>& fields,
                                     const std::optional<Texts>& texts, Shows shows) {
    for (const Field<Texts>& field : fields) {
        // A closed panel has no texts, so its fields give none and PanelText falls back on the
        // control's own text.
        if (field.shows == shows && texts) {
            return (*texts).*field.text;
        }
    }
    return std::nullopt;
}

std::string PanelText(const PanelTexts& panels, Shows shows, std::string_view own) {
    if (shows == Shows::CensusCaption && panels.card) {
        return Translated(kWindowContext, layout::kCensusCaption);
    }
    // The dialog is asked first, then the card, then the control's own text. Arguments of value_or
    // are evaluated in any case, so the own text is translated even when a panel supplies one.
    return FieldText(kDialogFields, panels.dialog, shows)
        .value_or(FieldText(kCardFields, panels.card, shows).value_or(OwnShown(own)));
}

// A counter's words in the player's language.
std::string CounterWordsShown(std::string_view words) {
    return Translated(kCountersContext, words);
}

// The card's words in the player's language; its name and figures as they are.
CensusCard CardShown(CensusCard card, std::int32_t age) {
    if (!Translating()) {
        return card;
    }
    card.name = NameShown(card.name);
    // Age 0, which Shown also passes when the index points at nobody, keeps the card's text and
    // translates it whole instead of counting years.
    card.age = age == 0 ? Translated(kCensusContext, card.age)
                        : TranslatedCount(kCensusContext, kAge, age);
    for (std::string* words : {&card.occupation, &card.status, &card.home}) {
        *words = Translated(kCensusContext, *words);
    }
    // Only the prefix is translated and what follows it is carried over unchanged; a burial text
    // without the prefix stays as it is.
    if (card.burial.starts_with(text::kBuriedPrefix)) {
        card.burial = Translated(kCensusContext, text::kBuriedPrefix) +
                      card.burial.substr(text::kBuriedPrefix.size());
    }
    return card;
}

bool IsEnabled(const Enabling& enabling, layout::EnabledBy field) {
    // A null field means that nothing restrains the control, so it is enabled whatever the game's
    // state.
    return field == nullptr || enabling.*field;
}

} // namespace

std::vector<std::string> KeysTexts(std::size_t warnings) {
    const layout::Key& adviser = layout::KeyFor(layout::Opens::Adviser);
    std::string count(adviser.key);
    count.append(" ")
        .append(Translated(kWindowContext, adviser.name))
        .append(": ")
        .append(std::to_string(warnings));
    // Both longer lines begin with the adviser's key and its count of warnings; the loop adds the
    // other keys, with their names to one and without them to the other.
    std::string named = count;
    std::string bare = count;
    for (const layout::Key& key : layout::kKeys) {
        // The adviser already stands at the front, and a key without a name is left out of both
        // lines.
        if (&key != &adviser && !key.name.empty()) {
            named.append(" · ").append(key.key).append(" ").append(Translated(kWindowContext, key.name));
            bare.append(" · ").append(key.key);
        }
    }
    // From the longest form to the shortest; Shown relies on the first being the one with names.
    return {named, bare, count};
}

const ControlShown* WindowShown::Find(std::string_view name) const {
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [name](const ControlShown& c) { return c.name == name; });
    // The pointer leads into controls, so it must not be kept across a change that moves the
    // elements.
    return found != controls.end() ? &*found : nullptr;
}

WindowShown Shown(const Game& game, std::size_t warnings) {
    const ColonyState& state = game.State();
    const Enabling enabling = game.Enabled();
    PanelTexts panels;
    if (state.panel == Panel::Dialog) {
        panels.dialog = game.Rules().DialogCopyTexts();
        panels.dialog->caption = Translated(kBuildingsContext, panels.dialog->caption);
        if (Translating()) {
            const TCell& cell = state.map[state.selCol][state.selRow];
            panels.dialog->life = TranslatedCount(kWindowContext, kServes, cell.Life);
            // Other kinds keep the rules' own income text, which the comparison below may still
            // translate.
            if (IsProducing(cell.Kind)) {
                panels.dialog->income = IncomeShown(cell.Kind, state.dialogIncome);
            }
        }
        // Compared with the rules' own wording, so it must come before anything else rewrites that
        // text.
        if (panels.dialog->income == text::kProducesNothing) {
            panels.dialog->income = Translated(kWindowContext, text::kProducesNothing);
        }
    } else if (state.panel == Panel::Census) {
        const CensusCard card = game.Rules().ShowCensusRecord();
        // Records are numbered from 1, and the index may lie outside them; the test guards the
        // array read in the next line.
        const bool someone = state.censusIndex >= 1 && state.censusIndex <= state.ColonistCount();
        panels.card = CardShown(card, someone ? state.colonists[state.censusIndex].Age : 0);
    }

    WindowShown shown;
    shown.keys = KeysTexts(warnings);
    const std::span<const layout::Control> rows = layout::Controls();
    // Room for all three groups at once, so the list does not move its elements while they are
    // added.
    shown.controls.reserve(rows.size() + layout::Menus().size() + layout::MenuItems().size());
    for (const layout::Control& c : rows) {
        ControlShown& control = shown.controls.emplace_back();
        control.name = c.name;
        switch (c.role.shows) {
        case Shows::Counter:
            control.text = CounterText(c.role.counter, state.counters[c.role.counter], &CounterWordsShown);
            break;
        case Shows::Keys:
            control.text = shown.keys.front();
            break;
        default:
            control.text = PanelText(panels, c.role.shows, c.text);
            break;
        }
        control.enabled = IsEnabled(enabling, c.role.enabledBy);
        // A control of a panel is visible exactly while that panel is open, whatever its hidden
        // flag says; the flag decides for the others.
        control.shown = c.role.panel != Panel::None ? state.panel == c.role.panel : !c.hidden;
    }
    for (const layout::Menu& m : layout::Menus()) {
        shown.controls.push_back(
            {m.name, Translated(kWindowContext, m.caption), IsEnabled(enabling, m.enabledBy)});
    }
    for (const layout::MenuItem& i : layout::MenuItems()) {
        // An item without a menu, or whose menu is not in the list, depends on its own condition
        // alone; otherwise a disabled menu disables it too.
        const ControlShown* menu = i.menu.empty() ? nullptr : shown.Find(i.menu);
        const Kind builds = layout::Builds(i);
        shown.controls.push_back(
            {i.name,
             builds != bkNone ? Translated(kBuildingsContext, kCatalogue[builds].title.Utf8())
                              : Translated(kWindowContext, i.caption),
             IsEnabled(enabling, i.enabledBy) && (menu == nullptr || menu->enabled)});
    }

    if (state.GameStarted()) {
        for (int col = 1; col <= kMapSize; ++col) {
            for (int row = 1; row <= kMapSize; ++row) {
                const int kind = state.map[col][row].Kind;
                // The state counts columns and rows from 1, the flat map from 0 and column by
                // column: column 2, row 3 goes to kMapSize + 2.
                shown.map[(col - 1) * kMapSize + (row - 1)] =
                    IsBuilding(kind) ? static_cast<Kind>(kind) : bkNone;
            }
        }
        if (Translating()) {
            shown.logShown.reserve(state.log.size());
            for (const std::string& line : state.log) {
                shown.logShown.push_back(LogLineShown(line));
            }
            // Set after the last line is added, since the span points at the strings in logShown
            // and would not follow them if the vector grew.
            shown.log = std::span<const std::string>(shown.logShown);
        } else {
            // Nothing is copied here: the span points into the game's own log and holds only while
            // that log is left unchanged.
            shown.log = std::span<const std::string>(state.log);
        }
    }
    if (panels.dialog) {
        shown.dialogPicture = panels.dialog->kind;
    }
    return shown;
}

std::optional<Command> PressOf(std::string_view name) {
    // Controls are searched before menu items, so a control wins a shared name. An unknown name
    // gives no command, and neither does a control that has none.
    for (const layout::Control& c : layout::Controls()) {
        if (c.name == name) {
            if (c.role.shows == Shows::Map) {
                return std::nullopt; // pressed at a pixel
            }
            return c.role.gives;
        }
    }
    for (const layout::MenuItem& i : layout::MenuItems()) {
        if (i.name == name) {
            return i.gives;
        }
    }
    return std::nullopt;
}

Command PressAt(int x, int y) {
    for (const layout::Control& c : layout::Controls()) {
        if (c.role.shows == Shows::Map && c.role.gives) {
            // The layout's command is copied before the coordinates are set, so the table keeps
            // its own unchanged. Without a map control that gives a command, a plain press at the
            // pixel is returned.
            Command press = *c.role.gives;
            press.x = x;
            press.y = y;
            return press;
        }
    }
    return Command::Press(x, y);
}

} // namespace colony
