#include "Shotmark/timeline/BlockTextCache.h"

#include "Shotmark/timeline/LaneInk.h"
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
    static const QFont fonts[2][2] = {
        {LaneText::font(11, QFont::Normal), LaneText::font(11, QFont::Normal, false, true)},
        {LaneText::font(11, QFont::Medium), LaneText::font(11, QFont::Medium, false, true)}};
    return fonts[first ? 1 : 0][italic ? 1 : 0];
}

} // namespace

BlockTextCache::BlockTextCache(double scale) : scale_(scale > 0 ? scale : 2.0) {}

double BlockTextCache::screenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 2.0;
}

BlockTextCache::TextKey BlockTextCache::keyOf(const SubtitleEntry& entry) {
    TextKey key;
    key.line1 = !entry.lines.empty() && !entry.lines[0].empty() ? entry.lines[0] : std::string(" ");
    if (entry.lines.size() >= 2 && !entry.lines[1].empty()) key.line2 = entry.lines[1];
    key.italic = entry.isItalic;
    return key;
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
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(LaneInk::color(ColorPalette::white, opacity));
    painter.drawText(QPointF(0, metrics.ascent()), text);
    painter.end();
    return Line{std::move(image), QSizeF(width, height)};
}

std::optional<BlockTextCache::CachedEntry> BlockTextCache::rasterize(const TextKey& key) {
    const auto first =
        rasterizeLine(QString::fromStdString(key.line1), lineFont(true, key.italic), line1Opacity, scale_);
    ++rasterizedLines_;
    if (!first) return std::nullopt;
    CachedEntry entry{std::move(*first), std::nullopt};
    if (key.line2) {
        entry.line2 = rasterizeLine(QString::fromStdString(*key.line2), lineFont(false, key.italic),
                                    line2Opacity, scale_);
        ++rasterizedLines_;
    }
    return entry;
}

void BlockTextCache::update(const std::vector<SubtitleEntry>& entries, std::uint64_t fingerprint) {
    if (fingerprint == fingerprint_) return;
    fingerprint_ = fingerprint;
    std::unordered_map<Platform::Uuid, Stored> rebuilt;
    rebuilt.reserve(entries.size());
    for (const SubtitleEntry& subtitle : entries) {
        TextKey key = keyOf(subtitle);
        const auto previous = entries_.find(subtitle.id);
        if (previous != entries_.end() && previous->second.key == key) {
            rebuilt[subtitle.id] = std::move(previous->second);
            entries_.erase(previous);
            continue;
        }
        if (auto made = rasterize(key))
            rebuilt[subtitle.id] = Stored{std::move(key), std::move(*made)};
        else
            rebuilt.erase(subtitle.id);
    }
    entries_ = std::move(rebuilt);
}

const BlockTextCache::CachedEntry* BlockTextCache::find(Platform::Uuid id) const {
    const auto found = entries_.find(id);
    return found != entries_.end() ? &found->second.entry : nullptr;
}

} // namespace Shotmark
