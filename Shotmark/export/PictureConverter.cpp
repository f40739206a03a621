/*
 * Brings decoded pictures to the movie's size, pixel format and colour with libswscale, and offers
 * rows of a frame as BGRA for painting. `upright` scales straight into the output frame, goes
 * through two BGRA buffers when the picture must be turned, or returns the decoded frame when
 * nothing has to change. There is one output frame, reused from picture to picture, so a caller is
 * done with one result before asking for the next. `writable` comes between `upright` and
 * painting, to keep the drawing off the decoder's frame.
 */
#include "Shotmark/export/PictureConverter.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Shotmark {

namespace {

// Fits av_frame_free, which takes the address of a pointer, to a smart pointer's deleter; only the
// local copy is set to null.
void freeFrame(AVFrame* frame) {
    av_frame_free(&frame);
}

// Premultiplied to straight alpha, in place.
void unpremultiply(BgraPicture& picture) {
    for (int y = 0; y < picture.height; ++y) {
        std::uint8_t* pixel = picture.data + static_cast<std::ptrdiff_t>(y) * picture.stride;
        for (int x = 0; x < picture.width; ++x, pixel += 4) {
            const int alpha = pixel[3];
            // Alpha 0 would divide by zero, and at 255 both forms are the same.
            if (alpha == 0 || alpha == 255) continue;
            // With alpha 128 a channel of 64 becomes (64 * 255 + 64) / 128 = 128. The minimum
            // catches a channel larger than its alpha, which would not fit a byte.
            for (int c = 0; c < 3; ++c)
                pixel[c] = static_cast<std::uint8_t>(std::min(255, (pixel[c] * 255 + alpha / 2) / alpha));
        }
    }
}

// Clockwise quarter turns of 32-bit pixels.
void turn(const std::uint8_t* source, int width, int height, int sourceStride, std::uint8_t* target,
          int targetStride, int quarterTurns) {
    const auto at = [&](int x, int y) {
        std::uint32_t pixel;
        std::memcpy(&pixel, source + static_cast<std::ptrdiff_t>(y) * sourceStride + x * 4, 4);
        return pixel;
    };
    const int targetWidth = quarterTurns % 2 ? height : width;
    const int targetHeight = quarterTurns % 2 ? width : height;
    for (int y = 0; y < targetHeight; ++y) {
        auto* row = target + static_cast<std::ptrdiff_t>(y) * targetStride;
        for (int x = 0; x < targetWidth; ++x) {
            std::uint32_t pixel = 0;
            // One turn of a picture 2 wide and 3 high gives one 3 wide and 2 high: target (0, 0)
            // takes source (0, 2), the bottom left, and target (2, 0) takes source (0, 0).
            if (quarterTurns == 1) pixel = at(y, height - 1 - x);
            if (quarterTurns == 2) pixel = at(width - 1 - x, height - 1 - y);
            if (quarterTurns == 3) pixel = at(width - 1 - y, x);
            std::memcpy(row + x * 4, &pixel, 4);
        }
    }
}

// The plane pointers of a frame moved to column `left` and row `top` (chroma planes by their subsampling).
void planesAt(const AVFrame& frame, int left, int top, std::uint8_t* planes[4]) {
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame.format));
    int steps[4];
    av_image_fill_max_pixsteps(steps, nullptr, descriptor);
    for (int p = 0; p < 4; ++p) {
        // Planes 1 and 2 are subsampled in YUV formats but full size in planar RGB. In 4:2:0,
        // column 40 and row 100 become chroma column 20 and row 50; where U and V are interleaved
        // the step is 2 bytes, so that column lies 40 bytes in.
        const bool chroma = (p == 1 || p == 2) && !(descriptor->flags & AV_PIX_FMT_FLAG_RGB);
        const int row = chroma ? top >> descriptor->log2_chroma_h : top;
        const int column = chroma ? left >> descriptor->log2_chroma_w : left;
        planes[p] = frame.data[p] ? frame.data[p] + static_cast<std::ptrdiff_t>(row) * frame.linesize[p] +
                                        static_cast<std::ptrdiff_t>(column) * steps[p]
                                  : nullptr;
    }
}

} // namespace

PictureConverter::PictureConverter(VideoColour colour, AVPixelFormat format, int width, int height)
    : colour_(colour), format_(format), width_(width), height_(height), output_(av_frame_alloc(), freeFrame),
      blank_(nullptr, freeFrame) {}

bool PictureConverter::reserve(Buffer& buffer, int width, int height) {
    // Rows are padded to a multiple of 64 bytes: 10 pixels take 40 bytes and get 64.
    const int stride = (width * 4 + 63) & ~63;
    // A buffer with the same stride and enough rows is reused with its old pixels in it, so
    // callers overwrite what they use.
    if (buffer.data && buffer.stride == stride && buffer.height >= height) return true;
    buffer.data = {static_cast<std::uint8_t*>(av_malloc(static_cast<std::size_t>(stride) * height)), av_free};
    buffer.stride = stride;
    buffer.height = height;
    return buffer.data != nullptr;
}

