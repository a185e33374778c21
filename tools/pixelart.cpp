// pixelart: turns a pixel-art text source into a 24-bit Windows BMP or a square PNG icon.
//
//   pixelart bmp SOURCE.txt OUTPUT.bmp
//   pixelart png SOURCE.txt OUTPUT.png SIZE
//
// An icon of SIZE x SIZE pixels is the source scaled up by the largest whole factor that fits,
// each pixel a square of that many, with no smoothing, centred on a transparent square when it
// does not fill it. The source format is described in Image/README.md. A malformed source is
// reported as "SOURCE:LINE: message" on stderr, no output is written, and the exit status is 1;
// a bad command line exits with 2.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

// The palette is held in two parallel lists, so an index from IndexOf is valid in both keys and
// colours and also serves as the PNG palette index. Once Parse returns, pixels holds exactly width
// * height characters, each one found in keys; Bmp and Png index with the result unchecked because
// of that.
struct Picture {
    int width = 0;
    int height = 0;
    // Palette in the order of the source.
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
        // Parse relies on this negative result twice: to accept a new key and to refuse a pixel
        // that is not in the palette.
        return -1;
    }
};

// Thrown by Parse and caught in main, which adds the file name. The line counts from 1, and when
// the file ends too soon it is one past the last line.
struct SourceError {
    int line;
    std::string message;
};

// '#' starts a comment; '"' and '\' are refused so that a key never needs quoting.
bool UsableKey(char c) {
    // Bytes outside ASCII fail here too, whether char is signed (negative) or not (above 126).
    // What remains is 33 to 126 less three characters, 91 keys, so a palette index and the extra
    // transparent entry of Png fit in one byte.
    return c > ' ' && c < 127 && c != '#' && c != '"' && c != '\\';
}

// The words are views into the caller's line and must not outlive it. Runs of blanks count as one
// separator.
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
        // Trailing blanks leave start at the end of the line, and this test keeps them from adding
        // an empty word.
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// Accepts a word only when the number takes up all of it: "12x" stops early and fails, as do "+5"
// and a number too big for int. The value may be changed even on failure, for example to 300 when
// the limit is 255, so it is to be used only after true.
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
    // A final newline adds no empty line: "a\nb\n" and "a\nb" both give two lines. Blank lines in
    // between are kept, so an index plus 1 is the line number in the source.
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

