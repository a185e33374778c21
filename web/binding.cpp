// The page's way into the rules and the window's layout: a colony from a seed, a press by control
// name or on the map's pixel as a command of the one way in, what the window shows worked out from
// the state, and the kept file's text; and the layout table the desktop window is built from. The
// page draws from that and keeps no state of its own.
#include "adviser_binding.h"
#include "chronicle_binding.h"
#include "colony/catalogue.h"
#include "colony/game.h"
#include "colony/random.h"
#include "colony/russian.h"
#include "colony/savegame.h"
#include "colony/view.h"
#include "layout/controls.h"
#include "layout/keys.h"
#include "shown/adviser.h"
#include "shown/shown.h"
#include "shown/spoken.h"
#include "shown/translate.h"
#include "val_texts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using colony::CounterId;

// The page draws from the state: of the rules' requests it needs only the error alerts, to beep.
class AlertView final : public colony::NullView {
public:
    void ErrorAlert() override { ++alerts_; }
    int Alerts() const { return alerts_; }

private:
    int alerts_ = 0;
};

// The seed comes as decimal text: a JavaScript number cannot hold every 64-bit seed.
std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    std::from_chars(text.data(), text.data() + text.size(), seed);
    return seed;
}

// Fields of a JSON object written in turn into `out`. The layout table, what the window shows and
// what a screen reader says of it cross into the page as JSON texts that the page's JSON.parse
// reads: built field by field as JavaScript objects, their hundreds of fields would each cost
// calls between the module and the page, at start-up and after every command.
class JsonFields {
public:
    explicit JsonFields(std::string& out) : out_(out) { out_ += '{'; }
    JsonFields& Text(std::string_view key, std::string_view value) {
        Key(key);
        Quote(value);
        return *this;
    }
    JsonFields& Number(std::string_view key, std::int64_t value) {
        Key(key);
        out_ += std::to_string(value);
        return *this;
    }
    JsonFields& Bool(std::string_view key, bool value) {
        Key(key);
        out_ += value ? "true" : "false";
        return *this;
    }
    JsonFields& Null(std::string_view key) {
        Key(key);
        out_ += "null";
        return *this;
    }
    // An array of numbers, or of texts.
    template <typename Range> JsonFields& Numbers(std::string_view key, const Range& values) {
        Key(key);
        char comma = '[';
        for (const auto value : values) {
            out_ += comma;
            comma = ',';
            out_ += std::to_string(static_cast<std::int64_t>(value));
        }
        out_ += comma == '[' ? "[]" : "]";
        return *this;
    }
    template <typename Range> JsonFields& Texts(std::string_view key, const Range& values) {
        Key(key);
        char comma = '[';
        for (const auto& value : values) {
            out_ += comma;
            comma = ',';
            Quote(value);
        }
        out_ += comma == '[' ? "[]" : "]";
        return *this;
    }
    // A nested object: its fields go in until it ends.
    JsonFields Object(std::string_view key) {
        Key(key);
        return JsonFields(out_);
    }
    void End() { out_ += '}'; }

private:
    void Key(std::string_view key) {
        if (!first_) {
            out_ += ',';
        }
        first_ = false;
        Quote(key);
        out_ += ':';
    }
    void Quote(std::string_view text) {
        out_ += '"';
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (byte < 0x20) {
                constexpr std::string_view kHex = "0123456789abcdef";
                out_ += "\\u00";
                out_ += kHex[byte >> 4];
                out_ += kHex[byte & 0xF];
            } else {
                out_ += c; // UTF-8 as it is
            }
        }
        out_ += '"';
    }

    std::string& out_;
    bool first_ = true;
};

// The commands that a key of the window gives and no control does: going back through the
// journal. The page gives them by their verbs' names.
constexpr std::array<std::pair<olmara::layout::KeyDoes, colony::Verb>, 2> kKeyCommands{{
    {olmara::layout::KeyDoes::Undo, colony::Verb::Undo},
    {olmara::layout::KeyDoes::Redo, colony::Verb::Redo},
}};

