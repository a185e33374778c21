// The BMP files of the game's pictures as the module carries them (made by the build from Image/).
#pragma once

#include <cstddef>
#include <string_view>

struct PictureFile {
    std::string_view name; // as the layout table names it, e.g. "hoom.bmp"
    const unsigned char* bytes;
    std::size_t size;
};

extern const PictureFile kPictureFiles[];
extern const std::size_t kPictureFileCount;
