/*
 * Runs the subtitle validator on hand-made subtitles and compares the complete list of findings in
 * order, so an extra or reordered finding fails a test as much as a wrong one. Table cases are
 * turned into validateEntry calls, and the returned issues are flattened into printable findings.
 * Separate tests cover free-burn mode, unusable frame rates, whole projects, the translator and
 * the contrast background. Apart from the translator test, the contexts set no translator, so the
 * expected messages are raw keys with their values filled in. Times are given in seconds, while
 * messages show rounded milliseconds, frames or seconds.
 */
#include "Shotmark/norms/ATAAValidation.h"
#include "Shotmark/norms/ValidationRulesStore.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using Level = ATAAIssue::Level;
using Kind = ATAAIssue::Kind;

namespace {

// An issue reduced to the four fields the tests compare. The defaulted equality covers all of
// them, so a changed message or level fails a case even when the key still matches.
struct Finding {
    std::string key;
    std::string message;
    Level level;
    Kind kind;

    bool operator==(const Finding&) const = default;
};

// GoogleTest finds this operator because it sits in the same namespace as the type, and uses it to
// print both lists when a comparison fails. The two enums appear as their numbers.
std::ostream& operator<<(std::ostream& out, const Finding& finding) {
    return out << finding.key << " \"" << finding.message << "\" level " << static_cast<int>(finding.level)
               << " kind " << static_cast<int>(finding.kind);
}

std::vector<Finding> findingsOf(const ATAAValidation& validation) {
    std::vector<Finding> findings;
    for (const auto& issue : validation.issues())
        findings.push_back({issue.key.value_or("<none>"), issue.message, issue.level, issue.kind});
    return findings;
}

// Fields not set here keep their defaults. The whole-project tests count results by id, so they
// depend on each new entry having an id of its own.
SubtitleEntry subtitle(double start, double end, std::vector<std::string> lines) {
    SubtitleEntry entry = {};
    entry.timeStart = start;
    entry.timeEnd = end;
    entry.lines = std::move(lines);
    return entry;
}

// The expected messages fit 24 frames per second: the minimum gap of 2 frames is shown as 83 ms.
// Cut distances are in frames as well. With a cut at 10.0, a start at 10.2 is 4.8 frames away,
// shown as 5, and falls in the danger zone of 12. A start at 10.5 is exactly 12 frames away and is
// accepted, and one at 10.05, 1.2 frames away, counts as lying on the cut.
ATAAProfile netflix() {
    return ATAAProfile::netflix();
}
// The default profile of the cases. Its limits, as the messages show them, are 40 characters a
// line and a reading speed between 4 and 15 characters per second, so a case meant to be silent
// has to stay inside them.
ATAAProfile cinemaProfile() {
    return ATAAProfile::cinemaFR();
}

// Designated initialisers must follow the declaration order, so moving a field here means
// reordering the cases. A case that leaves out expected asserts that nothing is found. The other
// defaults mean no neighbours, no known media length, no cuts and the extended SME switch off.
struct ValidationCase {
    const char* name = "";
    SubtitleEntry entry = {};
    ATAAProfile profile = cinemaProfile();
    std::vector<Finding> expected = {};
    std::optional<SubtitleEntry> next = std::nullopt;
    std::optional<SubtitleEntry> previous = std::nullopt;
    std::optional<double> mediaDuration = std::nullopt;
    std::vector<double> cutPoints = {};
    bool smeExtended = false;
    ValidationContext context = {};
};

// The neighbours go in as pointers into the case's own optionals, null when absent, so the case
// has to outlive the call. Cut points may be listed in any order, since SortedCutPoints sorts
// them; one case gives 10.0 before 8.0. Free-burn mode is fixed to off here and has its own tests.
ATAAValidation validate(const ValidationCase& c) {
    return ATAAValidation::validateEntry(c.entry, c.previous ? &*c.previous : nullptr,
                                         c.next ? &*c.next : nullptr, c.profile, c.smeExtended, false,
                                         c.mediaDuration, SortedCutPoints(c.cutPoints), c.context);
}

// Works on a copy and returns it, so a variation can be written inline in a case without touching
// the entry it started from.
template <class Change> SubtitleEntry withChange(SubtitleEntry entry, Change change) {
    change(entry);
    return entry;
}

// Changes one setting of a profile while the others stay. Switching on cut safety for the cinema
// profile, for instance, still gives no finding for a cut 0.1 s away, because that profile brings
// no danger zone.
template <class Change> ATAAProfile withProfile(ATAAProfile profile, Change change) {
    change(profile);
    return profile;
}

} // namespace

