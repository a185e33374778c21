// Picture files as the real start-up and the census find them: missing, broken in every way a
// file can be, or valid but of another size. A broken file is told once and the game goes on;
// a valid one is drawn at its own size from its corner, over what was there.
#include "harness.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <functional>

using namespace olmara::test;

// In the sanitizer build a single allocation above 256 MB fails the test outright: a header
// that asks for a huge picture must be refused before anything is allocated for it.
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=256";
}

namespace {

const QColor kAqua(0, 255, 255);
const QColor kBlank(255, 255, 255); // a picture control before anything is drawn on it
// The test picture: two colours of its own, top half and bottom half, so that a picture read
// upside down shows.
const QColor kTop(201, 33, 66);
const QColor kBottom(17, 222, 99);

using Pixel = std::function<QColor(int x, int y)>;

Pixel Halves(int height) {
    return [height](int, int y) { return y < (height + 1) / 2 ? kTop : kBottom; };
}

void Put16(QByteArray& b, int at, std::uint16_t v) {
    b[at] = static_cast<char>(v & 0xff);
    b[at + 1] = static_cast<char>(v >> 8);
}
void Put32(QByteArray& b, int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    }
}

// A 24-bit BMP as the format lays it out. A negative height stores the rows top-down; the
// header may claim a size other than the rows written (`rows` x `columns`).
QByteArray Bmp24(int width, int height, const Pixel& pixel, int columns = -1, int rows = -1) {
    columns = columns < 0 ? std::abs(width) : columns;
    rows = rows < 0 ? std::abs(height) : rows;
    const int stride = (columns * 3 + 3) / 4 * 4;
    QByteArray b(54 + stride * rows, '\0');
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    Put32(b, 10, 54);
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<std::uint32_t>(width));
    Put32(b, 22, static_cast<std::uint32_t>(height));
    Put16(b, 26, 1);
    Put16(b, 28, 24);
    Put32(b, 34, static_cast<std::uint32_t>(stride * rows));
    for (int r = 0; r < rows; ++r) {
        const int y = height < 0 ? r : rows - 1 - r; // the picture's row stored r-th
        for (int x = 0; x < columns; ++x) {
            const QColor c = pixel(x, y);
            const int at = 54 + r * stride + 3 * x;
            b[at] = static_cast<char>(c.blue());
            b[at + 1] = static_cast<char>(c.green());
            b[at + 2] = static_cast<char>(c.red());
        }
    }
    return b;
}

// 32 bits a pixel with colour masks of its own (BI_BITFIELDS).
QByteArray Bmp32Masks(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    const int side = 30;
    QByteArray b(66 + side * side * 4, '\x7f');
    b.replace(0, 66, QByteArray(66, '\0'));
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    Put32(b, 10, 66);
    Put32(b, 14, 40);
    Put32(b, 18, side);
    Put32(b, 22, side);
    Put16(b, 26, 1);
    Put16(b, 28, 32);
    Put32(b, 30, 3);
    Put32(b, 34, side * side * 4);
    Put32(b, 54, red);
    Put32(b, 58, green);
    Put32(b, 62, blue);
    return b;
}

// 8 bits a pixel, run-length encoded: every row one run of palette entry 1, or none when the
// header claims more than fits in a run. `statedSize` is what the header gives as the size of
// the encoded rows.
QByteArray Rle8(int side, std::uint32_t statedSize) {
    QByteArray rows;
    for (int y = 0; side <= 255 && y < side; ++y) {
        rows.append(static_cast<char>(side)).append('\1').append('\0').append('\0');
    }
    rows.append('\0').append('\1'); // the end of the picture
    const int at = 54 + 256 * 4;
    QByteArray b(at, '\0');
    for (int i = 0; i < 256; ++i) {
        b[54 + 4 * i + 2] = static_cast<char>(i); // shades of red
    }
    b.append(rows);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    Put32(b, 10, at);
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<std::uint32_t>(side));
    Put32(b, 22, static_cast<std::uint32_t>(side));
    Put16(b, 26, 1);
    Put16(b, 28, 8);
    Put32(b, 30, 1);
    Put32(b, 34, statedSize);
    Put32(b, 46, 256);
    return b;
}

