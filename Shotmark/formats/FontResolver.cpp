/*
 * Answers which font file should draw a text by asking fontconfig. A family name becomes a
 * completed request pattern, the best match for it comes back as a font pattern, and the file and
 * names are copied out of that. Fontconfig substitutes another font when a family is not
 * installed, so the answer is checked against the wanted name before it counts. For a sample text,
 * the characters the match cannot draw are collected and weighed against fontconfig's other
 * candidates. Nothing is cached here: each call queries again, and smart pointers free the
 * patterns.
 */
#include "Shotmark/formats/FontResolver.h"

#include "Platform/Text.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <vector>

namespace Shotmark {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSet = std::unique_ptr<FcFontSet, FontSetDeleter>;

// A pattern for a family (and optionally a language), completed with the configuration's defaults.
Pattern request(std::string_view family, const char* language = nullptr) {
    // Once a configuration is loaded, further calls do nothing, so each request can make this call
    // without tracking who came first.
    FcInit();
    Pattern pattern(FcPatternCreate());
    // A string_view need not end in a zero byte, which fontconfig expects, hence the copy. The
    // pattern stores its own copy of the string, so this one may go when the function returns.
    const std::string name(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    if (language) FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language));
    // Matching and sorting expect both substitutions to have run on the pattern: first the
    // configuration's rules, then defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

Pattern bestMatch(const Pattern& pattern) {
    FcResult result = FcResultNoMatch;
    return Pattern(FcFontMatch(nullptr, pattern.get(), &result));
}

// A font can carry several family names, for instance in different languages. The index runs until
// fontconfig reports no further value. The strings belong to the pattern, so they are copied.
std::vector<std::string> families(FcPattern* font) {
    std::vector<std::string> names;
    FcChar8* value = nullptr;
    for (int index = 0; FcPatternGetString(font, FC_FAMILY, index, &value) == FcResultMatch; ++index)
        names.emplace_back(reinterpret_cast<const char*>(value));
    return names;
}

std::optional<std::filesystem::path> fileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (!font || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    return std::filesystem::path(reinterpret_cast<const char*>(file));
}

// Accepts null and gives nothing for it, which lets resolve pass on a failed match unchecked. A
// font without a file or without a name is no answer either.
std::optional<FontResolver::Font> fontOf(FcPattern* font) {
    if (!font) return std::nullopt;
    const auto file = fileOf(font);
    const auto names = families(font);
    if (!file || names.empty()) return std::nullopt;
    return FontResolver::Font{*file, names.front()};
}

bool hasFamily(FcPattern* font, std::string_view family, bool ignoringCase) {
    const std::string wanted = ignoringCase ? Platform::Text::lower(family) : std::string(family);
    for (const auto& name : families(font))
        if ((ignoringCase ? Platform::Text::lower(name) : name) == wanted) return true;
    return false;
}

// The characters of the text that can be drawn at all (no blanks or controls), with their counts.
std::map<char32_t, std::size_t> drawnCharacters(std::string_view text) {
    // The counts act as weights later: "aab" gives a = 2 and b = 1, so a font with only "a" scores
    // higher than one with only "b".
    std::map<char32_t, std::size_t> counts;
    for (const char32_t scalar : Platform::Text::toUtf32(text))
        if (scalar >= 0x20 && !Platform::Text::isWhitespace(scalar)) ++counts[scalar];
    return counts;
}

// Adds up occurrences, not distinct characters. A font that reports no character set covers
// nothing. The set still belongs to the pattern and must not be destroyed here.
std::size_t coveredCount(FcPattern* font, const std::map<char32_t, std::size_t>& characters) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) return 0;
    std::size_t covered = 0;
    for (const auto& [scalar, count] : characters)
        if (FcCharSetHasChar(charset, scalar)) covered += count;
    return covered;
}

// Among the fonts fontconfig would fall back to for the family, the one that covers the most of
// the characters the primary font lacks.
std::optional<FontResolver::Font> fallbackFor(std::string_view family, const std::filesystem::path& primaryFile,
                                              const std::map<char32_t, std::size_t>& missing) {
    const Pattern pattern = request(family);
    FcResult result = FcResultNoMatch;
    // FcTrue trims the list: fonts that add no characters beyond those before them are left out.
    // The set owns its patterns, so the loop must not free them.
    const FontSet sorted(FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result));
    if (!sorted) return std::nullopt;
    std::optional<FontResolver::Font> best;
    std::size_t bestCount = 0;
    for (int index = 0; index < sorted->nfont; ++index) {
        // Entries of a sorted set are to be combined with the request before use; this makes a new
        // pattern, owned here.
        const Pattern font(FcFontRenderPrepare(nullptr, pattern.get(), sorted->fonts[index]));
        const auto candidate = fontOf(font.get());
        if (!candidate || candidate->file == primaryFile) continue;
        const std::size_t count = coveredCount(font.get(), missing);
        // Being strictly greater keeps the earlier font in fontconfig's order of preference on a
        // tie, and rules out a font that covers none of the missing characters.
        if (count > bestCount) {
            best = candidate;
            bestCount = count;
        }
    }
    return best;
}