TEST(SubtitleValidator, findsExactlyTheFindingsOfRealLookingSubtitles) {
    // Switches on the contrast check by itself. The music and sound-effect checks also need
    // smeExtended, as the case without that switch shows.
    const auto smeOn = withProfile(cinemaProfile(), [](auto& p) { p.smeEnabled = true; });
    const auto music = [](std::string text) {
        return withChange(subtitle(1.0, 3.0, {std::move(text)}),
                          [](auto& e) { e.kind = SubtitleEntryKind::music; });
    };
    // The text has 15 characters in 2 seconds, 7.5 per second, which is inside the cinema limits,
    // so the colour alone decides the outcome. White with an alpha of 0.2 still passes on black.
    const auto coloured = [](CodableColor colour) {
        return withChange(subtitle(1.0, 3.0, {"Bonjour à tous."}),
                          [&](auto& e) { e.textColorOverride = colour; });
    };
    // Marks the entry as a dialogue, which reverses the dash rule: two lines then need a dash
    // each, while a dash in an unmarked subtitle is reported. A hyphen with no space after it does
    // not count as a dash.
    const auto dialogue = [](SubtitleEntry entry) {
        return withChange(std::move(entry), [](auto& e) { e.isDialog = true; });
    };
    // Overlap is checked between subtitles in the same half of the screen. Row 5 is in another
    // half than the unplaced neighbour, so their overlap of 0.5 s is ignored; row 12 shares its
    // half and is reported.
    const auto placed = [](SubtitleEntry entry, std::uint8_t row) {
        return withChange(std::move(entry), [&](auto& e) { e.verticalPosition = row; });
    };
    const std::vector<ValidationCase> cases = {
        {.name = "a clean two-line subtitle",
         .entry = subtitle(10.0, 13.0, {"Je suis allé au marché", "ce matin avec ma sœur."})},
        {.name = "media bounds: starts within half a millisecond of the end",
         .entry = subtitle(59.9996, 61.9996, {"Bonjour à tous."}),
         .expected = {{"outOfBounds", "v.outOfBounds 00:01:00,000", Level::warning, Kind::timing}},
         .mediaDuration = 60.0},
        {.name = "media bounds: starts before the end",
         .entry = subtitle(59.999, 61.999, {"Bonjour à tous."}),
         .mediaDuration = 60.0},
        {.name = "media bounds: no length known",
         .entry = subtitle(59.9996, 61.9996, {"Bonjour à tous."}),
         .mediaDuration = 0.0},
        {.name = "zero duration: only the invalid duration",
         .entry = subtitle(5.0, 5.0, {"Bonjour à tous."}),
         .expected = {{"invalidDuration", "v.invalidDuration", Level::error, Kind::timing}}},
        {.name = "minimum duration reached within tolerance",
         .entry = subtitle(1.0, 1.833, {"Oui, merci."}),
         .profile = netflix()},
        {.name = "too short",
         .entry = subtitle(1.0, 1.832, {"Oui, merci."}),
         .profile = netflix(),
         .expected = {{"tooShort", "v.tooShort 832 ms 833 ms", Level::error, Kind::timing}}},
        {.name = "maximum duration reached within tolerance",
         .entry = subtitle(1.0, 8.0004,
                           {"Il faudra que tu passes me voir demain", "pour qu'on en parle tranquillement."}),
         .profile = netflix()},
        {.name = "too long",
         .entry = subtitle(1.0, 8.001,
                           {"Il faudra que tu passes me voir demain", "pour qu'on en parle tranquillement."}),
         .profile = netflix(),
         .expected = {{"tooLong", "v.tooLong 7001 ms 7", Level::error, Kind::timing}}},
        {.name = "minimum above maximum gives both",
         .entry = subtitle(1.0, 3.0, {"Viens ici."}),
         .profile = withProfile(cinemaProfile(),
                                [](auto& p) {
                                    // 72 frames at 24 per second are the 3000 ms in the expected
                                    // message, so a subtitle of 2 seconds is too short.
                                    p.minDurationFrames = 72;
                                    // The same 2 seconds are also above this maximum. The two
                                    // limits are tested independently, and the message shows 1.5
                                    // rounded to 2.
                                    p.maxDuration = 1.5;
                                }),
         .expected = {{"tooShort", "v.tooShort 2000 ms 3000 ms", Level::error, Kind::timing},
                      {"tooLong", "v.tooLong 2000 ms 2", Level::error, Kind::timing}}},
        {.name = "gap at the minimum within tolerance",
         .entry = subtitle(1.0, 2.0, {"Oui, merci."}),
         .profile = netflix(),
         .next = subtitle(2.083, 3.0, {"Bonjour."})},
        {.name = "gap too short",
         .entry = subtitle(1.0, 2.0, {"Oui, merci."}),
         .profile = netflix(),
         .expected = {{"gapTooShort", "v.gapTooShort 83 ms 2 83 ms", Level::error, Kind::timing}},
         .next = subtitle(2.0825, 3.0, {"Bonjour."})},
        {.name = "slight overlap within tolerance counts as a short gap",
         .entry = subtitle(1.0, 2.0, {"Oui, merci."}),
         .profile = netflix(),
         .expected = {{"gapTooShort", "v.gapTooShort 0 ms 2 83 ms", Level::error, Kind::timing}},
         .next = subtitle(1.9996, 3.0, {"Bonjour."})},
        {.name = "overlap",
         .entry = subtitle(1.0, 2.0, {"Oui, merci."}),
         .profile = netflix(),
         .expected = {{"overlap", "v.overlap 1 ms", Level::error, Kind::timing}},
         .next = subtitle(1.999, 3.0, {"Bonjour."})},
        {.name = "overlap across screen halves is not compared",
         .entry = placed(subtitle(1.0, 2.0, {"Oui, merci."}), 5),
         .next = subtitle(1.5, 3.0, {"Bonjour."})},
        {.name = "overlap within the bottom half",
         .entry = placed(subtitle(1.0, 2.0, {"Oui, merci."}), 12),
         .expected = {{"overlap", "v.overlap 500 ms", Level::error, Kind::timing}},
         .next = subtitle(1.5, 3.0, {"Bonjour."})},
        {.name = "reading speed too high",
         .entry = subtitle(1.0, 4.0, {"Je suis vraiment désolée,", "je ne savais pas du tout."}),
         .expected = {{"cpsHigh", "v.cpsTooFast 16.7 15", Level::warning, Kind::timing}}},
        {.name = "three characters are never too slow", .entry = subtitle(1.0, 3.0, {"Oui"})},
        {.name = "four characters can be too slow",
         .entry = subtitle(1.0, 3.0, {"Oui."}),
         .expected = {{"cpsLow", "v.cpsTooSlow 2.0 4", Level::warning, Kind::timing}}},
        {.name = "line 1 over the limit, counted in characters",
         .entry = subtitle(1.0, 4.0, {"Il est parti ce matin sans rien dire, hé."}),
         .expected = {{"lineTooLong", "v.line1TooLong 41 40", Level::error, Kind::text}}},
        {.name = "a letter with a combining accent is one character",
         .entry = subtitle(1.0, 4.0, {"Il est parti ce matin sans rien dire, he\u0301"})},
        {.name = "one long line against the Netflix limit",
         .entry = subtitle(1.0, 5.0, {"Nous avons attendu toute la nuit devant la gare."}),
         .profile = netflix(),
         .expected = {{"lineTooLong", "v.line1TooLong 48 42", Level::error, Kind::text}}},
        {.name = "line 2 over the limit",
         .entry = subtitle(1.0, 5.0, {"Écoute-moi bien.", "Nous avons attendu toute la nuit à la gare."}),
         .expected = {{"lineTooLong", "v.line2TooLong 43 40", Level::error, Kind::text}}},
        {.name = "forbidden characters, once",
         .entry = subtitle(1.0, 3.0, {"Bonjour (ami) ; [sic]"}),
         .expected = {{"forbiddenChars", "v.forbiddenChars", Level::warning, Kind::text}}},
        {.name = "three dots",
         .entry = subtitle(1.0, 3.0, {"Attendez..."}),
         .expected = {{"threeDots", "v.threeDots", Level::warning, Kind::text}}},
        {.name = "the ellipsis character", .entry = subtitle(1.0, 3.0, {"Attendez\u2026"})},
        {.name = "dots at the end of line 1 and the start of line 2 never combine",
         .entry = subtitle(1.0, 3.0, {"Attendez..", ".Oui"})},
        {.name = "unbalanced lines, after the language findings",
         .entry = subtitle(1.0, 3.0, {"Je pense que", "oui"}),
         .expected = {{"hangingWord", "v.hangingWord", Level::warning, Kind::text},
                      {"unbalanced", "v.unbalanced 12 3", Level::warning, Kind::text}}},
        {.name = "a one-word line 1 is never unbalanced, a longer line 2 never anti-pyramidal",
         .entry = subtitle(1.0, 4.0, {"Non.", "Il est parti hier soir vers minuit."})},
        {.name = "sentence break: strongly anti-pyramidal, not unbalanced",
         .entry = subtitle(1.0, 4.0, {"Je ne veux plus jamais le voir.", "Va-t'en !"}),
         .expected = {{"antiPyramidal", "v.antiPyramidalStrong 31 9", Level::info, Kind::text}}},
        {.name = "anti-pyramidal",
         .entry = subtitle(1.0, 4.0, {"Nous partirons demain matin,", "sans bagages."}),
         .expected = {{"antiPyramidal", "v.antiPyramidal 28 13", Level::info, Kind::text}}},
        {.name = "dialogue without its second dash",
         .entry = dialogue(subtitle(1.0, 3.0, {"- Oui.", "Non."})),
         .expected = {{"dialogDash", "v.dialogDashMissing", Level::warning, Kind::text}}},
        {.name = "dialogue of one line with its dash",
         .entry = dialogue(subtitle(1.0, 3.0, {"- Oui, j'arrive."}))},
        {.name = "dash outside a dialogue",
         .entry = subtitle(1.0, 3.0, {"Tu viens ?", "- Oui, j'arrive."}),
         .expected = {{"dialogDash", "v.dialogDashOutside", Level::warning, Kind::text}}},
        {.name = "a hyphen without a space is no dash", .entry = subtitle(1.0, 3.0, {"-Oui, j'arrive."})},
        {.name = "cut safety: edge on the cut",
         .entry = subtitle(10.05, 12.0, {"Bonjour à tous."}),
         .profile = netflix(),
         .cutPoints = {3.0, 10.0}},
        {.name = "cut safety: edge in the danger zone",
         .entry = subtitle(10.2, 12.0, {"Bonjour à tous."}),
         .profile = netflix(),
         .expected = {{"cutSafetyIN", "v.cutSafety IN 5 12", Level::warning, Kind::timing}},
         .cutPoints = {3.0, 10.0}},
        {.name = "cut safety: edge far enough",
         .entry = subtitle(10.5, 12.0, {"Bonjour à tous."}),
         .profile = netflix(),
         .cutPoints = {10.0}},
        {.name = "cut safety: the OUT edge only when asked",
         .entry = subtitle(8.0, 9.9, {"Bonjour à tous."}),
         .profile = netflix(),
         .cutPoints = {10.0}},
        {.name = "cut safety at both edges, cuts given unsorted",
         .entry = subtitle(8.1, 9.9, {"Bonjour à tous."}),
         .profile = withProfile(netflix(), [](auto& p) { p.cutSafetyCheckOut = true; }),
         .expected = {{"cutSafetyIN", "v.cutSafety IN 2 12", Level::warning, Kind::timing},
                      {"cutSafetyOUT", "v.cutSafety OUT 2 12", Level::warning, Kind::timing}},
         .cutPoints = {10.0, 8.0}},
        {.name = "cut safety without a danger zone",
         .entry = subtitle(10.1, 12.0, {"Bonjour à tous."}),
         .profile = withProfile(cinemaProfile(), [](auto& p) { p.cutSafetyEnabled = true; }),
         .cutPoints = {10.0}},
        {.name = "SME music without its marker",
         .entry = music("La la la"),
         .profile = smeOn,
         .expected = {{"smeMusicMarker", "v.smeMusicMarker", Level::info, Kind::text}},
         .smeExtended = true},
        {.name = "SME music with its marker",
         .entry = music("\u266a La la la \u266a"),
         .profile = smeOn,
         .smeExtended = true},
        {.name = "SME music needs the extended switch", .entry = music("La la la"), .profile = smeOn},
        {.name = "SME sound effect in a dialogue subtitle",
         .entry = subtitle(1.0, 3.0, {"[Porte qui claque]"}),
         .profile = smeOn,
         .expected = {{"forbiddenChars", "v.forbiddenChars", Level::warning, Kind::text},
                      {"smeSoundEffect", "v.smeSoundEffectHint", Level::info, Kind::text}},
         .smeExtended = true},
        {.name = "SME: a star followed by a hyphen is no sound effect",
         .entry = subtitle(1.0, 3.0, {"*-Attends, j'arrive."}),
         .profile = smeOn,
         .smeExtended = true},
        {.name = "SME contrast: yellow on a white box",
         .entry = coloured({1, 1, 0, 1}),
         .profile = smeOn,
         .expected = {{"smeContrast", "v.smeContrastLow", Level::warning, Kind::text}},
         .context = ValidationContext{.rules = {}, .contrastBackground = {1, 1, 1, 1}}},
        {.name = "SME contrast: white on black", .entry = coloured({1, 1, 1, 0.2}), .profile = smeOn},
        {.name = "SME off: no contrast check", .entry = coloured({0, 0, 0, 1})},
        {.name = "a third line is never looked at",
         .entry =
             subtitle(1.0, 4.0,
                      {"Bonjour à tous.", "Asseyez-vous.", "Une troisième ligne bien trop longue (sic)..."})},
        {.name = "the language pack's findings in their place",
         .entry = subtitle(1.0, 3.0, {"Ca va ? oui", "et toi..."}),
         .expected = {{"threeDots", "v.threeDots", Level::warning, Kind::text},
                      {"caSansCedille", "v.caSansCedille", Level::warning, Kind::text},
                      {"lowercaseAfterPunct", "v.lowercaseAfterPunct", Level::warning, Kind::text}}},
        {.name = "lowercase after the previous subtitle's sentence end",
         .entry = dialogue(subtitle(3.0, 5.0, {"- et toi ?"})),
         .expected = {{"lowercaseAfterPrevSentence", "v.lowercaseAfterPrevSentence", Level::warning,
                       Kind::text}},
         .previous = subtitle(1.0, 2.5, {"Bonjour."})},
        {.name = "switched-off checks stay silent",
         .entry = subtitle(1.0, 1.2, {"Attendez... (vraiment) ce n'est pas possible du tout"}),
         .next = subtitle(1.21, 2.0, {"Oui."}),
         .context = ValidationContext{.rules = {false, false, false, false, false, false, false, false, false,
                                                false, false, false, 10, 15, false, 3.0}}},
    };
    // The name identifies the case on failure, and the loop continues with the next one. The last
    // case lists its rules by position, so a field added to or moved within ValidationRules would
    // shift those values without the names showing it.
    for (const auto& c : cases)
        EXPECT_EQ(findingsOf(validate(c)), c.expected) << c.name;
}

