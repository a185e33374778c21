// The committed pictures and icons: that they match their sources, that the window can read the
// pictures, and that pixelart refuses sources it cannot make sense of.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// Compares the committed pictures and icons with what pixelart makes of their drawings, and runs
// pixelart on good and bad input. RunPixelart starts it as a child process and returns its exit
// status and error text. Its output goes to a scratch file named after the running test, which is
// then compared byte for byte or taken apart by ParseBmp and Bmp. The cases for the committed
// files are gathered from the source folder and the icon sizes when the tests are registered, so a
// new drawing gets its test without a change here.
extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = OLMARA_SOURCE_DIR;
const fs::path kImage = kRoot / "Image";
const fs::path kSources = kImage / "src";
const fs::path kIcons = kImage / "icon";
// The icon's drawings: 32 x 32, and 16 x 16 for the sizes 32 does not divide.
const char* const kIconSource = "olmara-icon";
const char* const kSmallIconSource = "olmara-icon-16";
// The macro expands to the sizes separated by commas. A size that is a multiple of 32 uses the
// large drawing, any other the small one: 64 takes the first, 48 the second.
const std::vector<int> kIconSizes = {OLMARA_ICON_SIZES};

// The files the game opens, with the letter case it asks for.
const std::vector<std::string> kPictures = {"men",      "food",      "derevo",     "kamen",
                                            "shkura",   "hoom",      "zakroma",    "pole",
                                            "storojka", "lesopilka", "Kamenolomny"};

// A file that cannot be opened reads as an empty string, so a test that needs the file has to
// check for that.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Binary mode keeps line ends exactly as given, which matters for sources written with \r\n.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A file of this test's own in the build tree, so tests can run in parallel.
fs::path Scratch(const std::string& suffix) {
    // Works only inside a running test, as there is no current test info elsewhere. Names of
    // parameterised tests contain slashes, which would be taken for folders:
    // "Pixelart/MalformedSource" becomes "Pixelart_MalformedSource". The files outlive the run, so
    // tests that check for an output remove the old one first.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    fs::create_directories(PICTURES_SCRATCH_DIR);
    return fs::path(PICTURES_SCRATCH_DIR) / (name + suffix);
}

struct Outcome {
    // Stays -1 when the program did not start or was ended by a signal. A normal exit gives 0 to
    // 255, so the two cannot be confused.
    int status = -1;
    std::string errors;
};

Outcome RunPixelart(const std::vector<std::string>& args) {
    // Errors go to a file and not a pipe, so the child cannot block on a full pipe while this
    // process waits for it.
    const fs::path errors = Scratch(".stderr");
    std::vector<std::string> argv = {PIXELART_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    // By reference, because cargv must point into the strings held by argv. Neither argv nor its
    // strings may change until the child has been started.
    for (auto& a : argv) {
        cargv.push_back(a.data());
    }
    // posix_spawn finds the end of the arguments by this null pointer.
    cargv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // Truncated on opening, so messages from an earlier run do not mix with the new ones.
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    // Returns an error number, with 0 for success, and does not search PATH. The child gets this
    // process's environment.
    const int spawned = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Outcome outcome;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << PIXELART_PATH;
        return outcome;
    }
    int wstatus = 0;
    // The error file is complete only after the child has ended, so it is read after this wait.
    waitpid(pid, &wstatus, 0);
    outcome.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    outcome.errors = ReadFile(errors);
    return outcome;
}

