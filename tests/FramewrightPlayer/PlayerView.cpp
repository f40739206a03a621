#include "tests/FramewrightPlayer/PlayerView.h"

#include <mpv/client.h>

#include <string>

bool PlayerView::whenStarted(const std::filesystem::path& file,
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
