#pragma once

#include "tests/support/StreamEncoder.h"
#include "tests/support/TestMedia.h"

namespace TestMedia {

// One audio track of an AudioSpec: its tones, sample by sample, in the encoder's sample format.
class AudioStreamEncoder : public StreamEncoder {
public:
    AudioStreamEncoder(AVFormatContext* muxer, const AudioSpec& spec);

protected:
    bool fillNextFrame(std::int64_t& following) override;

private:
    void configure();
    int samplesPerFrame() const;
    double sampleValue(std::int64_t sampleIndex) const;
    void writeSample(int sampleInFrame, int channel, double value);

    // Whether the frame after samples [first, end) of sound is the first one past the hole.
    bool crossesHole(std::int64_t first, std::int64_t end) const;

    const AudioSpec& spec_;
    std::int64_t sampleCount_;
    std::int64_t encoded_ = 0; // samples of sound given to the encoder
};

} // namespace TestMedia
