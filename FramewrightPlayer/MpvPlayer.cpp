#include "FramewrightPlayer/MpvPlayer.h"

#include "FramewrightCore/DecodingTimeSeek.h"
#include "FramewrightCore/KeyFrameIndex.h"
#include "FramewrightCore/LateStoredPictures.h"
#include "FramewrightCore/MatroskaClusterStart.h"
#include "FramewrightCore/MediaContainers.h"
#include "FramewrightCore/SoundClockJump.h"
#include "FramewrightCore/SoundPastTheIndex.h"

#include "Platform/DecimalNumber.h"
#include "Platform/MainQueue.h"
#include "Platform/OneShotTimer.h"

#include <mpv/client.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <filesystem>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace FramewrightPlayer {

namespace {

constexpr const char* renderApiOutput = "libmpv";
constexpr std::uint64_t timePosReply = 1;
constexpr std::uint64_t pauseReply = 2;
constexpr std::uint64_t endReply = 3;
constexpr std::uint64_t pictureReply = 4;
// A position update further than this from the previous one is a jump, not playback crossing a time.
constexpr double largestPlaybackAdvance = 1.0;
// mpv's exact seek shows the first picture from this much before the time sent: a step forward is sent
// past the picture shown by that and a little more, so that the next picture, however close, is shown.
constexpr double exactSeekReach = 0.005;
constexpr double pastThePicture = exactSeekReach + 0.001;
// Two times this close are one picture's.
constexpr double samePicture = 1e-4;
// libmpv 0.35's decoder takes a jump of the sound's clock this long or longer for the stream starting over,
// and its player then drops the seek under way and plays on from the next key frame it reads.
constexpr double soundStartsOver = 5.0;
// How far past a seek's time libmpv decodes the sound: its output's buffer (0.2 s) and a few packets more.
constexpr double soundDecodedPastTheTime = 1.0;

// Builds the argument nodes of one mpv command; the strings live as long as the builder.
class CommandNode {
public:
    explicit CommandNode(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

    void addOption(std::string key, std::string value) {
        optionKeys_.push_back(std::move(key));
        optionValues_.push_back(std::move(value));
    }

    int run(mpv_handle* handle, mpv_node* result) {
        std::vector<mpv_node> values;
        for (auto& argument : arguments_)
            values.push_back(stringNode(argument));
        std::vector<mpv_node> optionNodes;
        std::vector<char*> keys;
        for (std::size_t i = 0; i < optionKeys_.size(); ++i) {
            optionNodes.push_back(stringNode(optionValues_[i]));
            keys.push_back(optionKeys_[i].data());
        }
        mpv_node_list options{static_cast<int>(optionNodes.size()), optionNodes.data(), keys.data()};
        if (!optionKeys_.empty()) {
            mpv_node map{};
            map.format = MPV_FORMAT_NODE_MAP;
            map.u.list = &options;
            values.push_back(map);
        }
        mpv_node_list list{static_cast<int>(values.size()), values.data(), nullptr};
        mpv_node command{};
        command.format = MPV_FORMAT_NODE_ARRAY;
        command.u.list = &list;
        return mpv_command_node(handle, &command, result);
    }

private:
    static mpv_node stringNode(std::string& text) {
        mpv_node node{};
        node.format = MPV_FORMAT_STRING;
        node.u.string = text.data();
        return node;
    }

    std::vector<std::string> arguments_;
    std::vector<std::string> optionKeys_;
    std::vector<std::string> optionValues_;
};

const mpv_node* mapValue(const mpv_node& map, std::string_view key) {
    if (map.format != MPV_FORMAT_NODE_MAP) return nullptr;
    for (int i = 0; i < map.u.list->num; ++i) {
        if (key == map.u.list->keys[i]) return &map.u.list->values[i];
    }
    return nullptr;
}

// A core that is safe and quiet, or an exception saying why none could be made: a player that
// could not be made so is not started at all.
mpv_handle* createQuietCore(const MpvPlayer::Options& options) {
    mpv_handle* handle = mpv_create();
    if (!handle) throw std::runtime_error("cannot create the mpv player");
    const std::pair<const char*, std::string> settings[] = {
        {"config", "no"},
        {"load-scripts", "no"},
        // The built-in scripts are scripts too.
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"load-auto-profiles", "no"},
        {"ytdl", "no"},
        {"osc", "no"},
        {"input-default-bindings", "no"},
        {"sub-auto", "no"},
        {"sid", "no"},
        {"keep-open", "yes"},
        // At the end the player stands still without pausing itself: its pause stays the rate's
        // alone, so a seek back while the model plays goes on playing from there.
        {"keep-open-pause", "no"},
        // The end of a file comes when its sound has been heard, not when the last of it was handed to
        // the audio output: else a player paused or playing near the end jumps to the sound's end.
        {"gapless-audio", "no"},
        {"hr-seek", "yes"},
        // The pitch is kept at every speed by the older filter, built into every mpv: the one mpv
        // inserts by itself (scaletempo2) overflows a buffer in mpv 0.35 when the speed goes from
        // slow to fast near the end of the sound, and ends the program.
        {"af", "scaletempo"},
        {"idle", "yes"},
        {"pause", "yes"},
        {"terminal", "no"},
        {"access-references", "no"},
        // The player opens the files every other reader opens, and no other. A MOV or MP4 cut with an
        // edit list shows the pictures the list keeps from zero, as the FFmpeg readers of the program
        // see them; mpv's own default would open on a hidden picture before zero and put the others off
        // their frames by the cut's part of a frame.
        {"demuxer-lavf-o", std::string("protocol_whitelist=file,advanced_editlist=1,format_whitelist=[") +
                               FramewrightCore::mediaContainers + "]"},
        // The render API's output exists only while a view has a render context; until then the
        // picture goes nowhere, so a file never fails for want of a view.
        {"vo", options.videoOutput == renderApiOutput ? std::string("null") : options.videoOutput},
    };
    auto refuse = [handle](const std::string& why) {
        mpv_terminate_destroy(handle);
        throw std::runtime_error(why);
    };
    for (const auto& [name, value] : settings) {
        if (mpv_set_option_string(handle, name, value.c_str()) < 0)
            refuse(std::string("the mpv player refused the option ") + name);
    }
    if (!options.audioOutput.empty() && mpv_set_option_string(handle, "ao", options.audioOutput.c_str()) < 0)
        refuse("the mpv player refused the audio output " + options.audioOutput);
    if (mpv_initialize(handle) < 0) refuse("cannot start the mpv player");
    return handle;
}

// mpv counts each packet it holds with its own bookkeeping, about half a kilobyte: a cover's sound in small
// packets weighs four times its file there, and a file of speech more. A budget of the file's size alone
// drops the oldest packets held (the still's picture first) while the rest is still being read, and seeks
// taken from what is left show no picture. The room covers a packet every few milliseconds of hours.
constexpr std::uintmax_t bookkeepingRoom = 512u << 20;

std::optional<std::uintmax_t> sizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? std::nullopt : std::optional(size);
}

std::string bytesToHoldWhole(std::uintmax_t fileSize) {
    return std::to_string(fileSize + bookkeepingRoom);
}

