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

    const AudioSpec& spec_;
    std::int64_t sampleCount_;
};

} // namespace TestMedia
