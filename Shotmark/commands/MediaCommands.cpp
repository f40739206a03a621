/*
 * Sorts media files into video or audio by extension and hands them to the project, the bookmark
 * store, the player and the waveform analysis. The project's video and audio-only URLs exclude
 * each other: each load sets one and clears the other. A video load also starts a letterbox
 * measurement, whose result arrives later and is applied only if loadGeneration_ has not moved on.
 */
#include "Shotmark/commands/MediaCommands.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/SubtitleStyleStore.h"

#include "Platform/Localizer.h"

#include <algorithm>
#include <array>

namespace Shotmark {

using Platform::Localizer;

bool MediaCommands::isAudioOnlyFile(const Path& file) {
    static constexpr std::array<std::string_view, 9> extensions{"wav", "aif",  "aiff", "mp3", "aac",
                                                                "m4a", "flac", "ogg",  "opus"};
    std::string extension = file.extension().string();
    // The extension includes its dot, so ".WAV" is cut to "WAV" and then lowered to "wav". A name
    // without an extension is not audio, and loadDroppedMedia therefore treats it as video.
    if (extension.empty()) return false;
    extension.erase(0, 1);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold in a non-ASCII name.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

FileFilter MediaCommands::videoFilter() {
    return {Localizer::text("filter.video"),
            {},
            {"video/mp4", "video/quicktime", "video/x-m4v", "video/x-matroska", "video/webm", "video/mpeg",
             "video/x-msvideo", "application/mxf"}};
}

FileFilter MediaCommands::audioFilter() {
    return {Localizer::text("filter.audio"),
            {},
            {"audio/x-wav", "audio/x-aiff", "audio/mpeg", "audio/aac", "audio/mp4", "audio/flac", "audio/ogg",
             "audio/x-opus+ogg"}};
}

void MediaCommands::openMedia() {
    FileChooserRequest request;
    request.message = Localizer::text("panel.chooseVideoOrAudio");
    request.filters = {videoFilter(), audioFilter()};
    request.kind = FileKind::media;
    // The extension decides how the file is loaded, not the filter picked in the dialog. Without a
    // chosen file the current media stays.
    if (const auto file = context_.fileChooser.chooseFileToOpen(request)) loadDroppedMedia(*file);
}

void MediaCommands::chooseVideo() {
    FileChooserRequest request;
    request.title = Localizer::text("chooser.openVideo");
    request.filters = {videoFilter()};
    request.kind = FileKind::media;
    if (const auto file = context_.fileChooser.chooseFileToOpen(request)) loadVideo(*file);
}

void MediaCommands::loadDroppedMedia(const Path& file) {
    if (isAudioOnlyFile(file))
        loadAudioOnly(file);
    else
        loadVideo(file);
}

void MediaCommands::loadAudioOnly(const Path& audio) {
    ++loadGeneration_; // a measurement of an earlier video no longer applies
    context_.project.setAudioOnlyURL(audio);
    context_.project.setVideoURL(std::nullopt);
    bookmarks_.storeBookmarkOf(audio);
    // The player receives a sound file through the same call as a video; only the project keeps
    // the two apart.
    context_.player.setVideoURL(audio);
    context_.analysis.loadWaveform(audio);
}

void MediaCommands::loadVideo(const Path& video) {
    SubtitleProject& project = context_.project;
    project.setAudioOnlyURL(std::nullopt);
    // A pending audio-only path is dropped along with the URL, so neither outlives the load of a
    // video.
    project.setPendingAudioOnlyPath(std::nullopt);
    project.setVideoURL(video);
    bookmarks_.storeBookmarkOf(video);
    context_.player.setVideoURL(video);
    context_.analysis.loadWaveform(video);
    measureLetterbox(video);
}

void MediaCommands::measureLetterbox(const Path& video) {
    SubtitleStyleStore& styles = SubtitleStyleStore::shared();
    if (styles.style().compensateLetterbox) styles.setLetterboxReady(false);
    // If video A takes number 4 and video B takes 5, a late result for A no longer matches and is
    // ignored. The callback locks the weak pointer before it reads the counter, as the commands
    // may be gone by then.
    const std::uint64_t generation = ++loadGeneration_;
    std::weak_ptr<MediaCommands*> alive = lifetime_;
    context_.analysis.measureLetterbox(video, [alive, generation](std::optional<Letterbox> bars) {
        auto commands = alive.lock();
        if (commands && generation == (*commands)->loadGeneration_) (*commands)->applyLetterbox(bars);
    });
}

void MediaCommands::applyLetterbox(const std::optional<Letterbox>& bars) {
    std::optional<Letterbox> kept;
    // One bar above the threshold is enough, and then both are kept as measured: 0.12 at the
    // bottom and 0.01 at the top are stored together, while 0.02 and 0.01 clear the letterbox.
    if (bars && (bars->bottom > letterboxThreshold || bars->top > letterboxThreshold)) kept = bars;
    context_.project.setDetectedLetterbox(kept);
    SubtitleStyleStore& styles = SubtitleStyleStore::shared();
    styles.setActiveLetterbox(kept);
    // Set even when nothing was measured, or a style that compensates for bars would stay not
    // ready. It comes last, once the store holds the new bars.
    styles.setLetterboxReady(true);
}

void MediaCommands::showInFolder(const Path& file) {
    // The folder is copied into the callback because `file` is only a reference. The notifier is
    // captured by reference and must still exist whenever the callback runs.
    context_.desktop.showInFolder(file, [&notifier = context_.notifier, folder = file.parent_path()] {
        notifier.post(Localizer::text("desktop.noFileManager"),
                      Localizer::format("desktop.folderIs ", folder.string()), AppNote::Kind::warning);
    });
}

} // namespace Shotmark
