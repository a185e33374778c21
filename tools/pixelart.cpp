// pixelart: turns a pixel-art text source into a 24-bit Windows BMP or an XPM3 icon.
//
//   pixelart bmp SOURCE.txt OUTPUT.bmp
//   pixelart xpm SOURCE.txt OUTPUT.xpm
//
// The source format is described in Image/README.md. A malformed source is reported as
// "SOURCE:LINE: message" on stderr, no output is written, and the exit status is 1; a bad
// command line exits with 2.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

struct Picture {
    int width = 0;
    int height = 0;
    // Palette in the order of the source, so the XPM lists its colours the way the artist did.
    std::vector<char> keys;
    std::vector<Rgb> colours;
    // One key per pixel, row by row from the top.
    std::string pixels;

    int IndexOf(char key) const {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == key) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

struct SourceError {
    int line;
    std::string message;
};

// '#' starts a comment; '"' and '\' would break the strings of the XPM.
bool UsableKey(char c) {
    return c > ' ' && c < 127 && c != '#' && c != '"' && c != '\\';
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

bool ParseInt(std::string_view word, int low, int high, int& value) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && end == word.data() + word.size() && value >= low && value <= high;
}

std::string Quoted(char c) {
    return std::string("'") + c + "'";
}

bool Blank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool Comment(std::string_view line) {
    std::size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] == '#';
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Sources saved on Windows start with a byte-order mark and end lines with CR LF.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        start = 3;
    }
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

Picture Parse(const std::string& text) {
    const std::vector<std::string> lines = SplitLines(text);
    Picture picture;
    bool sized = false;
    std::size_t i = 0;

    // The header: size, palette, then the word "picture".
    for (;; ++i) {
        const int number = static_cast<int>(i) + 1;
        if (i == lines.size()) {
            throw SourceError{number, "the file ends before the line \"picture\""};
        }
        const std::string& line = lines[i];
        if (Blank(line) || Comment(line)) {
            continue;
        }
        const std::vector<std::string_view> words = Words(line);
        if (words[0] == "picture") {
            if (words.size() != 1) {
                throw SourceError{number, "\"picture\" stands alone on its line"};
            }
            if (!sized) {
                throw SourceError{number, "\"size WIDTH HEIGHT\" must come before \"picture\""};
            }
            if (picture.keys.empty()) {
                throw SourceError{number, "no colours are defined before \"picture\""};
            }
            ++i;
            break;
        }
        if (words[0] == "size") {
            if (sized) {
                throw SourceError{number, "the size is given twice"};
            }
            if (words.size() != 3 || !ParseInt(words[1], 1, 1024, picture.width) ||
                !ParseInt(words[2], 1, 1024, picture.height)) {
                throw SourceError{number, "expected \"size WIDTH HEIGHT\", each 1 to 1024"};
            }
            sized = true;
            continue;
        }
        if (words[0].size() != 1) {
            throw SourceError{number, "expected \"size\", \"picture\" or a colour "
                                      "\"KEY RED GREEN BLUE [name]\", found \"" +
                                          std::string(words[0]) + "\""};
        }
        const char key = words[0][0];
        if (!UsableKey(key)) {
            throw SourceError{number, Quoted(key) + " cannot be a colour key"};
        }
        if (picture.IndexOf(key) >= 0) {
            throw SourceError{number, "the colour key " + Quoted(key) + " is defined twice"};
        }
        int r = 0, g = 0, b = 0;
        if (words.size() < 4 || !ParseInt(words[1], 0, 255, r) || !ParseInt(words[2], 0, 255, g) ||
            !ParseInt(words[3], 0, 255, b)) {
            throw SourceError{number, "expected \"KEY RED GREEN BLUE [name]\", each colour "
                                      "value 0 to 255"};
        }
        picture.keys.push_back(key);
        picture.colours.push_back(Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                      static_cast<std::uint8_t>(b)});
    }

    // The rows: exactly HEIGHT of them, each exactly WIDTH keys.
    const std::string width = std::to_string(picture.width);
    for (int row = 0; row < picture.height; ++row, ++i) {
        const int number = static_cast<int>(i) + 1;
        if (i == lines.size()) {
            throw SourceError{number, "the file ends after " + std::to_string(row) + " of " +
                                          std::to_string(picture.height) + " rows"};
        }
        std::string line = lines[i];
        // Trailing blanks are invisible in an editor, so they do not count.
        line.erase(line.find_last_not_of(" \t") + 1);
        for (std::size_t x = 0; x < line.size() && x < static_cast<std::size_t>(picture.width);
             ++x) {
            if (picture.IndexOf(line[x]) < 0) {
                throw SourceError{number, "column " + std::to_string(x + 1) + ": " +
                                              Quoted(line[x]) + " is not in the palette"};
            }
        }
        if (line.size() != static_cast<std::size_t>(picture.width)) {
            throw SourceError{number, "row " + std::to_string(row + 1) + ": expected " + width +
                                          " pixels, found " + std::to_string(line.size())};
        }
        picture.pixels += line;
    }
    for (; i < lines.size(); ++i) {
        if (!Blank(lines[i]) && !Comment(lines[i])) {
            throw SourceError{static_cast<int>(i) + 1,
                              "more than " + std::to_string(picture.height) + " rows"};
        }
    }
    return picture;
}

