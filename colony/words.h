// The words the guide and the adviser build their sentences from: the forms of each building's
// name and of each store's, amounts and cells.
#pragma once

#include "economy.h"
#include "russian.h"

#include <string>
#include <string_view>

namespace colony {

struct KindWords {
    std::string_view one;     // дом
    std::string_view toBuild; // построить дом, сторожку
    std::string_view many;    // дома
    std::string_view manyOf;  // нет домов
    std::string_view last;    // последний дом
    std::string_view breaks;  // развалится, развалятся
    std::string_view worker;  // пахарь; empty for a kind nobody works
    std::string_view workers; // места для пахарей
    std::string_view at;      // работает на поле, в сторожке
};

constexpr KindWords WordsFor(int kind) {
    switch (kind) {
    case bkHouse:
        return {"дом", "дом", "дома", "домов", "последний", "развалится", {}, {}, "в доме"};
    case bkGranary:
        return {"закрома",    "закрома", "закрома", "закромов",  "последние",
                "развалятся", {},        {},        "в закромах"};
    case bkField:
        return {"поле",       "поле",   "поля",    "полей",  "последнее",
                "развалится", "пахарь", "пахарей", "на поле"};
    case bkLodge:
        return {"сторожка",   "сторожку", "сторожки",  "сторожек",  "последняя",
                "развалится", "охотник",  "охотников", "в сторожке"};
    case bkSawmill:
        return {"лесопилка",  "лесопилку", "лесопилки", "лесопилок",   "последняя",
                "развалится", "лесоруб",   "лесорубов", "на лесопилке"};
    case bkQuarry:
        return {"каменоломня", "каменоломню", "каменоломни", "каменоломен",  "последняя",
                "развалится",  "камнетес",    "камнетесов",  "в каменоломне"};
    default:
        break;
    }
    return {};
}

struct StoreWords {
    std::string_view name; // дерево
    std::string_view of;   // нет дерева; 200 дерева
};

constexpr StoreWords WordsFor(Store store) {
    switch (store) {
    case Store::Wood:
        return {"дерево", "дерева"};
    case Store::Stone:
        return {"камень", "камня"};
    case Store::Hides:
        return {"шкуры", "шкур"};
    case Store::Food:
        break;
    }
    return {"еда", "еды"};
}

// The titles of the chronicle's columns and the guide's: "Дерево", "Дома".
template <Store S>
inline constexpr CapitalizedText<WordsFor(S).name.size()> kStoreTitle{WordsFor(S).name};
template <Kind K>
inline constexpr CapitalizedText<WordsFor(K).many.size()> kManyTitle{WordsFor(K).many};

// "200 дерева", "1 шкура", "40 шкур".
inline std::string Amount(std::int64_t n, Store store) {
    if (store == Store::Hides) {
        return Counted(n, "шкура", "шкуры", "шкур");
    }
    return std::to_string(n) + " " + std::string(WordsFor(store).of);
}

} // namespace colony
