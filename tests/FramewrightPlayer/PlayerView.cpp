#include "tests/FramewrightPlayer/PlayerView.h"

#include <mpv/client.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace {

using Options = std::vector<std::pair<const char*, const char*>>;

// Opens `file` in a plain libmpv with `options` added, paused, and hands the player to `look` once it
// shows where it starts; false when it never does.
bool startedWith(const std::filesystem::path& file, const Options& options,
                 const std::function<void(mpv_handle*)>& look) {
    mpv_handle* mpv = mpv_create();
    // Without scripts, and decoding on one thread: neither changes where it starts nor its size.
    for (const auto& [name, value] : {std::pair{"vo", "null"},
                                      {"ao", "null"},
                                      {"config", "no"},
                                      {"load-scripts", "no"},
                                      {"osc", "no"},
                                      {"ytdl", "no"},
                                      {"vd-lavc-threads", "1"},
                                      {"pause", "yes"},
                                      {"keep-open", "yes"}})
        mpv_set_option_string(mpv, name, value);
    for (const auto& [name, value] : options)
        mpv_set_option_string(mpv, name, value);
    bool started = false;
    const std::string load = "loadfile \"" + file.string() + "\"";
    if (mpv_initialize(mpv) >= 0 && mpv_command_string(mpv, load.c_str()) >= 0) {
        for (;;) {
            const mpv_event* event = mpv_wait_event(mpv, 20);
            if (event->event_id == MPV_EVENT_NONE || event->event_id == MPV_EVENT_END_FILE) break;
            if (event->event_id != MPV_EVENT_PLAYBACK_RESTART) continue;
            look(mpv);
            started = true;
            break;
        }
    }
    mpv_terminate_destroy(mpv);
    return started;
}

bool flag(mpv_handle* mpv, const char* name) {
    int value = 0;
    return mpv_get_property(mpv, name, MPV_FORMAT_FLAG, &value) >= 0 && value != 0;
}

double timeShown(mpv_handle* mpv) {
    double time = -1;
    mpv_get_property(mpv, "time-pos", MPV_FORMAT_DOUBLE, &time);
    return time;
}

// Waits until libmpv, sent on by `command`, shows another time and stands paused again, or stands at the end;
// false when it does neither. A step unpauses libmpv and pauses it again so quickly that it may never tell.
bool standsAfter(mpv_handle* mpv, const char* command) {
    const double before = timeShown(mpv);
    if (mpv_command_string(mpv, command) < 0) return false;
    bool restarted = false;
    for (int wait = 0; wait < 2000; ++wait) {
        const mpv_event* event = mpv_wait_event(mpv, 0.01);
        if (event->event_id == MPV_EVENT_END_FILE) return false;
        if (event->event_id == MPV_EVENT_PLAYBACK_RESTART) restarted = true;
        const bool moved = restarted || timeShown(mpv) != before;
        if ((moved && flag(mpv, "pause")) || flag(mpv, "eof-reached")) return true;
    }
    return false;
}

// The centre of the picture shown, from libmpv's own screenshot ("bgr0" bytes), as RGB.
std::optional<std::array<unsigned char, 3>> centreShown(mpv_handle* mpv) {
    char name[] = "screenshot-raw";
    char flags[] = "video";
    mpv_node arguments[2] = {{.u = {.string = name}, .format = MPV_FORMAT_STRING},
                             {.u = {.string = flags}, .format = MPV_FORMAT_STRING}};
    mpv_node_list list{.num = 2, .values = arguments, .keys = nullptr};
    mpv_node command{.u = {.list = &list}, .format = MPV_FORMAT_NODE_ARRAY};
    mpv_node shot{};
    if (mpv_command_node(mpv, &command, &shot) < 0) return std::nullopt;
    std::int64_t width = 0, height = 0, stride = 0;
    const unsigned char* bytes = nullptr;
    for (int index = 0; shot.format == MPV_FORMAT_NODE_MAP && index < shot.u.list->num; ++index) {
        const char* key = shot.u.list->keys[index];
        const mpv_node& value = shot.u.list->values[index];
        if (std::strcmp(key, "w") == 0) width = value.u.int64;
        if (std::strcmp(key, "h") == 0) height = value.u.int64;
        if (std::strcmp(key, "stride") == 0) stride = value.u.int64;
        if (std::strcmp(key, "data") == 0) bytes = static_cast<const unsigned char*>(value.u.ba->data);
    }
    std::optional<std::array<unsigned char, 3>> centre;
    if (bytes && width > 0 && height > 0) {
        const unsigned char* pixel = bytes + height / 2 * stride + width / 2 * 4;
        centre = std::array<unsigned char, 3>{pixel[2], pixel[1], pixel[0]};
    }
    mpv_free_node_contents(&shot);
    return centre;
}

} // namespace

bool PlayerView::whenStarted(const std::filesystem::path& file,
                             const std::function<void(mpv_handle*)>& look) {
    return startedWith(file, {}, look);
}

PlayerView PlayerView::of(const std::filesystem::path& file) {
    PlayerView view;
    whenStarted(file, [&view](mpv_handle* mpv) {
        view.opened = mpv_get_property(mpv, "demuxer-start-time", MPV_FORMAT_DOUBLE, &view.origin) >= 0;
        // A file without a picture has no displayed size.
        mpv_get_property(mpv, "dwidth", MPV_FORMAT_INT64, &view.width);
        mpv_get_property(mpv, "dheight", MPV_FORMAT_INT64, &view.height);
    });
    return view;
}

// Exact seeks decode from the file's start, so that the one to `from` lands on its picture wherever the
// key frames lie. A MOV's edit list is read as ffprobe reads it, from the first picture it keeps: libmpv's
// own default shows a hidden picture before zero and puts the others off by the cut's part of a frame.
std::vector<PlayerView::Shown> PlayerView::picturesSteppedFrom(const std::filesystem::path& file,
                                                               double from) {
    std::vector<Shown> shown;
    const Options options{{"aid", "no"},
                          {"hr-seek", "yes"},
                          {"hr-seek-demuxer-offset", "100000"},
                          {"demuxer-lavf-o", "advanced_editlist=1"}};
    startedWith(file, options, [&](mpv_handle* mpv) {
        const std::string seek = "seek " + std::to_string(from) + " absolute+exact";
        if (!standsAfter(mpv, seek.c_str())) return;
        while (standsAfter(mpv, "frame-step")) {
            double time = 0;
            const auto centre = centreShown(mpv);
            if (mpv_get_property(mpv, "time-pos", MPV_FORMAT_DOUBLE, &time) < 0 || !centre) return;
            if (!shown.empty() && time <= shown.back().time) return;
            shown.push_back({time, *centre});
            if (flag(mpv, "eof-reached")) return;
        }
    });
    return shown;
}
