/*
 * Keeps the text of subtitles as ready images, stored by subtitle id together with the text and
 * italics they were made from. find hands out a stored image pair if that key still fits and
 * otherwise makes a new one, so it writes to the cache although it is const. update clears out
 * what no longer fits the subtitles as a whole and does nothing while the fingerprint stays the
 * same.
 */
#include "Shotmark/timeline/BlockTextCache.h"

#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/LaneLine.h"
#include "Shotmark/timeline/LaneText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace Shotmark {

namespace {

constexpr double line1Opacity = 0.95;
constexpr double line2Opacity = 0.75;

const QFont& lineFont(bool first, bool italic) {
    // Made on the first call rather than at program start, since Qt needs its application object
    // before fonts. The first index is 1 for the first line, which is set in medium weight.
    static const QFont fonts[2][2] = {
        {LaneText::font(11, QFont::Normal), LaneText::font(11, QFont::Normal, false, true)},
        {LaneText::font(11, QFont::Medium), LaneText::font(11, QFont::Medium, false, true)}};
    return fonts[first ? 1 : 0][italic ? 1 : 0];
}

} // namespace

// A scale that is zero, negative or not a number becomes 2.
BlockTextCache::BlockTextCache(double scale) : scale_(scale > 0 ? scale : 2.0) {}

double BlockTextCache::screenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 2.0;
}

namespace {

// Only what a block shows of a line is kept and compared: a change past it draws the same images.
std::string_view firstLine(const SubtitleEntry& entry) {
    // An empty first line is replaced by a space: empty text has no width, and rasterize would
    // then give up on the second line too.
    return !entry.lines.empty() && !entry.lines[0].empty() ? LaneLine::shownPart(entry.lines[0]) : " ";
}

std::optional<std::string_view> secondLine(const SubtitleEntry& entry) {
    if (entry.lines.size() >= 2 && !entry.lines[1].empty()) return LaneLine::shownPart(entry.lines[1]);
    return std::nullopt;
}

} // namespace

BlockTextCache::TextKey BlockTextCache::keyOf(const SubtitleEntry& entry) {
    TextKey key;
    key.line1 = firstLine(entry);
    if (const auto second = secondLine(entry)) key.line2 = std::string(*second);
    key.italic = entry.isItalic;
    return key;
}

// Compares against the same views that keyOf copies from, without building a key. Anything added
// to one has to be added to the other, or stale images would be kept.
bool BlockTextCache::matches(const TextKey& key, const SubtitleEntry& entry) {
    return key.italic == entry.isItalic && key.line1 == firstLine(entry) && key.line2 == secondLine(entry);
}

std::optional<BlockTextCache::Line> BlockTextCache::rasterizeLine(const QString& text, const QFont& font,
                                                                  double opacity, double scale) {
    const QFontMetricsF metrics(font);
    const double width = std::ceil(metrics.horizontalAdvance(text));
    const double height = std::ceil(metrics.height());
    if (!(width > 0) || !(height > 0)) return std::nullopt;
    QImage image(static_cast<int>(width * scale), static_cast<int>(height * scale),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return std::nullopt;
    // Set before the painter is opened, so drawing is in points while the image holds device
    // pixels: at scale 2, a line of 37 by 14 points is an image of 74 by 28.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(LaneInk::color(ColorPalette::white, opacity));
    painter.drawText(QPointF(0, metrics.ascent()), text);
    // The painter has to be finished with the image before the image is moved away.
    painter.end();
    return Line{std::move(image), QSizeF(width, height)};
}

std::optional<BlockTextCache::CachedEntry> BlockTextCache::rasterize(const TextKey& key) const {
    const auto first =
        rasterizeLine(LaneLine::shown(key.line1), lineFont(true, key.italic), line1Opacity, scale_);
    ++rasterizedLines_;
    // Without a first line there is no entry, while a second line that fails only leaves its place
    // empty. The counter goes up for each attempt, whether or not an image comes of it.
    if (!first) return std::nullopt;
    CachedEntry entry{std::move(*first), std::nullopt};
    if (key.line2) {
        entry.line2 =
            rasterizeLine(LaneLine::shown(*key.line2), lineFont(false, key.italic), line2Opacity, scale_);
        ++rasterizedLines_;
    }
    return entry;
}

void BlockTextCache::update(const TimelineEntries& entries, std::uint64_t fingerprint) {
    if (fingerprint == fingerprint_) return;
    fingerprint_ = fingerprint;
    // Drops images of subtitles that are gone or whose shown text or italics changed; the rest
    // stay, even if their times moved.
    std::erase_if(entries_, [&](const auto& stored) {
        const auto place = entries.indexOf(stored.first);
        return !place || !matches(stored.second.key, entries[*place]);
    });
}

const BlockTextCache::CachedEntry* BlockTextCache::find(const SubtitleEntry& entry) const {
    const auto found = entries_.find(entry.id);
    if (found != entries_.end() && matches(found->second.key, entry)) return &found->second.entry;
    // The stale entry must go first, because emplace leaves an existing id as it is. If
    // rasterizing then fails nothing is stored, and the next find tries again.
    if (found != entries_.end()) entries_.erase(found);
    TextKey key = keyOf(entry);
    auto made = rasterize(key);
    if (!made) return nullptr;
    // Past the bound the kept images start over: what is on screen is rasterised again as drawn.
    if (entries_.size() >= maxEntries) entries_.clear();
    // The pointer leads into the cache and holds only until a later find or update removes the
    // entry, so use it at once.
    return &entries_.emplace(entry.id, Stored{std::move(key), std::move(*made)}).first->second.entry;
}

} // namespace Shotmark