// The user-interface font here is the configuration's sans-serif font.
std::string_view fontconfigFamily(std::string_view family) {
    return FontResolver::isUserInterfaceAlias(family) ? std::string_view("sans-serif") : family;
}

// fontconfig always answers with some font; only one that bears the family name counts.
Pattern matchedFont(std::string_view family) {
    Pattern font = bestMatch(request(fontconfigFamily(family)));
    // The name check is skipped for aliases because the request was for "sans-serif", which is
    // answered by a concrete font under its own name.
    if (!font || (!FontResolver::isUserInterfaceAlias(family) && !hasFamily(font.get(), family, true))) return nullptr;
    return font;
}

std::optional<FontResolver::Resolution> arabicUserInterfaceFont() {
    const Pattern font = bestMatch(request("sans-serif", "ar"));
    // The language in the request is only a preference, so the font must prove it has an Arabic
    // letter before it is taken.
    if (!font || coveredCount(font.get(), drawnCharacters("ب")) == 0) return std::nullopt;
    const auto found = fontOf(font.get());
    if (!found) return std::nullopt;
    return FontResolver::Resolution{found->file, FontResolver::displayName(found->family), true};
}

} // namespace

bool FontResolver::isUserInterfaceAlias(std::string_view family) {
    return family == "system" || family == ".AppleSystemUIFont" ||
           Platform::Text::lower(family).find("sf pro") != std::string::npos;
}

std::string FontResolver::displayName(std::string_view family) {
    if (family.starts_with('.')) family.remove_prefix(1);
    return std::string(family);
}

bool FontResolver::containsRightToLeftScript(std::string_view text) {
    for (const char32_t scalar : Platform::Text::toUtf32(text)) {
        if ((scalar >= 0x0590 && scalar <= 0x06FF) || (scalar >= 0x0750 && scalar <= 0x077F) ||
            (scalar >= 0x08A0 && scalar <= 0x08FF) || (scalar >= 0xFB1D && scalar <= 0xFDFF) ||
            (scalar >= 0xFE70 && scalar <= 0xFEFF))
            return true;
    }
    return false;
}

std::optional<std::filesystem::path> FontResolver::fontURL(std::string_view family) {
    const Pattern font = bestMatch(request(family));
    // Unlike makeFont, this compares case and does not translate aliases: "system" is looked up as
    // a literal family name.
    if (!font || !hasFamily(font.get(), family, false)) return std::nullopt;
    return fileOf(font.get());
}

std::optional<FontResolver::Font> FontResolver::makeFont(std::string_view family) {
    const Pattern font = matchedFont(family);
    if (!font) return std::nullopt;
    return fontOf(font.get());
}

std::optional<FontResolver::Resolution> FontResolver::resolve(std::string_view family, std::string_view sampleText) {
    // Without a suitable Arabic font, control falls through to the ordinary search below.
    if (isUserInterfaceAlias(family) && containsRightToLeftScript(sampleText))
        if (auto arabic = arabicUserInterfaceFont()) return arabic;
    const Pattern primaryPattern = matchedFont(family);
    const auto primary = fontOf(primaryPattern.get());
    if (!primary) return std::nullopt;
    std::map<char32_t, std::size_t> missing;
    // Each character is tested alone in a map of one entry, so a count of zero means that the
    // primary font lacks it.
    for (const auto& [scalar, count] : drawnCharacters(Platform::Text::trim(sampleText)))
        if (coveredCount(primaryPattern.get(), {{scalar, count}}) == 0) missing.emplace(scalar, count);
    if (!missing.empty()) {
        // A resolution names a single file, so the fallback replaces the primary font for the
        // whole text. If no candidate covers anything missing, the primary font is returned with
        // didCascade false.
        if (const auto fallback = fallbackFor(fontconfigFamily(family), primary->file, missing))
            return Resolution{fallback->file, displayName(fallback->family), true};
    }
    return Resolution{primary->file, displayName(primary->family), false};
}

} // namespace Shotmark