// mpv keeps the packets it read, as many as the whole file holds, and takes seeks from them: each stream goes
// to its own place, the sound to the time asked. A demuxer's own seek starts every stream at the key frame of
// the picture shown there, so that inside a still the sound from its picture on is decoded and filtered to
// reach the time asked: the farther from the picture, the slower (seconds, 20 minutes in).
std::vector<std::pair<std::string, std::string>> packetsKeptWhole(const std::filesystem::path& file) {
    const auto size = sizeOf(file);
    if (!size) return {};
    return {{"demuxer-seekable-cache", "yes"}, {"demuxer-max-back-bytes", bytesToHoldWhole(*size)}};
}

// A container without an index (a transport stream) sends every stream of a seek to one place in the file,
// which the lead of an exact seek puts before the picture's key frame: inside a still, the sound from there
// on was decoded again at every seek. mpv reads such a file whole ahead where it fits the budget, and a seek
// inside what it holds sends each stream to its own place, unled. (With an index, mpv reads a still's file
// whole by itself, looking for a picture after the first.)
constexpr std::uintmax_t mostBytesReadAhead = 512u << 20;

std::vector<std::pair<std::string, std::string>> packetsReadAheadWhole(const std::filesystem::path& file) {
    const auto size = sizeOf(file);
    if (!size || *size > mostBytesReadAhead) return {};
    return {{"demuxer-max-bytes", bytesToHoldWhole(*size)}, {"demuxer-readahead-secs", "1000000000"}};
}

// The spans of the file mpv holds read, on the player's clock; one read from the file's start begins at minus
// infinity, as it holds every key frame shown before its first packet's time.
std::vector<std::pair<double, double>> seekableRanges(const mpv_node& cacheState) {
    std::vector<std::pair<double, double>> spans;
    const auto* ranges = mapValue(cacheState, "seekable-ranges");
    if (!ranges || ranges->format != MPV_FORMAT_NODE_ARRAY) return spans;
    for (int i = 0; i < ranges->u.list->num; ++i) {
        const auto* start = mapValue(ranges->u.list->values[i], "start");
        const auto* end = mapValue(ranges->u.list->values[i], "end");
        if (start && end && start->format == MPV_FORMAT_DOUBLE && end->format == MPV_FORMAT_DOUBLE)
            spans.emplace_back(start->u.double_, end->u.double_);
    }
    const auto* fromTheStart = mapValue(cacheState, "bof-cached");
    if (!spans.empty() && fromTheStart && fromTheStart->format == MPV_FORMAT_FLAG && fromTheStart->u.flag)
        std::ranges::min_element(spans)->first = -std::numeric_limits<double>::infinity();
    return spans;
}

// Matroska's index lists only the pictures: where a still is stored behind the sound that follows it, a
// seek to its key frame starts the sound where that key frame lies (the whole song later, for a cover),
// however far back it is led. Seeks taken from mpv's own packets start the sound where asked: the cache is
// filled before playback starts, so that no seek made while the file loads splits what was read from the
// start. Only Matroska is asked: other containers' seeks start every stream at its own place, and the look
// at its header bytes keeps a transport stream's packet scan off the window's thread.
bool storedBehindItsSound(const std::filesystem::path& file) {
    return FramewrightCore::MatroskaClusterStart::read(file) &&
           FramewrightCore::LateStoredPictures::found(file);
}

// Matroska's index lists no key frame past the last picture: a seek to the sound after it starts at the last
// picture's key frame and reads every packet up to the time asked, or lands where the sound stored after
// that key frame starts (the whole stretch later, where the muxer stored it ahead of the last pictures).
// Read whole from the start as far as the budget goes, each stream is sent to its own place.
bool soundPastTheIndex(const std::filesystem::path& file) {
    return FramewrightCore::MatroskaClusterStart::read(file) &&
           FramewrightCore::SoundPastTheIndex::found(file);
}

} // namespace

struct MpvPlayer::State : std::enable_shared_from_this<MpvPlayer::State> {
    struct PendingSeek {
        std::function<void()> completion;
        double target = std::numeric_limits<double>::quiet_NaN();
        bool accepted = false; // mpv took the command; the next playback restart completes it
    };
    struct DeferredSeek {
        double seconds;
        std::uint64_t id;
    };
    struct PeriodicObserver {
        double interval;
        std::function<void(double)> callback;
        std::unique_ptr<Platform::OneShotTimer> timer;
        // Standing still, the observer hears of the time only when it changes.
        double lastTold = std::numeric_limits<double>::quiet_NaN();
    };
    struct StepRequest {
        int direction;
        std::function<double(double)> onTheGrid;
        std::function<void()> completion;
    };
    // What a step asks of mpv in turn. Forward: the first picture past the one shown. Back: mpv's own step
    // back. Where no picture of its own time lies there (past the last picture, where sound runs on), the
    // step goes to the place the grid gives, or stays.
    enum class StepMove { pastThePicture, back, toPlace };
    struct StepUnderWay {
        StepRequest request;
        double from; // the time of the picture shown when the step began
        StepMove move = StepMove::pastThePicture;
        double sent = std::numeric_limits<double>::quiet_NaN(); // where a seek of the step was sent
        std::uint64_t reply = 0;
        bool accepted = false;
    };
    struct BoundaryObserver {
        double time;
        std::function<void()> callback;
        bool crossedAtEnd = false; // while playback stands at the end, a boundary is crossed there once
    };
    struct VideoClaim {
        std::uint64_t id;
        std::function<void(std::function<void()>)> granted;
        std::function<void()> lost;
    };
    struct WakeupRelay {
        std::weak_ptr<State> state;
        std::atomic<bool> posted{false};
    };

    // Made for the first media item, so that a window without media neither opens libmpv nor
    // starts its threads.
    mpv_handle* handle = nullptr;
    Platform::Scheduler* scheduler = nullptr;
    MpvPlayer::Options options;
    bool usesRenderApi = false;
    WakeupRelay* relay = nullptr;

    // What the player was told before its core existed; the core starts with it.
    double volume = 100;
    bool muted = false;
    std::optional<std::int64_t> audioTrackId;

    ItemId currentItem = 0;
    ItemId lastItemId = 0;
    std::int64_t currentEntry = -1; // mpv's playlist entry of the current item
    bool itemLoaded = false;
    std::int64_t startedEntry = -1;
    std::string externalAudio; // added once the picture's file is loaded; empty for none
    std::string pictureFilter; // the item's video filter, set once its file is loaded; empty for none
    MediaSource source;        // the current item as asked for; a file opened again is opened so
    bool fileAsked = false;    // mpv has been told to open the current item's file
    // Either way the file is opened with its packets read ahead and kept whole from its start, and opened
    // again after a track is selected anew.
    bool storedBehindItsSound = false;
    bool soundPastTheIndex = false;
    bool packetsKept = false; // seeks of the current file come from the packets mpv has read
    bool reopening = false;   // the file is opened again where the player stands
    bool reopenWhenLoaded = false;
    // For a container without an index of its key frames: where each seek must send the demuxer.
    std::unique_ptr<FramewrightCore::KeyFrameIndex> keyFrames;
    // For MP4 and MOV, whose demuxer picks a key frame by its decoding time.
    std::unique_ptr<FramewrightCore::DecodingTimeSeek> decodingTimeSeek;
    // For containers without an index (transport and program streams), whose clock may jump: where the
    // sound's does.
    std::unique_ptr<FramewrightCore::SoundClockJump> soundJumps;
    // The sound track kept off while the player stands where its clock jumps; none while it plays.
    std::optional<std::int64_t> soundHeldBack;

