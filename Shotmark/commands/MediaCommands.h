#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/document/Letterbox.h"
#include "Shotmark/document/MediaBookmarkStore.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace Shotmark {

// Gives the project its picture, or its sound when it has no picture: from the media dialogs, a
// drop, or the audio import of a project without video. Each loaded file is bookmarked.
class MediaCommands {
public:
    using Path = std::filesystem::path;

    // A bar counts from more than this fraction of the picture height.
    static constexpr double letterboxThreshold = 0.03;

    explicit MediaCommands(CommandContext& context) : context_(context) {}

    // Video or audio only, by the chosen file's extension.
    void openMedia();
    void chooseVideo();
    void loadDroppedMedia(const Path& file);
    void loadVideo(const Path& video);
    void loadAudioOnly(const Path& audio);
    // Measures the video's letterbox on a worker; until then a style that compensates for bars is
    // not ready. A later load drops this result.
    void measureLetterbox(const Path& video);
    // Stores a measurement of more than the threshold in the project and the style store, else
    // clears both; the overlay may place subtitles from then on.
    void applyLetterbox(const std::optional<Letterbox>& bars);
    // A media file shown in its folder by the desktop; when no file manager answers, a warning note
    // names the folder, for the user to go there by hand.
    void showInFolder(const Path& file);

    // "wav", "aif", "aiff", "mp3", "aac", "m4a", "flac", "ogg", "opus", compared without case.
    static bool isAudioOnlyFile(const Path& file);
    static FileFilter videoFilter();
    static FileFilter audioFilter();

private:
    CommandContext& context_;
    MediaBookmarkStore bookmarks_;
    // Each video load measures its own letterbox; the result of an earlier load is dropped.
    std::uint64_t loadGeneration_ = 0;
    std::shared_ptr<MediaCommands*> lifetime_ = std::make_shared<MediaCommands*>(this);
};

} // namespace Shotmark
