/*
 * Turns the guide, the adviser's findings and the key captions into JavaScript objects and arrays
 * for the page to draw. The guide and the adviser's caption need no colony, so they are registered
 * as free functions. The adviser's state does need one, so AdviserShown takes the game and its
 * adviser by reference, and WebColony calls it from Warnings. Nothing is kept between calls: each
 * builds a new object.
 */
#include "adviser_binding.h"

#include "colony/captions.h"
#include "shown/adviser.h"
#include "shown/guide.h"
#include "shown/shown.h"
#include "shown/translate.h"
#include "val_texts.h"

#include <emscripten/bind.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// std::get_if gives null for an alternative the block does not hold, so at most one branch runs,
// and its "type" tells the page which other fields to expect. A block that matched none would come
// out as an object with no fields.
emscripten::val Block(const colony::guide::Block& block) {
    using namespace colony::guide;
    emscripten::val b = emscripten::val::object();
    if (const auto* p = std::get_if<Paragraph>(&block)) {
        b.set("type", "paragraph");
        b.set("text", p->text);
    } else if (const auto* l = std::get_if<List>(&block)) {
        b.set("type", "list");
        b.set("items", Texts(l->items));
        b.set("numbered", l->numbered);
    } else if (const auto* t = std::get_if<Table>(&block)) {
        b.set("type", "table");
        b.set("header", Texts(t->header));
        emscripten::val rows = emscripten::val::array();
        for (const std::vector<std::string>& row : t->rows) {
            rows.call<void>("push", Texts(row));
        }
        b.set("rows", rows);
        emscripten::val pictures = emscripten::val::array();
        // Kinds cross as plain ints, as embind can pass an enum only once it is registered.
        for (const colony::Kind kind : t->pictures) {
            pictures.call<void>("push", static_cast<int>(kind));
        }
        b.set("pictures", pictures);
    }
    return b;
}

// The guide to the game's catalogue: its sections with their blocks; a picture is a building's
// kind, 0 for none.
emscripten::val Guide() {
    // The guide lives only for this call; its strings are copied into JavaScript ones, so the
    // result outlives it.
    const colony::guide::Guide guide = colony::guide::MakeGuide();
    emscripten::val g = emscripten::val::object();
    g.set("caption", Text(colony::Translated(colony::kWindowContext, colony::caption::kGuideTitle)));
    g.set("title", guide.title);
    emscripten::val sections = emscripten::val::array();
    for (const colony::guide::Section& s : guide.sections) {
        emscripten::val section = emscripten::val::object();
        section.set("title", s.title);
        section.set("level", s.level);
        section.set("picture", static_cast<int>(s.picture));
        emscripten::val blocks = emscripten::val::array();
        for (const colony::guide::Block& block : s.blocks) {
            blocks.call<void>("push", Block(block));
        }
        section.set("blocks", blocks);
        sections.call<void>("push", section);
    }
    g.set("sections", sections);
    return g;
}

// What the page's adviser beside the window is called.
emscripten::val KeysLayout() {
    emscripten::val k = emscripten::val::object();
    k.set("adviserCaption",
          Text(colony::Translated(colony::kWindowContext, colony::caption::kAdviserTitle)));
    return k;
}

} // namespace

emscripten::val AdviserShown(const colony::Game& game, const colony::Adviser& adviser) {
    // The heading, the texts and the keys all draw on this one list, so their counts agree: with
    // two warnings, both AdviceHeading and KeysTexts are given 2.
    const std::vector<colony::Advice>& warnings = adviser.Warnings();
    emscripten::val a = emscripten::val::object();
    a.set("heading", colony::AdviceHeading(game.Rules().GameStarted(), warnings.size()));
    emscripten::val texts = emscripten::val::array();
    for (const colony::Advice& advice : warnings) {
        texts.call<void>("push", advice.text);
    }
    a.set("warnings", texts);
    // What the last year did: its heading first, then its lines; none when it is not known.
    a.set("year", adviser.LastYear() ? Texts(colony::YearAccountLines(*adviser.LastYear()))
                                     : emscripten::val::array());
    emscripten::val keys = emscripten::val::array();
    // The order is kept as KeysTexts gives it, since the page gets the texts fullest first.
    for (const std::string& text : colony::KeysTexts(warnings.size())) {
        keys.call<void>("push", text);
    }
    a.set("keys", keys);
    return a;
}

// The block's name must differ from that of every other bindings block linked into the module,
// such as olmara.
EMSCRIPTEN_BINDINGS(olmara_adviser) {
    emscripten::function("guide", &Guide);
    emscripten::function("keysLayout", &KeysLayout);
}
