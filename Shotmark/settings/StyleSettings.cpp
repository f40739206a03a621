/*
 * Translates between the subtitle style and the choices of the appearance pane, and lists the
 * fonts for its picker. Nothing is remembered here: the preset and the white level are worked out
 * from the style's values on each call, and changes go through the store. The font list is read
 * from fontconfig, normalised and sorted, and then gets the system entry in front.
 */
#include "Shotmark/settings/StyleSettings.h"

#include "Shotmark/document/SubtitleStyleStore.h"

#include "Platform/Text.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

namespace Shotmark::StyleSettings {

namespace {

std::vector<std::string> installedFamilies() {
    std::vector<std::string> families;
    // An empty pattern matches every font, and the object set limits the answer to family names.
    // The unique_ptrs release the fontconfig objects on each return path.
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                        FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
    if (!fonts) return families;
    for (int i = 0; i < fonts->nfont; ++i) {
        // The string belongs to the font set, so it is copied into families before the set is
        // destroyed.
        FcChar8* family = nullptr;
        // A font names its family once per language; the first is the one it is known by.
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family)
            families.emplace_back(reinterpret_cast<const char*>(family));
    }
    return families;
}

} // namespace

std::string presetSelection(const SubtitleStyleProfile& style) {
    for (const auto& preset : SubtitleStyleProfile::builtInTemplates())
        if (preset == style) return preset.name;
    return "";
}

void choosePreset(SubtitleStyleStore& store, const std::string& name) {
    for (const auto& preset : SubtitleStyleProfile::builtInTemplates()) {
        if (preset.name == name) {
            store.setStyle(preset);
            return;
        }
    }
}

WhiteLevelPreset whiteLevel(const SubtitleStyleProfile& style) {
    return detectWhiteLevel(style.textColor.red, style.textColor.green, style.textColor.blue);
}

void setWhiteLevel(SubtitleStyleStore& store, WhiteLevelPreset preset) {
    const auto grey = greyLevel(preset);
    if (!grey) return;
    store.modifyStyle([&](SubtitleStyleProfile& style) {
        style.textColor.red = style.textColor.green = style.textColor.blue = *grey;
    });
}

std::vector<std::string> sortedFamilies(std::vector<std::string> families) {
    // Composition comes first: a letter with a separate accent and its single-character form
    // become the same bytes, and then count as duplicates.
    for (auto& family : families)
        family = Platform::Text::nfc(family);
    // UTF-8 bytes compare in code point order.
    std::sort(families.begin(), families.end());
    // unique drops only neighbouring equals, so it depends on the sort.
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

std::vector<std::string> fontFamilyList(const std::string& systemFontText) {
    std::vector<std::string> list = sortedFamilies(installedFamilies());
    // Inserted after sorting so that it stays at index 0, which the settings view treats as the
    // system font.
    list.insert(list.begin(), systemFontText);
    return list;
}

double previewBandHeight(double fontSize) {
    // Size 12 gives 36, raised to 80; 40 gives 120; 70 gives 210, cut to 200.
    return std::clamp(fontSize * 3, 80.0, 200.0);
}

} // namespace Shotmark::StyleSettings