enum class Bad {
    Missing,
    Empty,
    CutInRows,
    CutInHeader,
    CompressedCut,
    CompressedOfNoSize,
    CompressedHuge,
    WrongMagic,
    HugeSize,
    NegativeWidth,
    ZeroMasks,
    Png,
    Folder,
    Pipe,
};

void Spoil(PictureFolder& folder, const QString& file, Bad how) {
    const QByteArray valid = Bmp24(30, 30, Halves(30));
    QByteArray bytes;
    switch (how) {
    case Bad::Missing:
        folder.Remove(file);
        return;
    case Bad::Png:
        folder.WritePng(file);
        return;
    case Bad::Folder:
        folder.Remove(file);
        QVERIFY(QDir(folder.ImageDir()).mkdir(file));
        return;
    case Bad::Pipe:
        // Opening a pipe waits for a writer that never comes.
        folder.Remove(file);
        QCOMPARE(::mkfifo(qPrintable(folder.ImageDir() + '/' + file), 0600), 0);
        return;
    case Bad::Empty:
        break;
    case Bad::CutInRows:
        bytes = valid.left(54 + 15 * 92); // half of the 30 rows of 92 bytes
        break;
    case Bad::CutInHeader:
        bytes = valid.left(30);
        break;
    case Bad::CompressedCut: {
        const QByteArray whole = Rle8(30, 30 * 4 + 2);
        bytes = whole.left(whole.size() - 30);
        break;
    }
    case Bad::CompressedOfNoSize:
        bytes = Rle8(30, 0).left(54 + 1024 + 8);
        break;
    case Bad::CompressedHuge:
        // Two bytes that end the picture at once: complete, yet a picture of 10^10 pixels.
        bytes = Rle8(100000, 2);
        break;
    case Bad::WrongMagic:
        bytes = valid;
        bytes[0] = 'M';
        bytes[1] = 'B';
        break;
    case Bad::HugeSize:
        bytes = Bmp24(100000, 100000, Halves(30), 30, 30);
        break;
    case Bad::NegativeWidth:
        bytes = Bmp24(-30, 30, Halves(30));
        break;
    case Bad::ZeroMasks:
        bytes = Bmp32Masks(0, 0, 0);
        break;
    }
    folder.WriteBytes(file, bytes);
}

QImage Shown(const Game& game, const char* picture) {
    return game.Find<QWidget>(picture)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The legend as it must look: aqua, then every picture in its order at its point, clipped.
QImage ExpectedLegend(QSize size, const QStringList& files, const QString& odd, QSize oddSize,
                      const Pixel& oddPixel) {
    QImage legend(size, QImage::Format_RGB32);
    legend.fill(kAqua);
    for (int k = 0; k < files.size(); ++k) {
        const bool isOdd = files[k] == odd;
        const QSize s = isOdd ? oddSize : QSize(30, 30);
        for (int y = 0; y < s.height(); ++y) {
            for (int x = 0; x < s.width(); ++x) {
                const QPoint at(5 + x, 5 + 35 * k + y);
                if (legend.rect().contains(at)) {
                    legend.setPixelColor(at, isOdd ? oddPixel(x, y) : PictureColour(files[k]));
                }
            }
        }
    }
    return legend;
}

// The first pixel where two pictures differ, or an empty text.
QString FirstDifference(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size()) {
        return QStringLiteral("size %1x%2").arg(shown.width()).arg(shown.height());
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixelColor(x, y) != expected.pixelColor(x, y)) {
                return QStringLiteral("pixel %1,%2 is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixelColor(x, y).name(), expected.pixelColor(x, y).name());
            }
        }
    }
    return {};
}

const QStringList kStores{"men.bmp", "food.bmp", "derevo.bmp", "kamen.bmp", "shkura.bmp"};
const QStringList kBuildings{"hoom.bmp",     "zakroma.bmp",   "pole.bmp",
                             "storojka.bmp", "lesopilka.bmp", "Kamenolomny.bmp"};

// A row's name, "FILE CASE". Not through addRow's format: with the optimiser GCC 12 takes the
// strings of the loops for possibly null and warns (format-overflow). newRow copies the name.
const char* Tag(const char* file, const char* what) {
    static QByteArray tag;
    tag = QByteArray(file) + ' ' + what;
    return tag.constData();
}

} // namespace

class PictureFilesTest : public QObject {
    Q_OBJECT
private slots:
    void broken_data();
    void broken();
    void otherSize_data();
    void otherSize();
    void censusPictureReadAtEveryOpening();
};