    double rate = 0;
    // The current item's duration as its probe tells it; none until told.
    std::optional<double> itemDuration;
    double lastPosition = std::numeric_limits<double>::quiet_NaN();
    // The boundary whose observer stopped playback there, while mpv still shows a later frame; until
    // the next jump or playback goes on.
    std::optional<double> heldTime;
    // Where the last seek landed, as it was sent; not a number while one is under way.
    double landedAt = std::numeric_limits<double>::quiet_NaN();
    // The time told just before the seek under way began.
    double placeBeforeSeek = std::numeric_limits<double>::quiet_NaN();
    // An item mpv let go of for want of a sound output stands where its sound stopped, then where seeks
    // send it, so that every reader of the time sees one place until an item is loaded again.
    std::optional<double> standingTime;
    double itemStart = 0; // where the current item was loaded to start
    bool endCheckPosted = false;

    std::uint64_t lastSeekId = 100; // replies 1 to 3 belong to property observations
    std::map<std::uint64_t, PendingSeek> pendingSeeks;
    std::optional<DeferredSeek> deferredSeek;
    // Steps go one at a time, each from where the seek or step before it landed.
    std::deque<StepRequest> askedSteps;
    std::optional<StepUnderWay> step;

    std::uint64_t lastObserverId = 0;
    std::map<std::uint64_t, PeriodicObserver> periodicObservers;
    std::map<std::uint64_t, BoundaryObserver> boundaryObservers;
    std::vector<VideoClaim> videoClaims; // the last one holds the picture
    bool drawing = false;                // mpv's output is the holder's render context
    bool hasDecodedPicture = false;
    Platform::Signal<> decodedPictureChanged;
    Platform::Signal<ItemId, PlayerItemStatus, std::string> statusChanged;
    Platform::Signal<> willShutDown;

    ~State() {
        if (!handle) return;
        mpv_set_wakeup_callback(handle, nullptr, nullptr);
        mpv_terminate_destroy(handle);
        delete relay;
    }

    // mpv draws into the holder only once it says its render context exists: an output without
    // one fails, and mpv then drops the video track (a file without sound stops playing). A view
    // may make its context later than the grant (OpenGL makes it on the first paint). Without a
    // core there is nothing to draw from: the holder is granted the picture when the core is made.
    void givePictureToHolder() {
        if (!handle) return;
        videoClaims.back().granted([weak = weak_from_this(), id = videoClaims.back().id] {
            if (auto state = weak.lock()) state->startDrawing(id);
        });
    }

    void startDrawing(std::uint64_t claim) {
        if (drawing || videoClaims.empty() || videoClaims.back().id != claim) return;
        drawing = true;
        if (!usesRenderApi) return;
        mpv_set_property_string(handle, "vo", renderApiOutput);
        trackSelectedAnew();
    }

    // The output must be gone before the holder frees its context (freeing it under a live output
    // disables the video).
    void takePictureFromHolder() {
        if (!handle) return; // never granted
        if (drawing && usesRenderApi) {
            mpv_set_property_string(handle, "vo", "null");
            trackSelectedAnew();
        }
        drawing = false;
        videoClaims.back().lost();
    }

    void createCore() {
        if (handle) return;
        handle = createQuietCore(options);
        mpv_observe_property(handle, timePosReply, "time-pos", MPV_FORMAT_DOUBLE);
        mpv_observe_property(handle, pauseReply, "pause", MPV_FORMAT_FLAG);
        mpv_observe_property(handle, endReply, "eof-reached", MPV_FORMAT_FLAG);
        // Only a decoded picture has a pixel format: mpv keeps the last picture of the file before
        // on its output until the new file gives one.
        mpv_observe_property(handle, pictureReply, "video-params/pixelformat", MPV_FORMAT_STRING);
        relay = new WakeupRelay{weak_from_this(), {}};
        mpv_set_wakeup_callback(handle, &State::wakeUp, relay);
        applySettings();
        if (!videoClaims.empty()) givePictureToHolder();
    }

    void applySettings() {
        setDouble("volume", volume);
        setFlag("mute", muted);
        applyRate();
        if (audioTrackId) mpv_set_property(handle, "aid", MPV_FORMAT_INT64, &*audioTrackId);
    }

    void applyRate() {
        if (rate > 0) setDouble("speed", rate);
        setFlag("pause", rate <= 0);
    }

    double timePosition() const { return standingTime ? *standingTime : itemProperty("time-pos"); }

    double itemProperty(const char* name) const {
        double value = 0;
        if (currentItem == 0 || !handle || mpv_get_property(handle, name, MPV_FORMAT_DOUBLE, &value) < 0)
            return std::numeric_limits<double>::quiet_NaN();
        return value;
    }

    // Where the picture ends, or on sound alone, mpv reckons the time from the sound handed to the
    // output: paused, stopped or right after a change of speed it reads back by what the output still
    // holds. Standing or playing forward, the time never reads before where the last seek landed.
    // While a seek is under way, never before the place it was sent to.
    double forwardPosition(double position) const {
        const double floor = std::isnan(landedAt) ? sentPlace() : landedAt;
        return std::isnan(floor) ? position : std::max(position, floor);
    }

    // The place the newest seek asked for was sent to, never past the duration; not a number when
    // none is under way.
    double sentPlace() const {
        if (pendingSeeks.empty()) return std::numeric_limits<double>::quiet_NaN();
        const double target = std::max(0.0, pendingSeeks.rbegin()->second.target);
        const double duration = knownDuration();
        return std::isnan(duration) ? target : std::min(target, duration);
    }

    // The probe's duration once told, else mpv's own reckoning: that runs past the sound's end on some
    // files (Ogg), and falls short of the last pictures on others (a program stream whose sound ends first).
    double knownDuration() const { return itemDuration ? *itemDuration : itemProperty("duration"); }

    // Where a seek landed is where it was sent: the early reading is no measure of it. A seek of
    // mpv's own (a change of speed or output) goes to where mpv stood by that same early reading:
    // it lands where playback stood before it.
    double landingPlace() const {
        const double sent = sentPlace();
        if (!std::isnan(sent)) return sent;
        const double reading = timePosition();
        return std::isnan(placeBeforeSeek) ? reading : std::max(reading, placeBeforeSeek);
    }

    // Where playback stands, never before zero nor past the duration: a file's sound may run on a few
    // milliseconds past it, and a seek past it lands at the end.
    double shownPosition() const {
        const double position = forwardPosition(timePosition());
        if (std::isnan(position)) return position;
        const double duration = knownDuration();
        return std::max(std::isnan(duration) ? position : std::min(position, duration), 0.0);
    }

