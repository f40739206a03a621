/*
 * Takes a file's first picture from libmpv by its raw screenshot command, and turns the returned
 * node into a QImage. PlayerView starts the player and calls back with its handle; the command is
 * built there as a node array, and the picture is copied out before the node is freed.
 */
#include "PlayerScreenshot.h"

#include "tests/FramewrightPlayer/PlayerView.h"

#include <mpv/client.h>

#include <cstring>
#include <utility>

namespace ExportTest {

namespace {

// The value of `key` in a node map; nullptr where it has none.
const mpv_node* entry(const mpv_node& map, const char* key) {
    // Only a map has keys; where it has, keys[i] names values[i].
    if (map.format != MPV_FORMAT_NODE_MAP) return nullptr;
    for (int index = 0; index < map.u.list->num; ++index)
        if (std::strcmp(map.u.list->keys[index], key) == 0) return &map.u.list->values[index];
    return nullptr;
}

// The screenshot node's picture: libmpv gives it as "bgr0", the bytes of QImage's RGB32.
QImage imageOf(const mpv_node& shot) {
    const mpv_node* width = entry(shot, "w");
    const mpv_node* height = entry(shot, "h");
    const mpv_node* stride = entry(shot, "stride");
    const mpv_node* format = entry(shot, "format");
    const mpv_node* data = entry(shot, "data");
    if (!width || !height || !stride || !format || !data || data->format != MPV_FORMAT_BYTE_ARRAY ||
        std::strcmp(format->u.string, "bgr0") != 0)
        return {};
    // The copy must own its pixels, because the caller frees the node right after.
    return QImage(static_cast<const uchar*>(data->u.ba->data), static_cast<int>(width->u.int64),
                  static_cast<int>(height->u.int64), static_cast<qsizetype>(stride->u.int64),
                  QImage::Format_RGB32)
        .copy();
}

} // namespace

QImage playerScreenshot(const std::filesystem::path& file) {
    QImage picture;
    PlayerView::whenStarted(file, [&picture](mpv_handle* mpv) {
        // Writable arrays, since a node's string is a plain char pointer. They and the nodes live
        // on the stack until the command returns.
        char name[] = "screenshot-raw";
        char flags[] = "video";
        mpv_node arguments[2];
        for (auto& [argument, text] : {std::pair{&arguments[0], name}, {&arguments[1], flags}}) {
            argument->format = MPV_FORMAT_STRING;
            argument->u.string = text;
        }
        mpv_node_list list{};
        list.num = 2;
        list.values = arguments;
        mpv_node command{};
        command.format = MPV_FORMAT_NODE_ARRAY;
        command.u.list = &list;
        mpv_node shot{};
        if (mpv_command_node(mpv, &command, &shot) < 0) return;
        picture = imageOf(shot);
        // Frees only what libmpv allocated for the result; the arguments are ours.
        mpv_free_node_contents(&shot);
    });
    return picture;
}

} // namespace ExportTest
