#pragma once

#include <string>

namespace TestMedia {

// Throws std::runtime_error naming `step` and FFmpeg's message when `result` is an FFmpeg error.
int checkFfmpeg(int result, const std::string& step);

// Throws std::runtime_error naming `step` when `pointer` is null.
template <class T> T* checkNotNull(T* pointer, const std::string& step);

void throwMediaError(const std::string& message);

template <class T> T* checkNotNull(T* pointer, const std::string& step) {
    if (!pointer) throwMediaError(step + " failed");
    return pointer;
}

} // namespace TestMedia
