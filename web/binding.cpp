// The page's way into the rules and the window's layout: a colony from a seed, every click as a
// command of the one way in, what the rules asked the view to show, the enabling and the open
// panel, and the kept file's text; and the layout table the desktop window is built from. The page
// draws from that and keeps no state of its own.
#include "adviser_binding.h"
#include "chronicle_binding.h"
#include "colony/catalogue.h"
#include "colony/game.h"
#include "colony/rules.h"
#include "colony/russian.h"
#include "colony/savegame.h"
#include "colony/view.h"
#include "layout/controls.h"
#include "val_texts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <deque>
#include <string>

namespace {

using colony::CounterId;

// Keeps what the rules last asked to show, for the page to read after each call.
class PageView final : public colony::ColonyView {
public:
    void SetCounterText(CounterId counter, const std::string& text) override {
        counters_[static_cast<std::size_t>(counter)] = text;
    }
    // The latest lines, as many as the colony keeps: a reload shows no fewer.
    void AppendLog(const std::string& line) override {
        if (log_.size() >= colony::kLogLimit) {
            log_.pop_front();
        }
        log_.push_back(line);
        logWritten_ = true;
    }
    void ClearLog() override {
        log_.clear();
        logWritten_ = true;
    }

    // The map picture as drawn so far: the kind drawn on each cell, column by column.
    void PaintEmptyMap() override { drawn_.fill(colony::bkNone); }
    void DrawBuilding(int col, int row, colony::Kind kind) override {
        drawn_[Cell(col, row)] = kind;
    }
    void DrawEmptyCell(int col, int row) override { drawn_[Cell(col, row)] = colony::bkNone; }

    void SetDialogText(colony::DialogLabel label, const std::string& text) override {
        (label == colony::DialogLabel::Occupied ? dialog_.occupied : dialog_.income) = text;
    }
    void ShowCensusCard(const colony::CensusCard& card) override { card_ = card; }
    void ErrorAlert() override { ++alerts_; }

    // What the dialog shows when it opens; the rules' requests rewrite two of its texts.
    void ShowDialog(const colony::CellDialogTexts& texts) { dialog_ = texts; }

    const std::array<std::string, colony::kCounterCount>& Counters() const { return counters_; }
    const std::deque<std::string>& Log() const { return log_; }
    bool LogWritten() const { return logWritten_; }
    const auto& Drawn() const { return drawn_; }
    const colony::CellDialogTexts& Dialog() const { return dialog_; }
    const colony::CensusCard& Card() const { return card_; }
    int Alerts() const { return alerts_; }

private:
    static std::size_t Cell(int col, int row) {
        return static_cast<std::size_t>((col - 1) * colony::kMapSize + row - 1);
    }

    std::array<int, colony::kMapSize * colony::kMapSize> drawn_{};
    std::array<std::string, colony::kCounterCount> counters_;
    std::deque<std::string> log_;
    bool logWritten_ = false;
    colony::CellDialogTexts dialog_;
    colony::CensusCard card_;
    int alerts_ = 0;
};

// The seed comes as decimal text: a JavaScript number cannot hold every 64-bit seed.
std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    std::from_chars(text.data(), text.data() + text.size(), seed);
    return seed;
}

// --- Kept colonies: the store the page writes to IndexedDB, and a kept text read back.

// The colony's text, or why the game writes none.
std::string Written(const colony::ColonyState& state, std::uint64_t randomState, std::string& text) {
    return colony::WriteSaveText(state, colony::SaveExtras{.randomState = randomState}, text)
        .refusal;
}

