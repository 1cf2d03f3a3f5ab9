#include "UIComponents/Image/PictureDecoder.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <gtest/gtest.h>

namespace quorvex::test {
namespace {

using Fit = PictureBox::Fit;

/// Blue, with a red band down its middle half.
QImage bandedPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter(&picture).fillRect(size.width() / 4, 0, size.width() / 2, size.height(), Qt::red);
    return picture;
}

QByteArray encoded(const QImage& picture, const char* format = "png")
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, format).write(picture));
    return buffer.data();
}

/// A JPEG that asks to be turned a quarter clockwise before it is shown, as a camera's do.
QByteArray turnedJpeg(const QImage& picture)
{
    // Exif with one field: orientation 6.
    const QByteArray exif = QByteArray::fromHex("ffe10022457869660000"
                                                "4d4d002a00000008"
                                                "0001011200030000000100060000"
                                                "00000000");
    return encoded(picture, "jpeg").insert(2, exif);
}

TEST(PictureDecoder, DecodesAtTheSizeShownNeverLargerCuttingEvenlyWhatOverflows)
{
    const struct {
        QSize picture;
        PictureBox box;
        QSize decoded;
        bool isCornerRed; ///< Whether the blue on the sides was cut off.
    } cases[] = {
        {{400, 200}, {{100, 100}, Fit::fill}, {100, 100}, true},
        {{400, 200}, {{100, 100}, Fit::whole}, {100, 50}, false},
        {{400, 200}, {{80, 10}, Fit::fill}, {80, 10}, false},
        {{50, 20}, {{100, 100}, Fit::fill}, {20, 20}, true},
        {{50, 20}, {{100, 100}, Fit::whole}, {50, 20}, false},
        {{2048, 2048}, {{176, 176}, Fit::fill}, {176, 176}, false},
    };
    const auto isRed = [](QColor color) { return color.red() > 200 && color.blue() < 60; };
    for (const auto& [picture, box, decoded, isCornerRed] : cases) {
        const QImage image = decodePicture(encoded(bandedPicture(picture)), box);
        const QString shown = QString("%1x%2 in %3x%4")
                                  .arg(picture.width())
                                  .arg(picture.height())
                                  .arg(box.pixels.width())
                                  .arg(box.pixels.height());
        EXPECT_EQ(image.size(), decoded) << shown.toStdString();
        EXPECT_TRUE(isRed(image.pixelColor(image.width() / 2, image.height() / 2))) << shown.toStdString();
        EXPECT_EQ(isRed(image.pixelColor(0, 0)), isCornerRed) << shown.toStdString();
    }
}

TEST(PictureDecoder, ScalesATurnedPictureForItsPlaceUpright)
{
    const QByteArray turned = turnedJpeg(bandedPicture({400, 200}));
    EXPECT_EQ(decodePicture(turned, {{200, 200}, Fit::whole}).size(), QSize(100, 200));
    EXPECT_EQ(decodePicture(turned, {{100, 50}, Fit::whole}).size(), QSize(25, 50));
    EXPECT_EQ(decodePicture(turned, {{100, 50}, Fit::fill}).size(), QSize(100, 50));
}

TEST(PictureDecoder, RefusesAPictureOfTooManyPixelsAndWhatIsNoBitmap)
{
    for (const QSize size : {QSize(2049, 2048), QSize(4097, 1024)})
        EXPECT_TRUE(decodePicture(encoded(bandedPicture(size)), {{88, 88}}).isNull()) << size.width();
    for (const QByteArray& data : {QByteArray(), QByteArray("junk"),
                                   QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)")})
        EXPECT_TRUE(decodePicture(data, {{88, 88}}).isNull()) << data.constData();
}

} // namespace
} // namespace quorvex::test
