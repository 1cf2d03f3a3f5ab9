#include "UIComponents/Image/JpegReader.h"

#include <QTransform>

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
// After the library's own header, which it needs.
#include <jerror.h>
#include <libexif/exif-data.h>

namespace quorvex {
namespace {

/// Each read of the picture's bytes gives the library at most this much, and reads the clock: so even the markers
/// before a scan, which no progress is told for, are bounded by the deadline. The library reads it in well under a
/// millisecond; what it costs beyond that, scans that go through every block in a few bytes, its progress tells.
constexpr qsizetype piece = 64 * 1024;

/// The orientation that an Exif segment's content (from "Exif\0\0" on) tells, or 1, upright.
int orientationOf(const QByteArray& exif)
{
    ExifData* data = exif_data_new_from_data(reinterpret_cast<const unsigned char*>(exif.constData()),
                                             static_cast<unsigned int>(exif.size()));
    if (!data)
        return 1;
    int orientation = 1;
    const ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (entry && entry->format == EXIF_FORMAT_SHORT && entry->components == 1 && entry->size >= 2)
        orientation = exif_get_short(entry->data, exif_data_get_byte_order(data));
    exif_data_unref(data);
    return orientation;
}

} // namespace

/// How a picture is turned upright, as its Exif's orientation says: mirrored across, flipped top to bottom, and then
/// turned a quarter clockwise.
struct JpegTurn {
    bool isMirrored = false;
    bool isFlipped = false;
    bool isTurnedAQuarter = false;
};

static JpegTurn turnOfOrientation(int orientation)
{
    switch (orientation) {
    case 2:
        return {.isMirrored = true};
    case 3:
        return {.isMirrored = true, .isFlipped = true};
    case 4:
        return {.isFlipped = true};
    case 5:
        return {.isFlipped = true, .isTurnedAQuarter = true};
    case 6:
        return {.isTurnedAQuarter = true};
    case 7:
        return {.isMirrored = true, .isTurnedAQuarter = true};
    case 8:
        return {.isMirrored = true, .isFlipped = true, .isTurnedAQuarter = true};
    default:
        return {};
    }
}

/// The library's state and the callbacks that it calls. The library leaves by `longjmp` on an error, so no function
/// that it may leave so holds anything that a destructor would free: whatever lives across it is a member here.
struct JpegReader::State {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_source_mgr source{};
    jpeg_progress_mgr progress{};
    std::jmp_buf exit{};
    bool isCreated = false;

    const QByteArray& data;
    qsizetype read = 0; ///< Of `data`, what has been given to the library.
    ThreadTime deadline;
    bool hasFirstExif = false;
    QByteArray exif;
    QSize size;
    JpegTurn turn;
    QImage bitmap;

    State(const QByteArray& data, ThreadTime deadline)
        : data(data)
        , deadline(deadline)
    {
    }

    static State& of(j_common_ptr info) { return *static_cast<State*>(info->client_data); }
    static State& of(j_decompress_ptr info) { return *static_cast<State*>(info->client_data); }

    /// Runs `step`, which may call the library; false if the library left it on an error.
    template <class Step>
    bool attempt(Step step)
    {
        if (setjmp(exit) != 0)
            return false;
        step();
        return true;
    }

    /// Ends the decoding wherever it is: the library's error, or ours.
    [[noreturn]] static void stop(j_common_ptr info) { std::longjmp(of(info).exit, 1); }

    /// A warning that the library has made up data in place of what the bytes lack: a scan that ends before its
    /// blocks, or a restart that is lost. Any other warning, such as stray bytes between segments, it reads past.
    static void warnOrStop(j_common_ptr info, int level)
    {
        const int code = info->err->msg_code;
        if (level < 0 && (code == JWRN_HIT_MARKER || code == JWRN_MUST_RESYNC || code == JWRN_JPEG_EOF))
            stop(info);
    }

    static void checkDeadline(j_common_ptr info)
    {
        if (threadTime() > of(info).deadline)
            stop(info);
    }

    static boolean fill(j_decompress_ptr info)
    {
        State& state = of(info);
        checkDeadline(reinterpret_cast<j_common_ptr>(info));
        if (state.read >= state.data.size())
            stop(reinterpret_cast<j_common_ptr>(info)); // Its bytes end before the picture does.
        const qsizetype size = std::min(piece, state.data.size() - state.read);
        state.source.next_input_byte = reinterpret_cast<const JOCTET*>(state.data.constData() + state.read);
        state.source.bytes_in_buffer = static_cast<size_t>(size);
        state.read += size;
        return TRUE;
    }