void PictureFilesTest::broken_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("how");
    const struct {
        const char* name;
        Bad how;
    } cases[] = {
        {"missing", Bad::Missing},
        {"empty", Bad::Empty},
        {"cut short in the pixel rows", Bad::CutInRows},
        {"cut short in the header", Bad::CutInHeader},
        {"compressed and cut short", Bad::CompressedCut},
        {"compressed rows of no stated size, cut short", Bad::CompressedOfNoSize},
        {"compressed, 100000 x 100000 in two bytes", Bad::CompressedHuge},
        {"wrong magic number", Bad::WrongMagic},
        {"header of 100000 x 100000", Bad::HugeSize},
        {"header with a negative width", Bad::NegativeWidth},
        {"all colour masks zero", Bad::ZeroMasks},
        {"a PNG under the BMP name", Bad::Png},
        {"a folder in place of the file", Bad::Folder},
        {"a named pipe in place of the file", Bad::Pipe},
    };
    // A building's picture, one of the legend only, and the census picture.
    for (const char* file : {"Kamenolomny.bmp", "food.bmp", "men.bmp"}) {
        for (const auto& c : cases) {
            QTest::newRow(Tag(file, c.name)) << QString(file) << static_cast<int>(c.how);
        }
    }
}

void PictureFilesTest::broken() {
    QFETCH(QString, file);
    QFETCH(int, how);
    Game game;
    Spoil(game.Folder(), file, static_cast<Bad>(how));
    if (QTest::currentTestFailed()) {
        return;
    }
    game.Open();
    const QString named = "Image/" + file;
    QCOMPARE(game.errors.size(), 1);
    QVERIFY2(game.errors[0].contains(named), qPrintable(game.errors[0]));

    // The rest of the start-up is done: the other pictures are in the legend, play can begin.
    const bool store = kStores.contains(file);
    const QImage legend = Shown(game, store ? "Image1" : "Image2");
    const QStringList& files = store ? kStores : kBuildings;
    const QString missing =
        FirstDifference(legend, ExpectedLegend(legend.size(), files, file, {30, 30},
                                               [](int, int) { return kBlank; }));
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QVERIFY(!game.ButtonEnabled("Button5"));

    // Playable: a new colony, a quarry built and shown in its dialog, a year.
    game.NewColony();
    QVERIFY(game.Build("Kamenolomnyy", 6, 6));
    const QColor quarry = file == "Kamenolomny.bmp" ? kBlank : PictureColour("Kamenolomny.bmp");
    const QImage map = game.MapPixels();
    QCOMPARE(map.pixelColor(CellCorner(6, 6)), quarry);
    QCOMPARE(map.pixelColor(CellCorner(6, 6) + QPoint(29, 29)), quarry);
    game.PressCell(6, 6);
    QVERIFY(game.Find<QWidget>("Kletka")->isVisible());
    QCOMPARE(Shown(game, "KImag").pixelColor(15, 15), quarry);
    game.Click("Button1");
    game.Click("Button5");
    QCOMPARE(game.Text("God"), QString("1 год со дня основания колонии"));
    QCOMPARE(game.errors.size(), 1);

    // The census reads its picture at every opening; each opening tells of it once and shows
    // the card all the same.
    for (int opening = 1; opening <= 2; ++opening) {
        QVERIFY(game.Choose("N2"));
        QVERIFY(game.Find<QWidget>("GB1")->isVisible());
        QCOMPARE(game.Text("ee"), QString("1"));
        QVERIFY(!game.Text("name").isEmpty());
        QCOMPARE(game.Text("Label12"), QString("У меня есть дом! :)"));
        if (file == "men.bmp") {
            QCOMPARE(game.errors.size(), 1 + opening);
            QVERIFY2(game.errors.last().contains(named), qPrintable(game.errors.last()));
            QCOMPARE(Shown(game, "Image4").pixelColor(15, 15), kBlank);
        } else {
            QCOMPARE(game.errors.size(), 1);
        }
        game.Click("ok");
        QVERIFY(!game.Find<QWidget>("GB1")->isVisible());
        QVERIFY(game.PlayEnabled());
    }
}

