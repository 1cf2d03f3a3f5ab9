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

/// What `body` is read as when it comes in pieces that begin at `starts`: the body, or the error.
std::string readInPieces(const QByteArray& encoding, const std::string& body, const std::vector<size_t>& starts)
{
    rest::BodyReader reader(encoding, {}, 1 << 20);
    for (size_t i = 0; i < starts.size(); ++i) {
        const size_t end = i + 1 < starts.size() ? starts[i + 1] : body.size();
        const std::string_view piece = std::string_view(body).substr(starts[i], end - starts[i]);
        std::optional<Error> failure = reader.read(QByteArrayView(piece.data(), qsizetype(piece.size())));
        while (!failure && reader.isBehind())
            failure = reader.read();
        if (failure)
            return "error: " + failure->description().toStdString();
    }
    const Result<QByteArray> read = reader.finish();
    return read.isLeft() ? "error: " + read.left().description().toStdString() : read.right().toStdString();
}

TEST(BodyReader, AZstdFrameWithTheLargestHeaderHoldsTheSizeThatItSays)
{
    // A header of 18 bytes: the magic number, a descriptor that asks for a dictionary's id of 4 bytes and a content's
    // size of 8, a window of 1 KiB, the id, and a size of 8. Then a block of a run of 8 bytes, the last.
    const auto frame = [](std::string_view dictionary) {
        return std::string("\x28\xb5\x2f\xfd\xc3\x00", 6) + std::string(dictionary)
               + std::string("\x08\0\0\0\0\0\0\0\x43\0\0x", 12);
    };
    // Read from its id on, the frame is a skippable one that ends with it: the library takes that for the whole frame
    // when the header comes in pieces and the last of them begins there.
    const std::string skippableFromItsId = frame(std::string_view("\x50\x2a\x4d\x18", 4));
    const std::string error = "error: ";
    const struct {
        std::string body;
        std::vector<size_t> starts;
        std::string read; ///< The body, or the end of the error.
    } rows[] = {
        {frame(std::string_view("\0\0\0\0", 4)), {0}, "xxxxxxxx"},
        {frame(std::string_view("\0\0\0\0", 4)), {0, 6}, "xxxxxxxx"},
        {frame(std::string_view("\0\0\0\0", 4)), {0, 1, 5, 6, 10, 17, 18, 21}, "xxxxxxxx"},
        {skippableFromItsId, {0, 6}, error + "a frame holds another size than it says"},
        {skippableFromItsId, {0, 1, 6}, error + "a frame holds another size than it says"},
        {skippableFromItsId, {0}, error + "Dictionary mismatch"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "row " << &row - rows);
        const std::string read = readInPieces("zstd", row.body, row.starts);
        if (row.read.starts_with(error))
            EXPECT_THAT(read, testing::AllOf(testing::StartsWith(error), testing::EndsWith(row.read.substr(7))));
        else
            EXPECT_EQ(read, row.read);
    }
}

} // namespace
} // namespace quorvex::test
