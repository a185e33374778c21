// Texts handed to the page: std::string goes over as UTF-8.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

inline emscripten::val Text(std::string_view text) {
    return emscripten::val(std::string(text));
}

// Any range of texts as an array of strings.
template <typename Range> emscripten::val Texts(const Range& texts) {
    emscripten::val array = emscripten::val::array();
    for (const auto& text : texts) {
        array.call<void>("push", Text(text));
    }
    return array;
}
