#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/SubtitleMarginRule.h"
#include "Shotmark/document/SubtitleStyleProfile.h"
#include "Shotmark/export/SubtitleSprite.h"

#include <QWidget>

#include <optional>

namespace Shotmark {

// The subtitles of the moment drawn over a video picture, as the exports draw them: the overlay
// covers the picture area and lays each subtitle out inside the picture rectangle of the video. It
// takes no input; the panel under it keeps the mouse.
class SubtitleOverlay final : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        SubtitleStyleProfile style;
        SubtitleMarginRule margins;
        // The project's speaker-and-colour conventions or free-burn: placement, colours and
        // speakers of each subtitle apply.
        bool smeOrFreeBurn = false;
        bool cropLetterbox = false;
        QSize naturalSize;
        // False while the letterbox that the margins wait for is measured.
        bool letterboxReady = true;
        bool showSubtitles = true;
        bool operator==(const Inputs&) const = default;
    };

    explicit SubtitleOverlay(QWidget* parent = nullptr);

    void setInputs(Inputs inputs);
    const Inputs& inputs() const { return inputs_; }
    // Each subtitle is stored only when it differs, so an unchanged one is not drawn again.
    void setActive(const std::optional<SubtitleEntry>& bottom, const std::optional<SubtitleEntry>& top);
    const std::optional<SubtitleEntry>& bottom() const { return bottom_; }
    const std::optional<SubtitleEntry>& top() const { return top_; }

    // Where the picture lies in an area: fitted with bars, or the whole area when cropping or while
    // the picture's size is unknown.
    static QRectF pictureRect(QSizeF area, QSize naturalSize, bool cropLetterbox);
    // The subtitle as the overlay draws it: without the conventions it is centred at the bottom (or
    // the top), in the style's colour and without a speaker; a speaker shows only before a first line.
    static SubtitleEntry placedEntry(SubtitleEntry entry, bool topLayer, bool smeOrFreeBurn);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void renderSprites(QSize pixels);

    Inputs inputs_;
    std::optional<SubtitleEntry> bottom_;
    std::optional<SubtitleEntry> top_;
    std::optional<SubtitleSprite> bottomSprite_;
    std::optional<SubtitleSprite> topSprite_;
    QSize spritePixels_;
};

} // namespace Shotmark
