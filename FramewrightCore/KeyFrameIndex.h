#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace FramewrightCore {

class MediaFile;

// Where decoding must start to reach a picture, read from the packets of the file's video stream. A
// demuxer that seeks by the packets' clock (transport and program streams hold no index of their key
// frames) lands on a packet, not on a key frame: sent too late, the picture asked for is decoded from
// the key frame after it, or not at all. The key frames may lie any distance apart (at every scene cut
// only), so the packets are read back from each time asked until its key frame is among them; the
// last stretch read is kept for the steps that follow.
class KeyFrameIndex {
public:
    explicit KeyFrameIndex(std::filesystem::path file);
    ~KeyFrameIndex();
    KeyFrameIndex(const KeyFrameIndex&) = delete;
    KeyFrameIndex& operator=(const KeyFrameIndex&) = delete;

    // On the file's own clock: the decoding time of a packet before the key frame the picture shown at
    // `seconds` is decoded from. A demuxer sent there by decoding time starts at or before that key
    // frame. None when the file's video cannot be read.
    std::optional<double> decodingStartFor(double seconds);

    // Whether a demuxer that picks a seek's key frame by the earliest picture of its stretch (the packets
    // from it up to the next key frame, as libmpv does among the packets it holds) would start a seek to
    // `seconds` at a key frame shown after it. An open GOP shows pictures ahead of its key frame that are
    // stored after it and decoded from the stretch before; such a seek never decodes them, nor a pause's
    // picture among them.
    bool earliestPictureSeekStartsLate(double seconds);

private:
    struct Packet {
        double decoding;
        std::optional<double> showing;
        bool key;
    };

    bool open();
    std::optional<double> startAmongRead(double seconds) const;
    std::optional<std::size_t> keyFrameShownBy(double seconds) const;
    bool readFrom(double from, double until);
    double showingOf(const Packet& packet) const;

    std::filesystem::path file_;
    std::unique_ptr<MediaFile> media_;
    bool unreadable_ = false;
    int videoIndex_ = -1;
    // The first packet of the video stream, where a search back ends.
    double firstDecoding_ = 0;
    // The packets read last, in decoding order, from the first one at or before `readStart_` up to
    // `readUntil_`.
    std::vector<Packet> packets_;
    bool readFromFirstPacket_ = false;
    double readUntil_ = 0;
    // How long the stretch to read back is: the farthest apart two key frames have been found.
    double keyFrameDistance_ = 0;
    // How much later than its decoding a picture is shown, at most: what a key frame without a time of
    // its own is taken to be shown after.
    double reorderDelay_ = 0;
};

} // namespace FramewrightCore
