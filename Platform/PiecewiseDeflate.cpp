#include "Platform/PiecewiseDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <new>

namespace Platform {

namespace {

constexpr int rawWindowBits = -15;
constexpr int defaultMemoryLevel = 8;
constexpr std::size_t roomBytes = std::size_t(64) << 10;
// zlib counts its input in unsigned ints.
constexpr std::size_t largestSlice = std::size_t(1) << 30;

} // namespace

void PiecewiseDeflate::StreamEnd::operator()(z_stream_s* stream) const {
    deflateEnd(stream);
    delete stream;
}

PiecewiseDeflate::PiecewiseDeflate() : stream_(new z_stream{}), room_(roomBytes) {
    if (deflateInit2(stream_.get(), Z_BEST_SPEED, Z_DEFLATED, rawWindowBits, defaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
}

PiecewiseDeflate::~PiecewiseDeflate() = default;

void PiecewiseDeflate::add(std::string_view bytes) {
    compress(bytes, Z_NO_FLUSH);
}

// The sync flush ends the piece byte-aligned with an empty stored block that is not final.
std::string PiecewiseDeflate::endPiece() {
    compress({}, Z_SYNC_FLUSH);
    return takePiece();
}

std::string PiecewiseDeflate::endLastPiece() {
    compress({}, Z_FINISH);
    return takePiece();
}

// zlib takes all the input it is given while it has room for output: with room left over, all is
// taken and, with `flush`, all is written out.
void PiecewiseDeflate::compress(std::string_view bytes, int flush) {
    z_stream& stream = *stream_;
    std::size_t given = 0;
    do {
        if (stream.avail_in == 0) {
            const std::size_t slice = std::min(bytes.size() - given, largestSlice);
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + given));
            stream.avail_in = static_cast<uInt>(slice);
            given += slice;
        }
        stream.next_out = reinterpret_cast<Bytef*>(room_.data());
        stream.avail_out = static_cast<uInt>(room_.capacity());
        deflate(&stream, given < bytes.size() ? Z_NO_FLUSH : flush);
        piece_.append(room_.data(), room_.capacity() - stream.avail_out);
    } while (given < bytes.size() || stream.avail_out == 0);
}

// The next piece starts with no history, as if the stream began with it.
std::string PiecewiseDeflate::takePiece() {
    std::string piece(piece_);
    piece_.clear();
    deflateReset(stream_.get());
    return piece;
}

} // namespace Platform
