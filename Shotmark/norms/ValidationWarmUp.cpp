#include "Shotmark/norms/ValidationWarmUp.h"

#include "Shotmark/norms/NormsText.h"
#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

#include <thread>

namespace Shotmark {

namespace {

// A line ending in a function word, "Ca" and a lowercase letter after a full stop: every guarded
// pattern of the pack's findings is compiled.
void checkSampleSubtitle() {
    constexpr std::string_view line1 = "Ca va. et de";
    constexpr std::string_view line2 = "qu'il \u00e9crive";
    // The keys themselves: the app's translation may still be being set up on the main thread.
    const MessageTranslator keyOnly = [](const std::string& key, const std::vector<std::string>&) {
        return key;
    };
    (void)NormsText::length(line2);
    (void)languagePack("fr").typographyIssues(line1, line2, "Ca va. et de qu'il \u00e9crive",
                                              ValidationRules{}, nullptr, keyOnly);
}

} // namespace

void warmUpValidationInBackground() {
    // The packs are never destroyed, so the worker may still run while the program ends.
    std::thread(checkSampleSubtitle).detach();
}

} // namespace Shotmark