// Reads a little-endian number of up to 4 bytes, starting from the highest: 36 00 00 00 gives 54.
// The cast to unsigned char keeps a byte such as FF from being extended as a negative number. The
// bytes asked for must lie within data.
std::uint32_t Le(const std::string& data, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(data[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

struct Bmp {
    int width = 0;
    int height = 0;
    std::string data;

    // Row 0 is the top row, as in the source; the file stores blue, green, red.
    std::uint32_t Rgb(int x, int y) const {
        // Rows are padded to a multiple of 4 bytes: 3 pixels take 9 bytes and are stored in 12, 30
        // pixels take 90 and are stored in 92.
        const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
        // Pixels start after 54 bytes of headers, 14 for the file and 40 for the bitmap, with the
        // bottom row first. In a 3 x 2 picture the top row is thus the second one stored, at 54 +
        // 12 = 66.
        const std::size_t at = 54 + static_cast<std::size_t>(height - 1 - y) * stride +
                               static_cast<std::size_t>(x) * 3;
        return Le(data, at + 2, 1) << 16 | Le(data, at + 1, 1) << 8 | Le(data, at, 1);
    }
};

// Every header field the window's bitmap reader looks at; fails the test on the first wrong one.
Bmp ParseBmp(const std::string& data, int width, int height) {
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
    // For 30 x 30 this is 92 * 30 = 2760 bytes, which makes a file of 2814.
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(height);
    Bmp bmp;
    EXPECT_EQ(data.size(), 54 + imageSize);
    // ASSERT_EQ works only in functions returning void, so the size is tested again to leave
    // early: the checks below index into data. The Bmp returned here has width 0, by which a
    // caller can tell.
    if (data.size() != 54 + imageSize) {
        return bmp;
    }
    EXPECT_EQ(data.substr(0, 2), "BM");
    EXPECT_EQ(Le(data, 2, 4), data.size()) << "bfSize";
    EXPECT_EQ(Le(data, 6, 4), 0u) << "bfReserved1, bfReserved2";
    EXPECT_EQ(Le(data, 10, 4), 54u) << "bfOffBits";
    EXPECT_EQ(Le(data, 14, 4), 40u) << "biSize: BITMAPINFOHEADER";
    EXPECT_EQ(Le(data, 18, 4), static_cast<std::uint32_t>(width)) << "biWidth";
    EXPECT_EQ(Le(data, 22, 4), static_cast<std::uint32_t>(height)) << "biHeight, bottom-up";
    EXPECT_EQ(Le(data, 26, 2), 1u) << "biPlanes";
    EXPECT_EQ(Le(data, 28, 2), 24u) << "biBitCount";
    EXPECT_EQ(Le(data, 30, 4), 0u) << "biCompression: BI_RGB";
    EXPECT_EQ(Le(data, 34, 4), imageSize) << "biSizeImage";
    EXPECT_EQ(Le(data, 46, 4), 0u) << "biClrUsed";
    // The filler bytes must be zero, two a row at width 30 and three at width 3. Rows are taken in
    // file order, so row 0 in a message is the bottom one.
    for (int row = 0; row < height; ++row) {
        for (std::uint32_t pad = static_cast<std::uint32_t>(width) * 3; pad < stride; ++pad) {
            EXPECT_EQ(data[54 + static_cast<std::size_t>(row) * stride + pad], '\0')
                << "padding of row " << row;
        }
    }
    bmp.width = width;
    bmp.height = height;
    bmp.data = data;
    return bmp;
}

// --- The committed pictures -------------------------------------------------------------------

TEST(PictureFolder, HoldsExactlyTheElevenPicturesEachWithItsSource) {
    // A set makes the order of directory entries irrelevant. Names are compared with their letter
    // case, so "kamenolomny.bmp" would not pass for "Kamenolomny.bmp".
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(kImage)) {
        if (entry.path().extension() == ".bmp") {
            found.insert(entry.path().stem().string());
        }
    }
    EXPECT_EQ(found, std::set<std::string>(kPictures.begin(), kPictures.end()));
    for (const auto& name : kPictures) {
        EXPECT_TRUE(fs::exists(kSources / (name + ".txt"))) << name;
    }
}

TEST(PictureFolder, NoTwoPicturesAreTheSame) {
    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        // Starting at i + 1 compares each pair once and no picture with itself: 55 pairs for
        // eleven pictures.
        for (std::size_t j = i + 1; j < kPictures.size(); ++j) {
            EXPECT_NE(ReadFile(kImage / (kPictures[i] + ".bmp")),
                      ReadFile(kImage / (kPictures[j] + ".bmp")))
                << kPictures[i] << " and " << kPictures[j];
        }
    }
}

class CommittedPicture : public ::testing::TestWithParam<std::string> {};

TEST_P(CommittedPicture, IsA30By30TrueColourBitmap) {
    const std::string data = ReadFile(kImage / (GetParam() + ".bmp"));
    ASSERT_FALSE(data.empty());
    // The result is not needed, as the expectations inside ParseBmp do the checking.
    ParseBmp(data, 30, 30);
}

// The picture names double as test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Image, CommittedPicture, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return info.param; });

// Every source in Image/src with a committed file made from it; an icon's source makes several.
struct Generated {
    std::string source;
    std::vector<std::string> args; // what follows SOURCE OUTPUT on pixelart's command line
    fs::path committed;
};

std::vector<Generated> EverySource() {
    std::vector<Generated> all;
    // This runs while tests are being registered, where an exception would end the whole program.
    // With an error code, a folder that cannot be opened gives no entries instead.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(kSources, ec)) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        const std::string stem = entry.path().stem().string();
        // The icon drawings have no .bmp of their own in Image. They are added below, once for
        // each size.
        if (stem != kIconSource && stem != kSmallIconSource) {
            all.push_back({stem, {"bmp"}, kImage / (stem + ".bmp")});
        }
    }
    for (const int size : kIconSizes) {
        const std::string name = "olmara-" + std::to_string(size) + ".png";
        all.push_back({size % 32 == 0 ? kIconSource : kSmallIconSource,
                       {"png", std::to_string(size)},
                       kIcons / name});
    }
    // Directory order is unspecified; sorting gives the tests the same order on each run.
    std::sort(all.begin(), all.end(),
              [](const Generated& a, const Generated& b) { return a.committed < b.committed; });
    return all;
}