std::string_view GivenBy(olmara::layout::KeyDoes does) {
    for (const auto& [key, verb] : kKeyCommands) {
        if (key == does) {
            return colony::VerbName(verb);
        }
    }
    return {};
}

// --- Kept colonies: the store the page writes to IndexedDB, and a kept text read back.

// The colony's text, or why the game writes none.
std::string Written(const colony::ColonyState& state, std::string& text) {
    const std::string refusal = colony::WriteSaveText(state, text).refusal;
    return refusal.empty() ? refusal : colony::Translated(colony::kFilesContext, refusal);
}

// Hands the colony's text, as its bytes, to the page's store: keep(text) after every command that
// ran, as the tab may go at any moment; keepAside(text, years) for a lived colony about to be
// replaced, true once the store holds it. Without a store nothing is kept, and an old colony goes
// as it would without one.
class PageStore final : public colony::GameStore {
public:
    explicit PageStore(emscripten::val store) : store_(std::move(store)) {}
    void Save(const colony::ColonyState& state) override {
        if (!Present()) {
            return;
        }
        // A colony the game refuses to write leaves the one kept before as it was.
        std::string text;
        if (const std::string refusal = Written(state, text); refusal.empty()) {
            store_.call<void>("keep", KeptBytes(text));
        } else {
            store_.call<void>("refused", refusal, false);
        }
    }
    bool KeepAside(const colony::ColonyState& state) override {
        if (!Present()) {
            return true;
        }
        std::string text;
        if (const std::string refusal = Written(state, text); !refusal.empty()) {
            store_.call<void>("refused", refusal, true);
            return false;
        }
        return store_.call<bool>("keepAside", KeptBytes(text), state.counters[CounterId::God]);
    }
    colony::Keeping When() const override { return colony::Keeping::AfterEveryCommand; }

private:
    bool Present() const { return !store_.isNull() && !store_.isUndefined(); }

    emscripten::val store_;
};

// A kept text that could not be read: its line and the fault in the player's words.
emscripten::val LoadFault(const colony::LoadError& error) {
    emscripten::val fault = emscripten::val::object();
    fault.set("line", static_cast<double>(error.line));
    fault.set("reason", colony::LoadErrorShown(error));
    return fault;
}

// A text of the page with the years a colony lived, %n, in the player's language.
std::string YearsLived(const std::string& text, int years) {
    return colony::TranslatedCount("page", text, years, "%n лет", colony::Years(years));
}

// --- End of kept colonies.

// What the window shows, as one JSON text for the page's JSON.parse: the controls by name with
// their text, enabling and visibility, the map's kinds column by column, the log's lines (null
// while the memo keeps its laid-out text), the building the dialog pictures, the keys' texts, and
// by verb whether the game takes each command that only a key gives (kKeyCommands) now.
std::string ShownJson(const colony::WindowShown& shown, const colony::ColonyState& state) {
    std::string json;
    JsonFields o(json);
    JsonFields controls = o.Object("controls");
    for (const colony::ControlShown& c : shown.controls) {
        controls.Object(c.name)
            .Text("text", c.text)
            .Bool("enabled", c.enabled)
            .Bool("shown", c.shown)
            .End();
    }
    controls.End();
    o.Numbers("map", shown.map);
    if (shown.log) {
        o.Texts("log", *shown.log);
    } else {
        o.Null("log");
    }
    o.Number("dialogPicture", shown.dialogPicture);
    o.Texts("keys", shown.keys);
    JsonFields gives = o.Object("gives");
    for (const auto& [key, verb] : kKeyCommands) {
        gives.Bool(colony::VerbName(verb), colony::Allowed(state, colony::Command::Of(verb)));
    }
    gives.End();
    o.End();
    return json;
}

const char* DoesName(olmara::layout::KeyDoes does);

