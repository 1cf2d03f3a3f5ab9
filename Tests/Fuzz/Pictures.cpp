/*
 * Frames and decodes arbitrary bytes as a picture, checking that framing its own result changes
 * nothing and that a decoded image fits its box. Bytes that framedPicture() declines still go to
 * decodePicture(), where a null image is an accepted answer.
 */
#include "Fuzz/Targets.h"
#include "UIComponents/Image/PictureDecoder.h"
#include "UIComponents/Image/PictureFraming.h"

namespace quorvex::fuzz {

/// A byte for the box (its side, and whether the picture fills it), then the picture's bytes.
void pictures(const QByteArray& input)
{
    if (input.isEmpty())
        return;
    const auto code = static_cast<unsigned char>(input[0]);
    // Sides run from 1 to 128, and the byte's top bit picks the fit: byte 130 gives a side of 3
    // and Fit::whole.
    const int side = 1 + code % 128;
    const PictureBox box{{side, side}, code >= 128 ? PictureBox::Fit::whole : PictureBox::Fit::fill};
    const QByteArray data = input.mid(1);
    const PictureFormat format = pictureFormat(data);
    if (const std::optional<FramedPicture> framed = framedPicture(data, format)) {
        const std::optional<FramedPicture> again = framedPicture(framed->data, format);
        require(again && again->format == framed->format && again->data == framed->data,
                "what was framed is framed as it is");
        require(format != PictureFormat::gif || again->data.isSharedWith(framed->data),
                "a GIF framed is given to Qt as it is, not copied");
    }
    const QImage image = decodePicture(data, box);
    require(image.isNull() || (image.width() <= side && image.height() <= side), "no picture is larger than its box");
}

} // namespace quorvex::fuzz
