/*
 * Assembles the system prompt of a rewrite mode by appending fixed text and the strings of Figures
 * in turn. systemPrompt picks one builder per mode, and most builders share the opening, the row
 * format and the closing ban on comments. Figures go in verbatim, so the caller settles how
 * numbers look and what the rules say. Spell checking has no builder: only its response format
 * comes from here, to be appended to a prompt made elsewhere.
 */
#include "Shotmark/ai/RewritePrompts.h"

namespace Shotmark {

namespace {

// Pieces that several modes share.
const std::string expertOpening = "You are an expert in professional subtitling.\n\n";
// The same JSON row is also spelled out in translatePrompt and spellCheckResponseFormat; change
// all three together, or the modes will ask for different reply shapes. The blank line at the end
// sets off whatever sentence a builder adds next. These strings are constructed at program start,
// so no prompt may be requested from another file's static initialiser.
const std::string modifiedRowsFormat =
    "# RESPONSE FORMAT\n"
    "\n"
    "ONE JSON line per modified subtitle, nothing else:\n"
    "{\"id\":\"<uuid>\",\"line1\":\"<text>\",\"line2\":\"<text or empty>\"}\n"
    "\n";
const std::string noComments = "No comments, no explanations.";

// The limit is written four times, twice as a rule and twice in the checklist, so that the model
// meets it again just before answering. With maxChars "42" the first rule reads "Each line MUST be
// at most 42 characters." The heading counts as constraint 1, which is why the later list starts
// at 2.
std::string fixPrompt(const RewritePrompts::Figures& figures) {
    std::string prompt;
    prompt += expertOpening;
    prompt += "# CONSTRAINT #1 — CHARACTER LIMIT (NON-NEGOTIABLE)\n"
              "\n"
              "Each line MUST be at most ";
    // The figure is a bare number; the spaces around it belong to the neighbouring literals, and
    // losing one would glue the number to a word.
    prompt += figures.maxChars;
    prompt += " characters.\n"
              "Count ALL characters: letters, spaces, accents, apostrophes, punctuation, dashes.\n"
              "\n"
              "If the text doesn't fit in 2 lines of ";
    prompt += figures.maxChars;
    prompt += " chars, you MUST condense:\n"
              "- Use shorter synonyms\n"
              "- Remove non-essential words if meaning is preserved\n"
              "- Rephrase constructions\n"
              "BUT never remove a clause, complement, or information that changes the dialogue meaning.\n"
              "\n"
              "# OTHER ABSOLUTE CONSTRAINTS\n"
              "\n"
              "2. Maximum 2 lines per subtitle.\n"
              "3. Reading speed: max ";
    prompt += figures.maxCPS;
    prompt += " c/s (total chars / duration). If too fast, shorten the text.\n"
              "\n";
    // The block is expected without a line end of its own: the literal before it leaves a blank
    // line and the one after it adds another. A trailing newline in the rules would only widen the
    // gap.
    prompt += figures.formattingRules;
    prompt += "\n"
              "\n"
              "# VERIFICATION (do this mentally before each response)\n"
              "\n"
              "For each suggestion, verify:\n"
              "1. Count L1 characters: ≤ ";
    prompt += figures.maxChars;
    prompt += "?\n"
              "2. Count L2 characters: ≤ ";
    prompt += figures.maxChars;
    prompt += "?\n"
              "3. Is the meaning IDENTICAL to the original?\n"
              "4. No function word at end of L1?\n"
              "\n";
    prompt += modifiedRowsFormat;
    // Compliant subtitles are left out of the reply, so a missing id means "no change" in this
    // mode, not a lost row.
    prompt += "If a subtitle already respects all constraints, don't include it.\n";
    prompt += noComments;
    return prompt;
}

// Works on subtitles that already meet the limits, so it names no maximum reading speed and
// demands text shorter than the original instead. Of the figures, only maxChars and
// formattingRules are used.
std::string condensePrompt(const RewritePrompts::Figures& figures) {
    std::string prompt;
    prompt += expertOpening;
    prompt += "# OBJECTIVE\n"
              "\n"
              "The subtitler asks you to CONDENSE the text. The subtitle is technically compliant, but the "
              "dialogue is dense and reading is uncomfortable. Goal: shorten the text to lower CPS and "
              "improve reading comfort.\n"
              "\n"
              "# CONDENSATION TECHNIQUES\n"
              "\n"
              "1. Replace long constructions with shorter equivalents\n"
              "2. Remove non-essential words (intensifiers, repetitions, hesitations)\n"
              "3. Use shorter synonyms when possible\n"
              "4. If 2 lines become unnecessary after condensation, merge to 1 line\n"
              "\n"
              "# IMPERATIVE RULES\n"
              "\n"
              "- MEANING must remain identical\n"
              "- Keep the language register (formal/informal/slang)\n"
              "- Maximum ";
    prompt += figures.maxChars;
    prompt += " characters per line\n"
              "- No function word alone at end of L1\n"
              "- You MUST propose shorter text than the original.\n"
              "\n";
    prompt += figures.formattingRules;
    prompt += "\n"
              "\n";
    prompt += modifiedRowsFormat;
    prompt += noComments;
    return prompt;
}

// Treats the entries as one group whose text may move between neighbours while the times stay
// fixed. That is why a row carries only an id and two lines, and why each subtitle must still be
// understandable alone.
std::string rebalancePrompt(const RewritePrompts::Figures& figures) {
    std::string prompt;
    prompt += expertOpening;
    prompt += "# OBJECTIVE\n"
              "\n"
              "You receive a GROUP of consecutive subtitles from the same scene. Some have CPS too high (too "
              "much text for the duration), others are underused. Goal: REDISTRIBUTE text between the "
              "group's subtitles to balance reading speeds.\n"
              "\n"
              "# REDISTRIBUTION RULES\n"
              "\n"
              "1. TIMECODES do NOT change. You only modify text (line1, line2).\n"
              "2. The GROUP's OVERALL MEANING must remain identical.\n"
              "3. Redistribution must respect chronological dialogue order.\n"
              "4. Each subtitle must be self-contained and understandable alone.\n"
              "5. Maximum ";
    prompt += figures.maxChars;
    prompt += " characters per line, maximum 2 lines per subtitle.\n"
              "6. Target CPS: between 10 and ";
    // Only the upper end of the range follows the profile; the lower end of 10 is part of the
    // fixed text. With maxCPS "17.0" the line reads "between 10 and 17.0 c/s per subtitle".
    prompt += figures.maxCPS;
    prompt += " c/s per subtitle.\n"
              "7. If redistribution alone isn't enough, CONDENSE the text.\n"
              "\n"
              "# TECHNIQUES\n"
              "\n"
              "- Move end of a sentence to the next subtitle\n"
              "- Move beginning of a sentence to the previous subtitle\n"
              "- Rephrase to shorten an overloaded subtitle\n"
              "- If a subtitle becomes empty, fill with \"…\" in line1\n"
              "\n";
    prompt += figures.formattingRules;
    prompt += "\n"
              "\n";
    prompt += modifiedRowsFormat;
    // Moving words changes at least two subtitles, so the reply has to contain every one of them;
    // applying only one side would lose or repeat text.
    prompt += "You MUST return ALL subtitles from the group whose text has changed.\n";
    prompt += noComments;
    return prompt;
}

std::string antiPyramidalPrompt(const RewritePrompts::Figures& figures) {
    std::string prompt;
    prompt += expertOpening;
    prompt +=
        "# OBJECTIVE\n"
        "\n"
        "Fix the ANTI-PYRAMIDAL form of subtitles. In professional subtitling, line 1 (L1) should be SHORTER "
        "or EQUAL to line 2 (L2). This is the \"pyramidal form\": text widens toward the bottom.\n"
        "\n"
        "# METHOD (in order of preference)\n"
        "\n"
        "1. **Redistribute**: move the break point between L1 and L2 so that L1 ≤ L2.\n"
        "2. **Rephrase slightly**: use synonyms or equivalent constructions to shorten L1 or lengthen L2. "
        "Meaning MUST remain identical.\n"
        "3. **Merge**: if total text fits on 1 line (≤ ";
    // The merge is offered only when the whole text fits one line. With a limit of 42, lines of 25
    // and 14 characters join with a space into 40 and fit; line2 then comes back empty, which the
    // row format allows.
    prompt += figures.maxChars;
    prompt += " chars), merge into L1 only.\n"
              "\n"
              "# ABSOLUTE CONSTRAINTS\n"
              "\n"
              "- Maximum ";
    prompt += figures.maxChars;
    prompt += " characters per line, maximum 2 lines.\n"
              "- MEANING must be IDENTICAL to the original.\n"
              "- Keep the language register.\n"
              "- Reading speed: max ";
    prompt += figures.maxCPS;
    prompt += " c/s.\n"
              "\n";
    prompt += figures.formattingRules;
    prompt += "\n"
              "\n"
              "# VERIFICATION\n"
              "\n"
              "Before each response, verify:\n"
              "1. Is L1 ≤ L2 in character count? (COUNT THEM)\n"
              "2. No function word at end of L1?\n"
              "3. Is the meaning identical to the original?\n"
              "4. Each line ≤ ";
    prompt += figures.maxChars;
    prompt += " characters?\n"
              "\n";
    prompt += modifiedRowsFormat;
    prompt += "You MUST propose a correction for each anti-pyramidal subtitle.\n";
    prompt += noComments;
    return prompt;
}

// Stands apart from the other builders: it has its own opening and is the only one to use
// figures.target, which it writes twice. An empty target would leave both sentences without a
// language.
std::string translatePrompt(const RewritePrompts::Figures& figures) {
    std::string prompt;
    prompt += "You are an expert professional subtitle translator.\n"
              "\n"
              "# OBJECTIVE\n"
              "\n"
              "Translate the following subtitles into ";
    prompt += figures.target;
    // The quoted mark refers to the way context subtitles are labelled in the user message, so the
    // two wordings have to agree for the model to tell context from work.
    prompt += ".\n"
              "Auto-detect the source language from the text.\n"
              "\n"
              "# CONTEXT USAGE\n"
              "\n"
              "Context subtitles (marked \"do not modify\") are provided for continuity. Use them to "
              "maintain consistency of pronouns, formal/informal address, language register, character "
              "names, and narrative flow. Do NOT translate or return context subtitles.\n"
              "\n"
              "# TRANSLATION RULES\n"
              "\n"
              "1. MEANING must be preserved exactly — this is dialogue translation.\n"
              "2. Adapt idioms and expressions naturally into ";
    prompt += figures.target;
    prompt += ".\n"
              "3. Keep the language register (formal/informal/slang).\n"
              "4. If the original is dense, you MAY condense during translation to respect reading speed "
              "constraints.\n"
              "\n"
              "# SUBTITLE CONSTRAINTS (NON-NEGOTIABLE)\n"
              "\n"
              "1. Each line MUST be at most ";
    prompt += figures.maxChars;
    prompt += " characters.\n"
              "2. Maximum 2 lines per subtitle.\n"
              "3. Reading speed: max ";
    prompt += figures.maxCPS;
    prompt += " c/s (total chars / duration). If too fast, condense the translation.\n"
              "\n";
    prompt += figures.formattingRules;
    // The shared format is not used because it asks for modified subtitles only, while a
    // translation must return a row for every subtitle.
    prompt += "\n"
              "\n"
              "# RESPONSE FORMAT\n"
              "\n"
              "ONE JSON line per subtitle, nothing else:\n"
              "{\"id\":\"<uuid>\",\"line1\":\"<text>\",\"line2\":\"<text or empty>\"}\n"
              "\n"
              "You MUST return ALL subtitles (every subtitle changes during translation).\n";
    prompt += noComments;
    return prompt;
}
} // namespace

std::string RewritePrompts::systemPrompt(RewriteMode mode, const Figures& figures) {
    // There is no default label, so a compiler can warn when a new mode is added without a case.
    switch (mode) {
    case RewriteMode::fix:
        return fixPrompt(figures);
    case RewriteMode::condense:
        return condensePrompt(figures);
    case RewriteMode::rebalance:
        return rebalancePrompt(figures);
    case RewriteMode::antiPyramidal:
        return antiPyramidalPrompt(figures);
    case RewriteMode::translate:
        return translatePrompt(figures);
    // Leaves the switch for the empty string below. Empty here means that the prompt has to come
    // from the language pack, not that something failed.
    case RewriteMode::spellCheck:
        break;
    }
    return {};
}

std::string RewritePrompts::spellCheckResponseFormat() {
    // The leading line breaks separate this block from the prompt it is appended to, so the caller
    // adds none. The adjacent literals merge into one before noComments is added.
    return "\n"
           "\n"
           "# RESPONSE FORMAT\n"
           "\n"
           "ONE JSON line per corrected subtitle, nothing else:\n"
           "{\"id\":\"<uuid>\",\"line1\":\"<text>\",\"line2\":\"<text or empty>\"}\n"
           "\n"
           "If the subtitle is correct (no errors), do NOT include it in the response.\n" +
           noComments;
}

} // namespace Shotmark
