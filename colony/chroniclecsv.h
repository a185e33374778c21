// The chronicle's table: its columns, as the desktop's table and the page's show them, and its CSV
// file, the same bytes from every front end.
#pragma once

#include "chronicle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace colony {

struct ChronicleColumn {
    std::string_view title; // "\n" where the table's header breaks it
    std::int32_t (*value)(const ChronicleRow&);
};

inline constexpr std::array<ChronicleColumn, 19> kChronicleColumns{{
    {"Год", [](const ChronicleRow& r) { return r.year; }},
    {"Живых", [](const ChronicleRow& r) { return r.living; }},
    {"Детей", [](const ChronicleRow& r) { return r.children; }},
    {"Свободных", [](const ChronicleRow& r) { return r.free; }},
    {"БОМЖей", [](const ChronicleRow& r) { return r.homeless; }},
    {"Родилось", [](const ChronicleRow& r) { return r.births; }},
    {"Умерло", [](const ChronicleRow& r) { return r.Deaths(); }},
    {"Умерло\nот старости", [](const ChronicleRow& r) { return r.oldAgeDeaths; }},
    {"Умерло\nот голода", [](const ChronicleRow& r) { return r.hungerDeaths; }},
    {"Еда", [](const ChronicleRow& r) { return r.food; }},
    {"Дерево", [](const ChronicleRow& r) { return r.wood; }},
    {"Камень", [](const ChronicleRow& r) { return r.stone; }},
    {"Шкуры", [](const ChronicleRow& r) { return r.hides; }},
    {"Дома", [](const ChronicleRow& r) { return r.Buildings(bkHouse); }},
    {"Закрома", [](const ChronicleRow& r) { return r.Buildings(bkGranary); }},
    {"Поля", [](const ChronicleRow& r) { return r.Buildings(bkField); }},
    {"Сторожки", [](const ChronicleRow& r) { return r.Buildings(bkLodge); }},
    {"Лесопилки", [](const ChronicleRow& r) { return r.Buildings(bkSawmill); }},
    {"Каменоломни", [](const ChronicleRow& r) { return r.Buildings(bkQuarry); }},
}};

// The header and every row, comma-separated, in UTF-8, handed to `write` in pieces of about
// 64 KiB, so that a long chronicle needs no second copy of itself. False once `write` fails.
bool WriteChronicleCsv(const Chronicle& chronicle,
                       const std::function<bool(std::string_view)>& write);

// The whole file at once.
std::string ChronicleCsv(const Chronicle& chronicle);

} // namespace colony