// The entry would break several rules at once: zero duration, a start after the media end, a cut
// at its start, forbidden characters and a long line. An empty result also has a level, the lowest
// one used here, info.
TEST(SubtitleValidator, checksNothingInFreeBurnMode) {
    const auto entry = subtitle(5.0, 5.0, {"Attendez... (vraiment) ce n'est pas possible du tout, hein"});
    const auto validation =
        ATAAValidation::validateEntry(entry, nullptr, nullptr, cinemaProfile(), true, true, 1.0,
                                      SortedCutPoints({5.0}), ValidationContext{});
    EXPECT_TRUE(validation.issues().empty());
    EXPECT_EQ(validation.level(), Level::info);
}

TEST(SubtitleValidator, skipsFrameBasedChecksWithoutAUsableFrameRate) {
    // NaN needs its own run because every ordering comparison with it is false, so a guard written
    // as fps <= 0 would let it through.
    for (const double fps : {0.0, -24.0, std::nan("")}) {
        auto profile = netflix();
        profile.fps = fps;
        // With a usable rate this entry would be too short at 0.1 s, too close to the next one at
        // 0.01 s and 0.2 s from a cut. Those checks need frames and are skipped. Reading speed
        // needs seconds alone: 4 characters in 0.1 s are 40.0 per second.
        const auto entry = subtitle(10.2, 10.3, {"Oui."});
        const auto next = subtitle(10.31, 11.0, {"Non."});
        const auto validation = ATAAValidation::validateEntry(
            entry, nullptr, &next, profile, false, false, {}, SortedCutPoints({10.0}), ValidationContext{});
        EXPECT_EQ(findingsOf(validation),
                  (std::vector<Finding>{{"cpsHigh", "v.cpsTooFast 40.0 17", Level::warning, Kind::timing}}))
            << fps;
    }
}

