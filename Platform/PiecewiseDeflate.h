#pragma once

#include "Platform/ByteBuffer.h"

#include <memory>
#include <string>
#include <string_view>

struct z_stream_s;

namespace Platform {

// One raw DEFLATE stream (as Deflate reads it) compressed in pieces that each stand alone: every
// piece starts with no history, and all but the last end on a byte boundary in a block that is not
// final. Pieces compressed apart, at another time or on another thread, thus join into one stream by
// plain concatenation, and a piece kept from an earlier stream can be copied into a later one as it
// stands. A piece's text may be added in parts. One compressor per thread; it is reused from piece
// to piece.
class PiecewiseDeflate {
public:
    PiecewiseDeflate();
    ~PiecewiseDeflate();
    PiecewiseDeflate(const PiecewiseDeflate&) = delete;
    PiecewiseDeflate& operator=(const PiecewiseDeflate&) = delete;

    // More text for the piece under way.
    void add(std::string_view bytes);
    // Ends the piece under way and gives its bytes: a piece that others follow.
    std::string endPiece();
    // The same for the piece that ends the stream.
    std::string endLastPiece();

private:
    struct StreamEnd {
        void operator()(z_stream_s* stream) const;
    };

    void compress(std::string_view bytes, int flush);
    std::string takePiece();

    std::unique_ptr<z_stream_s, StreamEnd> stream_;
    // The output goes through here, in rounds, into the piece under way.
    ByteBuffer room_;
    // Kept from piece to piece: each piece is copied out at its exact size.
    std::string piece_;
};

} // namespace Platform
