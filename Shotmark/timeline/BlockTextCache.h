#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/timeline/TimelineEntries.h"

#include "Platform/Uuid.h"

#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Shotmark {

// The first two lines of a subtitle rasterised the first time its block is drawn, white on
// transparent, so that drawing during playback and into tiles only places images. Only drawn
// subtitles are rasterised and at most `maxEntries` are kept, so a long project neither waits for
// nor holds the images of all its subtitles. When the text fingerprint changes, a subtitle whose
// lines and italics are unchanged keeps its images. Main thread only.
class BlockTextCache {
public:
    // One rasterised line: its size in whole points, and an image of that size times the scale
    // (truncated to whole pixels) that carries the scale as its device pixel ratio.
    struct Line {
        QImage image;
        QSizeF size;
    };
    struct CachedEntry {
        Line line1;
        std::optional<Line> line2;
    };

    // `scale`: device pixels per point; the primary screen's, or 2 without a screen.
    explicit BlockTextCache(double scale = screenScale());

    static constexpr std::size_t maxEntries = 2000;

    // Drops the images of subtitles whose text changed or that are gone; nothing when `fingerprint`
    // is the one the images were checked against.
    // Looks at the kept subtitles only, each found by its id.
    void update(const TimelineEntries& entries, std::uint64_t fingerprint);
    // The images of `entry`'s text, rasterised now if they are not kept yet; none when its text
    // measures nothing.
    const CachedEntry* find(const SubtitleEntry& entry) const;
    std::uint64_t fingerprint() const { return fingerprint_; }
    // How many subtitles have images kept.
    std::size_t size() const { return entries_.size(); }
    // How many lines were rasterised since the cache was made.
    std::size_t rasterizedLines() const { return rasterizedLines_; }

    // The text at `opacity` in whole points; none when it measures nothing.
    static std::optional<Line> rasterizeLine(const QString& text, const QFont& font, double opacity,
                                             double scale);
    static double screenScale();

private:
    struct TextKey {
        std::string line1;
        std::optional<std::string> line2;
        bool italic = false;
        bool operator==(const TextKey&) const = default;
    };
    struct Stored {
        TextKey key;
        CachedEntry entry;
    };

    static TextKey keyOf(const SubtitleEntry& entry);
    static bool matches(const TextKey& key, const SubtitleEntry& entry);
    std::optional<CachedEntry> rasterize(const TextKey& key) const;

    double scale_;
    std::uint64_t fingerprint_ = 0;
    // Filled while painting, which sees the cache as a constant.
    mutable std::unordered_map<Platform::Uuid, Stored> entries_;
    mutable std::size_t rasterizedLines_ = 0;
};

} // namespace Shotmark
