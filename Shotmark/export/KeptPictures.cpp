/*
 * Collects references to decoded pictures within a byte budget, then tells whether they span a
 * requested time range. An offer may drop earlier pictures, add one or end the collecting.
 */
#include "Shotmark/export/KeptPictures.h"

#include <algorithm>

namespace Shotmark {

namespace {

std::size_t bytesOf(const AVFrame& picture) {
    std::size_t bytes = 0;
    for (const AVBufferRef* buffer : picture.buf)
        if (buffer) bytes += buffer->size;
    return bytes;
}

} // namespace

bool KeptPictures::offer(const AVFrame& picture, double time) {
    if (closed_) return true;
    // A picture shown at the loop's start or before it replaces those kept before it.
    if (loop_ && time <= loop_->start && (pictures_.empty() || pictures_.back().time <= loop_->start)) {
        pictures_.clear();
        bytes_ = 0;
    }
    // The clone shares a refcounted picture's buffers, yet their whole size counts, since the
    // reference keeps them alive.
    FramewrightCore::FramePointer kept(av_frame_clone(&picture));
    if (!kept) return false;
    bytes_ += bytesOf(*kept);
    if (bytes_ > budget_) {
        // One picture too many empties the collection, and later offers then succeed without
        // keeping anything.
        pictures_.clear();
        closed_ = overflowed_ = true;
        return true;
    }
    pictures_.push_back({std::move(kept), time});
    closed_ = loop_ && time >= loop_->end;
    return true;
}

bool KeptPictures::hold(double first, double last, double slack) const {
    if (overflowed_ || pictures_.empty()) return false;
    // Both ends are searched for, so the answer does not depend on the pictures' order.
    const auto [earliest, latest] =
        std::minmax_element(pictures_.begin(), pictures_.end(),
                            [](const Picture& a, const Picture& b) { return a.time < b.time; });
    return earliest->time <= first + slack && last <= latest->time + slack;
}

} // namespace Shotmark
