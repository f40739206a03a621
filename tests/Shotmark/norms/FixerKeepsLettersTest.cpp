/*
 * Runs the fixer over a small corpus in several languages and checks that no text is lost. For the
 * text fixes, lettersOf reduces the lines before and after to bare letters and digits, so spacing,
 * punctuation, case and accents may change but no letter may vanish, appear or move. For the
 * timing fixes the lines must stay identical, and no subtitle may end before it starts.
 */
#include "Shotmark/norms/ATAAFixer.h"

#include "Platform/Text.h"

#include <gtest/gtest.h>

#include <unicode/uchar.h>

using namespace Shotmark;

namespace {

// The letters and digits of the lines in order, without accents, case or marks: what no fix may
// lose, whatever spaces, punctuation, quotes, dashes and markers it changes.
std::string lettersOf(const std::vector<std::string>& lines) {
    // Lines are joined with nothing between them, so a word moved across a line break leaves the
    // result unchanged.
    std::string all;
    for (const auto& line : lines)
        all += line;
    std::string letters;
    for (const char32_t c : Platform::Text::toUtf32(Platform::Text::nfd(all)))
        if (u_isalnum(static_cast<UChar32>(c))) Platform::Text::appendUtf8(letters, c);
    return Platform::Text::lower(Platform::Text::upper(letters));
}

SubtitleEntry subtitle(std::vector<std::string> lines, double start, double end) {
    SubtitleEntry entry;
    entry.lines = std::move(lines);
    entry.timeStart = start;
    entry.timeEnd = end;
    return entry;
}

std::vector<SubtitleEntry> corpus() {
    std::vector<SubtitleEntry> entries = {
        subtitle({"- Il est parti... (vite) ; demain", "et toi ?"}, 1.0, 1.5),
        subtitle({"\u00ab Ca va ? \u00bb", "CA va tr\u00e8s bien, merci"}, 1.6, 5.0),
        subtitle({"Je pense que", "tu as raison sur toute la ligne, vraiment, je te le dis."}, 5.1, 6.0),
        subtitle({"\u2014Oui", "non", "troisi\u00e8me ligne"}, 6.1, 9.5),
        subtitle({"Oui.", "d'accord"}, 9.6, 9.7),
        subtitle(
            {"Ceci est un texte assez long pour \u00eatre coup\u00e9 en plusieurs lignes par le retour."},
            9.8, 12),
        subtitle({"\u201eHallo\u201c, sagte er. \u00fcber die Stra\u00dfe", "geht's nicht."}, 12.1, 12.3),
        subtitle({"\u00abHola\u00bb. \u00bf qu\u00e9 tal?", "\u00a1 ay, se\u00f1or!"}, 12.5, 20.0),
        subtitle({"\u0645\u064e\u0631\u0652\u062d\u064e\u0628\u064b\u0627, \u0635\u062f\u064a\u0642\u064a?",
                  "\u0630\u0647\u0628\u062a \u0625\u0644\u0649"},
                 20.1, 21.0),
        subtitle({"la la la", "\u266a"}, 21.1, 22.0),
        subtitle({"porte qui claque", ""}, 22.1, 22.2),
        subtitle({"", "", ""}, 22.3, 23.0),
        subtitle({"I went to the", "store. and then i left... \u00df"}, 23.1, 23.2),
    };
    // These flags go by position in the list above, so an entry inserted there shifts them onto
    // other texts.
    entries[3].isDialog = true;
    entries[9].kind = SubtitleEntryKind::music;
    entries[10].kind = SubtitleEntryKind::soundEffect;
    entries[8].textDirection = TextDirection::rtl;
    return entries;
}

} // namespace

TEST(FixerKeepsLetters, everyTextFixKeepsEveryLetterInOrder) {
    const auto entries = corpus();
    // Each text is fixed under each language, its own or not, so one language's rules also meet
    // the quotes and marks of another.
    for (const char* language : {"fr-FR", "en-GB", "de-DE", "es-ES", "ar-TN"}) {
        // At 12 characters most of the texts must be wrapped again or overflow; 40 leaves the
        // shorter ones room.
        for (const std::int64_t maxChars : {12, 40}) {
            auto profile = ATAAProfile::cinemaFR();
            profile.language = language;
            profile.maxCharsPerLine = maxChars;
            profile.smeEnabled = true;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const auto* previous = i > 0 ? &entries[i - 1] : nullptr;
                const auto before = lettersOf(entries[i].lines);
                for (const bool dialogue : {false, true}) {
                    auto entry = entries[i];
                    // The entry marked as dialogue in the corpus stays so in both rounds; the
                    // others are tried both ways.
                    entry.isDialog = entry.isDialog || dialogue;
                    for (const bool freeBurn : {false, true})
                        EXPECT_EQ(lettersOf(ATAAFixer::fix(entry, previous, profile, true, freeBurn).lines),
                                  before)
                            << language << " " << maxChars << " #" << i << (freeBurn ? " free burn" : "");
                }
            }
        }
    }
}

TEST(FixerKeepsLetters, timingFixesNeverTouchText) {
    const auto entries = corpus();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The media ends at 22.0, before the last three entries start, so subtitles beyond the end
        // are tried too. Each fix starts from the untouched corpus, not from the result of the one
        // before.
        for (const auto& fixed : {ATAAFixer::fixTiming(i, entries, ATAAProfile::netflix(), 22.0),
                                  ATAAFixer::fixTimingCascade(i, entries, ATAAProfile::netflix(), 22.0)}) {
            // An empty result means that the fix changed nothing, so there is nothing to compare.
            if (!fixed) continue;
            ASSERT_EQ(fixed->size(), entries.size());
            for (std::size_t k = 0; k < entries.size(); ++k) {
                EXPECT_EQ((*fixed)[k].lines, entries[k].lines);
                EXPECT_LE((*fixed)[k].timeStart, (*fixed)[k].timeEnd) << i << " moved " << k;
            }
        }
    }
}