    // The time told to readers: while a step is under way, the picture still shown; while a seek is under
    // way, the place it was sent to, for mpv reads where it stood until the seek is done and a reader
    // would take that for the landing; else never past the duration, nor past a boundary before its
    // observers have heard of it, nor past the one playback was stopped at.
    double reportedTime() const {
        if (step) return step->from;
        const double position = shownPosition();
        if (std::isnan(position)) return position;
        if (const double sent = sentPlace(); !std::isnan(sent)) return sent;
        if (heldTime) return std::min(position, *heldTime);
        if (rate <= 0 || std::isnan(lastPosition) || position - lastPosition > largestPlaybackAdvance)
            return position;
        double reported = position;
        for (const auto& [id, boundary] : boundaryObservers)
            if (lastPosition < boundary.time && position >= boundary.time)
                reported = std::min(reported, boundary.time);
        return reported;
    }

    // mpv holds the item open at its end without pausing. It does not always announce the end (a
    // seek that lands on the last frame reaches it silently), so it is read when asked.
    bool standsAtEnd() const {
        int flag = 0;
        return currentItem != 0 && handle &&
               mpv_get_property(handle, "eof-reached", MPV_FORMAT_FLAG, &flag) >= 0 && flag;
    }

    std::string stringProperty(const char* name) const {
        mpv_node value{};
        if (mpv_get_property(handle, name, MPV_FORMAT_NODE, &value) < 0) return {};
        std::string text = value.format == MPV_FORMAT_STRING ? value.u.string : "";
        mpv_free_node_contents(&value);
        return text;
    }

    void setFlag(const char* name, bool value) {
        int flag = value ? 1 : 0;
        if (handle) mpv_set_property(handle, name, MPV_FORMAT_FLAG, &flag);
    }

    void setDouble(const char* name, double value) {
        if (handle) mpv_set_property(handle, name, MPV_FORMAT_DOUBLE, &value);
    }

    // A jump leaves where playback stood: no crossing is measured across it, and neither the landing
    // before it nor a boundary playback was held at bounds the time any longer.
    void leavePlace() {
        lastPosition = std::numeric_limits<double>::quiet_NaN();
        landedAt = lastPosition;
        heldTime.reset();
    }

    // The jump starts when the seek is sent: mpv tells it (MPV_EVENT_SEEK) only once its core takes the
    // command up, which on a busy machine comes after other news of where it stood.
    void issueSeek(double seconds, std::uint64_t id) {
        leavePlace();
        if (sendExactSeek(seconds, id) < 0) completeSeek(id);
    }

    // An exact seek, its lead reaching back to the key frame its picture is decoded from.
    int sendExactSeek(double seconds, std::uint64_t reply) {
        leadToTheKeyFrameOf(seconds, seconds);
        const std::string target = Platform::DecimalNumber::shortest(seconds);
        const char* command[] = {"seek", target.c_str(), "absolute+exact", nullptr};
        return mpv_command_async(handle, reply, command);
    }

    void completeSeek(std::uint64_t id) {
        auto found = pendingSeeks.find(id);
        if (found == pendingSeeks.end()) return;
        auto completion = std::move(found->second.completion);
        pendingSeeks.erase(found);
        if (completion) completion();
    }

    void completeSeeks(bool onlyAccepted) {
        std::vector<std::uint64_t> done;
        for (const auto& [id, seek] : pendingSeeks)
            if (!onlyAccepted || seek.accepted) done.push_back(id);
        for (auto id : done)
            completeSeek(id);
    }

    // A step starts once every seek before it has landed, from the picture it shows.
    void startNextStep() {
        if (step || askedSteps.empty() || !pendingSeeks.empty() || deferredSeek || !itemLoaded) return;
        const double from = reportedTime();
        if (std::isnan(from)) return;
        step = StepUnderWay{std::move(askedSteps.front()), from};
        askedSteps.pop_front();
        // mpv steps back from its own time: where that reads back from the picture shown (the sound's time,
        // by what the sound output holds), the grid gives the step.
        if (step->request.direction > 0)
            sendStepSeek(StepMove::pastThePicture, from + pastThePicture);
        else if (itemProperty("time-pos") < from - samePicture)
            stepOnTheGrid(from);
        else
            sendStepBack(from);
    }

    void sendStepSeek(StepMove move, double seconds) {
        step->move = move;
        step->sent = seconds;
        if (sendExactSeek(seconds, nextStepReply()) < 0) finishStep(step->from);
    }

    // mpv's own step back shows the last picture before the time it stands at.
    void sendStepBack(double from) {
        step->move = StepMove::back;
        const std::uint64_t reply = nextStepReply();
        leadToTheKeyFrameOf(from, from - exactSeekReach);
        const char* command[] = {"frame-back-step", nullptr};
        if (mpv_command_async(handle, reply, command) < 0) finishStep(step->from);
    }

    // The step's next command leaves the place it stood at, like a seek.
    std::uint64_t nextStepReply() {
        leavePlace();
        step->accepted = false;
        return step->reply = ++lastSeekId;
    }

    // Where mpv landed decides whether the step is done. Where it shows no picture of that picture's own
    // time (past the last picture, where sound runs on), the step goes to the place the grid gives: the last
    // picture, or a frame of the sound after it. A picture past the duration is none of the media's: the
    // step stays.
    void landStep() {
        const double reading = itemProperty("time-pos");
        const double from = step->from;
        switch (step->move) {
        case StepMove::pastThePicture:
            // The picture shown lies at or after where the seek was sent less mpv's reach, the sound's time
            // at or before it.
            if (!(reading > step->sent + samePicture)) return stepOnTheGrid(from);
            if (reading > knownDuration()) return sendStepSeek(StepMove::toPlace, from);
            return finishStep(reading);
        case StepMove::back:
            if (reading < from - samePicture) return finishStep(reading);
            return stepOnTheGrid(from);
        case StepMove::toPlace:
            return finishStep(step->sent);
        }
    }

    void stepOnTheGrid(double from) {
        const double place = step->request.onTheGrid(from);
        const bool moves =
            step->request.direction > 0 ? place > from + samePicture : place < from - samePicture;
        sendStepSeek(StepMove::toPlace, moves ? place : from);
    }

    void finishStep(double place) {
        landedAt = place;
        auto completion = std::move(step->request.completion);
        step.reset();
        completeLater(std::move(completion));
        notifyPeriodicObservers();
        startNextStep();
    }

    // A seek or another item takes the player elsewhere: the steps asked for are given up.
    void giveUpSteps() {
        if (step) askedSteps.push_front(std::move(step->request));
        step.reset();
        for (auto& request : askedSteps)
            completeLater(std::move(request.completion));
        askedSteps.clear();
    }

    static void completeLater(std::function<void()> completion) {
        if (completion) Platform::MainQueue::post(std::move(completion));
    }

    void notifyPeriodicObservers() {
        const double now = reportedTime();
        if (std::isnan(now)) return;
        std::vector<std::function<void(double)>> callbacks;
        for (auto& [id, observer] : periodicObservers) {
            observer.lastTold = now;
            callbacks.push_back(observer.callback);
        }
        for (auto& callback : callbacks)
            callback(now);
    }

