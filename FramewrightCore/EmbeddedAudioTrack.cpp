/*
 * Builds a track's label from up to three parts, leaving out a language or codec that is missing
 * or says nothing. Six channels with the tag "und" and the codec "ac-3" give "5.1 Surround —
 * ac-3".
 */
#include "FramewrightCore/EmbeddedAudioTrack.h"

#include "Platform/Text.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace FramewrightCore {

namespace {

std::string channelPart(int channels) {
    switch (channels) {
    case 1:
        return "Mono";
    case 2:
        return "Stéréo";
    case 6:
        return "5.1 Surround";
    case 8:
        return "7.1 Surround";
    default:
        return std::to_string(channels) + " ch";
    }
}

bool namesALanguage(const std::optional<std::string>& tag) {
    // Lower-casing first makes "UND" count as undetermined too.
    return tag && !tag->empty() && Platform::Text::lower(*tag) != "und";
}

// ICU answers a code it has no name for with the code itself.
std::string languageName(const std::string& tag) {
    const icu::Locale locale = icu::Locale::createCanonical(tag.c_str());
    icu::UnicodeString name;
    locale.getDisplayLanguage(icu::Locale::getDefault(), name);
    const icu::UnicodeString tagText = icu::UnicodeString::fromUTF8(tag);
    // The name is compared with the canonical language code as well as the tag, because the two
    // can differ: "fra" becomes "fr". Without this, a tag with a region could show ICU's echoed
    // bare code instead of the whole tag in upper case.
    const icu::UnicodeString language(locale.getLanguage(), -1, US_INV);
    if (locale.isBogus() || name.isEmpty() || name.caseCompare(tagText, U_FOLD_CASE_DEFAULT) == 0 ||
        name.caseCompare(language, U_FOLD_CASE_DEFAULT) == 0)
        return Platform::Text::upper(tag);
    std::string text;
    name.toUTF8String(text);
    return text;
}

} // namespace

std::string EmbeddedAudioTrack::makeDisplayName(int channels, const std::optional<std::string>& languageTag,
                                                const std::optional<std::string>& codecName) {
    std::string label = channelPart(channels);
    if (namesALanguage(languageTag)) label += " (" + languageName(*languageTag) + ")";
    if (codecName && !codecName->empty()) label += " — " + *codecName;
    return label;
}

} // namespace FramewrightCore