// The entries are passed out of order, so neighbours are right only if validateAll sorts by time
// first. Sorted, the early one ends at 4.5 and the late one starts at 4.0. The overlap of 500 ms
// is reported on the earlier subtitle and not on its neighbour.
TEST(SubtitleValidator, validatesAWholeProjectInTimeOrder) {
    auto late = subtitle(4.0, 6.0, {"Bonjour à tous."});
    auto early = subtitle(1.0, 4.5, {"Asseyez-vous, je vous prie."});
    auto middle = subtitle(8.0, 9.0, {"Merci."});
    auto sharedId = subtitle(20.0, 22.0, {"Attendez..."});
    // Two entries now share an id, so four subtitles give three results.
    sharedId.id = middle.id;
    const auto results = ATAAValidation::validateAll({late, middle, early, sharedId}, cinemaProfile(), false,
                                                     {}, {}, ValidationContext{});
    // Fatal on purpose of order: the lookups below use at, which throws when an id is missing.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(findingsOf(results.at(early.id)),
              (std::vector<Finding>{{"overlap", "v.overlap 500 ms", Level::error, Kind::timing}}));
    EXPECT_TRUE(results.at(late.id).issues().empty());
    // The later of two subtitles with one id wins.
    EXPECT_EQ(findingsOf(results.at(middle.id)),
              (std::vector<Finding>{{"threeDots", "v.threeDots", Level::warning, Kind::text}}));
}