    void armPeriodicTimer(std::uint64_t id, const std::weak_ptr<State>& self) {
        auto found = periodicObservers.find(id);
        if (found == periodicObservers.end()) return;
        found->second.timer->start(found->second.interval, [self, id] {
            auto state = self.lock();
            if (!state) return;
            auto observer = state->periodicObservers.find(id);
            if (observer == state->periodicObservers.end()) return;
            const double now = state->reportedTime();
            auto callback = observer->second.callback;
            const bool told = observer->second.lastTold == now;
            observer->second.lastTold = now;
            state->armPeriodicTimer(id, self);
            if (!std::isnan(now) && (state->rate > 0 || !told)) callback(now);
        });
    }

    void handlePositionChange(double reading) {
        const double position = forwardPosition(reading);
        const double previous = lastPosition;
        lastPosition = position;
        if (rate <= 0 || std::isnan(previous) || position - previous > largestPlaybackAdvance) return;
        std::vector<std::function<void()>> crossed;
        double first = position;
        for (auto& [id, boundary] : boundaryObservers) {
            if (previous < boundary.time && position >= boundary.time) {
                crossed.push_back(boundary.callback);
                first = std::min(first, boundary.time);
            }
        }
        tellCrossing(crossed, first);
    }

    // Playback that reaches the end stands there, as if it ran on: each boundary at or past the end
    // is crossed once while it stands there playing. The end is where playback stands (the last
    // frame, or the sound's end), at most the duration, less half a frame: a boundary on the last
    // frame is at the end.
    void crossTheEnd() {
        if (boundaryObservers.empty()) return;
        if (rate <= 0 || !standsAtEnd()) {
            for (auto& [id, boundary] : boundaryObservers)
                boundary.crossedAtEnd = false;
            return;
        }
        const double position = shownPosition();
        if (std::isnan(position)) return;
        const double fps = itemProperty("container-fps");
        const double halfFrame = fps > 0 ? 0.5 / fps : 0;
        const double end = position - halfFrame;
        std::vector<std::function<void()>> crossed;
        double first = position;
        for (auto& [id, boundary] : boundaryObservers) {
            if (boundary.crossedAtEnd || boundary.time < end) continue;
            boundary.crossedAtEnd = true;
            crossed.push_back(boundary.callback);
            first = std::min(first, boundary.time);
        }
        tellCrossing(crossed, first);
    }

    // Rate changes and new boundaries come from observers themselves: they hear of the end later.
    void crossTheEndLater() {
        if (endCheckPosted) return;
        endCheckPosted = true;
        Platform::MainQueue::post([weak = weak_from_this()] {
            auto state = weak.lock();
            if (!state) return;
            state->endCheckPosted = false;
            state->crossTheEnd();
        });
    }

    // An observer that stops playback at a boundary finds the player standing there.
    void tellCrossing(const std::vector<std::function<void()>>& crossed, double boundaryTime) {
        if (crossed.empty()) return;
        for (const auto& callback : crossed)
            callback();
        if (rate <= 0) heldTime = std::min(boundaryTime, shownPosition());
    }

    // "audio-add" takes one path as it stands; the "audio-files" option would split it at ":".
    bool addExternalAudio() {
        CommandNode command({"audio-add", externalAudio, "select"});
        return command.run(handle, nullptr) >= 0;
    }

    // Status observers hear of an item only after replaceCurrentItem() has returned its id.
    void failItemLater(ItemId item, std::string error) {
        Platform::MainQueue::post([weak = weak_from_this(), item, error = std::move(error)] {
            auto locked = weak.lock();
            if (locked && locked->currentItem == item)
                locked->statusChanged(item, PlayerItemStatus::failed, error);
        });
    }

    // MP4, MOV and Matroska seek through an index of every key frame. Other containers (transport and
    // program streams by their clock reference, AVI with B-frames a key frame late) land the demuxer on
    // a packet after the key frame the target is decoded from, however far back that key frame lies:
    // there each exact seek sends the demuxer back to it, read from the file's own packets. MP4 and MOV
    // pick the key frame by its decoding time, which may lie before pictures shown ahead of it.
    void leadSeeksForTheContainer() {
        const std::string name = stringProperty("file-format");
        const bool decodingTimeIndexed = name.starts_with("mov,");
        const bool indexed = name == "mkv" || decodingTimeIndexed;
        keyFrames = indexed ? nullptr : std::make_unique<FramewrightCore::KeyFrameIndex>(source.file);
        soundJumps = indexed ? nullptr : std::make_unique<FramewrightCore::SoundClockJump>(source.file);
        decodingTimeSeek =
            decodingTimeIndexed ? std::make_unique<FramewrightCore::DecodingTimeSeek>(source.file) : nullptr;
        setDouble("hr-seek-demuxer-offset", 0);
    }

    // The lead of a seek to `seconds` reaches back to the key frame `picture` is decoded from: a step back
    // is sent to the picture shown and decodes the one before it.
    void leadToTheKeyFrameOf(double seconds, double picture) {
        const double origin = itemProperty("demuxer-start-time");
        const double shift = std::isfinite(origin) ? origin : 0;
        if (decodingTimeSeek) return leadPastLateKeyFrames(seconds, picture, shift);
        if (!keyFrames) return;
        const double target = std::max(seconds, 0.0) + shift;
        const double wanted = std::max(picture, 0.0) + shift;
        const auto start = keyFrames->decodingStartFor(wanted);
        const double lead = keyFrameLead(target, wanted, start, shift);
        setDouble("hr-seek-demuxer-offset", lead);
        // Without pictures libmpv never restarts at a jump of the sound's clock.
        if (start) keepTheSoundOffItsJumps(target - lead, target);
    }

    // How far before `target` (on the file's clock) the demuxer is sent to start at the key frame `wanted` is
    // decoded from, which starts at `start`. A file whose packets cannot be read here is decoded from its
    // start: slow, never on another frame. The lead is never shorter than the one every short-GOP file was
    // proven on (an all-intra DVD VOB lands half a frame late when decoding starts right at its key frame). A
    // seek among the packets mpv holds goes unled, unless mpv's own pick of a key frame there starts past the
    // picture (an open GOP's pictures shown ahead of its key frame).
    double keyFrameLead(double target, double wanted, std::optional<double> start, double shift) {
        if (start && holdsRead(*start - shift, target - shift) &&
            !keyFrames->earliestPictureSeekStartsLate(wanted))
            return 0;
        constexpr double provenLead = 1.5;
        return std::max(target - start.value_or(shift), provenLead);
    }

    // A paused seek whose sound would be decoded across a jump of its clock (a spliced recording), from
    // `from` on the file's clock, goes without sound: libmpv would take the jump for the stream starting
    // over. The sound comes back when playback starts: taken again while paused, libmpv reads it from a
    // second before where the player stands, and a seek that crosses no jump may still stand that close after
    // one.
    void keepTheSoundOffItsJumps(double from, double target) {
        if (rate <= 0 && soundJumps->between(from, target + soundDecodedPastTheTime, soundStartsOver))
            holdTheSoundBack();
    }

