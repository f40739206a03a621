#include "Platform/Deflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace Platform {

namespace {

// DEFLATE inflates at most 1032 to 1 (a length of 258 in at least two bits); the rest is headroom for
// the block headers of a tiny stream.
std::size_t mostInflated(std::size_t compressedBytes) {
    constexpr std::size_t worstRatio = 1032;
    constexpr std::size_t headroom = 1024;
    if (compressedBytes > (SIZE_MAX - headroom) / worstRatio) return SIZE_MAX - headroom;
    return compressedBytes * worstRatio + headroom;
}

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
    // The bound is about the size of the input, the output a fraction of it: only the written part
    // of the room is ever touched.
    ByteBuffer room(libdeflate_deflate_compress_bound(compressor.get(), bytes.size()));
    const std::size_t written = libdeflate_deflate_compress(compressor.get(), bytes.data(), bytes.size(),
                                                            room.data(), room.capacity());
    return std::string(room.data(), written);
}

Result<ByteBuffer, Error> Deflate::inflate(std::string_view compressed, std::size_t maxOutputBytes,
                                           std::size_t padding) {
    std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(
        libdeflate_alloc_decompressor());
    if (!decompressor) return fail(corrupt("cannot allocate the decompressor"));
    const std::size_t room = std::min(maxOutputBytes, mostInflated(compressed.size()));
    // One byte more than allowed tells a stream that fills the room from one that overflows it.
    const std::size_t probe = room == maxOutputBytes ? 1 : 0;
    ByteBuffer out(room + probe + padding);
    std::size_t produced = 0;
    const auto status = libdeflate_deflate_decompress(decompressor.get(), compressed.data(),
                                                      compressed.size(), out.data(), room + probe, &produced);
    if (status == LIBDEFLATE_SUCCESS && produced <= maxOutputBytes) {
        out.setSize(produced);
        return out;
    }
    if (status == LIBDEFLATE_SUCCESS || status == LIBDEFLATE_INSUFFICIENT_SPACE)
        return fail(Error{"error.fileTooLarge", {}, "inflated data exceeds the limit"});
    return fail(corrupt("corrupt or truncated stream"));
}

} // namespace Platform
