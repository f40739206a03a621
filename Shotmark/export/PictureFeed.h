#pragma once

#include "Shotmark/export/KeptPictures.h"

#include "Shotmark/analysis/StreamDecoder.h"

#include <cstddef>
#include <utility>

namespace Shotmark {

// The source's pictures as a copy takes them, in the order the decoder gave them out, each with its time:
// those kept while they were decoded before, each let go once the next is taken, or decoded as the copy goes.
class PictureFeed {
public:
    explicit PictureFeed(StreamDecoder& decoder) : decoder_(&decoder) {}
    explicit PictureFeed(KeptPictures kept) : kept_(std::move(kept)) {}

    // The next picture, valid until the next call; nullptr at the end or at a decoding error.
    AVFrame* next();
    // When the picture `next` gave shows, in seconds from the player's zero; -infinity where it has no place.
    double time() const { return time_; }

private:
    StreamDecoder* decoder_ = nullptr;
    KeptPictures kept_;
    std::size_t taken_ = 0;
    double time_ = 0;
};

} // namespace Shotmark
