#pragma once

#include "Shotmark/export/BgraPicture.h"
#include "Shotmark/export/ColourScaler.h"
#include "Shotmark/export/VideoColour.h"

#include <functional>
#include <memory>

extern "C" {
#include <libavutil/frame.h>
}

namespace Shotmark {

// Moves pictures between the decoder, the painter (premultiplied BGRA) and the encoder. A decoded picture
// is read in its own colour (VideoColour::of) and written in the movie's; the movie's pictures go to the
// painter and back in the movie's colour both ways, so that rows a painter leaves alone come back as they
// were.
class PictureConverter {
public:
    PictureConverter(VideoColour colour, AVPixelFormat format, int width, int height);
    PictureConverter(const PictureConverter&) = delete;
    PictureConverter& operator=(const PictureConverter&) = delete;

    // The decoded picture turned upright by clockwise quarter turns, in the movie's format and size: scaled
    // whole, at the shape the player shows it (`shownWidth` by `shownHeight` before the turns), between
    // black bars where that shape is not the movie's. Each picture is read at its own size, which may
    // change midway. The decoded frame itself when nothing needs changing; nullptr when it cannot be
    // converted. Valid until the next call.
    AVFrame* upright(AVFrame& decoded, int quarterTurns, int shownWidth, int shownHeight);
    // A picture that may be painted on: `picture` itself when it is the converter's own, else a copy of it
    // in the converter's reused buffer (a decoder keeps its pictures for reference). Nullptr on failure.
    AVFrame* writable(AVFrame& picture);
    // A picture in the movie's format with nothing in it (black, or transparent where there is alpha).
    AVFrame* blank();
    // Converts rows [top, bottom) of `frame` to BGRA, lets `paint` lay its picture over them and
    // converts them back. With `straightAlpha` the painted rows are un-premultiplied first, for formats
    // that carry alpha. False when the frame cannot be written or converted.
    bool paintRows(AVFrame& frame, int top, int bottom, bool straightAlpha,
                   const std::function<void(BgraPicture&)>& paint);

private:
    // Where a picture goes in the movie.
    struct Placement {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    struct Buffer {
        std::unique_ptr<std::uint8_t, void (*)(void*)> data{nullptr, nullptr};
        int stride = 0;
        int height = 0;
    };
    static bool reserve(Buffer& buffer, int width, int height);
    // A side of a conversion in the movie's colour.
    ColourScaler::Side movieSide(int width, int height, AVPixelFormat format) const;
    Placement placement(int shownWidth, int shownHeight) const;
    bool fills(const Placement& placement) const;
    AVFrame* writableOutput();
    // The output with `placement` ready to be scaled into: the planes' pointers there, bars in black.
    AVFrame* outputAt(const Placement& placement, std::uint8_t* planes[4]);
    AVFrame* fromBgra(const Buffer& buffer, int width, int height, const Placement& placement);

    VideoColour colour_;
    AVPixelFormat format_;
    int width_;
    int height_;
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> output_;
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> blank_;
    Buffer upright_;
    Buffer turned_;
    Buffer band_;
    ColourScaler turnedToBgra_;
    ColourScaler toBgra_;
    ColourScaler fromBgra_;
    ColourScaler direct_;
};

} // namespace Shotmark
