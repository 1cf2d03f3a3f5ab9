#include "UIComponents/Image/ServiceLogoFactory.h"

#include <gtest/gtest.h>

namespace quorvex::test {
namespace {

QImage filledWith(Qt::GlobalColor color)
{
    QImage image(96, 96, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

TEST(ServiceLogo, IsARowOfCirclesWithTheFirstOnTop)
{
    const QImage logo = ServiceLogoFactory::makeServiceLogo({filledWith(Qt::red), {}, filledWith(Qt::blue)});
    EXPECT_EQ(logo.size(), QSize(41, 24));
    EXPECT_EQ(logo.pixelColor(20, 12), QColor(Qt::red));
    EXPECT_EQ(logo.pixelColor(26, 12), QColor(Qt::blue));
    EXPECT_EQ(logo.pixelColor(0, 0).alpha(), 0);
    EXPECT_TRUE(ServiceLogoFactory::makeServiceLogo({}).isNull());
}

} // namespace
} // namespace quorvex::test
