/*
 * Translates the keys of quality-control issues into the French words of the report. Two constant
 * tables are searched from the start: one lists the keys that count as technical, the other pairs
 * a key with its localisation key. The text itself comes from the Localizer in reportLanguage, and
 * no state is kept between calls.
 */
#include "Shotmark/export/QCIssueLabels.h"

#include "Platform/Localizer.h"

#include <array>
#include <string_view>
#include <utility>

namespace Shotmark::QCReportGenerator {

namespace {

constexpr std::array technicalKeys{std::string_view("cpsHigh"), std::string_view("cpsLow"),
                                   std::string_view("outOfBounds"), std::string_view("cutSafetyIN"),
                                   std::string_view("cutSafetyOUT")};

// Several keys may share one text, as the three for a missing capital do. The size is written out
// and must follow the list: a pair too many does not compile, while a pair too few leaves an empty
// one at the end with a null localisation key.
constexpr std::array<std::pair<std::string_view, const char*>, 29> criterionKeys{{
    {"cpsHigh", "qc.cpsTooFast"},
    {"cpsLow", "qc.cpsTooSlow"},
    {"outOfBounds", "qc.outOfBounds"},
    {"cutSafetyIN", "qc.cutSafetyIN"},
    {"cutSafetyOUT", "qc.cutSafetyOUT"},
    {"frenchQuotes", "qc.frenchQuotes"},
    {"forbiddenChars", "qc.forbiddenChars"},
    {"threeDots", "qc.threeDots"},
    {"caSansCedille", "qc.cedilla"},
    {"lowercaseAfterPunct", "qc.missingCapital"},
    {"line2LowercaseAfterPunct", "qc.missingCapital"},
    {"lowercaseAfterPrevSentence", "qc.missingCapital"},
    {"hangingWord", "qc.semanticBreak"},
    {"antiPyramidal", "qc.antiPyramidal"},
    {"unbalanced", "qc.unbalanced"},
    {"dialogDash", "qc.dialogDash"},
    {"lineTooLong", "qc.lineTooLong"},
    {"tooShort", "qc.tooShort"},
    {"tooLong", "qc.tooLong"},
    {"gapTooShort", "qc.gapTooShort"},
    {"overlap", "qc.overlap"},
    {"invalidDuration", "qc.invalidDuration"},
    {"smeContrast", "qc.smeContrast"},
    {"smeMusicMarker", "qc.smeMusicMarker"},
    {"smeSoundEffect", "qc.smeSoundEffect"},
    {"arabicQuotes", "qc.arabicQuotes"},
    {"bindingWord", "qc.bindingWord"},
    {"harakatDetected", "qc.harakat"},
    {"latinPunctInArabic", "qc.latinPunctInArabic"},
}};

} // namespace

// Whatever is not in the technical list counts as linguistic, unknown keys and "lineTooLong"
// included.
std::string issueCategory(const std::string& issueKey) {
    for (const auto key : technicalKeys) {
        if (key == issueKey) return Platform::Localizer::textIn(reportLanguage, "qc.technical");
    }
    return Platform::Localizer::textIn(reportLanguage, "qc.linguistic");
}

// The fallback returns the caller's own text unescaped, so it must be escaped before it goes into
// HTML.
std::string issueCriterion(const std::string& issueKey) {
    for (const auto& [key, localisationKey] : criterionKeys) {
        if (key == issueKey) return Platform::Localizer::textIn(reportLanguage, localisationKey);
    }
    return issueKey;
}

} // namespace Shotmark::QCReportGenerator