    void holdTheSoundBack() {
        std::int64_t track = 0;
        if (soundHeldBack || mpv_get_property(handle, "aid", MPV_FORMAT_INT64, &track) < 0) return;
        soundHeldBack = track;
        mpv_set_property_string(handle, "file-local-options/aid", "no");
    }

    void giveTheSoundBack() {
        if (!soundHeldBack) return;
        const std::string track = std::to_string(*std::exchange(soundHeldBack, std::nullopt));
        mpv_set_property_string(handle, "file-local-options/aid", track.c_str());
    }

    // Only where the key frame found by decoding time is shown after `picture` is the demuxer sent back, to
    // one shown before it; every other seek goes as sent. Unreadable, the file seeks as mpv sends it.
    void leadPastLateKeyFrames(double seconds, double picture, double shift) {
        const double wanted = std::max(picture, 0.0) + shift;
        const auto place = decodingTimeSeek->placeFor(wanted);
        const bool late = place && *place < wanted - samePicture;
        setDouble("hr-seek-demuxer-offset", late ? std::max(seconds, 0.0) + shift - *place : 0);
    }

    // Whether mpv holds every packet read from `from` to `until` (seconds on the player's clock), where a
    // seek sends each stream to its own key frame.
    bool holdsRead(double from, double until) const {
        if (!packetsKept) return false;
        mpv_node state{};
        if (mpv_get_property(handle, "demuxer-cache-state", MPV_FORMAT_NODE, &state) < 0) return false;
        const auto spans = seekableRanges(state);
        mpv_free_node_contents(&state);
        return std::ranges::any_of(
            spans, [&](const auto& span) { return span.first <= from && until <= span.second; });
    }

    // The filter is the file's own: the next file starts without it. libmpv's decoder may drop the pictures
    // before a seek's time, and one of them is the still shown there.
    void filterPictures() {
        if (!itemLoaded) return;
        const char* dropsBeforeTheTime = pictureFilter.empty() ? "yes" : "no";
        mpv_set_property_string(handle, "file-local-options/hr-seek-framedrop", dropsBeforeTheTime);
        mpv_set_property_string(handle, "file-local-options/vf", pictureFilter.c_str());
        if (!pictureFilter.empty()) keepPacketsRead();
    }

    // Seeks inside stills come from the packets read, each stream sent to its own place. The cache holds only
    // what is read from now on, and the still's picture may have been read already: what was read is dropped,
    // else a seek taken from it finds no picture, and the player reads again from where it stands (near the
    // start, where the file has just been opened, that costs little).
    void keepPacketsRead() {
        if (packetsKept || readWholeFromItsStart()) return;
        auto options = packetsKeptWhole(source.file);
        if (options.empty()) return;
        if (keyFrames) std::ranges::copy(packetsReadAheadWhole(source.file), std::back_inserter(options));
        packetsKept = true;
        for (const auto& [name, value] : options)
            mpv_set_property_string(handle, ("file-local-options/" + name).c_str(), value.c_str());
        if (step || deferredSeek) return;
        mpv_command_string(handle, "drop-buffers");
        const double place = reportedTime();
        const std::uint64_t id = ++lastSeekId;
        pendingSeeks[id] = PendingSeek{nullptr, std::isnan(place) ? itemStart : place, false};
        issueSeek(pendingSeeks[id].target, id);
    }

    // Seeks of such a file come from the packets read whole from its start.
    bool readWholeFromItsStart() const { return storedBehindItsSound || soundPastTheIndex; }

    // mpv starts a track selected anew (a new output for the picture, another sound) from a seek of its
    // demuxer and drops the packets it kept. On a file whose sound is kept from its start that seek starts
    // the sound at the picture's key frame, behind it: every later seek would land there. The file is opened
    // again where the player stands, read whole from its start as at its first opening.
    void trackSelectedAnew() {
        if (!readWholeFromItsStart() || !fileAsked) return;
        if (itemLoaded)
            reopen();
        else
            reopenWhenLoaded = true;
    }

    // The newest seek under way, or one to where the player stands, lands once the file is open again; the
    // ones before it are done.
    void reopen() {
        giveUpSteps();
        const double place = reportedTime();
        if (pendingSeeks.empty())
            pendingSeeks[++lastSeekId] = PendingSeek{nullptr, std::isnan(place) ? itemStart : place, false};
        const auto newest = std::prev(pendingSeeks.end());
        newest->second.accepted = false;
        deferredSeek = DeferredSeek{newest->second.target, newest->first};
        std::vector<std::uint64_t> before;
        for (auto seek = pendingSeeks.begin(); seek != newest; ++seek)
            before.push_back(seek->first);
        for (auto id : before)
            completeSeek(id);
        itemLoaded = false;
        reopening = true;
        if (!loadFile(deferredSeek->seconds)) failCurrentItem("the player refused the file");
    }

    // The sound track mpv plays, or while it opens the file, the one it was asked for (else its first).
    int selectedAudioTrack() const {
        std::int64_t id = 0;
        if (soundHeldBack) return static_cast<int>(*soundHeldBack - 1);
        if (itemLoaded && mpv_get_property(handle, "aid", MPV_FORMAT_INT64, &id) >= 0)
            return static_cast<int>(id - 1);
        return source.audioTrack.value_or(0);
    }

    // Opens the current item's file, from `start` when given.
    bool loadFile(std::optional<double> start) {
        CommandNode command({"loadfile", source.file.string(), "replace"});
        if (source.audioTrack) command.addOption("aid", std::to_string(*source.audioTrack + 1));
        if (start) command.addOption("start", Platform::DecimalNumber::shortest(*start));
        if (source.endTime) command.addOption("end", Platform::DecimalNumber::shortest(*source.endTime));
        if (readWholeFromItsStart()) {
            auto options = packetsKeptWhole(source.file);
            std::ranges::copy(packetsReadAheadWhole(source.file), std::back_inserter(options));
            for (auto& [name, value] : options)
                command.addOption(name, value);
            command.addOption("demuxer-cache-wait", "yes");
        }
        packetsKept = false;
        mpv_node result{};
        if (command.run(handle, &result) < 0) return false;
        if (const auto* entry = mapValue(result, "playlist_entry_id");
            entry && entry->format == MPV_FORMAT_INT64)
            currentEntry = entry->u.int64;
        mpv_free_node_contents(&result);
        fileAsked = true;
        return true;
    }

    void handleFileLoaded() {
        itemLoaded = true;
        leadSeeksForTheContainer();
        if (!externalAudio.empty() && !addExternalAudio()) {
            failCurrentItem("the separate audio file could not be played: " + externalAudio);
            return;
        }
        if (!pictureFilter.empty()) filterPictures();
        if (deferredSeek) {
            const auto seek = *deferredSeek;
            deferredSeek.reset();
            issueSeek(seek.seconds, seek.id);
        }
        if (!std::exchange(reopening, false))
            statusChanged(currentItem, PlayerItemStatus::readyToPlay, std::string());
        if (std::exchange(reopenWhenLoaded, false)) return reopen();
        notifyPeriodicObservers();
    }

