#include "Platform/Deflate.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace Platform {

namespace {
constexpr int rawWindowBits = -15;
constexpr std::size_t chunkSize = 1 << 16;

Error corrupt(const char* detail) { return Error{"error.corruptFile", {}, detail}; }
} // namespace

std::string Deflate::compress(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, rawWindowBits, 8, Z_DEFAULT_STRATEGY);
    std::string out;
    out.resize(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::size_t produced = 0;
    int status = Z_OK;
    do {
        if (produced == out.size()) out.resize(out.size() * 2 + chunkSize);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        stream.avail_out = static_cast<uInt>(std::min<std::size_t>(out.size() - produced, UINT_MAX));
        const uInt before = stream.avail_out;
        status = deflate(&stream, Z_FINISH);
        produced += before - stream.avail_out;
    } while (status == Z_OK || status == Z_BUF_ERROR);
    deflateEnd(&stream);
    out.resize(produced);
    return out;
}

Result<std::string, Error> Deflate::inflate(std::string_view compressed, std::size_t maxOutputBytes) {
    z_stream stream{};
    if (inflateInit2(&stream, rawWindowBits) != Z_OK) return fail(corrupt("inflateInit2 failed"));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string out;
    char buffer[chunkSize];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            inflateEnd(&stream);
            return fail(corrupt(status == Z_BUF_ERROR ? "truncated stream" : "corrupt stream"));
        }
        const std::size_t produced = sizeof buffer - stream.avail_out;
        if (out.size() + produced > maxOutputBytes) {
            inflateEnd(&stream);
            return fail(Error{"error.fileTooLarge", {}, "inflated data exceeds the limit"});
        }
        out.append(buffer, produced);
        if (status == Z_OK && produced == 0 && stream.avail_in == 0) {
            inflateEnd(&stream);
            return fail(corrupt("truncated stream"));
        }
    }
    inflateEnd(&stream);
    return out;
}

} // namespace Platform