class WebColony {
public:
    explicit WebColony(const std::string& seed) : WebColony(seed, emscripten::val::null()) {}
    // The store's keep and keepAside (PageStore) are called with the colony's text.
    WebColony(const std::string& seed, emscripten::val store)
        : store_(std::move(store)), random_(ParseSeed(seed)), game_(view_, random_, &store_) {}

    // A kept colony in place of this one: null, or the fault that kept it from being read, and
    // then nothing has changed.
    emscripten::val Load(const std::string& text) { return Replace(text, false); }
    // A colony opened from a file or from those kept aside: as a kept one, then kept at once in
    // place of the one kept before, which is kept aside first when it has lived. False when it
    // could not be (the store has told why), and nothing has changed.
    emscripten::val Open(const std::string& text) { return Replace(text, true); }

    // A press on the control of that name, as the command its row gives; a name that gives none
    // does nothing.
    void Press(const std::string& name) {
        if (const std::optional<colony::Command> command = colony::PressOf(name)) {
            game_.Run(*command);
        }
    }
    // A press on the map picture at pixel (x, y).
    void PressAt(int x, int y) { game_.Run(colony::PressAt(x, y)); }
    // A command that a key gives and no control (kKeyCommands), by its verb's name; whether it
    // ran. A name of another verb does nothing.
    bool Give(const std::string& verb) {
        for (const auto& [key, v] : kKeyCommands) {
            if (colony::VerbName(v) == verb) {
                return game_.Run(colony::Command::Of(v)).ran;
            }
        }
        return false;
    }
    // The keyboard's press of the map's cell: the one a click at its centre gives.
    void PressCell(int column, int row) { game_.Run(colony::PressOfCell({column, row})); }
    // Whether the key of that name does anything now.
    bool KeyActs(const std::string& does) const {
        for (const olmara::layout::WindowKey& k : olmara::layout::kWindowKeys) {
            if (does == DoesName(k.does)) {
                return colony::KeyActs(game_, k.does);
            }
        }
        return false;
    }
    // What a screen reader says of the window, as one JSON text parsed: each cell of the map,
    // column by column, and each counter by its control's name.
    emscripten::val Spoken() const {
        std::string json;
        JsonFields o(json);
        std::vector<std::string> cells;
        for (int column = 1; column <= colony::kMapSize; ++column) {
            for (int row = 1; row <= colony::kMapSize; ++row) {
                cells.push_back(colony::CellSpoken(game_, {column, row}));
            }
        }
        o.Texts("cells", cells);
        const colony::WindowShown shown = colony::Shown(game_, adviser_.Warnings().size());
        JsonFields counters = o.Object("counters");
        for (const olmara::layout::Control& c : olmara::layout::Controls()) {
            if (c.role.shows == olmara::layout::Shows::Counter) {
                counters.Text(c.name, colony::CounterSpoken(shown, c.name));
            }
        }
        counters.End();
        o.End();
        return emscripten::val::global("JSON").call<emscripten::val>("parse", json);
    }

    // What the window shows now (ShownJson), parsed.
    emscripten::val Shown() const {
        const std::size_t warnings = adviser_.Warnings().size();
        return emscripten::val::global("JSON").call<emscripten::val>(
            "parse", ShownJson(colony::Shown(game_, warnings), game_.State()));
    }
    // How many error alerts the rules have asked for so far.
    int Alerts() const { return view_.Alerts(); }
    // The colony as the desktop keeps it in its file, the open panel included: { text, refusal },
    // and the refusal is null unless the game writes no text of it.
    emscripten::val SaveFile() const {
        std::string text;
        const std::string refusal = Written(game_.State(), text);
        emscripten::val file = emscripten::val::object();
        file.set("text", Text(text));
        file.set("refusal", refusal.empty() ? emscripten::val::null() : emscripten::val(refusal));
        return file;
    }
    // What keeps a kept text from being read, as load would tell it, or null; the colony in play
    // stays as it is.
    emscripten::val Fault(const std::string& text) const {
        const colony::LoadResult read = colony::ReadSave(text);
        return read.error ? LoadFault(*read.error) : emscripten::val::null();
    }

