// The guide, "Справочник": what the game is and how its year runs, in plain Russian, with every
// figure read from the rules' tables and constants. Structured content that a front end renders
// as it likes; nothing here knows of a window.
#pragma once

#include "colony/economy.h"
#include "colony/types.h"

#include <string>
#include <variant>
#include <vector>

namespace colony::guide {

struct Paragraph {
    std::string text;
};

struct List {
    std::vector<std::string> items;
    bool numbered = false;
};

struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    // One for each row, or none: the building whose picture goes before the row's first cell,
    // bkNone for no picture.
    std::vector<Kind> pictures;
};

using Block = std::variant<Paragraph, List, Table>;

struct Section {
    std::string title;
    int level = 1;         // 1 a chapter, 2 a part of the chapter before it
    Kind picture = bkNone; // a building's picture beside the title
    std::vector<Block> blocks;
};

struct Guide {
    std::string title;
    std::vector<Section> sections;
};

// The guide to a game with this catalogue of buildings.
Guide MakeGuide(const BuildingCatalogue& catalogue = kCatalogue);

// The whole guide as plain text: titles, paragraphs, list items and table rows, a line each.
std::string PlainText(const Guide& guide);

} // namespace colony::guide
