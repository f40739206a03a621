/*
 * Serves pictures from the live decoder if there is one, else from the kept list, and records the
 * time that goes with the picture.
 */
#include "Shotmark/export/PictureFeed.h"

#include <cmath>

namespace Shotmark {

AVFrame* PictureFeed::next() {
    if (decoder_) {
        AVFrame* decoded = decoder_->receive();
        time_ = decoder_->frameTime().value_or(-INFINITY);
        return decoded;
    }
    auto& kept = kept_.pictures();
    // The picture at taken_ - 1 is the one the caller held until now.
    if (taken_ > 0) kept[taken_ - 1].frame.reset();
    if (taken_ >= kept.size()) return nullptr;
    KeptPictures::Picture& picture = kept[taken_++];
    time_ = picture.time;
    return picture.frame.get();
}

} // namespace Shotmark
