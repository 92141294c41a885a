// The icon files: the theme's PNG sizes rendered from the SVG at build time,
// and the Windows .ico kept in the repository, which the window uses too and
// which has to show the same picture as the SVG in every size.
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

QString renderedPng(int size)
{
    return QStringLiteral(QADA_RENDERED_ICONS "/%1x%1/apps/" QADA_APP_ID ".png").arg(size);
}

QImage icoEntry(int size)
{
    QImageReader reader(QStringLiteral(QADA_ICON_ICO), "ico");
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const QImage image = reader.read();
        if (image.size() == QSize(size, size))
            return image;
    }
    return {};
}

// Pixels whose premultiplied channels differ by more than a few levels, which
// is what another librsvg's antialiasing may change; a changed SVG changes
// whole shapes.
int differingPixels(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (most > 16)
                ++count;
        }
    }
    return count;
}

class IconSize : public ::testing::TestWithParam<int>
{
};

TEST_P(IconSize, RenderedPngHasTheSizeAndThePicture)
{
    const int size = GetParam();
    QImageReader reader(renderedPng(size));
    EXPECT_EQ(reader.format(), "png");
    const QImage png = reader.read();
    ASSERT_FALSE(png.isNull()) << renderedPng(size).toStdString();
    EXPECT_EQ(png.size(), QSize(size, size));
    // The niche fills the middle and leaves the corners clear.
    EXPECT_EQ(qAlpha(png.pixel(size / 2, size * 3 / 4)), 255);
    EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(png.pixel(size - 1, 0)), 0);
}

TEST_P(IconSize, WindowsIconShowsTheSamePicture)
{
    const int size = GetParam();
    const QImage ico = icoEntry(size);
    ASSERT_FALSE(ico.isNull()) << "no " << size << " px image in " QADA_ICON_ICO "; run packaging/make-ico.sh";
    const QImage png(renderedPng(size));
    ASSERT_EQ(png.size(), QSize(size, size));
    EXPECT_LE(differingPixels(ico, png), size * size / 100)
        << QADA_ICON_ICO " differs from the SVG at " << size << " px; run packaging/make-ico.sh";
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconSize, ::testing::Values(16, 24, 32, 48, 64, 128, 256),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "px" + std::to_string(info.param);
                         });

} // namespace

int main(int argc, char *argv[])
{
    // Reading .ico files needs Qt's image format plugin, found through the application.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