    static void skip(j_decompress_ptr info, long count)
    {
        State& state = of(info);
        if (count <= 0)
            return;
        const auto inBuffer = static_cast<long>(state.source.bytes_in_buffer);
        if (count <= inBuffer) {
            state.source.next_input_byte += count;
            state.source.bytes_in_buffer -= static_cast<size_t>(count);
            return;
        }
        state.source.bytes_in_buffer = 0;
        state.read = std::min<qsizetype>(state.read + (count - inBuffer), state.data.size());
        fill(info);
    }

    /// An application segment: the first Exif is kept, to be read once the header has been; every other is passed
    /// over, as Qt reads its turn from the first alone.
    static boolean readApplicationSegment(j_decompress_ptr info)
    {
        State& state = of(info);
        const int high = nextByte(info);
        const int length = (high << 8 | nextByte(info)) - 2;
        if (length < 0)
            stop(reinterpret_cast<j_common_ptr>(info));
        if (state.hasFirstExif || length < 6) {
            skip(info, length);
            return TRUE;
        }
        state.exif.resize(length);
        for (qsizetype at = 0; at < length;) {
            if (state.source.bytes_in_buffer == 0)
                fill(info);
            const qsizetype count = std::min<qsizetype>(length - at, qsizetype(state.source.bytes_in_buffer));
            std::memcpy(state.exif.data() + at, state.source.next_input_byte, static_cast<size_t>(count));
            state.source.next_input_byte += count;
            state.source.bytes_in_buffer -= static_cast<size_t>(count);
            at += count;
        }
        state.hasFirstExif = state.exif.startsWith(QByteArrayView("Exif\0\0", 6));
        return TRUE;
    }

