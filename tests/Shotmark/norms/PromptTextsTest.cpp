/*
 * Checks the prompts of five language packs in three ways: against pinned files on disk, for their
 * headings and limit counts, and for how the fix prompt quotes a subtitle and its issue. The tests
 * loop over one table of languages, fetch a pack by its tag and feed it the same made-up profile,
 * subtitle and issue. Some of those inputs contain words in braces that look like placeholders and
 * must come out unchanged. A change of wording in a pack therefore needs its pinned file updated,
 * and the table as well when a heading or a quoted label changes.
 */
#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace Shotmark;

namespace {

// A limit that appears nowhere else in the texts, so that counting it counts the insertions.
ATAAProfile festival() {
    auto profile = ATAAProfile::netflix();
    // The name holds a placeholder that has to survive literally. If the name went in first and
    // the limit were filled in afterwards, the prompt would read "Festival 37", which loses the
    // expected name and adds one to the count of 37.
    profile.name = "Festival {maxCharsPerLine}";
    profile.maxCharsPerLine = 37;
    return profile;
}

// The position must stay 12, because the subtitle labels in the language table contain "#12".
SubtitleEntry promptSubtitle(std::vector<std::string> lines) {
    SubtitleEntry entry;
    entry.position = 12;
    entry.lines = std::move(lines);
    return entry;
}

// The type is quoted as "grammaire" in the issue label of all five languages, so it is a fixed
// code and not translated text. The message carries "{text}", which the fix prompt has to quote as
// it stands.
AIReviewIssue issue(std::optional<std::string> suggestion) {
    AIReviewIssue issue;
    issue.type = AIReviewIssue::IssueType::grammaire;
    issue.message = "Accord {text} du participe";
    issue.suggestion = std::move(suggestion);
    return issue;
}

// The search resumes one character after the last hit, so overlapping matches count too: "aa" is
// found twice in "aaa". Neither "37" nor the category codes can overlap themselves, so their
// counts are plain ones.
std::size_t occurrences(std::string_view text, std::string_view what) {
    std::size_t count = 0;
    for (auto at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// Returns first- and second-level headings in text order, with their marks, so that a comparison
// also catches a swapped section or a changed level. A line starting with "### " is not collected.
std::vector<std::string> headings(std::string_view text) {
    std::vector<std::string> found;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further newline, find gives npos and min cuts it to the text size. The last
        // line is then still read, and start becomes size + 1, which ends the loop.
        const auto end = std::min(text.find('\n', start), text.size());
        const auto line = text.substr(start, end - start);
        if (line.starts_with("# ") || line.starts_with("## ")) found.emplace_back(line);
        start = end + 1;
    }
    return found;
}

// Expected values for one pack. The four lists are compared whole and in order, and limitsInReview
// is how often the number 37 occurs in the review prompt. The string views are safe to keep
// because they point at literals.
struct Language {
    std::string_view tag;
    std::vector<std::string> review, spellCheck, formatting, fix;
    std::size_t limitsInReview;
    std::string_view subtitleLabel, issueLabel, none, closingLine;
};

// Built once, on the first call, and shared by the tests. A new language needs a row here and a
// pinned file named after its tag.
const std::vector<Language>& languages() {
    static const std::vector<Language> all = {
        {"en",
         {"# MISSION", "# ACTIVE STANDARD", "# ISSUE CATEGORIES", "# RULES"},
         {"# OBJECTIVE", "# WHAT TO CORRECT", "# WHAT NOT TO TOUCH", "# CONSTRAINTS"},
         {"# FORMATTING", "# LINE BREAK RULES", "# MEANING PRESERVATION"},
         {"# INSTRUCTIONS", "## Line break rules", "# PRIORITY REQUEST FROM SUBTITLER"},
         3,
         "Subtitle #12:",
         "Issue detected (grammaire): ",
         "Previous suggestion: none",
         "Reply ONLY with the corrected text, nothing else."},
        {"fr",
         {"# MISSION", "# NORME EN VIGUEUR", "# CAT\u00c9GORIES DE PROBL\u00c8MES", "# R\u00c8GLES"},
         {"# OBJECTIF", "# CE QUE TU DOIS CORRIGER", "# CE QUE TU NE DOIS PAS TOUCHER", "# CONTRAINTES"},
         {"# MISE EN FORME", "# C\u00c9SURE ENTRE LES 2 LIGNES", "# PR\u00c9SERVATION DU SENS"},
         {"# CONSIGNES", "## R\u00e8gles de d\u00e9coupage en lignes",
          "# DEMANDE PRIORITAIRE DU SOUS-TITREUR"},
         4,
         "Sous-titre #12 :",
         "Probl\u00e8me d\u00e9tect\u00e9 (grammaire) : ",
         "Suggestion pr\u00e9c\u00e9dente : aucune",
         "R\u00e9ponds UNIQUEMENT avec le texte corrig\u00e9, rien d'autre."},
        {"de",
         {"# AUFTRAG", "# AKTIVER STANDARD", "# PROBLEMKATEGORIEN", "# REGELN"},
         {"# ZIEL", "# WAS KORRIGIERT WERDEN SOLL", "# WAS NICHT GE\u00c4NDERT WERDEN SOLL",
          "# EINSCHR\u00c4NKUNGEN"},
         {"# FORMATIERUNG", "# ZEILENUMBRUCH", "# SINNERHALTUNG"},
         {"# ANWEISUNGEN", "## Zeilenumbruch-Regeln", "# PRIORIT\u00c4RE ANFRAGE DES UNTERTITLERS"},
         2,
         "Untertitel #12:",
         "Erkanntes Problem (grammaire): ",
         "Vorheriger Vorschlag: keiner",
         "Antworte NUR mit dem korrigierten Text, sonst nichts."},
        {"es",
         {"# MISI\u00d3N", "# NORMA ACTIVA", "# CATEGOR\u00cdAS DE PROBLEMAS", "# REGLAS"},
         {"# OBJETIVO", "# QU\u00c9 CORREGIR", "# QU\u00c9 NO CAMBIAR", "# RESTRICCIONES"},
         {"# FORMATO", "# CORTE DE L\u00cdNEA", "# PRESERVACI\u00d3N DEL SENTIDO"},
         {"# INSTRUCCIONES", "## Reglas de corte de l\u00ednea",
          "# PETICI\u00d3N PRIORITARIA DEL SUBTITULADOR"},
         2,
         "Subt\u00edtulo #12:",
         "Problema detectado (grammaire): ",
         "Sugerencia anterior: ninguna",
         "Responde \u00daNICAMENTE con el texto corregido, nada m\u00e1s."},
        {"ar",
         {"# المهمة", "# المعيار المُطبّق", "# فئات المشاكل", "# القواعد"},
         {"# الهدف", "# ما يجب تصحيحه", "# ما لا يجب تغييره", "# القيود"},
         {"# التنسيق", "# تقسيم السطرين", "# الحفاظ على المعنى"},
         {"# التعليمات", "## قواعد تقسيم الأسطر", "# طلب ذو أولوية من المترجم"},
         2,
         "ترجمة #12:",
         "المشكلة المكتشفة (grammaire): ",
         "الاقتراح السابق: لا يوجد",
         "أجب فقط بالنص المصحح، لا شيء آخر."},
    };
    return all;
}

// The default third line is there to be dropped: the fix prompt quotes just the first two lines,
// joined by " | ". The instruction has three states that matter: absent, empty and filled.
std::string fixPrompt(const SubtitleLanguagePack& pack, std::optional<std::string> instruction,
                      std::optional<std::string> suggestion = std::nullopt,
                      std::vector<std::string> lines = {"Je suis all\u00e9", "au march\u00e9",
                                                        "(ignor\u00e9e)"}) {
    return pack.issueFixPrompt(promptSubtitle(std::move(lines)), issue(std::move(suggestion)), instruction,
                               festival());
}

// All five texts of a pack for one set of values, as the pinned files hold them.
std::string allTexts(const SubtitleLanguagePack& pack) {
    const auto profile = festival();
    // The order of the texts and the "=====" separators are part of the pinned files, so changing
    // either means renewing all of them. The fix prompt appears twice, once with a request and a
    // suggestion and once with neither, to pin both shapes.
    return pack.reviewSystemPrompt(profile) + "\n=====\n" + pack.spellCheckPrompt(profile) + "\n=====\n" +
           pack.formattingRules(profile) + "\n=====\n" +
           fixPrompt(pack, "Plus court {instruction}", "Je suis | l\u00e0") + "\n=====\n" +
           fixPrompt(pack, std::nullopt);
}

// Without the environment variable the path is relative to the working directory, so the test then
// has to run from the source root. The null check matters, since a path cannot be built from a
// null pointer.
std::filesystem::path pinnedFile(std::string_view tag) {
    const char* source = std::getenv("SHOTMARK_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests/Shotmark/norms/prompts" /
           (std::string(tag) + ".txt");
}

} // namespace

TEST(PromptTexts, areThePinnedTextsOfEveryLanguage) {
    for (const auto& language : languages()) {
        const auto texts = allTexts(languagePack(language.tag));
        const auto file = pinnedFile(language.tag);
        if (texts == TestSupport::readFile(file)) continue;
        // The texts as they are now, to compare with the pinned ones.
        const auto written = TestSupport::testOutputDir() / "prompts" / file.filename();
        std::filesystem::create_directories(written.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the failure names it. Binary mode keeps the line ends as they are, for a byte-exact
        // comparison.
        std::ofstream(written, std::ios::binary) << texts;
        // A non-fatal failure, so the loop goes on and one run writes out the texts of all
        // languages that differ.
        ADD_FAILURE() << file << " differs from the texts written to " << written;
    }
}

TEST(PromptTexts, haveTheirSectionsInOrderAndTheLimitWhereItBelongs) {
    for (const auto& language : languages()) {
        const auto& pack = languagePack(language.tag);
        const auto profile = festival();
        const auto review = pack.reviewSystemPrompt(profile);
        const auto spellCheck = pack.spellCheckPrompt(profile);
        const auto formatting = pack.formattingRules(profile);
        const auto fix = fixPrompt(pack, "Plus court");
        EXPECT_EQ(headings(review), language.review) << language.tag;
        EXPECT_EQ(headings(spellCheck), language.spellCheck) << language.tag;
        EXPECT_EQ(headings(formatting), language.formatting) << language.tag;
        EXPECT_EQ(headings(fix), language.fix) << language.tag;
        // The count differs by language, for example 4 in French and 2 in German, whereas the
        // other three prompts have one count for all languages.
        EXPECT_EQ(occurrences(review, "37"), language.limitsInReview) << language.tag;
        EXPECT_EQ(occurrences(spellCheck, "37"), 2u) << language.tag;
        EXPECT_EQ(occurrences(formatting, "37"), 1u) << language.tag;
        EXPECT_EQ(occurrences(fix, "37"), 2u) << language.tag;
        EXPECT_NE(review.find("Festival {maxCharsPerLine}"), std::string::npos) << language.tag;
        // The category codes stay French in every language, and each must be introduced once,
        // followed by a dash.
        for (const char* code :
             {"**orthographe** \u2014 ", "**grammaire** \u2014 ", "**ponctuation** \u2014 ",
              "**registre** \u2014 ", "**style** \u2014 ", "**coherence** \u2014 "})
            EXPECT_EQ(occurrences(review, code), 1u) << language.tag << " " << code;
        // Prompts have no newline at either end, so callers can join them with their own
        // separators. Three newlines in a row would mean two blank lines, such as an optional
        // block that left its spacing behind.
        for (const auto& text : {review, spellCheck, formatting, fix}) {
            EXPECT_FALSE(text.starts_with('\n') || text.ends_with('\n')) << language.tag;
            EXPECT_EQ(text.find("\n\n\n"), std::string::npos) << language.tag;
        }
    }
}

TEST(PromptTexts, fillTheFixPromptWithTheSubtitleAndTheIssue) {
    for (const auto& language : languages()) {
        const auto& pack = languagePack(language.tag);
        const auto withTwoLines = fixPrompt(pack, "");
        EXPECT_NE(withTwoLines.find(std::string(language.subtitleLabel) +
                                    "\n\"Je suis all\u00e9 | au march\u00e9\"\n\n"),
                  std::string::npos)
            << language.tag;
        EXPECT_NE(withTwoLines.find(std::string(language.issueLabel) + "Accord {text} du participe\n" +
                                    std::string(language.none) + "\n\n"),
                  std::string::npos)
            << language.tag;
        // The fix prompt with a request has three headings in the table. An empty string must drop
        // the third, just as a missing instruction does.
        EXPECT_EQ(headings(withTwoLines).size(), 2u) << language.tag << ": an empty request adds no block";
        EXPECT_TRUE(withTwoLines.ends_with("\n\n" + std::string(language.closingLine))) << language.tag;
        // An empty second line must not leave a dangling " | " behind, and a given suggestion
        // replaces the "none" wording.
        const auto oneLine = fixPrompt(pack, std::nullopt, "Oui", {"Je suis all\u00e9", ""});
        EXPECT_NE(oneLine.find("\n\"Je suis all\u00e9\"\n"), std::string::npos) << language.tag;
        EXPECT_EQ(oneLine.find(std::string(language.none)), std::string::npos) << language.tag;
        // With no lines at all the quotes remain, with nothing between them.
        const auto noLines = fixPrompt(pack, std::nullopt, std::nullopt, {});
        EXPECT_NE(noLines.find("\n\"\"\n"), std::string::npos) << language.tag;
    }
}
