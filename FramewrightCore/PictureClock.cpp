/*
 * Turns a decoder's timestamps into seconds from the input's start, remembering the last answer so
 * that an unstamped picture can follow it by one frame.
 */
#include "FramewrightCore/PictureClock.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
#include <libavutil/frame.h>
}

namespace FramewrightCore {

PictureClock::PictureClock(const MediaFile& input, const AVStream& stream)
    : tick_(av_q2d(stream.time_base)), origin_(input.startTime()), frame_(statedFrame(stream)),
      listsShownPlaces_(av_match_name("avi", input.context()->iformat->name) != 0) {}

double PictureClock::statedFrame(const AVStream& stream) {
    for (const AVRational rate : {stream.avg_frame_rate, stream.r_frame_rate})
        if (rate.num > 0 && rate.den > 0) return av_q2d(av_inv_q(rate));
    return 1.0 / 25;
}

std::optional<double> PictureClock::timeOf(const AVFrame& picture, int heldBack) {
    const std::int64_t ticks = picture.best_effort_timestamp;
    if (ticks == AV_NOPTS_VALUE) {
        // With no restart, an unstamped first picture is put at 0; at 25 a second, an unstamped
        // second one follows at 0.04.
        if (!last_ && restarted_) return std::nullopt;
        last_ = last_ ? *last_ + frame_ : 0.0;
        return last_;
    }
    double time = static_cast<double>(ticks) * tick_ - origin_;
    // Two pictures held back at 25 a second take 0.08 s off.
    if (listsShownPlaces_) time -= heldBack * frame_;
    last_ = time;
    return time;
}

} // namespace FramewrightCore
