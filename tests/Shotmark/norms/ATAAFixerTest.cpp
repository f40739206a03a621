/*
 * Runs whole subtitles through ATAAFixer::fix and compares the lines that come back. Small
 * builders make an entry, fixedLines passes it on with free burn off, and the tables give the
 * expected lines. The outcome also depends on the previous subtitle, the profile and the two SME
 * switches, so tests vary these one at a time. A seeded generator adds thousands of two-line
 * subtitles to check that a second fix changes nothing and that no word is lost.
 */
#include "Shotmark/norms/ATAAFixer.h"

#include "Platform/Text.h"

#include "tests/support/GeneratedWords.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

using namespace Shotmark;
using Lines = std::vector<std::string>;

namespace {

SubtitleEntry subtitle(Lines lines) {
    SubtitleEntry entry;
    entry.timeStart = 12.5;
    entry.timeEnd = 15.0;
    entry.lines = std::move(lines);
    return entry;
}

// The entry is taken by value, so the change reaches the returned copy and not the caller's entry.
template <class Change> SubtitleEntry with(SubtitleEntry entry, Change change) {
    change(entry);
    return entry;
}

SubtitleEntry dialogue(Lines lines) {
    return with(subtitle(std::move(lines)), [](auto& e) { e.isDialog = true; });
}

// Differs from cinemaFR by this switch alone, so a different result between the two profiles comes
// from the switch.
ATAAProfile smeProfile() {
    auto profile = ATAAProfile::cinemaFR();
    profile.smeEnabled = true;
    return profile;
}

Lines fixedLines(const SubtitleEntry& entry, const SubtitleEntry* previous = nullptr,
                 const ATAAProfile& profile = ATAAProfile::cinemaFR(), bool smeExtended = false) {
    return ATAAFixer::fix(entry, previous, profile, smeExtended, false).lines;
}

// Two-line subtitles of generated words from a seed: lines more than 4 characters apart in either order
// in two pairs out of three, a line 1 in five ending in a full stop, a line in five with one or two
// dialogue dashes before it, and a line in five with blanks around it.
class GeneratedTwoLines {
public:
    // One seed gives one sequence of subtitles for a given standard library; the distributions may
    // draw differently in another, even though the engine itself is standardised.
    explicit GeneratedTwoLines(unsigned seed) : random_(seed) {}

    Lines next() {
        auto first = std::uniform_int_distribution(3, 42)(random_);
        auto second = std::uniform_int_distribution(3, 42)(random_);
        // Pairs drawn too close in length are mostly drawn again with a gap of 5 to 12: 20 and 22
        // may become 18 and 25, in either order. The chance is drawn before the lengths are
        // compared, so it uses up a random number even when the pair is kept.
        if (chance(2.0 / 3) && std::abs(first - second) <= 4) {
            const auto shorter = std::uniform_int_distribution(3, 30)(random_);
            const auto longer = shorter + std::uniform_int_distribution(5, 12)(random_);
            first = chance(0.5) ? shorter : longer;
            second = first == shorter ? longer : shorter;
        }
        auto line1 = words_.line(random_, first);
        if (chance(0.2)) line1 += '.';
        return {padded(dashed(line1)), padded(dashed(words_.line(random_, second)))};
    }

private:
    std::string dashed(std::string line) {
        if (!chance(0.2)) return line;
        return (chance(0.5) ? "- " : "- - ") + line;
    }

    std::string padded(std::string line) {
        if (!chance(0.2)) return line;
        return chance(0.5) ? " " + line : line + "  ";
    }
    // Each call advances the shared engine, so an added or removed call changes all the subtitles
    // generated after it.
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