ColourScaler::Side PictureConverter::movieSide(int width, int height, AVPixelFormat format) const {
    return {width, height, format, colour_};
}

// Fits the shown shape centred into the movie. For a 1920 by 1080 movie in 4:2:0, a 1440 by 1080
// picture would be 1440 high at full width, so the height is held at 1080, the width becomes 1440
// and x is 240. An unknown shape fills the movie.
PictureConverter::Placement PictureConverter::placement(int shownWidth, int shownHeight) const {
    if (shownWidth <= 0 || shownHeight <= 0) return {0, 0, width_, height_};
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format_);
    const int across = 1 << descriptor->log2_chroma_w;
    const int down = 1 << descriptor->log2_chroma_h;
    // As wide as the movie, unless that makes the picture taller than it.
    int width = width_;
    auto height = static_cast<int>(std::llround(static_cast<double>(width_) * shownHeight / shownWidth));
    if (height > height_) {
        height = height_;
        width = static_cast<int>(std::llround(static_cast<double>(height_) * shownWidth / shownHeight));
    }
    // The movie's own size may have lost a row or column to its subsampling.
    if (width >= width_ - across && height >= height_ - down) return {0, 0, width_, height_};
    // Size and offset are whole chroma steps, so that `planesAt` lands exactly on a chroma sample;
    // a very thin picture keeps at least one step.
    width = std::max(width / across * across, across);
    height = std::max(height / down * down, down);
    return {(width_ - width) / 2 / across * across, (height_ - height) / 2 / down * down, width, height};
}

bool PictureConverter::fills(const Placement& placement) const {
    return placement.width == width_ && placement.height == height_;
}

AVFrame* PictureConverter::writableOutput() {
    AVFrame* frame = output_.get();
    if (!frame) return nullptr;
    // The buffer is allocated on first use; a failure here leaves it unset, and the next call
    // tries again.
    if (!frame->data[0]) {
        frame->format = format_;
        frame->width = width_;
        frame->height = height_;
        if (av_frame_get_buffer(frame, 0) < 0) return nullptr;
    }
    // The encoder may still hold the last picture: then this makes a fresh one.
    return av_frame_make_writable(frame) < 0 ? nullptr : frame;
}

AVFrame* PictureConverter::outputAt(const Placement& placement, std::uint8_t* planes[4]) {
    AVFrame* frame = writableOutput();
    if (!frame) return nullptr;
    // The scaler writes only the placed rectangle, and the reused frame still holds the last
    // picture around it. The range matters because black luma is 16 in limited range and 0 in full
    // range.
    if (!fills(placement)) {
        const ptrdiff_t strides[4] = {frame->linesize[0], frame->linesize[1], frame->linesize[2],
                                      frame->linesize[3]};
        const AVColorRange range = colour_.fullRange ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
        if (av_image_fill_black(frame->data, strides, format_, range, width_, height_) < 0) return nullptr;
    }
    planesAt(*frame, placement.x, placement.y, planes);
    return frame;
}

AVFrame* PictureConverter::fromBgra(const Buffer& buffer, int width, int height, const Placement& placement) {
    std::uint8_t* target[4];
    AVFrame* frame = outputAt(placement, target);
    SwsContext* scaler = frame ? fromBgra_.prepare(movieSide(width, height, AV_PIX_FMT_BGRA),
                                                   movieSide(placement.width, placement.height, format_))
                               : nullptr;
    if (!scaler) return nullptr;
    const std::uint8_t* planes[4] = {buffer.data.get(), nullptr, nullptr, nullptr};
    const int strides[4] = {buffer.stride, 0, 0, 0};
    // The target pointers start at the placement while the strides stay those of the whole frame,
    // so each row lands inside the borders.
    sws_scale(scaler, planes, strides, 0, height, target, frame->linesize);
    return frame;
}

