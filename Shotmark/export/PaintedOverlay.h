#pragma once

#include "Shotmark/export/FrameOverlay.h"
#include "Shotmark/export/SubtitleSpriteRenderer.h"
#include "Shotmark/export/WatermarkRenderer.h"

#include <map>
#include <optional>
#include <vector>

namespace Shotmark {

// Paints a scene with QPainter: each subtitle is drawn once into a sprite when it first shows and
// dropped once it has ended; the watermark is drawn once for the whole movie and laid over the subtitles.
class PaintedOverlay : public FrameOverlay {
public:
    // Nothing when the watermark cannot be drawn.
    static std::unique_ptr<FrameOverlay> make(const OverlayScene& scene);
    static OverlayFactory factory();

    bool moveTo(double time) override;
    Rows rows() const override { return rows_; }
    bool changed() const override { return changed_; }
    void paint(BgraPicture& rows) const override;

    // Subtitles whose sprite is held, for checking that ended ones are let go.
    std::size_t heldSprites() const { return sprites_.size(); }

private:
    explicit PaintedOverlay(const OverlayScene& scene);
    void advanceTo(double time);
    std::vector<std::size_t> chooseShown() const;
    const std::optional<SubtitleSprite>* spriteOf(std::size_t index);

    std::vector<SubtitleEntry> entries_;
    OverlayScene::Selection selection_;
    int height_;
    SubtitleSpriteRenderer renderer_;
    std::optional<WatermarkRenderer::Picture> watermark_;
    std::map<std::size_t, std::optional<SubtitleSprite>> sprites_; // none: nothing to draw
    std::size_t nextToStart_ = 0;
    std::vector<std::size_t> active_; // started and not ended, in list order
    std::vector<std::size_t> shown_;
    Rows rows_;
    bool changed_ = true;
    bool moved_ = false;
};

} // namespace Shotmark