// Hands the colony's text, as its bytes, to the page's store: keep(text) after every command that
// ran, as the tab may go at any moment; keepAside(text, years) for a lived colony about to be
// replaced, true once the store holds it. Without a store nothing is kept, and an old colony goes
// as it would without one.
class PageStore final : public colony::GameStore {
public:
    explicit PageStore(emscripten::val store) : store_(std::move(store)) {}
    void Save(const colony::ColonyState& state, std::uint64_t randomState) override {
        if (!Present()) {
            return;
        }
        // A colony the game refuses to write leaves the one kept before as it was.
        std::string text;
        if (const std::string refusal = Written(state, randomState, text); refusal.empty()) {
            store_.call<void>("keep", KeptBytes(text));
        } else {
            store_.call<void>("refused", refusal, false);
        }
    }
    bool KeepAside(const colony::ColonyState& state, std::uint64_t randomState) override {
        if (!Present()) {
            return true;
        }
        std::string text;
        if (const std::string refusal = Written(state, randomState, text); !refusal.empty()) {
            store_.call<void>("refused", refusal, true);
            return false;
        }
        return store_.call<bool>("keepAside", KeptBytes(text),
                                 colony::Years(state.counters[CounterId::God]));
    }
    colony::Keeping When() const override { return colony::Keeping::AfterEveryCommand; }

private:
    bool Present() const { return !store_.isNull() && !store_.isUndefined(); }

    emscripten::val store_;
};

// The view drawn anew from a loaded state, as the desktop draws its window from a kept file:
// the counters, and once the colony is started its map and its log.
void DrawLoaded(colony::ColonyView& view, colony::Game& game, bool logShown) {
    if (!game.Rules().GameStarted() && logShown) { // a colony was shown: none is now
        view.PaintEmptyMap();
        view.ClearLog();
    }
    game.ShowState();
}

// A kept text that could not be read: its line and the fault in the player's words.
emscripten::val LoadFault(const colony::LoadError& error) {
    emscripten::val fault = emscripten::val::object();
    fault.set("line", static_cast<double>(error.line));
    fault.set("reason", colony::LoadErrorReason(error));
    return fault;
}

// --- End of kept colonies.

const char* PanelName(colony::Panel panel) {
    switch (panel) {
    case colony::Panel::None:
        return "none";
    case colony::Panel::Dialog:
        return "dialog";
    case colony::Panel::Census:
        return "census";
    }
    return "";
}

class WebColony {
public:
    explicit WebColony(const std::string& seed) : WebColony(seed, emscripten::val::null()) {}
    // The store's keep and keepAside (PageStore) are called with the colony's text.
    WebColony(const std::string& seed, emscripten::val store)
        : store_(std::move(store)), game_(view_, ParseSeed(seed), &store_) {
        game_.ShowCounters(); // the labels before the first colony
    }

    // A kept colony in place of this one, drawn from its state: null, or the fault that kept
    // it from being read, and then nothing has changed.
    emscripten::val Load(const std::string& text) { return Replace(text, false); }
    // A colony opened from a file or from those kept aside: as a kept one, then kept at once in
    // place of the one kept before, which is kept aside first when it has lived. False when it
    // could not be (the store has told why), and nothing has changed.
    emscripten::val Open(const std::string& text) { return Replace(text, true); }

    // A click as the command it gives: the verb, the kind to build and the picture pixel pressed,
    // as colony::Command holds them. What it did: whether it ran and whether a panel opened or
    // closed.
    emscripten::val Run(colony::Verb verb, int kind, int x, int y) {
        const colony::Outcome outcome =
            game_.Run(colony::Command{verb, static_cast<colony::Kind>(kind), x, y});
        if (outcome.panelChanged) {
            ShowPanel();
        }
        emscripten::val o = emscripten::val::object();
        o.set("ran", outcome.ran);
        o.set("panelChanged", outcome.panelChanged);
        return o;
    }
    void NewColony() { Run(colony::Verb::NewColony, colony::bkNone, 0, 0); }
    void PassYear() { Run(colony::Verb::PassYear, colony::bkNone, 0, 0); }

