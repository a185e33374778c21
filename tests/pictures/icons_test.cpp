// The committed icons as a desktop reads them: each decoded by Qt's PNG reader and compared,
// pixel by pixel, with its drawing scaled up by a whole factor with no smoothing and centred on
// a clear square. The drawing is read through pixelart's BMP, the way the pictures are.

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include <cstdlib>
#include <string>

namespace {

const std::string kRoot = OLMARA_SOURCE_DIR;

// The drawing, as the BMP pixelart makes of it; empty when that fails. Each size has a file of
// its own, as ctest runs them side by side.
QImage Drawing(const std::string& source, int size) {
    const std::string bmp =
        std::string(ICONS_SCRATCH_DIR) + "/" + source + "-" + std::to_string(size) + ".bmp";
    const std::string command =
        std::string(PIXELART_PATH) + " bmp " + kRoot + "/Image/src/" + source + ".txt " + bmp;
    if (std::system(command.c_str()) != 0) {
        return {};
    }
    return QImage(QString::fromStdString(bmp)).convertToFormat(QImage::Format_ARGB32);
}

class Icon : public ::testing::TestWithParam<int> {};

TEST_P(Icon, IsItsDrawingScaledByAWholeFactorAndCentred) {
    const int size = GetParam();
    const std::string source = size % 32 == 0 ? "olmara-icon" : "olmara-icon-16";
    const QImage drawing = Drawing(source, size);
    ASSERT_FALSE(drawing.isNull()) << source;
    const QString path =
        QString::fromStdString(kRoot + "/Image/icon/olmara-" + std::to_string(size) + ".png");
    const QImage icon = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(icon.isNull()) << path.toStdString();
    ASSERT_EQ(icon.size(), QSize(size, size));

    const int factor = size / drawing.width();
    const int margin = (size - factor * drawing.width()) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int sx = x - margin;
            const int sy = y - margin;
            const bool inside = sx >= 0 && sy >= 0 && sx < factor * drawing.width() &&
                                sy < factor * drawing.height();
            const QRgb expected = inside ? drawing.pixel(sx / factor, sy / factor) : 0u;
            ASSERT_EQ(icon.pixel(x, y), expected) << "pixel " << x << ", " << y;
        }
    }
}

TEST(WindowIcon, Is32By32InAtMost16Colours) {
    const QImage icon(QString::fromStdString(kRoot + "/Image/icon/olmara-32.png"));
    ASSERT_EQ(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            colours.insert(icon.pixel(x, y));
        }
    }
    EXPECT_LE(colours.size(), 16);
}

INSTANTIATE_TEST_SUITE_P(Image, Icon, ::testing::Values(OLMARA_ICON_SIZES),
                         [](const auto& info) { return std::to_string(info.param); });

} // namespace