    WebChronicle* Chronicle() { return &chronicle_; } // lives as long as the colony
    // The adviser's heading and warnings, and the status bar's keys, as the state stands now.
    emscripten::val Warnings() const { return AdviserShown(game_, adviser_); }

private:
    emscripten::val Replace(const std::string& text, bool open) {
        colony::LoadResult loaded = colony::ReadSave(text);
        if (loaded.error) {
            return LoadFault(*loaded.error);
        }
        if (!open) {
            game_.Load(std::move(loaded.game.state));
        } else if (!game_.Open(std::move(loaded.game.state))) {
            return emscripten::val(false);
        }
        return emscripten::val::null();
    }

    AlertView view_;
    PageStore store_;
    colony::Pcg32Random random_;
    colony::Game game_;
    colony::Adviser adviser_{game_};
    WebChronicle chronicle_{game_};
};

namespace layout = olmara::layout;

const char* KindName(layout::Kind kind) {
    switch (kind) {
    case layout::Kind::Panel:
        return "panel";
    case layout::Kind::Picture:
        return "picture";
    case layout::Kind::StretchPicture:
        return "stretchPicture";
    case layout::Kind::Label:
        return "label";
    case layout::Kind::StaticText:
        return "staticText";
    case layout::Kind::Memo:
        return "memo";
    case layout::Kind::Button:
        return "button";
    case layout::Kind::GroupBox:
        return "groupBox";
    case layout::Kind::StatusBar:
        return "statusBar";
    case layout::Kind::StatusPart:
        return "statusPart";
    }
    return "";
}

const char* AlignName(layout::Align align) {
    switch (align) {
    case layout::Align::LeftTop:
        return "leftTop";
    case layout::Align::RightTop:
        return "rightTop";
    case layout::Align::CentreTop:
        return "centreTop";
    case layout::Align::Centre:
        return "centre";
    }
    return "";
}

const char* BevelName(layout::Bevel bevel) {
    switch (bevel) {
    case layout::Bevel::None:
        return "none";
    case layout::Bevel::Raised:
        return "raised";
    case layout::Bevel::Lowered:
        return "lowered";
    }
    return "";
}

// The family the page serves for a face: Liberation, as the desktop falls back to.
std::string_view Family(layout::Face face) {
    return face == layout::Face::Sans ? layout::kSansFamily : layout::kSerifStandIn;
}

emscripten::val Font(const layout::Font& font) {
    if (font.face == layout::Face::Inherit) {
        return emscripten::val::null();
    }
    emscripten::val f = emscripten::val::object();
    f.set("family", Text(Family(font.face)));
    f.set("pixels", font.pixels);
    f.set("bold", font.bold);
    return f;
}

// The window's font, the fonts' families, the client area and how an open menu's items stand.
emscripten::val Window() {
    emscripten::val w = emscripten::val::object();
    w.set("width", layout::kClientWidth);
    w.set("height", layout::kClientHeight);
    w.set("font", Font({layout::Face::Sans, layout::kWindowFontPixels, false}));
    w.set("sans", Text(layout::kSansFamily));
    w.set("serif", Text(layout::kSerifStandIn));
    emscripten::val menu = emscripten::val::object();
    menu.set("font", Font(layout::kMenuLook.font));
    menu.set("rowHeight", layout::kMenuLook.rowHeight);
    menu.set("textLeft", layout::kMenuLook.textLeft);
    menu.set("textRight", layout::kMenuLook.textRight);
    menu.set("minWidth", layout::kMenuLook.minWidth);
    w.set("menu", menu);
    return w;
}