// Keeps the names ctest shows short.
void PrintTo(const Generated& g, std::ostream* os) {
    *os << g.committed.filename().string();
}

class Source : public ::testing::TestWithParam<Generated> {};

TEST_P(Source, GeneratesTheCommittedFileByteForByte) {
    const Generated& g = GetParam();
    const fs::path fresh = Scratch(g.committed.extension().string());
    // Without this a file left by an earlier run could be compared in place of a fresh one.
    fs::remove(fresh);
    // The mode goes before the two paths and the rest after them: "bmp SOURCE OUTPUT" for a
    // picture, "png SOURCE OUTPUT 48" for an icon.
    std::vector<std::string> args = {g.args[0], (kSources / (g.source + ".txt")).string(),
                                     fresh.string()};
    args.insert(args.end(), g.args.begin() + 1, g.args.end());
    const Outcome run = RunPixelart(args);
    ASSERT_EQ(run.status, 0) << run.errors;
    // EXPECT_TRUE on the comparison, since EXPECT_EQ would print both binary files when they
    // differ.
    EXPECT_TRUE(ReadFile(fresh) == ReadFile(g.committed))
        << g.committed << " is out of date: regenerate it from " << g.source << ".txt";
}

INSTANTIATE_TEST_SUITE_P(Image, Source, ::testing::ValuesIn(EverySource()), [](const auto& info) {
    std::string name = info.param.committed.filename().string();
    // Test names may not contain dashes or dots, so "olmara-16.png" becomes "olmara_16_png".
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '-' || c == '.'; }, '_');
    return name;
});

TEST(IconFolder, HoldsExactlyOneIconOfEachSize) {
    std::set<std::string> found;
    // Files are not filtered by extension, so a stray file of any kind in the folder fails the
    // test.
    for (const auto& entry : fs::directory_iterator(kIcons)) {
        found.insert(entry.path().filename().string());
    }
    std::set<std::string> expected;
    for (const int size : kIconSizes) {
        expected.insert("olmara-" + std::to_string(size) + ".png");
    }
    EXPECT_EQ(found, expected);
}

// --- The generator ----------------------------------------------------------------------------

TEST(Pixelart, WritesBottomUpRowsInBlueGreenRedPaddedToFourBytes) {
    // Windows line ends, comments, blank lines and trailing blanks are all allowed.
    const fs::path source = Scratch(".txt");
    // Three pixels make 9 bytes, so each row needs padding. The colour w has three different
    // channels: with red and blue swapped it would read 0x1E140A instead of 0x0A141E.
    WriteFile(source, "# three by two\r\n"
                      "size 3 2\r\n"
                      "\r\n"
                      "r 255 0 0   red\r\n"
                      "g 0 255 0\r\n"
                      "b 0 0 255\r\n"
                      "w 10 20 30  a colour that tells its channels apart\r\n"
                      "picture\r\n"
                      "rgb  \r\n"
                      "wwr\r\n"
                      "# done\r\n");
    const fs::path out = Scratch(".bmp");
    const Outcome run = RunPixelart({"bmp", source.string(), out.string()});
    ASSERT_EQ(run.status, 0) << run.errors;
    const Bmp bmp = ParseBmp(ReadFile(out), 3, 2);
    // After a wrong file size the Bmp is empty, and Rgb would read outside its data; the test must
    // stop here.
    ASSERT_EQ(bmp.width, 3);
    const std::uint32_t expected[2][3] = {{0xFF0000, 0x00FF00, 0x0000FF},
                                          {0x0A141E, 0x0A141E, 0xFF0000}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(bmp.Rgb(x, y), expected[y][x]) << "pixel " << x << ", " << y;
        }
    }
}

struct Malformed {
    const char* name;
    const char* text;
    // Counted from 1, comments included. When the source ends too early it is the line after the
    // last: TooFewRows has four header lines and one row, so the error is at 6.
    int line;
    const char* says;
};

void PrintTo(const Malformed& m, std::ostream* os) {
    *os << m.name;
}

class MalformedSource : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedSource, IsRefusedWithItsLineAndNoOutput) {
    const Malformed& m = GetParam();
    const fs::path source = Scratch(".txt");
    WriteFile(source, m.text);
    const fs::path out = Scratch(".bmp");
    // Removed first, so that finding no file afterwards proves this run wrote none.
    fs::remove(out);
    const Outcome run = RunPixelart({"bmp", source.string(), out.string()});
    EXPECT_EQ(run.status, 1);
    const std::string where = source.string() + ":" + std::to_string(m.line) + ": ";
    // rfind with position 0 matches only at the very start, so the message must begin with the
    // path and line, as in "name.txt:2: ".
    EXPECT_EQ(run.errors.rfind(where, 0), 0u) << run.errors;
    EXPECT_NE(run.errors.find(m.says), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(out));
}