// Free-burn mode still returns a result for each entry, just without issues, so a caller can look
// up any id. An empty project gives an empty map.
TEST(SubtitleValidator, validatesNothingOfAWholeProjectInFreeBurnMode) {
    const auto entries =
        std::vector<SubtitleEntry>{subtitle(1.0, 1.0, {"Attendez..."}), subtitle(0.5, 3.0, {"Oui"})};
    const auto results =
        ATAAValidation::validateAll(entries, cinemaProfile(), true, {}, {}, ValidationContext{});
    ASSERT_EQ(results.size(), 2u);
    for (const auto& [id, validation] : results)
        EXPECT_TRUE(validation.issues().empty());
    EXPECT_TRUE(ATAAValidation::validateAll({}, cinemaProfile(), false, {}, {}, ValidationContext{}).empty());
}

TEST(SubtitleValidator, usesTheTranslatorForEveryMessage) {
    ValidationContext context;
    // The translator receives the key with its "%@" marks still in place and the values
    // separately. Returning just their number shows that "tooShort" brings two values and
    // "caSansCedille" none.
    context.translate = [](const std::string& key, const std::vector<std::string>& values) {
        return "[" + key + "|" + std::to_string(values.size()) + "]";
    };
    // 7 characters in 0.1 s break the duration and speed limits, and "Ca" lacks its cedilla, which
    // gives messages with and without values in one call.
    const auto entry = subtitle(1.0, 1.1, {"Ca va ?"});
    const auto validation = ATAAValidation::validateEntry(entry, nullptr, nullptr, cinemaProfile(), false,
                                                          false, {}, SortedCutPoints(), context);
    std::vector<std::string> messages;
    for (const auto& issue : validation.issues())
        messages.push_back(issue.message);
    EXPECT_EQ(messages, (std::vector<std::string>{"[v.tooShort %@ %@|2]", "[v.cpsTooFast %@ %@|2]",
                                                  "[v.caSansCedille|0]"}));
}

// While the box is switched off its colour is ignored and opaque black stands in. Once it is on,
// the colour is taken over with its alpha of 0.5.
TEST(SubtitleValidator, measuresContrastAgainstTheStyleBoxOnlyWhenItIsDrawn) {
    SubtitleStyleProfile style;
    style.backgroundColor = {1, 1, 1, 0.5};
    EXPECT_EQ(ValidationContext::current(style).contrastBackground, (CodableColor{0, 0, 0, 1}));
    style.backgroundEnabled = true;
    EXPECT_EQ(ValidationContext::current(style).contrastBackground, (CodableColor{1, 1, 1, 0.5}));
    // Compares with the shared store instead of fixed values, so the test holds whatever rules are
    // stored on the machine.
    EXPECT_EQ(ValidationContext::current().rules, ValidationRulesStore::shared().rules());
}