    // The counters' texts in the order of CounterId, as the window's labels show them.
    emscripten::val CounterTexts() const { return Texts(view_.Counters()); }
    // Null until the rules first write the log: the memo keeps its laid-out lines till then.
    emscripten::val Log() const {
        return view_.LogWritten() ? Texts(view_.Log()) : emscripten::val::null();
    }
    bool PlayEnabled() const { return game_.Enabled().turn; }
    // Which of the buttons and the menus can be pressed now, by control name.
    emscripten::val Enabled() const {
        emscripten::val enabled = emscripten::val::object();
        const colony::Enabling now = game_.Enabled();
        enabled.set("Button5", now.turn);
        enabled.set("Game", now.gameMenu);
        enabled.set("Stroyka", now.buildMenu);
        enabled.set("N2", now.census);
        enabled.set("Button2", now.arrows);
        enabled.set("Button3", now.arrows);
        return enabled;
    }
    // The panel open over the map: "none", "dialog" or "census".
    std::string Panel() const { return PanelName(game_.State().panel); }
    // The building dialog's texts by control name, and the kind whose picture it shows.
    emscripten::val DialogTexts() const {
        const colony::CellDialogTexts& d = view_.Dialog();
        emscripten::val texts = emscripten::val::object();
        texts.set("kind", static_cast<int>(d.kind));
        texts.set("Kletka", d.caption);
        texts.set("LLet", d.life);
        texts.set("mest1", d.places);
        texts.set("mest2", d.occupied);
        texts.set("DDohod", d.income);
        return texts;
    }
    // The census panel's caption and card by control name.
    emscripten::val CensusTexts() const {
        const colony::CensusCard& card = view_.Card();
        emscripten::val texts = emscripten::val::object();
        texts.set("GB1", std::string(olmara::layout::kCensusCaption));
        texts.set("ee", card.index);
        texts.set("name", card.name);
        texts.set("Label4", card.age);
        texts.set("Label7", card.occupation);
        texts.set("Label10", card.status);
        texts.set("Label12", card.home);
        texts.set("Label13", card.burial);
        return texts;
    }
    // How many error alerts the rules have asked for so far.
    int Alerts() const { return view_.Alerts(); }
    // The kind drawn on each cell of the map, column by column from (1, 1): an Int32Array copied
    // out of the module's memory at once, not an array pushed to cell by cell.
    emscripten::val MapCells() const {
        const auto& drawn = view_.Drawn();
        return emscripten::val(emscripten::typed_memory_view(drawn.size(), drawn.data()))
            .call<emscripten::val>("slice");
    }
    // The colony as the desktop keeps it in its file, the open panel included: { text, refusal },
    // and the refusal is null unless the game writes no text of it.
    emscripten::val SaveFile() const {
        std::string text;
        const std::string refusal = Written(game_.State(), game_.RandomState(), text);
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

private:
    emscripten::val Replace(const std::string& text, bool open) {
        colony::LoadResult loaded = colony::ReadSave(text);
        if (loaded.error) {
            return LoadFault(*loaded.error);
        }
        if (!open) {
            game_.Load(std::move(loaded.game.state), loaded.game.extras.randomState);
        } else if (!game_.Open(std::move(loaded.game.state), loaded.game.extras.randomState)) {
            return emscripten::val(false);
        }
        DrawLoaded(view_, game_, view_.LogWritten());
        ShowPanel(); // a dialog or the census open when it was kept
        return emscripten::val::null();
    }

    // The panel that opened is filled from the state, as the window fills it.
    void ShowPanel() {
        switch (game_.State().panel) {
        case colony::Panel::None:
            break;
        case colony::Panel::Dialog:
            view_.ShowDialog(game_.Rules().DialogCopyTexts());
            break;
        case colony::Panel::Census:
            view_.ShowCensusCard(game_.Rules().CensusRecord());
            break;
        }
    }

public:
    WebChronicle* Chronicle() { return &chronicle_; } // lives as long as the colony
    // The adviser's heading and warnings, and the status bar's keys, as the state stands now.
    emscripten::val Warnings() const { return AdviserShown(game_); }

private:
    PageView view_;
    PageStore store_;
    colony::Game game_;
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
// The family a font face stands for in the page.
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

// Fields of a JSON object written in turn into `out`. The layout table crosses into the page as one
// JSON text that the page's JSON.parse reads: built field by field as JavaScript objects, its
// thousand-odd fields would each cost calls between the module and the page at start-up.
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
        o.Text("hint", c.hint).Bool("hidden", c.hidden);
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
                .Text("verb", layout::VerbName(c.role.gives->verb))
                .Number("kind", c.role.gives->kind)
                .End();
        } else {
            o.Null("gives");
        }
        o.Text("enabledBy", layout::EnabledByName(c.role.enabledBy));
        o.Text("handler", c.role.handler);
        o.End();
    }
    json += ']';
    return emscripten::val::global("JSON").call<emscripten::val>("parse", json);
}