// kParentColour becomes null: the page keeps the parent's colour, as the window does.
void ColourField(JsonFields& fields, std::string_view key, layout::Rgb rgb) {
    if (rgb == layout::kParentColour) {
        fields.Null(key);
    } else {
        fields.Number(key, rgb);
    }
}

// Every control of the layout as a plain object, in the table's order.
emscripten::val Controls() {
    std::string json = "[";
    for (const layout::Control& c : layout::Controls()) {
        if (json.size() > 1) {
            json += ',';
        }
        JsonFields o(json);
        o.Text("name", c.name).Text("kind", KindName(c.kind)).Text("parent", c.parent);
        o.Number("x", c.x).Number("y", c.y).Number("w", c.w).Number("h", c.h);
        o.Text("text", c.text);
        if (c.font.face == layout::Face::Inherit) {
            o.Null("font");
        } else {
            o.Object("font")
                .Text("family", Family(c.font.face))
                .Number("pixels", c.font.pixels)
                .Bool("bold", c.font.bold)
                .End();
        }
        ColourField(o, "colour", c.colour);
        ColourField(o, "background", c.background);
        o.Text("align", AlignName(c.align));
        o.Object("edges")
            .Text("outer", BevelName(c.edges.outer))
            .Number("outerWidth", c.edges.outerWidth)
            .Number("border", c.edges.border)
            .Text("inner", BevelName(c.edges.inner))
            .Number("innerWidth", c.edges.innerWidth)
            .Bool("singleLine", c.edges.singleLine)
            .End();
        o.Text("hint", colony::Translated(colony::kWindowContext, c.hint)).Bool("hidden", c.hidden);
        o.Text("shows", layout::ShowsName(c.role.shows));
        if (c.role.shows == layout::Shows::Counter) {
            o.Number("counter", static_cast<int>(c.role.counter));
        }
        if (c.role.panel != colony::Panel::None) {
            o.Text("panel", c.role.panel == colony::Panel::Dialog ? "dialog" : "census");
        } else {
            o.Null("panel");
        }
        if (c.role.gives) {
            o.Object("gives")
                .Text("verb", colony::VerbName(c.role.gives->verb))
                .Number("kind", c.role.gives->kind)
                .End();
        } else {
            o.Null("gives");
        }
        o.End();
    }
    json += ']';
    return emscripten::val::global("JSON").call<emscripten::val>("parse", json);
}

// A press's command as the page gives it back: its verb's name and the kind it builds.
emscripten::val Gives(const colony::Command& command) {
    emscripten::val o = emscripten::val::object();
    o.set("verb", Text(colony::VerbName(command.verb)));
    o.set("kind", static_cast<int>(command.kind));
    return o;
}

// The menu bar in its order: each menu with its items, and a command of the bar itself with
// none. A building's item bears the building's title from the catalogue.
emscripten::val Menus() {
    emscripten::val menus = emscripten::val::array();
    const auto item = [](const layout::MenuItem& i) {
        emscripten::val o = emscripten::val::object();
        o.set("name", Text(i.name));
        const colony::Kind builds = layout::Builds(i);
        o.set("caption",
              i.caption.empty() ? Text(colony::kCatalogue[builds].title.Utf8()) : Text(i.caption));
        o.set("builds", static_cast<int>(builds));
        o.set("gives", Gives(i.gives));
        return o;
    };
    for (const layout::Menu& m : layout::Menus()) {
        emscripten::val menu = emscripten::val::object();
        menu.set("name", Text(m.name));
        menu.set("caption", Text(m.caption));
        emscripten::val items = emscripten::val::array();
        for (const layout::MenuItem& i : layout::MenuItems()) {
            if (i.menu == m.name) {
                items.call<void>("push", item(i));
            }
        }
        menu.set("items", items);
        menus.call<void>("push", menu);
    }
    for (const layout::MenuItem& i : layout::MenuItems()) {
        if (i.menu.empty()) {
            emscripten::val command = item(i);
            command.set("items", emscripten::val::null());
            menus.call<void>("push", command);
        }
    }
    return menus;
}