void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::string Bmp(const Picture& picture) {
    const std::uint32_t stride = (static_cast<std::uint32_t>(picture.width) * 3 + 3) & ~3u;
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(picture.height);
    const std::uint32_t offset = 14 + 40;
    std::string out;
    // BITMAPFILEHEADER
    out += "BM";
    PutLe(out, offset + imageSize, 4);
    PutLe(out, 0, 4);
    PutLe(out, offset, 4);
    // BITMAPINFOHEADER: 24 bits, BI_RGB, positive height for bottom-up rows, 72 dpi.
    PutLe(out, 40, 4);
    PutLe(out, static_cast<std::uint32_t>(picture.width), 4);
    PutLe(out, static_cast<std::uint32_t>(picture.height), 4);
    PutLe(out, 1, 2);
    PutLe(out, 24, 2);
    PutLe(out, 0, 4);
    PutLe(out, imageSize, 4);
    PutLe(out, 2835, 4);
    PutLe(out, 2835, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    for (int y = picture.height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < picture.width; ++x) {
            const char key = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
            const Rgb& c = picture.colours[static_cast<std::size_t>(picture.IndexOf(key))];
            out += static_cast<char>(c.b);
            out += static_cast<char>(c.g);
            out += static_cast<char>(c.r);
        }
        out.append(stride - (out.size() - rowStart), '\0');
    }
    return out;
}

std::string Hex(const Rgb& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

// The C array is named after the output file, so olmara.xpm declares olmara.
std::string Xpm(const Picture& picture, const std::string& name) {
    std::vector<std::size_t> used;
    for (std::size_t i = 0; i < picture.keys.size(); ++i) {
        if (picture.pixels.find(picture.keys[i]) != std::string::npos) {
            used.push_back(i);
        }
    }
    std::ostringstream out;
    out << "/* XPM */\n";
    out << "static const char* const " << name << "[] = {\n";
    out << "/* columns rows colours chars-per-pixel */\n";
    out << '"' << picture.width << ' ' << picture.height << ' ' << used.size() << " 1\",\n";
    for (std::size_t i : used) {
        out << '"' << picture.keys[i] << " c " << Hex(picture.colours[i]) << "\",\n";
    }
    out << "/* pixels */\n";
    for (int y = 0; y < picture.height; ++y) {
        out << '"'
            << std::string_view(picture.pixels)
                   .substr(static_cast<std::size_t>(y * picture.width),
                           static_cast<std::size_t>(picture.width))
            << '"' << (y + 1 < picture.height ? ",\n" : "\n");
    }
    out << "};\n";
    return out.str();
}

bool ValidIdentifier(const std::string& name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) {
        return false;
    }
    for (char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::string Stem(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

int Usage() {
    std::fputs("usage: pixelart bmp SOURCE.txt OUTPUT.bmp\n"
               "       pixelart xpm SOURCE.txt OUTPUT.xpm\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        return Usage();
    }
    const std::string mode = argv[1];
    const std::string source = argv[2];
    const std::string output = argv[3];
    if (mode != "bmp" && mode != "xpm") {
        return Usage();
    }
    const std::string name = Stem(output);
    if (mode == "xpm" && !ValidIdentifier(name)) {
        std::fprintf(stderr, "pixelart: %s: the file name must be a C identifier\n",
                     output.c_str());
        return 2;
    }

    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "pixelart: %s: cannot open\n", source.c_str());
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    std::string data;
    try {
        const Picture picture = Parse(text);
        data = mode == "bmp" ? Bmp(picture) : Xpm(picture, name);
    } catch (const SourceError& e) {
        std::fprintf(stderr, "%s:%d: %s\n", source.c_str(), e.line, e.message.c_str());
        return 1;
    }

    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "pixelart: %s: cannot write\n", output.c_str());
        return 1;
    }
    return 0;
}