    void handleEndFile(const mpv_event_end_file& end) {
        if (end.playlist_entry_id != currentEntry) return;
        if (end.reason == MPV_END_FILE_REASON_ERROR && end.error == MPV_ERROR_AO_INIT_FAILED) {
            // mpv ends a file without a picture when no sound output opens, at the start or when the
            // sound server goes away: the machine failed, not the file.
            standWhereTheSoundStopped();
            failCurrentItem(mpv_error_string(end.error), PlayerItemStatus::noSoundOutput);
        } else if (end.reason == MPV_END_FILE_REASON_ERROR) {
            failCurrentItem(mpv_error_string(end.error));
        } else if (end.reason == MPV_END_FILE_REASON_REDIRECT) {
            // A playlist: its entries could name anything, so it is not followed.
            mpv_command_string(handle, "stop");
            failCurrentItem("playlists are not played");
        }
    }

    // Its last reading, else where it was sent last: mpv may let go of the file before the first reading.
    void standWhereTheSoundStopped() {
        double place = std::isnan(lastPosition) ? landedAt : lastPosition;
        if (std::isnan(place)) place = deferredSeek ? deferredSeek->seconds : sentPlace();
        standingTime = std::isnan(place) ? itemStart : place;
        landedAt = std::numeric_limits<double>::quiet_NaN();
    }

    void failCurrentItem(const std::string& error, PlayerItemStatus status = PlayerItemStatus::failed) {
        completeSeeks(false);
        giveUpSteps();
        deferredSeek.reset();
        statusChanged(currentItem, status, error);
    }

    // The file opened again shows the picture it showed.
    void notePicture(bool decoded) {
        if (decoded == hasDecodedPicture || (!decoded && reopening)) return;
        hasDecodedPicture = decoded;
        decodedPictureChanged();
    }

    void handleEvent(const mpv_event& event) {
        switch (event.event_id) {
        case MPV_EVENT_COMMAND_REPLY: {
            if (step && event.reply_userdata == step->reply) {
                if (event.error < 0)
                    finishStep(step->from);
                else
                    step->accepted = true;
                break;
            }
            auto found = pendingSeeks.find(event.reply_userdata);
            if (found == pendingSeeks.end()) break;
            if (event.error < 0)
                completeSeek(event.reply_userdata);
            else
                found->second.accepted = true;
            break;
        }
        case MPV_EVENT_SEEK:
            placeBeforeSeek = reportedTime();
            leavePlace();
            break;
        case MPV_EVENT_PLAYBACK_RESTART:
            lastPosition = std::numeric_limits<double>::quiet_NaN();
            if (step && step->accepted) {
                landStep();
                break;
            }
            landedAt = landingPlace();
            completeSeeks(true);
            notifyPeriodicObservers();
            crossTheEnd();
            startNextStep();
            break;
        case MPV_EVENT_START_FILE:
            startedEntry = static_cast<mpv_event_start_file*>(event.data)->playlist_entry_id;
            break;
        case MPV_EVENT_FILE_LOADED:
            if (startedEntry == currentEntry) handleFileLoaded();
            break;
        case MPV_EVENT_END_FILE:
            handleEndFile(*static_cast<mpv_event_end_file*>(event.data));
            break;
        case MPV_EVENT_PROPERTY_CHANGE: {
            const auto& change = *static_cast<mpv_event_property*>(event.data);
            if (event.reply_userdata == timePosReply && change.format == MPV_FORMAT_DOUBLE)
                handlePositionChange(*static_cast<double*>(change.data));
            if (event.reply_userdata == pauseReply) notifyPeriodicObservers();
            if (event.reply_userdata == pictureReply) notePicture(change.format == MPV_FORMAT_STRING);
            if (event.reply_userdata == timePosReply || event.reply_userdata == endReply) crossTheEnd();
            break;
        }
        default:
            break;
        }
    }

    void processEvents() {
        relay->posted.store(false);
        for (;;) {
            const mpv_event* event = mpv_wait_event(handle, 0);
            if (event->event_id == MPV_EVENT_NONE) return;
            handleEvent(*event);
        }
    }

    static void wakeUp(void* context) {
        auto* relay = static_cast<WakeupRelay*>(context);
        if (relay->posted.exchange(true)) return;
        Platform::MainQueue::post([weak = relay->state] {
            if (auto state = weak.lock()) state->processEvents();
        });
    }
};

MpvPlayer::MpvPlayer() : MpvPlayer(Options{}, Platform::Scheduler::shared()) {}

MpvPlayer::MpvPlayer(Options options, Platform::Scheduler& scheduler) : state_(std::make_shared<State>()) {
    state_->scheduler = &scheduler;
    state_->options = std::move(options);
    state_->usesRenderApi = state_->options.videoOutput == renderApiOutput;
}

MpvPlayer::~MpvPlayer() {
    state_->willShutDown();
}

MediaPlayer::ItemId MpvPlayer::replaceCurrentItem(const MediaSource& source) {
    auto& state = *state_;
    state.completeSeeks(false);
    state.deferredSeek.reset();
    state.giveUpSteps();
    state.currentItem = ++state.lastItemId;
    state.itemLoaded = false;
    state.fileAsked = false;
    state.reopening = false;
    state.reopenWhenLoaded = false;
    state.externalAudio = source.externalAudio ? source.externalAudio->string() : std::string();
    state.pictureFilter.clear();
    state.source = source;
    state.storedBehindItsSound = storedBehindItsSound(source.file);
    state.soundPastTheIndex = !state.storedBehindItsSound && soundPastTheIndex(source.file);
    state.keyFrames.reset();
    state.soundJumps.reset();
    state.soundHeldBack.reset();
    state.itemDuration.reset();
    state.lastPosition = std::numeric_limits<double>::quiet_NaN();
    state.landedAt = state.lastPosition;
    state.placeBeforeSeek = state.lastPosition;
    state.heldTime.reset();
    state.standingTime.reset();
    state.itemStart = source.startTime.value_or(0);
    try {
        state.createCore();
    } catch (const std::runtime_error& refusal) {
        state.failItemLater(state.currentItem, refusal.what());
        return state.currentItem;
    }
    if (!state.loadFile(source.startTime))
        state.failItemLater(state.currentItem, "the player refused the file");
    return state.currentItem;
}

MediaPlayer::ItemId MpvPlayer::currentItem() const {
    return state_->currentItem;
}

double MpvPlayer::currentTime() const {
    return state_->reportedTime();
}

void MpvPlayer::setItemDuration(double seconds) {
    if (std::isfinite(seconds) && seconds >= 0) state_->itemDuration = seconds;
}

// mpv counts Matroska and transport streams from their first timestamp, MP4 and MOV from zero.
double MpvPlayer::timeOrigin() const {
    const double origin = state_->itemLoaded ? state_->itemProperty("demuxer-start-time") : 0;
    return std::isfinite(origin) ? origin : 0;
}

