#include "Platform/Rest/BodyReader.h"

#include "Support/Packed.h"

#include <gmock/gmock.h>

namespace quorvex::test {
namespace {

TEST(BodyReader, UnpacksASliceOfTheBodyAtATime)
{
    // A small body that unpacks to 8 MiB comes in one read, and takes a read for each slice of 1 MiB, and perhaps one
    // more that finds its stream's end.
    constexpr qint64 size = 8 << 20;
    for (const Packing packing : everyPacking) {
        SCOPED_TRACE(encodingName(packing));
        const std::string body = packedZeros(packing, size);
        rest::BodyReader reader(QByteArray::fromStdString(encodingName(packing)), {}, size);
        std::optional<Error> failure = reader.read(QByteArrayView(body.data(), qsizetype(body.size())));
        int reads = 1;
        for (; !failure && reader.isBehind() && reads < 20; ++reads)
            failure = reader.read();

        ASSERT_FALSE(failure) << failure->description().toStdString();
        EXPECT_THAT(reads, testing::AllOf(testing::Ge(8), testing::Le(9)));
        const Result<QByteArray> read = reader.finish();
        ASSERT_TRUE(read.isRight());
        EXPECT_TRUE(read.right() == QByteArray(size, '\0'));
    }
}

} // namespace
} // namespace quorvex::test
