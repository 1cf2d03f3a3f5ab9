#include "UIComponents/Image/JpegReader.h"

#include <QTransform>

#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>
// After libjpeg's own header, which it needs.
#include <jerror.h>

// Only libjpeg-turbo's memory manager honours `max_memory_to_use`, as it has since its release 1.5.2. The floor is 2.1,
// the release that this reader is built and tested with. libjpeg's block smoothing, which makes a progressive picture's
// pixels depend on the order of its scans, is turned off below, all of it: of the other coefficients, as libjpeg has
// long smoothed them, and of the first, as it has since 2.1.
#if !defined(LIBJPEG_TURBO_VERSION_NUMBER) || LIBJPEG_TURBO_VERSION_NUMBER < 2001000
#error "The JPEG reader needs libjpeg-turbo 2.1 or later: its memory limit, and the release that it is tested with"
#endif

namespace quorvex {
namespace {

/// Each read of the picture's bytes gives libjpeg at most this much, and reads the clock: so even the markers before a
/// scan, which no progress is told for, are bounded by the deadline. libjpeg reads it in well under a millisecond;
/// what it costs beyond that, scans that go through every block in a few bytes, the clock's other reads bound.
constexpr qsizetype piece = 64 * 1024;

/// What libjpeg is given once the picture's bytes end, as its own memory source gives it: an end marker. A scan whose
/// blocks are not all there then ends in the warning that it hit a marker.
constexpr JOCTET endMarker[] = {0xff, JPEG_EOI};
/// A picture whose bytes end after its last block asks for one end marker. A segment that runs on past the end asks
/// again at every other byte, with a read of the clock each time: an Exif segment of 12 bytes that tells of 64 KiB
/// took 33 ms of its thread so. So a few are given, and then the picture is refused.
constexpr int mostEndMarkers = 8;

/// The orientation that the IFD0 of an Exif segment's content (from "Exif\0\0" on) tells, or 1, upright, as Qt's reader
/// reads it: each entry of IFD0 is looked at once, and no other IFD is followed, so IFD1's orientation, which is its
/// thumbnail's, is never read. Every offset and count is held to the segment. The first entry with the orientation's
/// tag decides: one that is not one SHORT leaves the picture upright, where browsers go on to the next, and so does a
/// SHORT other than 1 to 8 (`turnOfOrientation`).
int orientationOf(QByteArrayView exif)
{
    // The TIFF header: its byte order, then 42, then where IFD0 lies. Every offset counts from the header's start.
    const QByteArrayView tiff = exif.sliced(std::min<qsizetype>(6, exif.size()));
    const bool isBigEndian = tiff.startsWith(QByteArrayView("MM\0\x2a", 4));
    if (tiff.size() < 8 || (!isBigEndian && !tiff.startsWith(QByteArrayView("II\x2a\0", 4))))
        return 1;
    const auto number = [&](qsizetype at, int size) {
        quint32 value = 0;
        for (int i = 0; i < size; ++i) {
            const auto byte = static_cast<quint8>(tiff[at + (isBigEndian ? i : size - 1 - i)]);
            value = value << 8 | byte;
        }
        return value;
    };
    constexpr quint16 orientationTag = 0x0112;
    constexpr quint16 shortType = 3;
    constexpr qsizetype entryBytes = 12;
    const qsizetype ifd = number(4, 4);
    if (ifd < 8 || ifd > tiff.size() - 2)
        return 1;
    const qsizetype count = number(ifd, 2);
    for (qsizetype entry = ifd + 2; entry < ifd + 2 + count * entryBytes && entry + entryBytes <= tiff.size();
         entry += entryBytes) {
        if (number(entry, 2) != orientationTag)
            continue;
        const quint32 orientation = number(entry + 8, 2);
        const bool isOneShort = number(entry + 2, 2) == shortType && number(entry + 4, 4) == 1;
        return isOneShort ? static_cast<int>(orientation) : 1;
    }
    return 1;
}

/// A scan's header, as its bytes tell it.
struct ScanHeader {
    int componentCount = 0;
    std::array<int, MAX_COMPS_IN_SCAN> componentIds{};
    int first = 0;     ///< The first coefficient that it brings, in zigzag order.
    int last = 0;      ///< The last.
    int fromBit = 0;   ///< The bit that it takes them as known to, 0 in a first scan.
    int toBit = 0;     ///< The bit that it brings them to.
    qsizetype end = 0; ///< Where in the picture's bytes its header ends and its coded blocks begin.

