/*
 * Holds the current subtitle style in memory and mirrors it to the user defaults as JSON.
 * Construction reads the saved style; later style changes update the member, notify listeners and
 * then write it out. The same read and write helpers serve a second key, the default template,
 * whose saving and loading leave the current style alone.
 */
#include "Shotmark/document/SubtitleStyleStore.h"

#include "Platform/Json.h"

namespace Shotmark {

SubtitleStyleStore& SubtitleStyleStore::shared() {
    static SubtitleStyleStore store(Platform::Defaults::standard());
    return store;
}

// read() uses defaults_, which is declared before style_ and so is initialized first; swapping the
// two declarations would break this.
SubtitleStyleStore::SubtitleStyleStore(Platform::Defaults& defaults)
    : defaults_(defaults), style_(read(styleKey).value_or(SubtitleStyleProfile::defaultStyle())) {}

std::optional<SubtitleStyleProfile> SubtitleStyleStore::read(const char* key) const {
    const auto value = defaults_.value(key);
    if (!value) return std::nullopt;
    try {
        return Platform::Json::as<SubtitleStyleProfile>(*value, key);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

void SubtitleStyleStore::write(const char* key, const SubtitleStyleProfile& style) {
    const nlohmann::ordered_json json = style;
    // JSON has no NaN or infinity, and dump() would turn them into null, so such a style is
    // skipped and the stored one stays.
    if (Platform::Json::findNonFinite(json)) return;
    defaults_.set(key, nlohmann::json::parse(json.dump()));
}

void SubtitleStyleStore::setStyle(SubtitleStyleProfile style) {
    // Compared before the move below replaces the old style.
    const bool same = style == style_;
    style_ = std::move(style);
    if (!same) changed_.emit(Field::style);
    save();
}

void SubtitleStyleStore::modifyStyle(const std::function<void(SubtitleStyleProfile&)>& change) {
    change(style_);
    changed_.emit(Field::style);
    save();
}

void SubtitleStyleStore::save() {
    write(styleKey, style_);
}

void SubtitleStyleStore::setActiveLetterbox(std::optional<Letterbox> bars) {
    activeLetterbox_ = bars;
    changed_.emit(Field::activeLetterbox);
}

void SubtitleStyleStore::setLetterboxReady(bool ready) {
    if (ready == letterboxReady_) return;
    letterboxReady_ = ready;
    changed_.emit(Field::letterboxReady);
}

SubtitleMarginRule SubtitleStyleStore::marginRule() const {
    return SubtitleMarginRule{.verticalMarginPercent = style_.verticalMarginPercent,
                              .topMarginPercent = style_.topMarginPercent,
                              .compensateLetterbox = style_.compensateLetterbox,
                              .letterbox = activeLetterbox_};
}

void SubtitleStyleStore::saveDefaultTemplate() {
    write(defaultTemplateKey, style_);
}

std::optional<SubtitleStyleProfile> SubtitleStyleStore::loadDefaultTemplate() const {
    return read(defaultTemplateKey);
}

} // namespace Shotmark