    std::mt19937 random_;
    const Testing::GeneratedWords words_;
};

// The words of the lines in order, in lower case, without dialogue dashes: what a fix may re-break and
// re-case, never lose.
std::vector<std::string> wordsOf(const Lines& lines) {
    std::vector<std::string> words;
    for (const auto& line : lines) {
        // Splitting at whitespace drops the padding and leaves a dash as a word of its own: "- -
        // Oui " yields just "oui". A dash attached to its word, as in "-Oui", stays part of it.
        std::istringstream stream(Platform::Text::lower(line));
        for (std::string word; stream >> word;)
            if (word != "-") words.push_back(word);
    }
    return words;
}

// The brackets make blanks at the ends of a line and empty lines visible in a failure message.
std::string joined(const Lines& lines) {
    std::string text;
    for (const auto& line : lines)
        text += "[" + line + "]";
    return text;
}

} // namespace

TEST(ATAAFixer, repairsTypographyDashesAndCapitals) {
    // The table holds pointers to these two, so they must outlive it.
    const auto bonjour = subtitle({"Bonjour."});
    const auto attends = subtitle({"Attends..."});
    struct Case {
        SubtitleEntry entry;
        const SubtitleEntry* previous;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {subtitle({"- Il est parti..."}), nullptr, {"Il est parti\u2026"}},
        {dialogue({"\u2014Oui", "non"}), nullptr, {"- Oui", "- non"}},
        {dialogue({"- Oui", ""}), nullptr, {"- Oui"}},
        {dialogue({"-Oui"}), nullptr, {"- -Oui"}},
        {dialogue({"  \u2013  Oui  ", "- non"}), nullptr, {"- Oui", "- non"}},
        {subtitle({"Il part (vite) ; demain"}), nullptr, {"Il part vite  demain"}},
        {subtitle({"C'est fini.", "on rentre"}), nullptr, {"C'est fini.", "On rentre"}},
        {subtitle({"C'est fini.", "- - on rentre"}), nullptr, {"C'est fini.", "On rentre"}},
        {subtitle({"C'est fini\u2026", "on rentre"}), nullptr, {"C'est fini\u2026", "on rentre"}},
        {dialogue({"- tu viens ?"}), &bonjour, {"- Tu viens ?"}},
        {dialogue({"- tu viens ?"}), &attends, {"- tu viens ?"}},
        {subtitle({"\u00ab Ca va ? \u00bb"}), nullptr, {"\"\u00c7a va ?\""}},
        {subtitle({"Oui. non! peut-\u00eatre"}), nullptr, {"Oui. Non! Peut-\u00eatre"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixedLines(c.entry, c.previous), c.lines) << c.entry.lines[0];
}

TEST(ATAAFixer, mergesBalancesAndGuardsLineTwo) {
    const std::vector<std::pair<Lines, Lines>> cases = {
        {{"Oui", "bien s\u00fbr"}, {"Oui bien s\u00fbr"}},
        {{"Oui.", "bien s\u00fbr"}, {"Oui.", "Bien s\u00fbr"}},
        {{"Oui.", "Je ne sais pas encore."}, {"Oui. Je ne sais pas encore."}},
        {{"Oui.", "d'accord"}, {"Oui. D'accord"}},
        {{"Oui", "*bien s\u00fbr"}, {"Oui", "*bien s\u00fbr"}},
        {{"Oui", "-bien s\u00fbr"}, {"Oui", "-bien s\u00fbr"}},
        {{"Oui", "bien s\u00fbr", "Troisi\u00e8me"}, {"Oui bien s\u00fbr", "", "Troisi\u00e8me"}},
        {{"Je suis all\u00e9 au march\u00e9 ce matin et j'ai achet\u00e9 des pommes."},
         {"Je suis all\u00e9 au march\u00e9", "ce matin et j'ai achet\u00e9 des pommes."}},
        {{"Je pense que", "tu as raison sur toute la ligne, vraiment."},
         {"Je pense que tu as raison", "sur toute la ligne, vraiment."}},
        {{"Nous partirons demain matin tr\u00e8s t\u00f4t, c'est s\u00fbr.", "Viens."},
         {"Nous partirons demain matin", "tr\u00e8s t\u00f4t, c'est s\u00fbr. Viens."}},
    };
    for (const auto& [lines, fixed] : cases)
        EXPECT_EQ(fixedLines(subtitle(lines)), fixed) << lines[0];
}

// The balance rule broke an unbalanced pair at its balanced split, and the rule for a first line more
// than 4 characters longer went back to the pair: each fix turned the break over again. Lines were
// also weighed with the blanks around them, then trimmed, and weighed again without them.
TEST(ATAAFixer, aSecondFixOfGeneratedTwoLineSubtitlesChangesNothing) {
    // The same seven-plus words broken at two places, 8 over 36 characters and 26 over 18. Both
    // breaks must stand as they are, so neither may be turned into the other.
    const std::vector<Lines> undoneByTwoRules{{"faut non", "que jamais demain Il bien partir non"},
                                              {"faut non que jamais demain", "Il bien partir non"}};
    for (const auto& profile : {ATAAProfile::cinemaFR(), ATAAProfile::netflix()}) {
        for (const auto& lines : undoneByTwoRules)
            EXPECT_EQ(fixedLines(subtitle(lines), nullptr, profile), lines) << "keeps its break";
        // Built anew for each profile, so both are tested on the same subtitles.
        GeneratedTwoLines generated(96);
        auto table = undoneByTwoRules;
        for (int i = 0; i < 3000; ++i)
            table.push_back(generated.next());
        // Failures are gathered rather than reported one by one, so a broken rule gives one
        // message with a count and a first example instead of thousands.
        std::vector<std::string> unsettled;
        for (const auto& lines : table) {
            const auto once = fixedLines(subtitle(lines), nullptr, profile);
            const auto twice = fixedLines(subtitle(once), nullptr, profile);
            if (twice != once)
                unsettled.push_back(joined(lines) + " -> " + joined(once) + " -> " + joined(twice));
            EXPECT_EQ(wordsOf(once), wordsOf(lines)) << joined(lines);
        }
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty vector.
        EXPECT_TRUE(unsettled.empty()) << profile.name << ": " << unsettled.size() << " of " << table.size()
                                       << ", first " << unsettled.front();
    }
}

TEST(ATAAFixer, marksSoundEffectsAndMusicOnlyWithBothSmeSwitches) {
    const auto kind = [](Lines lines, SubtitleEntryKind kind) {
        return with(subtitle(std::move(lines)), [kind](auto& e) { e.kind = kind; });
    };
    // The marks enclose the subtitle as a whole: with two lines the bracket opens on the first and
    // closes on the second. A music line that already starts with a note is left alone, without a
    // closing note being added.
    EXPECT_EQ(
        fixedLines(kind({"porte qui claque"}, SubtitleEntryKind::soundEffect), nullptr, smeProfile(), true),
        (Lines{"[porte qui claque]"}));
    EXPECT_EQ(fixedLines(kind({"Porte qui claque.", "*Pas dans le couloir"}, SubtitleEntryKind::soundEffect),
                         nullptr, smeProfile(), true),
              (Lines{"[Porte qui claque.", "*Pas dans le couloir]"}));
    EXPECT_EQ(fixedLines(kind({"la la la"}, SubtitleEntryKind::music), nullptr, smeProfile(), true),
              (Lines{"\u266a la la la \u266a"}));
    EXPECT_EQ(fixedLines(kind({"\u266a la la la"}, SubtitleEntryKind::music), nullptr, smeProfile(), true),
              (Lines{"\u266a la la la"}));
    EXPECT_EQ(fixedLines(kind({"la la la"}, SubtitleEntryKind::music), nullptr, smeProfile(), false),
              (Lines{"la la la"}));
    EXPECT_EQ(
        fixedLines(kind({"la la la"}, SubtitleEntryKind::music), nullptr, ATAAProfile::cinemaFR(), true),
        (Lines{"la la la"}));

    // A note at the start of the text turns a dialogue entry into music, and the line, already
    // marked, stays as it is.
    const auto sung = kind({"\u266a Je chante"}, SubtitleEntryKind::dialogue);
    const auto fixed = ATAAFixer::fix(sung, nullptr, smeProfile(), true, false);
    EXPECT_EQ(fixed.kind, SubtitleEntryKind::music);
    EXPECT_EQ(fixed.lines, sung.lines);
}

TEST(ATAAFixer, changesNothingButTheLinesAndTheSungKind) {
    auto entry = subtitle({"- il est parti...", "et revient (vite)"});
    entry.position = 7;
    entry.note = "note";
    entry.speaker = "ANNA";
    entry.verticalPosition = 3;
    entry.suppressedIssues = {"hangingWord"};
    auto fixed = ATAAFixer::fix(entry, nullptr, ATAAProfile::cinemaFR(), true, false);
    // Without this check the test could pass on a fix that did nothing.
    EXPECT_NE(fixed.lines, entry.lines);
    // Putting the old lines back leaves the comparison of whole entries to catch a change in the
    // other fields.
    fixed.lines = entry.lines;
    EXPECT_EQ(fixed, entry);
}

TEST(ATAAFixer, wrapsFreeBurnSubtitlesToFiftyCharacters) {
    // 25 letters, a space and 24 letters make exactly 50, which still fits; one more letter forces
    // the break at the space.
    const auto fifty = std::string(25, 'a') + " " + std::string(24, 'b');
    const auto freeBurn = [](const SubtitleEntry& entry, const SubtitleEntry* previous = nullptr) {
        return ATAAFixer::fix(entry, previous, ATAAProfile::cinemaFR(), false, true).lines;
    };
    EXPECT_EQ(freeBurn(subtitle({fifty})), (Lines{fifty}));
    EXPECT_EQ(freeBurn(subtitle({fifty + "c"})), (Lines{std::string(25, 'a'), std::string(24, 'b') + "c"}));
    // Blank lines alone come back as one empty line, not as an empty list.
    EXPECT_EQ(freeBurn(subtitle({"", "  ", ""})), (Lines{""}));
    // The lines are joined into one text before wrapping, with a line break inside a line becoming
    // a space. Parentheses stay here, though the ordinary fix removes them.
    EXPECT_EQ(freeBurn(subtitle({" un\ndeux ", "", "trois   quatre (cinq)..."})),
              (Lines{"un deux trois  quatre (cinq)\u2026"}));
    // The previous subtitle ends in an empty line, yet its "Fin." still counts as a sentence end
    // and capitalises "suite".
    const auto previous = subtitle({"Fin.", ""});
    EXPECT_EQ(freeBurn(subtitle({"- suite", "- et fin"}), &previous), (Lines{"- Suite - et fin"}));
    const auto arabic = with(subtitle({"\u0646\u0639\u0645, \u0644\u0627?"}),
                             [](auto& e) { e.textDirection = TextDirection::rtl; });
    // Right-to-left text gets the Arabic comma and question mark in place of the Latin ones.
    EXPECT_EQ(freeBurn(arabic), (Lines{"\u0646\u0639\u0645\u060c \u0644\u0627\u061f"}));
}

TEST(ATAAFixer, capitalisesTheFirstLetterAfterLeadingMarks) {
    // Dashes, quotation marks and blanks are passed over to reach the letter, but a parenthesis is
    // not, so "(oui" keeps its small letter. The capital of "ß" is two letters, so the text can
    // grow in characters.
    EXPECT_EQ(ATAAFixer::capitalizeFirstLetter("- \u00ab \"\u2014\t\u00e9t\u00e9"),
              "- \u00ab \"\u2014\t\u00c9t\u00e9");
    EXPECT_EQ(ATAAFixer::capitalizeFirstLetter("\u00dfe"), "SSe");
    EXPECT_EQ(ATAAFixer::capitalizeFirstLetter("(oui"), "(oui");
    EXPECT_EQ(ATAAFixer::capitalizeFirstLetter("- "), "- ");
    EXPECT_EQ(ATAAFixer::removeForbiddenCharacters("[a](b);c\u00e9"), "abc\u00e9");
    EXPECT_EQ(ATAAFixer::withoutDialogueDash("- Oui"), "Oui");
    // The dash is recognised only at the very start, so a leading blank has to be trimmed
    // beforehand.
    EXPECT_EQ(ATAAFixer::withoutDialogueDash(" - Oui"), " - Oui");
}