AVFrame* PictureConverter::upright(AVFrame& decoded, int quarterTurns, int shownWidth, int shownHeight) {
    const ColourScaler::Side source{decoded.width, decoded.height, static_cast<AVPixelFormat>(decoded.format),
                                    VideoColour::of(decoded)};
    // The shown size belongs to the picture before turning: 1920 by 1080 with one quarter turn is
    // placed as 1080 by 1920.
    const Placement place =
        quarterTurns % 2 ? placement(shownHeight, shownWidth) : placement(shownWidth, shownHeight);
    if (quarterTurns == 0) {
        // Returned without a copy, so the result may be the decoder's own frame and is not to be
        // painted on before `writable`.
        if (source.format == format_ && source.width == width_ && source.height == height_ && fills(place) &&
            source.colour.readsAs(colour_))
            return &decoded;
        std::uint8_t* target[4];
        AVFrame* frame = outputAt(place, target);
        SwsContext* scaler =
            frame ? direct_.prepare(source, movieSide(place.width, place.height, format_)) : nullptr;
        if (!scaler) return nullptr;
        sws_scale(scaler, decoded.data, decoded.linesize, 0, decoded.height, target, frame->linesize);
        return frame;
    }
    const int turnedWidth = quarterTurns % 2 ? decoded.height : decoded.width;
    const int turnedHeight = quarterTurns % 2 ? decoded.width : decoded.height;
    // Turning works on whole 32-bit pixels, so the picture becomes BGRA at its decoded size first.
    // It is turned into a second buffer and only then scaled into place.
    SwsContext* scaler =
        turnedToBgra_.prepare(source, {decoded.width, decoded.height, AV_PIX_FMT_BGRA, source.colour});
    if (!reserve(upright_, decoded.width, decoded.height) || !reserve(turned_, turnedWidth, turnedHeight) ||
        !scaler)
        return nullptr;
    std::uint8_t* planes[4] = {upright_.data.get(), nullptr, nullptr, nullptr};
    const int strides[4] = {upright_.stride, 0, 0, 0};
    sws_scale(scaler, decoded.data, decoded.linesize, 0, decoded.height, planes, strides);
    turn(upright_.data.get(), decoded.width, decoded.height, upright_.stride, turned_.data.get(),
         turned_.stride, quarterTurns);
    return fromBgra(turned_, turnedWidth, turnedHeight, place);
}

AVFrame* PictureConverter::writable(AVFrame& picture) {
    // The output frame needs a copy only if something else, such as an encoder, still refers to
    // its pixels. Another frame is copied into the output frame with its properties, which
    // requires the movie's size and format, as `upright` and `blank` deliver.
    if (&picture == output_.get()) return av_frame_make_writable(&picture) < 0 ? nullptr : &picture;
    AVFrame* copy = writableOutput();
    if (!copy || av_frame_copy(copy, &picture) < 0 || av_frame_copy_props(copy, &picture) < 0) return nullptr;
    return copy;
}

// Made once from zeroed BGRA pixels and handed out again on later calls. Pass it through
// `writable` before painting, or the drawing could stay in it for later callers.
AVFrame* PictureConverter::blank() {
    if (blank_) return blank_.get();
    if (!reserve(band_, width_, height_)) return nullptr;
    for (int y = 0; y < height_; ++y)
        std::memset(band_.data.get() + static_cast<std::ptrdiff_t>(y) * band_.stride, 0, width_ * 4);
    AVFrame* converted = fromBgra(band_, width_, height_, {0, 0, width_, height_});
    if (!converted) return nullptr;
    // The clone shares the output frame's pixels. The next use of the output frame finds them
    // shared and moves to a buffer of its own, which leaves the blank picture intact.
    blank_.reset(av_frame_clone(converted));
    return blank_.get();
}

bool PictureConverter::paintRows(AVFrame& frame, int top, int bottom, bool straightAlpha,
                                 const std::function<void(BgraPicture&)>& paint) {
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame.format));
    const int rowStep = 1 << descriptor->log2_chroma_h;
    // Rows widen to whole chroma rows: in 4:2:0, 101 to 199 becomes 100 to 200, because two rows
    // of luma share one of chroma. The clamp keeps the last row of an odd height inside the frame.
    top = std::clamp(top / rowStep * rowStep, 0, frame.height);
    bottom = std::clamp((bottom + rowStep - 1) / rowStep * rowStep, top, frame.height);
    const int rows = bottom - top;
    if (rows == 0) return true;
    const ColourScaler::Side picture = movieSide(frame.width, rows, static_cast<AVPixelFormat>(frame.format));
    const ColourScaler::Side bgra = movieSide(frame.width, rows, AV_PIX_FMT_BGRA);
    SwsContext* toBgra = toBgra_.prepare(picture, bgra);
    SwsContext* fromBgra = fromBgra_.prepare(bgra, picture);
    // Making the frame writable may replace its buffers, so the plane pointers are taken only
    // afterwards.
    if (av_frame_make_writable(&frame) < 0 || !reserve(band_, frame.width, rows) || !toBgra || !fromBgra)
        return false;
    std::uint8_t* planes[4];
    planesAt(frame, 0, top, planes);
    std::uint8_t* band[4] = {band_.data.get(), nullptr, nullptr, nullptr};
    const int bandStrides[4] = {band_.stride, 0, 0, 0};
    // The rows go to BGRA, are painted over and come back at the same size. Rows outside the band
    // are not converted, so they keep their exact values.
    sws_scale(toBgra, planes, frame.linesize, 0, rows, band, bandStrides);
    BgraPicture painted{band_.data.get(), frame.width, rows, band_.stride, top};
    paint(painted);
    // The painter leaves premultiplied colours; a caller whose movie stores straight alpha has
    // them divided out before the way back.
    if (straightAlpha) unpremultiply(painted);
    sws_scale(fromBgra, band, bandStrides, 0, rows, planes, frame.linesize);
    return true;
}

} // namespace Shotmark