// The keys of the game in their order: the key, the window it opens ("guide", "chronicle",
// "adviser", "kept") and its word on the status bar, in the player's language.
emscripten::val Keys() {
    constexpr std::array<std::string_view, 4> kOpens{"guide", "chronicle", "adviser", "kept"};
    emscripten::val keys = emscripten::val::array();
    for (const layout::Key& k : layout::kKeys) {
        emscripten::val o = emscripten::val::object();
        o.set("key", Text(k.key));
        o.set("opens", Text(kOpens[static_cast<std::size_t>(k.opens)]));
        o.set("name", Text(colony::Translated(colony::kWindowContext, k.name)));
        keys.call<void>("push", o);
    }
    return keys;
}

// What a key of the window does, as the page spells it.
const char* DoesName(layout::KeyDoes does) {
    switch (does) {
    case layout::KeyDoes::OpenMenus:
        return "openMenus";
    case layout::KeyDoes::CursorLeft:
        return "cursorLeft";
    case layout::KeyDoes::CursorRight:
        return "cursorRight";
    case layout::KeyDoes::CursorUp:
        return "cursorUp";
    case layout::KeyDoes::CursorDown:
        return "cursorDown";
    case layout::KeyDoes::PressCell:
        return "pressCell";
    case layout::KeyDoes::Cancel:
        return "cancel";
    case layout::KeyDoes::PassYear:
        return "passYear";
    case layout::KeyDoes::Undo:
        return "undo";
    case layout::KeyDoes::Redo:
        return "redo";
    }
    return "";
}

// Qt's portable names of the keys whose browser names differ (KeyboardEvent.key).
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kBrowserKeys{{
    {"Left", "ArrowLeft"},
    {"Right", "ArrowRight"},
    {"Up", "ArrowUp"},
    {"Down", "ArrowDown"},
    {"Return", "Enter"},
    {"Space", " "},
}};

// The name of the control or menu item whose command a key gives, found by the command of its
// row; empty for a key that gives none of theirs.
std::string_view PressedBy(layout::KeyDoes does) {
    colony::Verb verb{};
    if (does == layout::KeyDoes::PassYear) {
        verb = colony::Verb::PassYear;
    } else if (does == layout::KeyDoes::Cancel) {
        verb = colony::Verb::CancelCommand;
    } else {
        return {};
    }
    for (const layout::Control& c : layout::Controls()) {
        if (c.role.gives && c.role.gives->verb == verb) {
            return c.name;
        }
    }
    for (const layout::MenuItem& i : layout::MenuItems()) {
        if (i.gives.verb == verb) {
            return i.name;
        }
    }
    return {};
}

// A modifier held with a key, as Qt's portable form spells it first: whether it was.
bool Held(std::string_view& key, std::string_view modifier) {
    const bool held = key.starts_with(modifier);
    if (held) {
        key.remove_prefix(modifier.size());
    }
    return held;
}

// The window's keys beside the mouse, in their table's order: the key as a browser names it (a
// letter in its small form) and whether Ctrl and Shift are held with it, what it does, whether
// it needs the map's focus, the control or menu item it presses, the verb of the command it gives
// where no control does (kKeyCommands), and the key as the desktop spells it.
emscripten::val WindowKeys() {
    emscripten::val keys = emscripten::val::array();
    for (const layout::WindowKey& k : layout::kWindowKeys) {
        std::string_view key = k.key;
        const bool ctrl = Held(key, "Ctrl+");
        const bool shift = Held(key, "Shift+");
        std::string name(key);
        for (const auto& [qt, browser] : kBrowserKeys) {
            if (key == qt) {
                name = browser;
                break;
            }
        }
        if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
            name[0] = static_cast<char>(name[0] - 'A' + 'a');
        }
        emscripten::val o = emscripten::val::object();
        o.set("key", Text(name));
        o.set("ctrl", ctrl);
        o.set("shift", shift);
        o.set("does", emscripten::val(DoesName(k.does)));
        o.set("onMap", k.onMap);
        o.set("presses", Text(PressedBy(k.does)));
        o.set("gives", Text(GivenBy(k.does)));
        o.set("spelt", Text(k.key));
        keys.call<void>("push", o);
    }
    return keys;
}