    bool operator==(const ScanHeader&) const = default;
};

/// Goes through a JPEG's bytes from scan to scan as libjpeg's reader of markers goes through them, decoding nothing:
/// past the bytes before a 0xff, the 0xff fill bytes after it, the markers that stand alone (a restart, TEM), each
/// segment by its length, and after a scan's header its coded blocks, up to the first marker in them that is no
/// restart. It goes past each byte once, and reads the clock at each `piece` of them.
class ScanWalk {
public:
    enum class Step {
        scan, ///< At the end of a scan's header.
        end,  ///< Where the bytes end, or at their end marker.
        /// At a marker that libjpeg refuses: a second start or frame, one that it does not know, or a scan's header
        /// that is not of the length that its components make it; or past the deadline.
        lost,
    };

    ScanWalk() = default;
    /// From `at` in `data`, after `marker` if libjpeg has read it and not yet acted on it (0 if none).
    ScanWalk(QByteArrayView data, qsizetype at, int marker, ThreadTime deadline)
        : m_data(data)
        , m_at(at)
        , m_marker(marker)
        , m_deadline(deadline)
        , m_clockReadAt(at)
    {
    }

    /// Goes to the next scan, and tells its header in `header`.
    Step next(ScanHeader& header)
    {
        const auto* const bytes = reinterpret_cast<const uchar*>(m_data.data());
        const qsizetype size = m_data.size();
        for (;;) {
            if (m_at - m_clockReadAt >= piece) {
                if (threadTime() > m_deadline)
                    return Step::lost;
                m_clockReadAt = m_at;
            }
            int marker = std::exchange(m_marker, 0);
            if (marker == 0) {
                const auto* const found =
                    static_cast<const uchar*>(std::memchr(bytes + m_at, 0xff, static_cast<size_t>(size - m_at)));
                if (found == nullptr)
                    return Step::end;
                m_at = found - bytes + 1;
                while (m_at < size && bytes[m_at] == 0xff)
                    ++m_at;
                if (m_at == size)
                    return Step::end;
                marker = bytes[m_at++];
            }
            // A 0xff of the coded blocks, or a marker that stands alone.
            if (marker == 0 || marker == tem || (marker >= JPEG_RST0 && marker <= JPEG_RST0 + 7))
                continue;
            if (marker == JPEG_EOI)
                return Step::end;
            if (!isSegment(marker))
                return Step::lost;
            if (size - m_at < 2)
                return Step::end;
            const int length = bytes[m_at] << 8 | bytes[m_at + 1];
            if (length > size - m_at)
                return Step::end;
            if (marker != sos) {
                // libjpeg takes a length of 0 or 1, which cannot count its own two bytes, as an empty segment.
                m_at += std::max(length, 2);
                continue;
            }
            const int count = length > 2 ? bytes[m_at + 2] : 0;
            if (count < 1 || count > MAX_COMPS_IN_SCAN || length != 2 * count + 6)
                return Step::lost;
            header = {.componentCount = count};
            for (int i = 0; i < count; ++i)
                header.componentIds.at(i) = bytes[m_at + 3 + 2 * i];
            const uchar* const parameters = bytes + m_at + 3 + 2 * count;
            header.first = parameters[0];
            header.last = parameters[1];
            header.fromBit = parameters[2] >> 4;
            header.toBit = parameters[2] & 0xf;
            m_at += length;
            header.end = m_at;
            return Step::scan;
        }
    }

private:
    static constexpr int tem = 0x01;
    static constexpr int sos = 0xda;

    /// Whether a marker begins a segment that libjpeg reads or passes over by its length: the tables of Huffman codes
    /// (0xc4), of arithmetic coding (0xcc), of quantization (0xdb), the restart interval (0xdd), the count of lines
    /// (0xdc), an application segment, a comment, or a scan's header.
    static bool isSegment(int marker)
    {
        return marker == 0xc4 || marker == 0xcc || marker == 0xdb || marker == 0xdd || marker == 0xdc || marker == sos
               || (marker >= JPEG_APP0 && marker <= JPEG_APP0 + 15) || marker == JPEG_COM;
    }

