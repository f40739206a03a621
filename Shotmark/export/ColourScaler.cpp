/*
 * Keeps one swscale context and hands it out again for as long as both sides of the conversion
 * stay the same. A change on either side frees the old context and builds a new one, with size,
 * format and range set as options before initialisation and the colour matrices given after it.
 */
#include "Shotmark/export/ColourScaler.h"

extern "C" {
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <utility>

namespace Shotmark {

namespace {

constexpr int swsFlags = SWS_BICUBIC | SWS_ACCURATE_RND;

// RGB is always full range, whatever the colour it is converted with.
int rangeOf(const ColourScaler::Side& side) {
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(side.format);
    return (descriptor && (descriptor->flags & AV_PIX_FMT_FLAG_RGB)) || side.colour.fullRange ? 1 : 0;
}

// The brightness of 0 and the contrast and saturation of 1 << 16, which is 1.0 in swscale's fixed
// point, leave the levels unadjusted.
SwsContext* make(const ColourScaler::Side& from, const ColourScaler::Side& to) {
    SwsContext* context = sws_alloc_context();
    if (!context) return nullptr;
    const std::pair<const char*, std::int64_t> options[] = {
        {"srcw", from.width},         {"srch", from.height},      {"src_format", from.format},
        {"src_range", rangeOf(from)}, {"dstw", to.width},         {"dsth", to.height},
        {"dst_format", to.format},    {"dst_range", rangeOf(to)}, {"sws_flags", swsFlags}};
    for (const auto& [name, value] : options)
        av_opt_set_int(context, name, value, 0);
    if (sws_init_context(context, nullptr, nullptr) < 0) {
        sws_freeContext(context);
        return nullptr;
    }
    // Pictures read with one matrix and written with another go through RGB, which swscale does itself.
    sws_setColorspaceDetails(context, sws_getCoefficients(from.colour.matrix), rangeOf(from),
                             sws_getCoefficients(to.colour.matrix), rangeOf(to), 0, 1 << 16, 1 << 16);
    return context;
}

} // namespace

ColourScaler::~ColourScaler() {
    sws_freeContext(context_);
}

SwsContext* ColourScaler::prepare(const Side& from, const Side& to) {
    // A null context never matches, so a conversion that failed is tried again on the next call.
    if (context_ && from == from_ && to == to_) return context_;
    sws_freeContext(context_);
    context_ = make(from, to);
    from_ = from;
    to_ = to;
    return context_;
}

} // namespace Shotmark
