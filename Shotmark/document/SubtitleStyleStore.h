#pragma once

#include "Shotmark/document/Letterbox.h"
#include "Shotmark/document/SubtitleMarginRule.h"
#include "Shotmark/document/SubtitleStyleProfile.h"

#include "Platform/Defaults.h"
#include "Platform/Signal.h"

#include <functional>
#include <optional>

namespace Shotmark {

// The application's current subtitle style, kept in the user defaults, with the letterbox bars of
// the video on screen that the margins are measured inside. Main thread only.
class SubtitleStyleStore {
public:
    enum class Field { style, activeLetterbox, letterboxReady };

    static constexpr const char* styleKey = "com.orvane.shotmark.subtitleStyle";
    static constexpr const char* defaultTemplateKey = "com.orvane.shotmark.defaultStyleTemplate";

    // The application's store, on the standard defaults, made on first use.
    static SubtitleStyleStore& shared();

    // Starts from the saved style, else the default style; writes nothing.
    explicit SubtitleStyleStore(Platform::Defaults& defaults);
    SubtitleStyleStore(const SubtitleStyleStore&) = delete;
    SubtitleStyleStore& operator=(const SubtitleStyleStore&) = delete;

    const SubtitleStyleProfile& style() const { return style_; }
    // Notifies only when the style differs; saves in every case.
    void setStyle(SubtitleStyleProfile style);
    // A change of single fields (the appearance settings): always notified, then saved.
    void modifyStyle(const std::function<void(SubtitleStyleProfile&)>& change);
    // Writes the style; a style that cannot be encoded writes nothing.
    void save();

    const std::optional<Letterbox>& activeLetterbox() const { return activeLetterbox_; }
    void setActiveLetterbox(std::optional<Letterbox> bars);
    // False while a letterbox measurement that the margins wait for runs.
    bool letterboxReady() const { return letterboxReady_; }
    void setLetterboxReady(bool ready);

    // Distance in pixels of a bottom (top) subtitle's box from the bottom (top) edge of a picture of
    // this height; with compensation, measured from the inner edge of the bar.
    double bottomMargin(double pictureHeight) const { return marginRule().bottomMargin(pictureHeight); }
    double topMargin(double pictureHeight) const { return marginRule().topMargin(pictureHeight); }
    // The margins of the current style and letterbox, as a copy an export keeps while it runs.
    SubtitleMarginRule marginRule() const;

    void saveDefaultTemplate();
    // Nothing when none was saved or it cannot be read.
    std::optional<SubtitleStyleProfile> loadDefaultTemplate() const;

    Platform::Signal<Field>& changed() { return changed_; }

private:
    std::optional<SubtitleStyleProfile> read(const char* key) const;
    void write(const char* key, const SubtitleStyleProfile& style);

    Platform::Defaults& defaults_;
    SubtitleStyleProfile style_;
    std::optional<Letterbox> activeLetterbox_;
    bool letterboxReady_ = true;
    Platform::Signal<Field> changed_;
};

} // namespace Shotmark