// The map's cursor after a key that moves it, from (column, row).
emscripten::val CursorMoved(int column, int row, const std::string& does) {
    colony::MapCursor cursor{column, row};
    for (const layout::WindowKey& k : layout::kWindowKeys) {
        if (does == DoesName(k.does)) {
            cursor = colony::Moved(cursor, k.does);
            break;
        }
    }
    emscripten::val o = emscripten::val::object();
    o.set("column", cursor.column);
    o.set("row", cursor.row);
    return o;
}

// The legend pictures of each picture control, and what they stand on.
emscripten::val Pictures() {
    emscripten::val p = emscripten::val::object();
    emscripten::val legends = emscripten::val::array();
    for (const layout::Legend& legend : layout::kLegends) {
        emscripten::val l = emscripten::val::object();
        l.set("picture", Text(legend.picture));
        emscripten::val entries = emscripten::val::array();
        for (const layout::LegendEntry& e : legend.entries) {
            emscripten::val entry = emscripten::val::object();
            entry.set("file", Text(e.file));
            entry.set("x", e.x);
            entry.set("y", e.y);
            entries.call<void>("push", entry);
        }
        l.set("entries", entries);
        legends.call<void>("push", l);
    }
    p.set("legends", legends);
    p.set("legendFill", layout::kLegendFill);
    emscripten::val buildings = emscripten::val::array();
    for (const std::string_view file : layout::kBuildingPicture) {
        buildings.call<void>("push", Text(file));
    }
    p.set("buildings", buildings);
    p.set("men", Text(layout::kMenPicture));
    return p;
}

// The map picture: its cells, their pitch and side, and its colours.
emscripten::val Map() {
    emscripten::val m = emscripten::val::object();
    m.set("cells", colony::kMapSize);
    m.set("pitch", colony::kCellPitch);
    m.set("side", colony::kCellSide);
    m.set("pixels", colony::kMapPixels);
    m.set("first", colony::CellOrigin(1));
    m.set("ground", layout::kGround);
    m.set("grid", layout::kGrid);
    return m;
}

} // namespace

EMSCRIPTEN_BINDINGS(olmara) {
    emscripten::function("layoutWindow", &Window);
    emscripten::function("layoutControls", &Controls);
    emscripten::function("layoutMenus", &Menus);
    emscripten::function("layoutPictures", &Pictures);
    emscripten::function("layoutMap", &Map);
    emscripten::function("layoutKeys", &Keys);
    emscripten::function("yearsLived", &YearsLived);
    emscripten::function("layoutWindowKeys", &WindowKeys);
    emscripten::function("cursorMoved", &CursorMoved);
    emscripten::class_<WebColony>("Colony")
        .constructor<const std::string&>()
        .constructor<const std::string&, emscripten::val>()
        .function("load", &WebColony::Load)
        .function("open", &WebColony::Open)
        .function("press", &WebColony::Press)
        .function("pressAt", &WebColony::PressAt)
        .function("pressCell", &WebColony::PressCell)
        .function("keyActs", &WebColony::KeyActs)
        .function("give", &WebColony::Give)
        .function("spoken", &WebColony::Spoken)
        .function("shown", &WebColony::Shown)
        .function("alerts", &WebColony::Alerts)
        .function("saveFile", &WebColony::SaveFile)
        .function("fault", &WebColony::Fault)
        .function("chronicle", &WebColony::Chronicle, emscripten::allow_raw_pointers())
        .function("warnings", &WebColony::Warnings);
}
