#pragma once

#include "FramewrightPlayer/MediaPlayer.h"

#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace FramewrightPlayerTest {

using FramewrightPlayer::MediaPlayer;
using FramewrightPlayer::MediaSource;
using FramewrightPlayer::PlayerItemStatus;

// A player whose seeks, time callbacks and item status the test drives by hand.
class FakeMediaPlayer final : public MediaPlayer {
public:
    struct Seek {
        double seconds;
        std::function<void()> completion;
    };
    struct Step {
        int direction;
        std::function<double(double)> onTheGrid;
        std::function<void()> completion;
    };
    struct Periodic {
        double interval;
        std::function<void(double)> callback;
    };
    struct Boundary {
        double time;
        std::function<void()> callback;
    };

    ItemId replaceCurrentItem(const MediaSource& source) override;
    ItemId currentItem() const override { return items.empty() ? 0 : items.size(); }
    double currentTime() const override { return items.empty() ? std::nan("") : time; }
    void setItemDuration(double seconds) override { itemDurations.push_back(seconds); }
    double timeOrigin() const override { return origin; }
    bool standsAtEnd() const override { return atEnd; }
    void seek(double seconds, std::function<void()> completion) override;
    void stepPicture(int direction, std::function<double(double)> onTheGrid,
                     std::function<void()> completion) override;
    void repeatStillPictures(std::optional<double>, double) override {}
    void setRate(double newRate) override {
        rate_ = newRate > 0 ? newRate : 0;
        rates.push_back(newRate);
    }
    double rate() const override { return rate_; }
    void setMuted(bool isMuted) override { muted = isMuted; }
    void setVolume(float newVolume) override { volume = newVolume; }
    void selectAudioTrack(int index) override { selectedTracks.push_back(index); }
    Platform::Connection addPeriodicTimeObserver(double interval,
                                                 std::function<void(double)> observer) override;
    Platform::Connection addBoundaryTimeObserver(double at, std::function<void()> observer) override;
    Platform::Connection observeItemStatus(ItemId item, StatusObserver observer) override;

    // Runs the completion of the oldest seek still waiting, then moves the time to its target and
    // tells the periodic observers, as a player does after a jump.
    void landNextSeek();
    // As landNextSeek, but the player ends at `seconds`: a seek of its own overtook the one asked for.
    void landNextSeekAt(double seconds);
    void landAllSeeks();
    // Lands the oldest step still waiting on the picture at `seconds`, as a player tells after a step.
    void landNextStepAt(double seconds);
    // Calls the periodic observer as the player would.
    void firePeriodic(double seconds);
    void fireBoundary();
    void reportStatus(PlayerItemStatus status, const std::string& error = {});

    std::vector<MediaSource> items;
    std::vector<double> seekTargets;
    std::vector<Seek> waitingSeeks;
    std::vector<Step> waitingSteps;
    std::vector<double> rates;
    std::vector<int> selectedTracks;
    std::map<int, Periodic> periodic;
    std::map<int, Boundary> boundaries;
    std::vector<double> itemDurations;
    double time = 0;
    double origin = 0;
    bool atEnd = false;
    bool muted = false;
    float volume = -1;

private:
    double rate_ = 0;
    int lastObserver_ = 0;
    std::map<ItemId, StatusObserver> statusObservers_;
};

} // namespace FramewrightPlayerTest