#define OK_HEADER "size 2 2\nk 0 0 0\n. 255 255 255\npicture\n"

// NoSize is reported at the picture line, as colours may come before the size. SizeNotANumber ends
// in the letter O, not a zero. Among the rows a blank line is no longer skipped but counts as a
// row of 0 pixels.
INSTANTIATE_TEST_SUITE_P(
    Pixelart, MalformedSource,
    ::testing::Values(
        Malformed{"NoSize", "k 0 0 0\npicture\nk\n", 2, "size WIDTH HEIGHT"},
        Malformed{"SizeTwice", "size 1 1\nsize 1 1\n", 2, "twice"},
        Malformed{"ZeroSize", "size 0 3\n", 1, "1 to 1024"},
        Malformed{"SizeNotANumber", "size 30 3O\n", 1, "1 to 1024"},
        Malformed{"ColourOver255", "size 1 1\n# ok\nk 0 256 0\n", 3, "0 to 255"},
        Malformed{"ColourMissingBlue", "size 1 1\nk 10 20\n", 2, "RED GREEN BLUE"},
        Malformed{"KeyTwice", "size 1 1\nk 0 0 0\nk 1 1 1\n", 3, "defined twice"},
        Malformed{"QuoteAsKey", "size 1 1\n\" 0 0 0\n", 2, "cannot be a colour key"},
        Malformed{"UnknownWord", "size 1 1\ncolour k 0 0 0\n", 2, "\"colour\""},
        Malformed{"NoColours", "size 1 1\npicture\n.\n", 2, "no colours"},
        Malformed{"WordAfterPicture", "size 1 1\nk 0 0 0\npicture 1\nk\n", 3, "alone"},
        Malformed{"NoPictureLine", "size 1 1\nk 0 0 0\n", 3, "\"picture\""},
        Malformed{"KeyNotInPalette", OK_HEADER "k.\n.x\n", 6, "column 2: 'x'"},
        Malformed{"RowTooShort", OK_HEADER "k\n..\n", 5, "expected 2 pixels, found 1"},
        Malformed{"RowTooLong", OK_HEADER "kk\n..k\n", 6, "expected 2 pixels, found 3"},
        Malformed{"BlankLineAmongRows", OK_HEADER "kk\n\n..\n", 6, "found 0"},
        Malformed{"TooFewRows", OK_HEADER "kk\n", 6, "after 1 of 2 rows"},
        Malformed{"TooManyRows", OK_HEADER "kk\n..\nkk\n", 7, "more than 2 rows"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCall {
    const char* name;
    // "SOURCE" and "OUT" are swapped for the test's scratch paths when it runs, as those paths
    // depend on the test's name.
    std::vector<std::string> args;
};

void PrintTo(const BadCall& b, std::ostream* os) {
    *os << b.name;
}

class BadCommandLine : public ::testing::TestWithParam<BadCall> {};

TEST_P(BadCommandLine, FailsWithoutWriting) {
    const fs::path source = Scratch(".txt");
    // A valid drawing, so a refusal must come from the command line.
    WriteFile(source, "size 2 2\nk 0 0 0\npicture\nkk\nkk\n");
    const fs::path out = Scratch(".out");
    fs::remove(out);
    std::vector<std::string> args;
    for (const auto& a : GetParam().args) {
        args.push_back(a == "SOURCE" ? source.string() : a == "OUT" ? out.string() : a);
    }
    const Outcome run = RunPixelart(args);
    // Any failure status will do here, unlike a malformed source, which must give exactly 1.
    EXPECT_NE(run.status, 0);
    EXPECT_FALSE(run.errors.empty());
    EXPECT_FALSE(fs::exists(out));
}

// "16px" must be refused although it starts with a number. Size 1 is too small for the 2 x 2
// drawing, which is not scaled down.
INSTANTIATE_TEST_SUITE_P(
    Pixelart, BadCommandLine,
    ::testing::Values(BadCall{"NoArguments", {}}, BadCall{"NoOutput", {"bmp", "SOURCE"}},
                      BadCall{"UnknownMode", {"gif", "SOURCE", "OUT"}},
                      BadCall{"MissingSource", {"bmp", "/nonexistent/men.txt", "OUT"}},
                      BadCall{"IconWithoutSize", {"png", "SOURCE", "OUT"}},
                      BadCall{"IconSizeNotANumber", {"png", "SOURCE", "OUT", "16px"}},
                      BadCall{"IconSizeZero", {"png", "SOURCE", "OUT", "0"}},
                      BadCall{"IconSmallerThanSource", {"png", "SOURCE", "OUT", "1"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
