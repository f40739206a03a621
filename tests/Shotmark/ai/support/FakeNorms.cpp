/*
 * Builds short, predictable texts from fields of the profile, so a test can tell from a prompt
 * which norm and which profile produced it. Findings are looked up by a subtitle's first line, and
 * the proposal is a changed copy, so the caller's entry stays as it was.
 */
#include "tests/Shotmark/ai/support/FakeNorms.h"

namespace AITestSupport {

using namespace Shotmark;

namespace {

std::string replacedDots(std::string text) {
    // The search restarts at the beginning each time and ends because the replacement holds no
    // full stop: five dots become "…" and two dots, which no longer match.
    for (auto at = text.find("..."); at != std::string::npos; at = text.find("..."))
        text.replace(at, 3, "\u2026");
    return text;
}

} // namespace

std::string FakeNorms::reviewSystemPrompt(const ATAAProfile& profile) const {
    return "REVIEW " + profile.name + " " + std::to_string(profile.maxCharsPerLine);
}

std::string FakeNorms::formattingRules(const ATAAProfile& profile) const {
    return "# RULES " + profile.language;
}

std::string FakeNorms::spellCheckPrompt(const ATAAProfile& profile) const {
    return "SPELL " + profile.language;
}

std::string FakeNorms::languageDisplayName(const ATAAProfile& profile) const {
    // Any code but exactly "en-US", "en-GB" included, gets the French name.
    return profile.language == "en-US" ? "English" : "Fran\u00E7ais";
}

std::vector<std::string> FakeNorms::soloFindingMessages(const SubtitleEntry& entry,
                                                        const ATAAProfile&) const {
    auto found = findingsByLine1.find(entry.line1());
    return found == findingsByLine1.end() ? std::vector<std::string>{} : found->second;
}

SubtitleEntry FakeNorms::fixedProposal(const SubtitleEntry& entry, const ATAAProfile&) const {
    SubtitleEntry fixed = entry;
    for (auto& line : fixed.lines)
        line = replacedDots(line);
    return fixed;
}

} // namespace AITestSupport
