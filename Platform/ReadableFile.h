#pragma once

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <cstdint>
#include <filesystem>

namespace Platform {

// A regular file opened for reading. Named pipes, devices and folders are refused before anything
// is read ("error.notRegularFile"): opening does not block, the open descriptor itself is checked.
class ReadableFile {
public:
    static Result<ReadableFile, Error> open(const std::filesystem::path& path);

    ReadableFile(ReadableFile&& other) noexcept : descriptor_(other.descriptor_), size_(other.size_) {
        other.descriptor_ = -1;
    }
    ReadableFile& operator=(ReadableFile&&) = delete;
    ~ReadableFile();

    int descriptor() const { return descriptor_; }
    std::uint64_t size() const { return size_; }

private:
    ReadableFile(int descriptor, std::uint64_t size) : descriptor_(descriptor), size_(size) {}

    int descriptor_;
    std::uint64_t size_;
};

} // namespace Platform