void PictureFilesTest::otherSize_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height"); // negative: rows stored top-down, which Qt reads upright
    for (const char* file : {"Kamenolomny.bmp", "food.bmp", "men.bmp"}) {
        QTest::newRow(Tag(file, "1 x 1")) << QString(file) << 1 << 1;
        QTest::newRow(Tag(file, "64 x 64")) << QString(file) << 64 << 64;
        QTest::newRow(Tag(file, "30 x 30 top-down")) << QString(file) << 30 << -30;
    }
}

void PictureFilesTest::otherSize() {
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    const QSize size(width, std::abs(height));
    const Pixel pixel = Halves(size.height());
    Game game;
    game.Folder().WriteBytes(file, Bmp24(width, height, pixel));
    game.Open();
    QVERIFY2(game.errors.isEmpty(), qPrintable(game.errors.join('\n')));

    const bool store = kStores.contains(file);
    const QImage legend = Shown(game, store ? "Image1" : "Image2");
    const QString legendDiff = FirstDifference(
        legend, ExpectedLegend(legend.size(), store ? kStores : kBuildings, file, size, pixel));
    QVERIFY2(legendDiff.isEmpty(), qPrintable(legendDiff));

    game.NewColony();
    if (file == "Kamenolomny.bmp") {
        // Drawn unscaled from the cell's corner: over its neighbours' ground and the grid lines
        // when larger, over one pixel of its own ground when smaller; the rest as it was.
        const QImage before = game.MapPixels();
        QVERIFY(game.Build("Kamenolomnyy", 6, 6));
        QImage expected = before;
        const QPoint corner = CellCorner(6, 6);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                expected.setPixelColor(corner + QPoint(x, y), pixel(x, y));
            }
        }
        const QString mapDiff = FirstDifference(game.MapPixels(), expected);
        QVERIFY2(mapDiff.isEmpty(), qPrintable(mapDiff));
        // The dialog stretches the picture to its 30 x 30.
        game.PressCell(6, 6);
        const QImage shown = Shown(game, "KImag");
        QCOMPARE(shown.pixelColor(0, 0), pixel(0, 0));
        QCOMPARE(shown.pixelColor(29, 29), pixel(size.width() - 1, size.height() - 1));
        game.Click("Button1");
    }

    // The census shows 30 x 30 of it from its corner; beyond a smaller picture the control
    // stays blank.
    QVERIFY(game.Choose("N2"));
    QImage card(30, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const bool men = file == "men.bmp";
            const bool inside = x < size.width() && y < size.height();
            card.setPixelColor(x, y,
                               !men     ? PictureColour("men.bmp")
                               : inside ? pixel(x, y)
                                        : kBlank);
        }
    }
    const QString cardDiff = FirstDifference(Shown(game, "Image4"), card);
    QVERIFY2(cardDiff.isEmpty(), qPrintable(cardDiff));
    QVERIFY(game.errors.isEmpty());
}

void PictureFilesTest::censusPictureReadAtEveryOpening() {
    Game game;
    game.Open();
    game.NewColony();
    const auto open = [&game](const QByteArray& picture) {
        game.Folder().WriteBytes("men.bmp", picture);
        if (!game.Choose("N2")) {
            return QImage();
        }
        const QImage shown = Shown(game, "Image4");
        game.Click("ok");
        return shown;
    };
    // A new picture at each opening, drawn over the one before: a 1 x 1 covers one pixel of it.
    const QImage first = open(Bmp24(30, 30, [](int, int) { return kBottom; }));
    QCOMPARE(first.pixelColor(0, 0), kBottom);
    QCOMPARE(first.pixelColor(29, 29), kBottom);
    const QImage second = open(Bmp24(1, 1, [](int, int) { return kTop; }));
    QCOMPARE(second.pixelColor(0, 0), kTop);
    QCOMPARE(second.pixelColor(1, 0), kBottom);
    QCOMPARE(second.pixelColor(0, 1), kBottom);
    QCOMPARE(second.pixelColor(29, 29), kBottom);
    // A broken one is told and leaves the card's picture blank; the next good one is read again.
    QCOMPARE(open(QByteArray("BM")).pixelColor(0, 0), kBlank);
    QCOMPARE(game.errors.size(), 1);
    QCOMPARE(open(Bmp24(30, 30, [](int, int) { return kTop; })).pixelColor(29, 29), kTop);
    QCOMPARE(game.errors.size(), 1);
}

QTEST_MAIN(PictureFilesTest)
#include "picturefiles_test.moc"
