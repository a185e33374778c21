// The game's pictures from the module itself, so that the page draws its window without waiting
// for a request per picture. The files are the same BMPs the desktop reads; here they are read
// into RGBA pixels.
#include "pictures.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::uint32_t Le(const unsigned char* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | p[i];
    }
    return value;
}

// { width, height, pixels: a Uint8ClampedArray of RGBA } of a picture the module carries, or null
// for any other name or a file that is not an uncompressed 24-bit BMP.
emscripten::val Picture(const std::string& name) {
    for (std::size_t i = 0; i < kPictureFileCount; ++i) {
        const PictureFile& file = kPictureFiles[i];
        if (file.name != name) {
            continue;
        }
        const unsigned char* b = file.bytes;
        if (file.size < 54 || b[0] != 'B' || b[1] != 'M' || Le(b + 28, 2) != 24 || Le(b + 30, 4) != 0) {
            return emscripten::val::null();
        }
        const std::uint32_t offset = Le(b + 10, 4);
        const auto width = static_cast<std::int32_t>(Le(b + 18, 4));
        const auto rows = static_cast<std::int32_t>(Le(b + 22, 4)); // below 0: stored top first
        const auto height = static_cast<std::uint32_t>(std::abs(static_cast<std::int64_t>(rows)));
        const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
        if (width <= 0 || width > 4096 || height == 0 || height > 4096 || offset > file.size ||
            (file.size - offset) / stride < height) {
            return emscripten::val::null();
        }
        std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
        unsigned char* out = rgba.data();
        for (std::uint32_t y = 0; y < height; ++y) {
            const unsigned char* in = b + offset + stride * (rows > 0 ? height - 1 - y : y);
            for (std::int32_t x = 0; x < width; ++x, in += 3, out += 4) {
                out[0] = in[2];
                out[1] = in[1];
                out[2] = in[0];
                out[3] = 255;
            }
        }
        emscripten::val picture = emscripten::val::object();
        picture.set("width", width);
        picture.set("height", height);
        picture.set("pixels", emscripten::val::global("Uint8ClampedArray")
                                  .new_(emscripten::typed_memory_view(rgba.size(), rgba.data())));
        return picture;
    }
    return emscripten::val::null();
}

} // namespace

EMSCRIPTEN_BINDINGS(olmara_pictures) {
    emscripten::function("picture", &Picture);
}