    static int nextByte(j_decompress_ptr info)
    {
        State& state = of(info);
        if (state.source.bytes_in_buffer == 0)
            fill(info);
        --state.source.bytes_in_buffer;
        return *state.source.next_input_byte++;
    }
};

JpegReader::JpegReader(const QByteArray& data, ThreadTime deadline)
    : m_state(std::make_unique<State>(data, deadline))
{
    State& state = *m_state;
    jpeg_decompress_struct& info = state.info;
    info.err = jpeg_std_error(&state.errors);
    state.errors.error_exit = &State::stop;
    state.errors.emit_message = &State::warnOrStop;
    state.errors.output_message = [](j_common_ptr) {};
    info.client_data = &state;
    if (!state.attempt([&] { jpeg_create_decompress(&info); }))
        return;
    state.isCreated = true;
    state.source.init_source = [](j_decompress_ptr) {};
    state.source.fill_input_buffer = &State::fill;
    state.source.skip_input_data = &State::skip;
    state.source.resync_to_restart = &jpeg_resync_to_restart;
    state.source.term_source = [](j_decompress_ptr) {};
    info.src = &state.source;
    state.progress.progress_monitor = &State::checkDeadline;
    info.progress = &state.progress;
    const bool isRead = state.attempt([&] {
        jpeg_set_marker_processor(&info, JPEG_APP0 + 1, &State::readApplicationSegment);
        jpeg_read_header(&info, TRUE);
    });
    // Only Huffman's codes, as the web's decoders take, and of grey, colour or the four inks of print.
    if (!isRead || info.arith_code || (info.num_components != 1 && info.num_components != 3 && info.num_components != 4)
        || info.image_width == 0 || info.image_height == 0)
        return;
    state.size = QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    if (state.hasFirstExif)
        state.turn = turnOfOrientation(orientationOf(state.exif));
    state.exif = {};
}

JpegReader::~JpegReader()
{
    if (m_state->isCreated)
        jpeg_destroy_decompress(&m_state->info);
}

QSize JpegReader::size() const
{
    return m_state->size;
}

bool JpegReader::isTurned() const
{
    return m_state->turn.isTurnedAQuarter;
}

qint64 JpegReader::bitmapBytes(QSize decoded, QSize shown)
{
    const auto bytes = [](QSize size) { return qint64(size.width()) * size.height() * 4; };
    // The bitmap decoded; the one it is scaled to, and its copies mirrored and turned.
    return bytes(decoded) + 3 * bytes(shown);
}

QImage JpegReader::read(std::optional<QSize> scaled, qint64 budget)
{
    State& state = *m_state;
    jpeg_decompress_struct& info = state.info;
    if (state.size.isEmpty())
        return {};
    const QSize shown = scaled.value_or(state.size);
    // The nearest eighth of its size that is no smaller than what is shown, as Qt's reader asks for.
    unsigned int eighths = 8;
    if (scaled) {
        const double reduction =
            std::min(double(state.size.width()) / shown.width(), double(state.size.height()) / shown.height());
        eighths = std::clamp(static_cast<unsigned int>(std::ceil(8 / reduction)), 1U, 8U);
    }
    info.scale_num = eighths;
    info.scale_denom = 8;
    const bool isCmyk = info.num_components == 4;
    info.out_color_space = isCmyk ? JCS_CMYK : Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    if (!state.attempt([&] { jpeg_calc_output_dimensions(&info); }))
        return {};
    const QSize decoded(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    // What is left of the budget the library may hold, at the least a little, which it holds whatever it decodes.
    const qint64 left = budget - bitmapBytes(decoded, shown);
    if (left <= 0)
        return {};
    info.mem->max_memory_to_use = static_cast<long>(left);
    state.bitmap = QImage(decoded, QImage::Format_RGB32);
    if (state.bitmap.isNull())
        return {};
    uchar* const bits = state.bitmap.bits();
    const qsizetype stride = state.bitmap.bytesPerLine();
    // A block decoded at an eighth of its size is one pixel, of its first coefficient alone. A progressive picture's
    // scans may still refine the others after the first coefficients of all blocks are whole: those scans change no
    // pixel, and are left unread. A component decoded larger (the library decodes a component sampled at half the
    // resolution at a quarter, so as not to stretch it) needs all its coefficients.
    const auto isWhole = [&] {
        for (int component = 0; component < info.num_components; ++component) {
            // The bit that each coefficient is known to, from the last; -1 for one not yet read.
            const int* const knownTo = info.coef_bits[component];
            const int needed = info.comp_info[component].DCT_scaled_size == 1 ? 1 : DCTSIZE2;
            if (std::any_of(knownTo, knownTo + needed, [](int bit) { return bit != 0; }))
                return false;
        }
        return true;
    };
    info.buffered_image = info.progressive_mode;
    const bool isDecoded = state.attempt([&] {
        jpeg_start_decompress(&info);
        if (info.buffered_image) {
            // A scan that refines coefficients to their last bit tells so as it starts, and is read whole. The source
            // never suspends: it gives bytes, or ends the decoding.
            for (int read = JPEG_REACHED_SOS; read != JPEG_REACHED_EOI && read != JPEG_SUSPENDED;) {
                read = jpeg_consume_input(&info);
                State::checkDeadline(reinterpret_cast<j_common_ptr>(&info));
                if (read == JPEG_SCAN_COMPLETED && isWhole())
                    break;
            }
            jpeg_start_output(&info, info.input_scan_number);
        }
        JSAMPROW rows[16];
        while (info.output_scanline < info.output_height) {
            const auto count = std::min(
                {info.rec_outbuf_height, int(std::size(rows)), int(info.output_height - info.output_scanline)});
            for (int i = 0; i < count; ++i)
                rows[i] = bits + stride * (info.output_scanline + i);
            jpeg_read_scanlines(&info, rows, static_cast<JDIMENSION>(count));
        }
    });
    if (!isDecoded)
        return {};
    QImage image = std::move(state.bitmap);
    if (isCmyk) {
        // Inks stored inverted, as the programs that write them store them.
        for (int y = 0; y < image.height(); ++y) {
            auto* pixel = reinterpret_cast<uchar*>(image.scanLine(y));
            auto* out = reinterpret_cast<QRgb*>(pixel);
            for (int x = 0; x < image.width(); ++x, pixel += 4)
                out[x] = qRgb(pixel[3] * pixel[0] / 255, pixel[3] * pixel[1] / 255, pixel[3] * pixel[2] / 255);
        }
    }
    if (image.size() != shown)
        image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (state.turn.isMirrored || state.turn.isFlipped)
        image = image.mirrored(state.turn.isMirrored, state.turn.isFlipped);
    if (state.turn.isTurnedAQuarter)
        image = image.transformed(QTransform().rotate(90));
    return image;
}

} // namespace quorvex
