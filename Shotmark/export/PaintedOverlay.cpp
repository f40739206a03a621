/*
 * Keeps track of which subtitles show at a moment and paints them, with the watermark, into a band
 * of a picture. `moveTo` does the work that can fail: it starts and ends entries, renders missing
 * sprites and works out the rows they cover. `paint` then only draws what the last successful
 * `moveTo` chose. Time must not go backwards, as entries passed over are not looked at again.
 */
#include "Shotmark/export/PaintedOverlay.h"

#include "Shotmark/export/OverlayImage.h"

#include <QPainter>

#include <algorithm>

namespace Shotmark {

PaintedOverlay::PaintedOverlay(const OverlayScene& scene)
    : entries_(scene.entries), selection_(scene.selection), height_(scene.height),
      renderer_(scene.style, scene.margins, scene.width, scene.height) {}

std::unique_ptr<FrameOverlay> PaintedOverlay::make(const OverlayScene& scene) {
    std::unique_ptr<PaintedOverlay> overlay(new PaintedOverlay(scene));
    if (scene.watermarkText) {
        overlay->watermark_ =
            WatermarkRenderer::render(*scene.watermarkText, scene.watermark, scene.width, scene.height);
        if (overlay->watermark_->image.isNull()) return nullptr;
    }
    return overlay;
}

OverlayFactory PaintedOverlay::factory() {
    return [](const OverlayScene& scene) { return make(scene); };
}

// Needs entries sorted by start time. An entry shows from its start up to but not including its
// end: one from 1.0 to 2.0 is there at 1.0 and gone at 2.0. One that has already ended when first
// reached is skipped and never gets a sprite.
void PaintedOverlay::advanceTo(double time) {
    for (; nextToStart_ < entries_.size() && entries_[nextToStart_].timeStart <= time; ++nextToStart_)
        if (entries_[nextToStart_].timeEnd > time) active_.push_back(nextToStart_);
    // Entries start in list order, so pushing keeps `active_` in list order.
    std::erase_if(active_, [&](std::size_t index) {
        if (entries_[index].timeEnd > time) return false;
        sprites_.erase(index);
        return true;
    });
}

std::vector<std::size_t> PaintedOverlay::chooseShown() const {
    if (selection_ == OverlayScene::Selection::everyShowing) return active_;
    std::vector<std::size_t> chosen;
    const auto first = [&](bool top) {
        return std::find_if(active_.begin(), active_.end(),
                            [&](std::size_t index) { return entries_[index].isTopPlaced() == top; });
    };
    // Outside `everyShowing`, at most two entries show: the first active one not placed at the
    // top, then the first one that is.
    for (const bool top : {false, true})
        if (const auto found = first(top); found != active_.end()) chosen.push_back(*found);
    return chosen;
}

const std::optional<SubtitleSprite>* PaintedOverlay::spriteOf(std::size_t index) {
    auto found = sprites_.find(index);
    // An entry with nothing to draw is stored as an empty optional, so it is not rendered again on
    // each frame. Map nodes stay put, so the pointer lasts until `advanceTo` erases the entry.
    if (found == sprites_.end()) found = sprites_.emplace(index, renderer_.render(entries_[index])).first;
    return &found->second;
}

bool PaintedOverlay::moveTo(double time) {
    advanceTo(time);
    std::vector<std::size_t> shown = chooseShown();
    // One span covers everything: a watermark on rows 10 to 40 and a sprite on 900 to 960 give 10
    // to 960.
    Rows rows = watermark_ ? Rows{watermark_->top, watermark_->bottom} : Rows{};
    for (const std::size_t index : shown) {
        const auto* sprite = spriteOf(index);
        // An empty optional means nothing to draw and is passed over; a sprite with a null image
        // is a failure.
        if (!*sprite) continue;
        if ((*sprite)->image.isNull()) return false;
        const int top = std::clamp((*sprite)->top(), 0, height_);
        const int bottom = std::clamp((*sprite)->bottom(), 0, height_);
        rows =
            rows.empty() ? Rows{top, bottom} : Rows{std::min(rows.top, top), std::max(rows.bottom, bottom)};
    }
    // Compares entry indices, not pixels. The first move counts as a change even when nothing
    // shows.
    changed_ = !moved_ || shown != shown_;
    moved_ = true;
    shown_ = std::move(shown);
    rows_ = rows;
    return true;
}

void PaintedOverlay::paint(BgraPicture& rows) const {
    QImage band = OverlayImage::wrap(rows.data, rows.width, rows.height, rows.stride);
    for (const std::size_t index : shown_) {
        // `moveTo` asked for a sprite for each shown index, so the lookup finds one.
        const auto& sprite = sprites_.at(index);
        if (sprite) drawSprite(band, *sprite, rows.firstRow);
    }
    if (watermark_) {
        QPainter painter(&band);
        // The watermark is positioned in whole-picture rows, so the band takes its part from
        // `firstRow` on. Drawn last, it lies over the subtitles.
        painter.drawImage(QPoint(0, 0), watermark_->image, QRect(0, rows.firstRow, rows.width, rows.height));
    }
}

} // namespace Shotmark