// A press's command as the page gives it back: its verb's name and the kind it builds.
emscripten::val Gives(const colony::Command& command) {
    emscripten::val o = emscripten::val::object();
    o.set("verb", Text(layout::VerbName(command.verb)));
    o.set("kind", static_cast<int>(command.kind));
    return o;
}

// The controls that show the counters, in the order of counterTexts().
emscripten::val CounterControls() {
    emscripten::val names = emscripten::val::array();
    std::array<std::string_view, colony::kCounterCount> counters{};
    for (const layout::Control& c : layout::Controls()) {
        if (c.role.shows == layout::Shows::Counter) {
            counters[static_cast<std::size_t>(c.role.counter)] = c.name;
        }
    }
    for (const std::string_view name : counters) {
        names.call<void>("push", Text(name));
    }
    return names;
}

// The menu bar in its order: each menu with its items, and a command of the bar itself with
// none. A building's item bears the building's title from the catalogue.
emscripten::val Menus() {
    emscripten::val menus = emscripten::val::array();
    const auto item = [](const layout::MenuItem& i) {
        emscripten::val o = emscripten::val::object();
        o.set("name", Text(i.name));
        const colony::Kind builds = layout::Builds(i);
        o.set("caption", i.caption.empty() ? Text(colony::kCatalogue[builds].title.Utf8())
                                           : Text(i.caption));
        o.set("builds", static_cast<int>(builds));
        o.set("gives", Gives(i.gives));
        o.set("enabledBy", Text(layout::EnabledByName(i.enabledBy)));
        o.set("handler", Text(i.handler));
        return o;
    };
    for (const layout::Menu& m : layout::Menus()) {
        emscripten::val menu = emscripten::val::object();
        menu.set("name", Text(m.name));
        menu.set("caption", Text(m.caption));
        menu.set("enabledBy", Text(layout::EnabledByName(m.enabledBy)));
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
    emscripten::function("layoutCounterControls", &CounterControls);
    emscripten::function("layoutPictures", &Pictures);
    emscripten::function("layoutMap", &Map);
    static_assert(colony::kVerbCount == 14, "every verb is named for the page");
    emscripten::enum_<colony::Verb>("Verb")
        .value("NewColony", colony::Verb::NewColony)
        .value("ChooseBuilding", colony::Verb::ChooseBuilding)
        .value("ChooseDemolish", colony::Verb::ChooseDemolish)
        .value("CancelCommand", colony::Verb::CancelCommand)
        .value("PressMap", colony::Verb::PressMap)
        .value("PassYear", colony::Verb::PassYear)
        .value("TakeWorkerOff", colony::Verb::TakeWorkerOff)
        .value("PutWorkerOn", colony::Verb::PutWorkerOn)
        .value("ConfirmDialog", colony::Verb::ConfirmDialog)
        .value("OpenCensus", colony::Verb::OpenCensus)
        .value("PreviousCensusRecord", colony::Verb::PreviousCensusRecord)
        .value("NextCensusRecord", colony::Verb::NextCensusRecord)
        .value("CloseCensus", colony::Verb::CloseCensus)
        .value("Leave", colony::Verb::Leave);
    emscripten::class_<WebColony>("Colony")
        .constructor<const std::string&>()
        .constructor<const std::string&, emscripten::val>()
        .function("load", &WebColony::Load)
        .function("open", &WebColony::Open)
        .function("run", &WebColony::Run)
        .function("newColony", &WebColony::NewColony)
        .function("passYear", &WebColony::PassYear)
        .function("counterTexts", &WebColony::CounterTexts)
        .function("log", &WebColony::Log)
        .function("playEnabled", &WebColony::PlayEnabled)
        .function("enabled", &WebColony::Enabled)
        .function("panel", &WebColony::Panel)
        .function("dialogTexts", &WebColony::DialogTexts)
        .function("censusTexts", &WebColony::CensusTexts)
        .function("alerts", &WebColony::Alerts)
        .function("mapCells", &WebColony::MapCells)
        .function("saveFile", &WebColony::SaveFile)
        .function("fault", &WebColony::Fault)
        .function("chronicle", &WebColony::Chronicle, emscripten::allow_raw_pointers())
        .function("warnings", &WebColony::Warnings);
}
