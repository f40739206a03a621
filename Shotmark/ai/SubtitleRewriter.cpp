/*
 * Turns subtitles into the text of a model request and turns the reply back into proposals. The id
 * written in brackets before each subtitle is what ties the two halves together: a reply row is
 * matched to its subtitle by that id alone. Wording rules, findings and the final correction of a
 * proposal come from the shared norms object, which is held by reference and must outlive the
 * rewriter. Reply rows that can't be used are passed over without an error, so a partly broken
 * reply still yields its good rows.
 */
#include "Shotmark/ai/SubtitleRewriter.h"

#include "Platform/DecimalNumber.h"
#include "Shotmark/ai/AINorms.h"
#include "Shotmark/ai/AIReplyLines.h"
#include "Shotmark/ai/PromptNumber.h"
#include "Shotmark/ai/RewritePrompts.h"

#include "Platform/Text.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>

namespace Shotmark {

namespace {

const std::string proposalSeparator = " | ";

struct ProposalRow {
    std::string id;
    std::string line1;
    std::string line2;
};

// Parsing runs with exceptions off: malformed text gives a discarded value, which is not an object
// and so ends as nullopt. All three keys must be there as strings, so a one-line proposal needs an
// empty "line2"; other keys are ignored.
std::optional<ProposalRow> decodeProposalRow(std::string_view line) {
    const auto json = nlohmann::json::parse(line, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    ProposalRow row;
    for (auto [key, field] : {std::pair{"id", &row.id}, {"line1", &row.line1}, {"line2", &row.line2}}) {
        const auto found = json.find(key);
        if (found == json.end() || !found->is_string()) return std::nullopt;
        *field = found->get<std::string>();
    }
    return row;
}

// A proposal whose second line is empty may carry both lines joined by the separator.
std::pair<std::string, std::string> proposedLines(ProposalRow row) {
    if (!row.line2.empty()) return {std::move(row.line1), std::move(row.line2)};
    // Only the first separator splits: "A | B | C" becomes "A" and "B | C".
    const auto at = row.line1.find(proposalSeparator);
    if (at == std::string::npos) return {std::move(row.line1), {}};
    return {row.line1.substr(0, at), row.line1.substr(at + proposalSeparator.size())};
}

// Works on a copy, so the proposal keeps the timing and flags of the subtitle it would replace.
SubtitleEntry withProposal(const SubtitleEntry& entry, const std::string& line1, const std::string& line2) {
    SubtitleEntry copy = entry;
    copy.setLine1(line1);
    copy.setLine2(line2);
    return copy;
}

std::string quoted(const std::string& label, const std::string& text) {
    return label + ":\"" + text + "\"";
}

} // namespace

SubtitleRewriter::SubtitleRewriter(const AINorms& norms) : norms_(norms) {}

// Spell checking takes its whole prompt from the norms; the other modes fill a template with the
// profile's figures. The language name is looked up for translation only and stays empty
// elsewhere.
std::string SubtitleRewriter::systemPrompt(Mode mode, const ATAAProfile& profile) const {
    if (mode == Mode::spellCheck) return norms_.spellCheckPrompt(profile);
    const RewritePrompts::Figures figures{
        std::to_string(profile.maxCharsPerLine),
        PromptNumber::shortestWithFraction(profile.maxCPS),
        norms_.formattingRules(profile),
        mode == Mode::translate ? norms_.languageDisplayName(profile) : std::string(),
    };
    return RewritePrompts::systemPrompt(mode, figures);
}

std::string SubtitleRewriter::formatEntry(const SubtitleEntry& entry) {
    const double duration = entry.timeEnd - entry.timeStart;
    // A zero or negative duration gives a speed of 0 instead of a division by zero. With 30
    // characters over 2.40 s the tags read "duree=2.40s cps=12.5".
    const double speed = duration > 0 ? static_cast<double>(entry.characterCount()) / duration : 0.0;
    const auto line1 = entry.line1();
    const auto line2 = entry.line2();

    std::string tags = "duree=" + Platform::DecimalNumber::fixed(duration, 2) +
                       "s cps=" + Platform::DecimalNumber::fixed(speed, 1) +
                       " L1=" + std::to_string(Platform::Text::graphemeCount(line1)) + "chars";
    // Lengths are counted in graphemes, not bytes, so an accented letter counts once. An empty
    // second line leaves out both its length and its text.
    if (!line2.empty()) tags += " L2=" + std::to_string(Platform::Text::graphemeCount(line2)) + "chars";
    if (entry.isItalic) tags += " italic";
    if (entry.isDialog) tags += " dialog";

    std::string text = quoted("L1", line1);
    if (!line2.empty()) text += " " + quoted("L2", line2);
    return "(" + tags + ") " + text;
}

std::string SubtitleRewriter::subtitleLine(const SubtitleEntry& entry) {
    return "[" + entry.id.string() + "] " + formatEntry(entry);
}

bool SubtitleRewriter::listsFindings(Mode mode) {
    return mode == Mode::fix || mode == Mode::rebalance || mode == Mode::antiPyramidal;
}

// The switch has no default; the empty string after it is returned only for a value that matches
// no case.
std::string SubtitleRewriter::headerLine(Mode mode) {
    switch (mode) {
    case Mode::fix:
        return "--- Sous-titres a verifier et corriger ---";
    case Mode::condense:
        return "--- Sous-titres a condenser ---";
    case Mode::rebalance:
        return "--- Groupe a reequilibrer (meme scene, meme locuteur) ---";
    case Mode::antiPyramidal:
        return "--- Sous-titres anti-pyramidaux a corriger ---";
    case Mode::spellCheck:
        return "--- Sous-titres a verifier (orthographe/grammaire) ---";
    case Mode::translate:
        return "--- Subtitles to translate ---";
    }
    return {};
}

std::string SubtitleRewriter::userMessage(const std::vector<SubtitleEntry>& entries,
                                          const std::vector<SubtitleEntry>& context,
                                          const ATAAProfile& profile, Mode mode) const {
    // Translation is given up to 10 context subtitles, the other modes up to 5.
    return userMessage(entries, context, profile, mode,
                       mode == Mode::translate ? translationContextSize : contextSize);
}

std::string SubtitleRewriter::userMessage(const std::vector<SubtitleEntry>& entries,
                                          const std::vector<SubtitleEntry>& context, const ATAAProfile& profile,
                                          Mode mode, std::size_t contextLimit) const {
    std::vector<std::string> lines;
    if (!context.empty()) {
        // The limit is clamped to the context's size so that the iterator can't start before the
        // beginning. With 8 context subtitles and a limit of 5, the loop starts at index 3 and
        // shows the last five in their order.
        const auto shown = std::min(context.size(), contextLimit);
        lines.push_back("--- Contexte (ne pas modifier) ---");
        for (auto it = context.end() - static_cast<std::ptrdiff_t>(shown); it != context.end(); ++it) {
            lines.push_back(subtitleLine(*it));
        }
        // An empty entry becomes a blank line between the context and the subtitles to rewrite.
        lines.emplace_back();
    }
    lines.push_back(headerLine(mode));
    for (const auto& entry : entries) {
        lines.push_back(subtitleLine(entry));
        if (!listsFindings(mode)) continue;
        for (const auto& message : norms_.soloFindingMessages(entry, profile))
            lines.push_back("  \u26A0 " + message);
    }
    std::string message;
    // Newlines go between lines only, so the message doesn't end with one.
    for (std::size_t i = 0; i < lines.size(); ++i)
        message += (i == 0 ? "" : "\n") + lines[i];
    return message;
}

std::vector<RewriteSuggestion> SubtitleRewriter::parseSuggestions(std::string_view reply,
                                                                  const std::vector<SubtitleEntry>& entries,
                                                                  const ATAAProfile& profile,
                                                                  bool keepUnchanged) const {
    // With duplicate ids (never made by the document) a row goes to the first subtitle of that id.
    std::map<std::string, const SubtitleEntry*> entriesById;
    // The map points into `entries` rather than copying, which holds because the list isn't
    // changed during the call.
    for (const auto& entry : entries)
        entriesById.emplace(entry.id.string(), &entry);

    std::vector<RewriteSuggestion> suggestions;
    for (auto line : AIReplyLines::objectLines(reply)) {
        auto row = decodeProposalRow(line);
        if (!row) continue;
        const auto found = entriesById.find(row->id);
        if (found == entriesById.end()) continue;
        const SubtitleEntry& original = *found->second;
        const auto [line1, line2] = proposedLines(std::move(*row));
        // The comparison uses the reply's own text, before the fixer has touched it.
        if (!keepUnchanged && line1 == original.line1() && line2 == original.line2()) continue;
        // The fixer gets the whole subtitle with the new lines in place, and its result, not the
        // model's raw wording, is what the suggestion carries. Every suggestion starts as not
        // accepted.
        const auto fixed = norms_.fixedProposal(withProposal(original, line1, line2), profile);
        suggestions.push_back(RewriteSuggestion{original.id, original, fixed.line1(), fixed.line2(), false});
    }
    return suggestions;
}

} // namespace Shotmark
