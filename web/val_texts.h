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

// A colony's kept text for the page's store: its bytes, copied out of the module's memory at
// once. As a string it would be decoded whole at every save point, at twice the cost of writing
// it; the store keeps the bytes as they are.
inline emscripten::val KeptBytes(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    return emscripten::val(emscripten::typed_memory_view(text.size(), bytes))
        .call<emscripten::val>("slice");
}

// Any range of texts as an array of strings.
template <typename Range> emscripten::val Texts(const Range& texts) {
    emscripten::val array = emscripten::val::array();
    for (const auto& text : texts) {
        array.call<void>("push", Text(text));
    }
    return array;
}