// Reads the source in three stages that share the index i: the header up to "picture", the pixel
// rows, then a check that nothing else follows. The first problem throws a SourceError, so a
// returned Picture is complete.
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
        // The views point into lines, which stays unchanged until Parse returns. The line is not
        // blank, so words[0] exists.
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
            // The break skips the loop's own increment, so i is moved here to the first row.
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
        // The two keywords have been handled above, so anything longer than one character cannot
        // start a valid header line.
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
        // Only the first four words are looked at, which leaves the colour's name optional and
        // free to hold several words. The limits are checked while the values are still int, so
        // the narrowing below loses nothing.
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
    // Blank and comment lines are not skipped here as they are in the header: each line counts as
    // a row, and an empty one fails the width check.
    for (int row = 0; row < picture.height; ++row, ++i) {
        const int number = static_cast<int>(i) + 1;
        if (i == lines.size()) {
            throw SourceError{number, "the file ends after " + std::to_string(row) + " of " +
                                          std::to_string(picture.height) + " rows"};
        }
        std::string line = lines[i];
        // Trailing blanks are invisible in an editor, so they do not count.
        line.erase(line.find_last_not_of(" \t") + 1);
        // Keys are checked before the length, and only within the width, so each mistake gets its
        // most useful message. With width 4, "ab?d" reports column 3 if '?' is not a key, while
        // "abcde" reports 5 pixels found instead of 4.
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

// Appends the lowest byte first, as BMP fields are stored: 54 in 4 bytes becomes 36 00 00 00 in
// hexadecimal.
void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::string Bmp(const Picture& picture) {
    // BMP rows are padded to a multiple of 4 bytes. A width of 5 needs 15 bytes, and (15 + 3) with
    // its two low bits cleared gives 16; a width of 4 needs 12 and stays at 12.
    const std::uint32_t stride = (static_cast<std::uint32_t>(picture.width) * 3 + 3) & ~3u;
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(picture.height);
    const std::uint32_t offset = 14 + 40;
    std::string out;
    // BITMAPFILEHEADER
    out += "BM";
    // The total file size, headers included. With both sides at most 1024 the pixels take at most
    // 3145728 bytes, well within 32 bits.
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
    // The resolution is stored in pixels per metre: 72 / 0.0254 is about 2835.
    PutLe(out, 2835, 4);
    PutLe(out, 2835, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    for (int y = picture.height - 1; y >= 0; --y) {
        // The padding is measured from the start of the row, not from the whole output, because
        // the 54 bytes of headers are not a multiple of 4.
        const std::size_t rowStart = out.size();
        for (int x = 0; x < picture.width; ++x) {
            const char key = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
            const Rgb& c = picture.colours[static_cast<std::size_t>(picture.IndexOf(key))];
            // A 24-bit BMP stores blue first and red last.
            out += static_cast<char>(c.b);
            out += static_cast<char>(c.g);
            out += static_cast<char>(c.r);
        }
        out.append(stride - (out.size() - rowStart), '\0');
    }
    return out;
}

// --- PNG: palette colours, one deflate block of fixed codes, repeats found only in the pixel
// before (a run) and in the row above, which is all a scaled-up picture has.

std::uint32_t Crc32(std::string_view data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int k = 0; k < 8; ++k) {
            // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied only for a set bit, without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

std::uint32_t Adler32(std::string_view data) {
    std::uint32_t a = 1, b = 0;
    for (const char c : data) {
        // Reducing at every byte keeps both sums below 65521, so each fits its 16-bit half of the
        // result. The single byte 5 gives a = 6 and b = 6, hence 0x00060006.
        a = (a + static_cast<std::uint8_t>(c)) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// Most significant byte first, the order of PNG's chunk fields and of the zlib checksum.
void PutBe(std::string& out, std::uint32_t value) {
    for (int i = 3; i >= 0; --i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// Packs fields of any bit length into bytes, filling each byte from its lowest bit. Between calls
// fewer than 8 bits wait in held_; Finish must come last, since it is what writes them out.
class BitWriter {
public:
    // Extra bits go least significant first, codes most significant first.
    void Bits(std::uint32_t value, int count) {
        // The value must have no bits at or above count, or they would run into the next field. At
        // most 7 bits are waiting here, so the 32-bit store has ample room for the short fields of
        // deflate.
        held_ |= value << filled_;
        filled_ += count;
        while (filled_ >= 8) {
            out_ += static_cast<char>(held_ & 0xFF);
            held_ >>= 8;
            filled_ -= 8;
        }
    }
    void Code(std::uint32_t code, int length) {
        std::uint32_t reversed = 0;
        for (int i = 0; i < length; ++i) {
            // Bits sends the lowest bit first, so the code is mirrored to make its highest bit go
            // out first. The 3-bit code 110 builds up as 0, 01, 011.
            reversed = reversed << 1 | ((code >> i) & 1u);
        }
        Bits(reversed, length);
    }
    std::string Finish() {
        if (filled_ > 0) {
            out_ += static_cast<char>(held_ & 0xFF);
        }
        return out_;
    }

private:
    std::string out_;
    std::uint32_t held_ = 0;
    int filled_ = 0;
};

// The fixed literal/length code of deflate.
void Symbol(BitWriter& w, int s) {
    if (s < 144) {
        w.Code(0x30u + static_cast<std::uint32_t>(s), 8);
    } else if (s < 256) {
        w.Code(0x190u + static_cast<std::uint32_t>(s - 144), 9);
    } else if (s < 280) {
        w.Code(static_cast<std::uint32_t>(s - 256), 7);
    } else {
        w.Code(0xC0u + static_cast<std::uint32_t>(s - 280), 8);
    }
}

// Writes a repeat as a length symbol and a distance code, each followed by extra bits for the
// offset from its base. The length must be 3 to 258 and the distance 1 to 32768. Length 20 falls
// in the range from 19, index 12, so symbol 269 is sent with the offset 1 in 2 bits.
void Match(BitWriter& w, int length, int distance) {
    static constexpr int kLengthBase[] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                          15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                          67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr int kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static constexpr int kDistanceBase[] = {
        1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    // The search runs from the top so that 258 takes its own last entry, which has no extra bits,
    // rather than the range starting at 227.
    int l = 28;
    while (kLengthBase[l] > length) {
        --l;
    }
    Symbol(w, 257 + l);
    w.Bits(static_cast<std::uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
    int d = 29;
    while (kDistanceBase[d] > distance) {
        --d;
    }
    w.Code(static_cast<std::uint32_t>(d), 5);
    // From code 4 on, every two codes gain one extra bit. Distance 33 has d = 10, whose range 33
    // to 48 needs 10 / 2 - 1 = 4 bits, here holding 0.
    w.Bits(static_cast<std::uint32_t>(distance - kDistanceBase[d]), d < 4 ? 0 : d / 2 - 1);
}

// Greedy compression: at each position it takes the longer of two possible repeats, or sends the
// byte as it is. rowBytes must count the filter byte as well, so that the distance lands on the
// same column of the row above.
std::string Deflate(std::string_view data, int rowBytes) {
    BitWriter w;
    w.Bits(1, 1); // the last block
    w.Bits(1, 2); // of fixed codes
    std::size_t i = 0;
    while (i < data.size()) {
        int best = 0;
        int bestDistance = 0;
        for (const int distance : {1, rowBytes}) {
            // A repeat cannot reach back before the start of the data; in the first row this
            // leaves only runs.
            if (i < static_cast<std::size_t>(distance)) {
                continue;
            }
            int length = 0;
            // The match may run into the bytes it is itself producing, which deflate allows
            // because the reader copies byte by byte. Five equal bytes become one literal and a
            // match of length 4 at distance 1.
            while (length < 258 && i + static_cast<std::size_t>(length) < data.size() &&
                   data[i + static_cast<std::size_t>(length)] ==
                       data[i + static_cast<std::size_t>(length) -
                            static_cast<std::size_t>(distance)]) {
                ++length;
            }
            // On a tie the distance 1 is kept, as it is tried first and needs no extra distance
            // bits.
            if (length > best) {
                best = length;
                bestDistance = distance;
            }
        }
        // Deflate has no match shorter than 3 bytes.
        if (best >= 3) {
            Match(w, best, bestDistance);
            i += static_cast<std::size_t>(best);
        } else {
            Symbol(w, static_cast<std::uint8_t>(data[i]));
            ++i;
        }
    }
    // The end-of-block symbol, without which a reader would go on decoding into the checksum.
    Symbol(w, 256);
    return w.Finish();
}

// The length field counts the data alone, but the CRC covers the four-letter type as well.
void Chunk(std::string& out, const char* type, const std::string& data) {
    PutBe(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    out += typed;
    PutBe(out, Crc32(typed));
}

// Builds the scaled image as rows of palette indices, then wraps it in PNG chunks. The picture
// must be no larger than size in either direction, which main checks first, so factor is at least
// 1.
std::string Png(const Picture& picture, int size) {
    const int factor = std::min(size / picture.width, size / picture.height);
    // A 16 x 16 picture in an icon of 40 has factor 2 and a margin of (40 - 32) / 2 = 4. An odd
    // remainder leaves the extra pixel on the right or at the bottom.
    const int left = (size - factor * picture.width) / 2;
    const int top = (size - factor * picture.height) / 2;
    // The source's palette, then one transparent entry for the margin.
    const int clear = static_cast<int>(picture.keys.size());
    const bool margin = factor * picture.width < size || factor * picture.height < size;
    std::string rows;
    for (int y = 0; y < size; ++y) {
        rows += '\0'; // no filter
        for (int x = 0; x < size; ++x) {
            const int sx = x - left;
            const int sy = y - top;
            int index = clear;
            // The signs are tested before dividing, because -1 / 2 rounds to 0 and would smear the
            // first column or row into the margin. With left = 4 and factor 2, x = 9 gives sx = 5
            // and source column 2.
            if (sx >= 0 && sy >= 0 && sx < factor * picture.width && sy < factor * picture.height) {
                index = picture.IndexOf(picture.pixels[static_cast<std::size_t>(
                    sy / factor * picture.width + sx / factor)]);
            }
            rows += static_cast<char>(index);
        }
    }
    std::string header;
    PutBe(header, static_cast<std::uint32_t>(size));
    PutBe(header, static_cast<std::uint32_t>(size));
    // Built from single characters because a string literal would end at its first zero byte.
    header += std::string{'\x08', '\x03', '\0', '\0', '\0'}; // 8-bit palette, no interlace
    std::string palette;
    for (const Rgb& c : picture.colours) {
        palette += {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b)};
    }
    // The zlib header: deflate with a 32 KB window, well above the longest distance used, 1025.
    // The checksum added after the data is taken over the uncompressed rows.
    std::string zlib = "\x78\x01";
    zlib += Deflate(rows, size + 1);
    PutBe(zlib, Adler32(rows));

    std::string out = "\x89PNG\r\n\x1a\n";
    Chunk(out, "IHDR", header);
    // The transparent colour goes last in PLTE, matching the index clear. The tRNS chunk gives one
    // alpha per palette entry and has to stand between PLTE and IDAT. When the picture fills the
    // icon no pixel uses clear, so both extras are left out.
    if (margin) {
        palette += std::string(3, '\0');
        Chunk(out, "PLTE", palette);
        std::string alpha(picture.keys.size(), '\xFF');
        alpha += '\0';
        Chunk(out, "tRNS", alpha);
    } else {
        Chunk(out, "PLTE", palette);
    }
    Chunk(out, "IDAT", zlib);
    Chunk(out, "IEND", "");
    return out;
}

int Usage() {
    std::fputs("usage: pixelart bmp SOURCE.txt OUTPUT.bmp\n"
               "       pixelart png SOURCE.txt OUTPUT.png SIZE\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage();
    }
    const std::string mode = argv[1];
    // The argument count is checked together with the mode, so argv[4] is read below only for png.
    if (!((mode == "bmp" && argc == 4) || (mode == "png" && argc == 5))) {
        return Usage();
    }
    const std::string source = argv[2];
    const std::string output = argv[3];
    int size = 0;
    if (mode == "png" && !ParseInt(argv[4], 1, 1024, size)) {
        std::fprintf(stderr, "pixelart: the size must be 1 to 1024, not '%s'\n", argv[4]);
        return 2;
    }

    // Binary mode hands the bytes over unchanged; SplitLines deals with CR LF itself.
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "pixelart: %s: cannot open\n", source.c_str());
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    std::string data;
    try {
        const Picture picture = Parse(text);
        // Checked here because the picture's size is known only after parsing. A size that does
        // not fit counts as a bad command line, hence exit status 2.
        if (mode == "png" && (picture.width > size || picture.height > size)) {
            std::fprintf(stderr, "pixelart: %s: %d x %d does not fit in an icon of %d\n",
                         source.c_str(), picture.width, picture.height, size);
            return 2;
        }
        data = mode == "bmp" ? Bmp(picture) : Png(picture, size);
    } catch (const SourceError& e) {
        std::fprintf(stderr, "%s:%d: %s\n", source.c_str(), e.line, e.message.c_str());
        return 1;
    }

    // Opened only after the conversion has succeeded, since opening empties an existing file.
    // Binary mode keeps newline bytes in the image from being translated on Windows.
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing before the test flushes the buffer, so a write that fails only at that point is
    // reported too.
    out.close();
    if (!out) {
        std::fprintf(stderr, "pixelart: %s: cannot write\n", output.c_str());
        return 1;
    }
    return 0;
}