    QByteArrayView m_data;
    qsizetype m_at = 0;
    int m_marker = 0;
    ThreadTime m_deadline{};
    qsizetype m_clockReadAt = 0; ///< Where the walk was when it last read the clock.
};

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
        // Upright: 1, and any number but 2 to 8, 0 and those past 8 among them, as Qt's reader leaves them.
        return {};
    }
}

/// libjpeg's state and the callbacks that it calls. libjpeg leaves by `longjmp` on an error, out of `attempt`'s step
/// and any callback below it: so nothing with a destructor lives in any of those functions, and whatever lives across
/// them is a member here, or a local of a function that calls `attempt`.
struct JpegReader::State {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_source_mgr source{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jumpOut{};

    const QByteArray& data;
    qsizetype read = 0;      ///< Of `data`, what has been given to libjpeg.
    int endMarkersGiven = 0; ///< Since the bytes ended.
    ThreadTime deadline;
    bool hasFirstExif = false;
    QByteArray exif;
    QSize size;
    bool isGrey = false; ///< Of one component, and so shown as grey.
    JpegTurn turn;

    State(const QByteArray& data, ThreadTime deadline)
        : data(data)
        , deadline(deadline)
    {
    }

    static State& of(j_common_ptr info) { return *static_cast<State*>(info->client_data); }
    static State& of(j_decompress_ptr info) { return *static_cast<State*>(info->client_data); }

    /// Runs `step`, which may call libjpeg; false if libjpeg left it on an error, or the deadline passed.
    template <class Step>
    bool attempt(Step step)
    {
        if (setjmp(jumpOut) != 0)
            return false;
        step();
        return true;
    }

    /// Ends the decoding wherever it is: libjpeg's error, or ours.
    [[noreturn]] static void stop(j_common_ptr info) { std::longjmp(of(info).jumpOut, 1); }

