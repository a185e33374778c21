// Texts handed to the page, as UTF-8.
#pragma once

#include <emscripten/val.h>

#include <string_view>

// The browser's decoder reads the bytes where they lie, in one pass: a std::string handed over
// as it is would be copied, then walked byte by byte in JavaScript twice, which on a colony's
// kept text costs four times its writing.
inline emscripten::val Text(std::string_view text) {
    static const emscripten::val decoder = emscripten::val::global("TextDecoder").new_();
    return decoder.call<emscripten::val>(
        "decode", emscripten::typed_memory_view(text.size(), text.data()));
}

// Any range of texts as an array of strings.
template <typename Range> emscripten::val Texts(const Range& texts) {
    emscripten::val array = emscripten::val::array();
    for (const auto& text : texts) {
        array.call<void>("push", Text(text));
    }
    return array;
}
