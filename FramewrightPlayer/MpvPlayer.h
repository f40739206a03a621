#pragma once

#include "FramewrightPlayer/MediaPlayer.h"
#include "Platform/Scheduler.h"

#include <memory>
#include <string>

struct mpv_handle;

namespace FramewrightPlayer {

// The media player on libmpv. Starts safe and quiet: no user configuration, scripts, ytdl hook,
// on-screen controller, key bindings or side-car subtitles; holds at the end of the file; nested
// opens of the demuxer are limited to local files and playlists are refused. mpv events are handed
// to the main thread through Platform::MainQueue. The core, and libmpv with it, is made for the first
// media item: a window without media never starts one. Settings made before then are kept and given
// to the core when it is made.
class MpvPlayer final : public MediaPlayer {
public:
    struct Options {
        // "libmpv" draws through the render API (VideoPlayerView); tests use "null".
        std::string videoOutput = "libmpv";
        // Empty picks the system's audio output.
        std::string audioOutput;
    };

    // The app's player: video through the render API, the system's audio, the shared scheduler.
    MpvPlayer();
    MpvPlayer(Options options, Platform::Scheduler& scheduler);
    ~MpvPlayer() override;
    MpvPlayer(const MpvPlayer&) = delete;
    MpvPlayer& operator=(const MpvPlayer&) = delete;

    ItemId replaceCurrentItem(const MediaSource& source) override;
    ItemId currentItem() const override;
    double currentTime() const override;
    void setItemDuration(double seconds) override;
    double timeOrigin() const override;
    bool standsAtEnd() const override;
    void seek(double seconds, std::function<void()> completion) override;
    void stepPicture(int direction, std::function<double(double)> onTheGrid,
                     std::function<void()> completion) override;
    void repeatStillPictures(std::optional<double> framesPerSecond, double firstFrame) override;
    void setRate(double rate) override;
    double rate() const override;
    void setMuted(bool muted) override;
    void setVolume(float volume) override;
    void selectAudioTrack(int index) override;
    Platform::Connection addPeriodicTimeObserver(double interval,
                                                 std::function<void(double)> observer) override;
    Platform::Connection addBoundaryTimeObserver(double time, std::function<void()> observer) override;
    Platform::Connection observeItemStatus(ItemId item, StatusObserver observer) override;

    // For the render API of the player view: none before the first media item. Valid until
    // willShutDown() has been emitted.
    mpv_handle* handle() const;
    // Whether the core has been made.
    bool hasCore() const;
    // The render API feeds one view per player. The newest claim takes the picture: the holder
    // before it is told to let go (`lost`), and is handed it back (`granted`) when the newer claim
    // ends. `granted` runs when nothing else holds it and there is a core (at once, or when the first
    // media item makes the core), with the function the holder calls once its render context
    // exists: mpv draws into it only from then on.
    [[nodiscard]] Platform::Connection claimVideoOutput(std::function<void(std::function<void()>)> granted,
                                                        std::function<void()> lost);
    // Whether the current item has given a picture: none for sound alone, nor for a video whose
    // picture cannot be decoded, nor between loading an item and its first picture. Until then mpv's
    // output still holds the picture of the item before.
    bool hasDecodedPicture() const;
    Platform::Signal<>& decodedPictureChanged();
    // Emitted first thing in the destructor: render contexts must be freed before the core goes.
    Platform::Signal<>& willShutDown();

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace FramewrightPlayer