    /// A warning that libjpeg has made up data in place of what the bytes lack: a scan that ends before its blocks, or
    /// a restart that is lost. Any other warning, such as stray bytes between segments, it reads past.
    static void warnOrStop(j_common_ptr info, int level)
    {
        const int code = info->err->msg_code;
        if (level < 0 && (code == JWRN_HIT_MARKER || code == JWRN_MUST_RESYNC))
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
        const auto common = reinterpret_cast<j_common_ptr>(info);
        checkDeadline(common);
        if (state.read >= state.data.size()) {
            // A picture whose last block is there needs nothing more: its end marker alone may be missing.
            if (++state.endMarkersGiven > mostEndMarkers)
                stop(common);
            state.source.next_input_byte = endMarker;
            state.source.bytes_in_buffer = std::size(endMarker);
            return TRUE;
        }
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
        // A length of 0 or 1, which cannot count its own two bytes, is an empty segment, as libjpeg's reader takes it.
        const int length = std::max((high << 8 | nextByte(info)) - 2, 0);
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

namespace {

/// The bytes of a bitmap of `size` at `bytesPerPixel`, each of its rows padded to four bytes, as Qt pads them.
qint64 bytesOf(QSize size, int bytesPerPixel)
{
    return qint64(size.width() * bytesPerPixel + 3) / 4 * 4 * size.height();
}

/// Whether Qt's smooth scaling of a bitmap of grey from `decoded` to `shown` paints it bilinearly into a bitmap of
/// grey, as it does where neither side shrinks by more than half and it has fewer than 2^20 pixels. Otherwise it
/// scales a copy converted to RGB32, and converts what that scales to back to grey.
bool isGreyPaintedBilinearly(QSize decoded, QSize shown)
{
    return shown.width() * 2 >= decoded.width() && shown.height() * 2 >= decoded.height()
           && qint64(decoded.width()) * decoded.height() < qint64(1) << 20;
}

/// Whether a picture of grey decoded to `decoded` and shown at `shown` is decoded to RGB32, scaled so and converted
/// back to grey: where Qt would scale grey through a copy of RGB32, as `isGreyPaintedBilinearly` tells, so that
/// neither the grey nor Qt's copies of it are held. libjpeg gives a pixel of grey as Qt converts it, its grey in each
/// of red, green and blue, and Qt scales RGB32 as it scales that copy, so the pixels are the same.
bool isGreyScaledAsRgb32(QSize decoded, QSize shown)
{
    return decoded != shown && !isGreyPaintedBilinearly(decoded, shown);
}

/// What `read` holds at most besides libjpeg's own buffers, for a picture decoded to `decoded` and shown at `shown`,
/// of grey if `isGrey`, or else of RGB32: the bitmap decoded, of RGB32 at four bytes a pixel, or of grey at one where
/// it is not scaled or Qt paints it bilinearly; while it is scaled, that, the copy scaled in the same format and what
/// Qt's scaling holds; and while the bitmap shown is turned a quarter, it and its copy turned. It is mirrored in place.
/// Where grey is scaled as RGB32 (`isGreyScaledAsRgb32`), the grey converted from the copy scaled, and its copy turned,
/// are held besides all of that: the allocator may keep what is freed and make a smaller bitmap elsewhere, so a grey of
/// 2200 pixels square shown at 2100 rose by 4.2 MiB more than its colour, and one of 2150 turned by 4.0 MiB more than
/// one upright. Qt's scaling holds besides some 12 bytes for each row and each column shown (0.8 MB for 65,000 rows),
/// charged at 16, and its painting 28 KB or its conversion to grey 9 KiB at the most measured, charged at 64 KiB. Its
/// first conversion to grey in a process makes tables of some 210 KiB, which it keeps.
qint64 bitmapBytes(QSize decoded, QSize shown, const JpegTurn& turn, bool isGrey)
{
    const bool isScaledAsRgb32 = isGrey && isGreyScaledAsRgb32(decoded, shown);
    const int bytesPerPixel = isGrey && !isScaledAsRgb32 ? 1 : 4;
    const qint64 held = bytesOf(decoded, bytesPerPixel);
    qint64 scaling = 0;
    if (decoded != shown) {
        const qint64 qtOwn = 64 * 1024 + 16 * (qint64(shown.width()) + shown.height());
        scaling = bytesOf(shown, bytesPerPixel) + qtOwn;
    }
    if (isScaledAsRgb32)
        return held + scaling + (turn.isTurnedAQuarter ? 2 : 1) * bytesOf(shown, 1);
    const qint64 turning = turn.isTurnedAQuarter ? 2 * bytesOf(shown, bytesPerPixel) : 0;
    return std::max(held + scaling, turning);
}

/// Converts `count` rows of CMYK from `row` on, as libjpeg decodes them, to colour in place. Stored inverted, as the
/// programs that write CMYK store it: each of cyan, magenta and yellow leaves so much of its colour, and black so much
/// of all.
void convertCmyk(uchar* row, qsizetype stride, int width, int count)
{
    for (int y = 0; y < count; ++y, row += stride) {
        uchar* pixel = row;
        auto* out = reinterpret_cast<QRgb*>(row);
        for (int x = 0; x < width; ++x, pixel += 4)
            out[x] = qRgb(pixel[3] * pixel[0] / 255, pixel[3] * pixel[1] / 255, pixel[3] * pixel[2] / 255);
    }
}

} // namespace

JpegReader::JpegReader(const QByteArray& data, ThreadTime deadline)
    : m_state(std::make_unique<State>(data, deadline))
{
    State& state = *m_state;
    jpeg_decompress_struct& info = state.info;
    info.err = jpeg_std_error(&state.errors);
    state.errors.error_exit = &State::stop;
    state.errors.emit_message = &State::warnOrStop;
    info.client_data = &state;
    if (!state.attempt([&] { jpeg_create_decompress(&info); }))
        return;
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
    // Only Huffman codes, as the web's decoders take, and of grey, colour or CMYK.
    if (!isRead || info.arith_code || (info.num_components != 1 && info.num_components != 3 && info.num_components != 4)
        || info.image_width == 0 || info.image_height == 0)
        return;
    state.size = QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    state.isGrey = info.num_components == 1;
    if (state.hasFirstExif)
        state.turn = turnOfOrientation(orientationOf(state.exif));
    state.exif = {};
}

JpegReader::~JpegReader()
{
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

qint64 JpegReader::bytesOfBitmap(QSize size) const
{
    return bytesOf(size, m_state->isGrey ? 1 : 4);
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
    const bool isGrey = state.isGrey;
    constexpr J_COLOR_SPACE rgb32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    // Grey into a bitmap of grey, as Qt's reader decodes it, which Qt then scales otherwise than colour.
    info.out_color_space = isGrey ? JCS_GRAYSCALE : isCmyk ? JCS_CMYK : rgb32;
    if (!state.attempt([&] { jpeg_calc_output_dimensions(&info); }))
        return {};
    const QSize decoded(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    // Or into RGB32, where Qt would scale grey through a copy of RGB32: the same pixels, without the grey beside them.
    // The size that libjpeg decodes to does not depend on its colour space.
    const bool isScaledAsRgb32 = isGrey && isGreyScaledAsRgb32(decoded, shown);
    if (isScaledAsRgb32)
        info.out_color_space = rgb32;
    // What is left of the budget libjpeg may hold, at the least a little, which it holds whatever it decodes.
    const qint64 left = budget - bitmapBytes(decoded, shown, state.turn, isGrey);
    if (left <= 0)
        return {};
    info.mem->max_memory_to_use = static_cast<long>(left);
    // Made here, and not in a step that libjpeg may leave.
    QImage image(decoded, isGrey && !isScaledAsRgb32 ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // A block decoded at an eighth of its size is one pixel, of its first coefficient alone; a component decoded larger
    // (libjpeg decodes a component sampled at half the resolution at a quarter, so as not to stretch it) needs all its
    // coefficients. Once those that are shown are whole, a progressive picture's later scans may still bring them
    // again: a second first scan of the first coefficients sets them anew, a first scan of others sets each that it
    // codes as not zero, and a refinement adds a bit to them. A scan's header tells which coefficients of which
    // components it brings: so the bytes left are walked through from header to header, and the scans are read up to
    // the last that brings any coefficient shown. Those after it change no pixel, and are left unread. That holds with
    // libjpeg's block smoothing off, as it is below: on, it shades a block from its neighbours' first coefficients
    // while its others are not known to their last bit, so that the pixels would depend on the scans read.
    const auto neededOf = [](const jpeg_component_info& component) {
#if JPEG_LIB_VERSION >= 70
        const bool isOnePixel = component.DCT_h_scaled_size == 1 && component.DCT_v_scaled_size == 1;
#else
        const bool isOnePixel = component.DCT_scaled_size == 1;
#endif
        return isOnePixel ? 1 : DCTSIZE2;
    };
    const auto isWhole = [&] {
        for (int component = 0; component < info.num_components; ++component) {
            // The bit that each coefficient is known to, from the last; -1 for one not yet read.
            const int* const knownTo = info.coef_bits[component];
            if (std::any_of(knownTo, knownTo + neededOf(info.comp_info[component]), [](int bit) { return bit != 0; }))
                return false;
        }
        return true;
    };
    // Where libjpeg's source stands in the bytes: the first that libjpeg has not read.
    const auto sourceAt = [&] {
        return state.endMarkersGiven > 0 ? state.data.size()
                                         : state.read - static_cast<qsizetype>(state.source.bytes_in_buffer);
    };
    // How many scans `walk` finds up to the last that brings a coefficient shown, that one among them; -1 if it is
    // lost, or finds a scan of a component that the frame has none of, which libjpeg refuses.
    const auto scansToTheLastShown = [&](ScanWalk walk) {
        int count = 0;
        int last = 0;
        for (ScanHeader scan;;) {
            const ScanWalk::Step step = walk.next(scan);
            if (step != ScanWalk::Step::scan)
                return step == ScanWalk::Step::end ? last : -1;
            ++count;
            for (int i = 0; i < scan.componentCount; ++i) {
                bool isOfTheFrame = false;
                for (int component = 0; component < info.num_components; ++component) {
                    if (info.comp_info[component].component_id != scan.componentIds.at(i))
                        continue;
                    isOfTheFrame = true;
                    // Those shown are the first `neededOf` in zigzag order, and it brings those from `first` on.
                    if (scan.first < neededOf(info.comp_info[component]))
                        last = count;
                }
                if (!isOfTheFrame)
                    return -1;
            }
        }
    };
    // Whether the scan whose header libjpeg has just read is the next that `walk` finds, and where it finds it.
    const auto isAsWalked = [&](ScanWalk& walk) {
        ScanHeader walked;
        if (walk.next(walked) != ScanWalk::Step::scan)
            return false;
        ScanHeader read{.componentCount = info.comps_in_scan,
                        .first = info.Ss,
                        .last = info.Se,
                        .fromBit = info.Ah,
                        .toBit = info.Al,
                        .end = sourceAt()};
        for (int i = 0; i < info.comps_in_scan; ++i)
            read.componentIds.at(i) = info.cur_comp_info[i]->component_id;
        return walked == read;
    };
    info.buffered_image = info.progressive_mode;
    // The same coefficients give the same pixels, in whatever order a progressive picture's scans bring them.
    info.do_block_smoothing = FALSE;
    const bool isDecoded = state.attempt([&] {
        jpeg_start_decompress(&info);
        if (info.buffered_image) {
            // libjpeg tells no progress while it reads scans into its coefficient buffer, so the clock is read at
            // each step. A scan that refines coefficients to their last bit tells so as it starts, and is read whole.
            // The source never suspends: it gives bytes, an end marker once they end, or ends the decoding.
            // Every scan is read until the coefficients shown are whole; then those up to the last that the walk
            // finds bringing any of them, each held to the walk as libjpeg reads its header; and all of them where
            // the walk is lost or libjpeg reads otherwise than it.
            enum class Reading { untilWhole, planned, all } reading = Reading::untilWhole;
            int scansLeft = 0;
            ScanWalk walk;
            for (int read = JPEG_REACHED_SOS; read != JPEG_REACHED_EOI && read != JPEG_SUSPENDED;) {
                read = jpeg_consume_input(&info);
                State::checkDeadline(reinterpret_cast<j_common_ptr>(&info));
                if (reading == Reading::planned && read == JPEG_REACHED_SOS && !isAsWalked(walk))
                    reading = Reading::all;
                if (read != JPEG_SCAN_COMPLETED)
                    continue;
                if (reading == Reading::untilWhole && isWhole()) {
                    walk = ScanWalk(state.data, sourceAt(), info.unread_marker, state.deadline);
                    scansLeft = scansToTheLastShown(walk);
                    State::checkDeadline(reinterpret_cast<j_common_ptr>(&info));
                    reading = scansLeft < 0 ? Reading::all : Reading::planned;
                } else if (reading == Reading::planned) {
                    --scansLeft;
                }
                if (reading == Reading::planned && scansLeft == 0)
                    break;
            }
            jpeg_start_output(&info, info.input_scan_number);
        }
        // libjpeg's progress monitor reads the clock before each call, and so before each row is converted too.
        JSAMPROW rows[16];
        while (info.output_scanline < info.output_height) {
            const auto first = static_cast<int>(info.output_scanline);
            const auto count =
                std::min({info.rec_outbuf_height, int(std::size(rows)), int(info.output_height) - first});
            for (int i = 0; i < count; ++i)
                rows[i] = bits + stride * (first + i);
            const auto got = static_cast<int>(jpeg_read_scanlines(&info, rows, static_cast<JDIMENSION>(count)));
            if (isCmyk)
                convertCmyk(rows[0], stride, decoded.width(), got);
        }
    });
    // Each step after the decoding is refused once past the deadline; one that has started runs to its end.
    const auto isInTime = [&] { return threadTime() <= state.deadline; };
    if (!isDecoded)
        return {};
    if (image.size() != shown) {
        if (!isInTime())
            return {};
        image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Back to grey, as Qt's scaling of grey converts what it scaled as RGB32, before it is turned, as Qt's reader
        // turns what it scaled.
        if (isScaledAsRgb32)
            image = std::move(image).convertToFormat(QImage::Format_Grayscale8);
    }
    if (state.turn.isMirrored || state.turn.isFlipped) {
        if (!isInTime())
            return {};
        image = std::move(image).mirrored(state.turn.isMirrored, state.turn.isFlipped);
    }
    if (state.turn.isTurnedAQuarter) {
        if (!isInTime())
            return {};
        image = image.transformed(QTransform().rotate(90));
    }
    return image;
}

} // namespace quorvex