namespace {

// libmpv's exact seek shows the first picture at or after its time: inside a still picture, the next one,
// however far. Repeated on every frame of the grid, a still picture lies at every time it is shown. The
// repeats stop where the next picture starts. Each picture is repeated from the frame it falls in. The frame
// rate filter counts its frames from zero: the pictures are moved to count from `firstFrame` and back, so
// that pictures moving at the rate lie on its frames wherever the file starts them (a WebM's a few
// milliseconds after zero, and a stretch starting there would show each picture a frame early). Matroska
// and WebM stamp whole milliseconds, so a moving picture between pauses may be stamped up to half a
// millisecond before its frame: every picture is taken a millisecond later, else it would fall in the frame
// before and hide the picture there. The last picture is given out once: mpv closes the filter's input
// without a time, which the frame rate filter takes to be the last picture's own, and it would drop that
// picture; put later and the end rounded up, the end falls after it. Past it, libmpv's seek shows the last
// picture it was given. A clone of the last picture a frame of the stream's stated rate on would need that
// rate: a transport stream whose picture lies behind its sound states none (the clone is then dropped with
// the picture), and slides state their own spacing, which would be filled frame by frame.
std::string repeatingFilter(double framesPerSecond, double firstFrame) {
    using Platform::DecimalNumber;
    return "lavfi=[setpts=PTS+(" + DecimalNumber::shortest(0.001 - firstFrame) +
           ")/TB,fps=fps=" + DecimalNumber::shortest(framesPerSecond) +
           ":round=down:eof_action=pass,settb=AVTB,setpts=PTS+(" + DecimalNumber::shortest(firstFrame) +
           ")/TB]";
}

} // namespace

void MpvPlayer::repeatStillPictures(std::optional<double> framesPerSecond, double firstFrame) {
    const std::string filter = framesPerSecond ? repeatingFilter(*framesPerSecond, firstFrame) : "";
    if (filter == state_->pictureFilter) return;
    state_->pictureFilter = filter;
    state_->filterPictures();
}

bool MpvPlayer::standsAtEnd() const {
    return state_->standsAtEnd();
}

void MpvPlayer::seek(double seconds, std::function<void()> completion) {
    auto& state = *state_;
    state.giveUpSteps();
    const std::uint64_t id = ++state.lastSeekId;
    state.pendingSeeks[id] = State::PendingSeek{std::move(completion), seconds, false};
    if (state.standingTime) state.standingTime = std::max(0.0, seconds);
    if (state.currentItem == 0 || state.standingTime) {
        Platform::MainQueue::post([weak = std::weak_ptr<State>(state_), id] {
            if (auto locked = weak.lock()) locked->completeSeek(id);
        });
        return;
    }
    if (!state.itemLoaded) {
        // mpv refuses seeks while it opens a file; the newest one waits for the file instead.
        if (state.deferredSeek) state.completeSeek(state.deferredSeek->id);
        state.deferredSeek = State::DeferredSeek{seconds, id};
        return;
    }
    state.issueSeek(seconds, id);
}

void MpvPlayer::stepPicture(int direction, std::function<double(double)> onTheGrid,
                            std::function<void()> completion) {
    auto& state = *state_;
    if (direction == 0 || state.currentItem == 0 || state.standingTime) {
        State::completeLater(std::move(completion));
        return;
    }
    state.askedSteps.push_back({direction > 0 ? 1 : -1, std::move(onTheGrid), std::move(completion)});
    state.startNextStep();
}

void MpvPlayer::setRate(double rate) {
    state_->rate = rate > 0 ? rate : 0;
    if (state_->rate > 0) state_->giveTheSoundBack();
    state_->applyRate();
    if (state_->rate > 0) {
        state_->heldTime.reset();
        state_->crossTheEndLater();
    }
}

double MpvPlayer::rate() const {
    return state_->rate;
}

void MpvPlayer::setMuted(bool muted) {
    state_->muted = muted;
    state_->setFlag("mute", muted);
}

void MpvPlayer::setVolume(float volume) {
    state_->volume = std::clamp(volume, 0.0f, 1.0f) * 100.0;
    state_->setDouble("volume", state_->volume);
}

void MpvPlayer::selectAudioTrack(int index) {
    auto& state = *state_;
    const bool another = state.selectedAudioTrack() != index;
    state.audioTrackId = index + 1;
    state.source.audioTrack = index;
    state.soundHeldBack.reset();
    if (!state.handle) return;
    mpv_set_property(state.handle, "aid", MPV_FORMAT_INT64, &*state.audioTrackId);
    if (another) state.trackSelectedAnew();
}

Platform::Connection MpvPlayer::addPeriodicTimeObserver(double interval,
                                                        std::function<void(double)> observer) {
    auto& state = *state_;
    const auto id = ++state.lastObserverId;
    state.periodicObservers[id] = State::PeriodicObserver{
        interval, std::move(observer), std::make_unique<Platform::OneShotTimer>(*state.scheduler)};
    state.armPeriodicTimer(id, state_);
    return Platform::Connection([weak = std::weak_ptr<State>(state_), id] {
        if (auto locked = weak.lock()) locked->periodicObservers.erase(id);
    });
}

Platform::Connection MpvPlayer::addBoundaryTimeObserver(double time, std::function<void()> observer) {
    auto& state = *state_;
    const auto id = ++state.lastObserverId;
    state.boundaryObservers[id] = State::BoundaryObserver{time, std::move(observer)};
    state.crossTheEndLater();
    return Platform::Connection([weak = std::weak_ptr<State>(state_), id] {
        if (auto locked = weak.lock()) locked->boundaryObservers.erase(id);
    });
}

Platform::Connection MpvPlayer::observeItemStatus(ItemId item, StatusObserver observer) {
    return state_->statusChanged.connect([item, observer = std::move(observer)](ItemId changed,
                                                                                PlayerItemStatus status,
                                                                                const std::string& error) {
        if (changed == item) observer(status, error);
    });
}

mpv_handle* MpvPlayer::handle() const {
    return state_->handle;
}

bool MpvPlayer::hasCore() const {
    return state_->handle != nullptr;
}

Platform::Connection MpvPlayer::claimVideoOutput(std::function<void(std::function<void()>)> granted,
                                                 std::function<void()> lost) {
    auto& claims = state_->videoClaims;
    if (!claims.empty()) state_->takePictureFromHolder();
    const auto id = ++state_->lastObserverId;
    claims.push_back({id, std::move(granted), std::move(lost)});
    state_->givePictureToHolder();
    return Platform::Connection([weak = std::weak_ptr<State>(state_), id] {
        auto locked = weak.lock();
        if (!locked) return;
        auto& list = locked->videoClaims;
        const bool holder = !list.empty() && list.back().id == id;
        if (holder) locked->takePictureFromHolder();
        std::erase_if(list, [id](const State::VideoClaim& claim) { return claim.id == id; });
        if (holder && !list.empty()) locked->givePictureToHolder();
    });
}

bool MpvPlayer::hasDecodedPicture() const {
    return state_->hasDecodedPicture;
}

Platform::Signal<>& MpvPlayer::decodedPictureChanged() {
    return state_->decodedPictureChanged;
}

Platform::Signal<>& MpvPlayer::willShutDown() {
    return state_->willShutDown;
}

} // namespace FramewrightPlayer
