#include "Platform/Deflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <memory>

namespace Platform {

namespace {

// Project JSON shrinks about tenfold; the first guess at the inflated size rarely needs a retry.
constexpr std::size_t expectedRatio = 12;
constexpr std::size_t smallestGuess = std::size_t(1) << 20;

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};
struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* decompressor) const {
        libdeflate_free_decompressor(decompressor);
    }
};

Error corrupt(const char* detail) {
    return Error{"error.corruptFile", {}, detail};
}

} // namespace

std::string Deflate::compress(std::string_view bytes, int level) {
    std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(libdeflate_alloc_compressor(level));
    if (!compressor) throw std::bad_alloc();
    std::string out;
    out.resize(libdeflate_deflate_compress_bound(compressor.get(), bytes.size()));
    const std::size_t written =
        libdeflate_deflate_compress(compressor.get(), bytes.data(), bytes.size(), out.data(), out.size());
    out.resize(written);
    return out;
}

Result<std::string, Error> Deflate::inflate(std::string_view compressed, std::size_t maxOutputBytes) {
    std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(
        libdeflate_alloc_decompressor());
    if (!decompressor) return fail(corrupt("cannot allocate the decompressor"));
    // The stream does not state its inflated size: a whole-buffer inflate retries with more room.
    std::size_t room =
        std::min(maxOutputBytes + 1, std::max(smallestGuess, compressed.size() * expectedRatio));
    std::string out;
    for (;;) {
        out.resize(room);
        std::size_t produced = 0;
        const auto status = libdeflate_deflate_decompress(
            decompressor.get(), compressed.data(), compressed.size(), out.data(), out.size(), &produced);
        if (status == LIBDEFLATE_SUCCESS) {
            if (produced > maxOutputBytes) break;
            out.resize(produced);
            return out;
        }
        if (status != LIBDEFLATE_INSUFFICIENT_SPACE) return fail(corrupt("corrupt or truncated stream"));
        if (room > maxOutputBytes) break;
        room = std::min(maxOutputBytes + 1, room * 2);
    }
    return fail(Error{"error.fileTooLarge", {}, "inflated data exceeds the limit"});
}

} // namespace Platform
