/*
 * Splits a subtitle list into batches, asks a model about each in turn and gathers the rows it can
 * match to a subtitle. A shared Run carries the entries, the prompt, the issues found and the
 * failures from one reply callback to the next. Each reply, good or bad, starts the next batch,
 * and the end of the series decides between issues and an error. The prompt's row format and the
 * decoding of rows must change together.
 */
#include "Shotmark/ai/AIReviewEngine.h"

#include "Shotmark/ai/AINorms.h"
#include "Shotmark/ai/AIReplyLines.h"
#include "Shotmark/ai/AITextSender.h"

#include "Platform/Localizer.h"

#include "Platform/MainQueue.h"
#include "Platform/Text.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>

namespace Shotmark {

namespace {

// Ends just before the line limit, which systemPrompt puts between this text and
// responseFormatEnd. The keys named here are the ones decodeRow looks up, and " | " is the line
// separator that subtitleLine also writes.
const char* const responseFormatBlock =
    "\n\n# FORMAT DE RÉPONSE\n\n"
    "UNE ligne JSON par sous-titre problématique (jamais 2+ lignes pour le même sous-titre) :\n"
    "{\"position\":<num>,\"type\":\"<catégorie principale>\",\"message\":\"<description>\","
    "\"suggestion\":\"<correction complète ou null>\"}\n\n"
    "Pour le champ \"suggestion\" : donne le texte corrigé complet du sous-titre. Si le sous-titre a deux "
    "lignes, sépare-les par \" | \" (espace pipe espace). Exemple : \"Première ligne | Deuxième ligne\". "
    "IMPORTANT : la coupure \" | \" doit tomber sur une frontière syntaxique naturelle. Rappel : chaque "
    "ligne ≤ ";

const char* const responseFormatEnd =
    " caractères.\n\nPas de commentaire, pas d'explication, pas de résumé.\n"
    "Si aucun problème n'est détecté, ne renvoie RIEN (réponse vide).";

// Gives the model the counts instead of leaving it to count: a dialogue of "Oui." and "Non !" at
// position 12 becomes "#12 [dialogue] (L1:4c L2:5c) Oui. | Non !". Lengths are in graphemes, so an
// accented letter counts once however it is encoded.
std::string subtitleLine(const SubtitleEntry& entry) {
    const auto line1 = entry.line1();
    const auto line2 = entry.line2();
    std::string text = "#" + std::to_string(entry.position);
    if (entry.isDialog) text += " [dialogue]";
    if (entry.isItalic) text += " [italique]";
    const auto count1 = std::to_string(Platform::Text::graphemeCount(line1));
    if (line2.empty()) return text + " (" + count1 + "c) " + line1;
    const auto count2 = std::to_string(Platform::Text::graphemeCount(line2));
    return text + " (L1:" + count1 + "c L2:" + count2 + "c) " + line1 + " | " + line2;
}

// Positions that more than one subtitle of the batch carries cannot be attributed, so they map nowhere.
std::map<std::int64_t, Platform::Uuid> idsByPosition(std::span<const SubtitleEntry> batch) {
    std::map<std::int64_t, Platform::Uuid> ids;
    std::set<std::int64_t> shared;
    for (const auto& entry : batch) {
        if (!ids.emplace(entry.position, entry.id).second) shared.insert(entry.position);
    }
    // Erased after the loop: removing a position at its second use would let a third subtitle
    // claim it.
    for (auto position : shared)
        ids.erase(position);
    return ids;
}

struct ReplyRow {
    std::int64_t position;
    std::string type;
    std::string message;
    std::optional<std::string> suggestion;
};

// Decodes one candidate line, or gives nothing when it breaks the row format. Unknown keys are
// ignored.
std::optional<ReplyRow> decodeRow(std::string_view line) {
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
    // fails the next test.
    const auto json = nlohmann::json::parse(line, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto position = json.find("position");
    const auto type = json.find("type");
    const auto message = json.find("message");
    const auto suggestion = json.find("suggestion");
    // A position written as "12" or 12.0 is refused, as it is not a JSON integer.
    if (position == json.end() || !position->is_number_integer()) return std::nullopt;
    if (type == json.end() || !type->is_string() || message == json.end() || !message->is_string())
        return std::nullopt;
    ReplyRow row{position->get<std::int64_t>(), type->get<std::string>(), message->get<std::string>(),
                 std::nullopt};
    if (suggestion != json.end() && !suggestion->is_null()) {
        // A missing or null suggestion leaves the row valid without one; a value of another type
        // rejects the whole row.
        if (!suggestion->is_string()) return std::nullopt;
        row.suggestion = suggestion->get<std::string>();
    }
    return row;
}

std::string partialResultsText(std::size_t failedBatches) {
    return "\u26A0 " + std::to_string(failedBatches) +
           " lot(s) \u00E9chou\u00E9(s) \u2014 r\u00E9sultats partiels";
}

} // namespace

// The state of one review. The reply callbacks share its ownership, so it lives until the last of
// them is done; the sender is only referenced and must outlive the review.
struct AIReviewEngine::Run {
    Run(AITextSender& sender, std::vector<SubtitleEntry> entries, AIProviderConfig config,
        std::string systemPrompt, Progress onProgress, Completion done)
        : sender(sender), entries(std::move(entries)), config(std::move(config)),
          systemPrompt(std::move(systemPrompt)), onProgress(std::move(onProgress)), done(std::move(done)),
          batchCount((this->entries.size() + batchSize - 1) / batchSize) {}

    AITextSender& sender;
    std::vector<SubtitleEntry> entries;
    AIProviderConfig config;
    std::string systemPrompt;
    Progress onProgress;
    Completion done;
    // Rounded up: 120 entries give (120 + 49) / 50 = 3 batches. The constructor computes it from
    // the member, since the parameter of the same name has been moved from, so it must stay
    // declared after entries.
    std::size_t batchCount;
    std::size_t nextBatch = 0;
    std::vector<AIReviewIssue> issues;
    std::size_t failedBatches = 0;
    // Set at each failed batch, so it holds a value whenever failedBatches is above zero; finish
    // relies on that.
    std::optional<AIProviderError> lastError;

    std::span<const SubtitleEntry> batch(std::size_t index) const {
        const auto begin = index * batchSize;
        // The last batch may be short: with 120 entries, index 2 starts at 100 and takes 20. The
        // span points into entries, which must not change during the run.
        return std::span(entries).subspan(begin, std::min(batchSize, entries.size() - begin));
    }
};

AIReviewEngine::AIReviewEngine(AITextSender& sender, const AINorms& norms, const Platform::Defaults& defaults,
                               std::string interfaceLocale)
    : sender_(sender), norms_(norms), defaults_(defaults), interfaceLocale_(std::move(interfaceLocale)) {}

std::string AIReviewEngine::defaultInterfaceLocale() {
    return icu::Locale::getDefault().getName();
}

void AIReviewEngine::review(std::vector<SubtitleEntry> entries, std::optional<ATAAProfile> profile,
                            std::optional<AIProviderConfig> config, Progress onProgress, Completion done) {
    if (entries.empty()) {
        // Posted rather than called, so that the caller gets its answer after review has returned
        // here too.
        Platform::MainQueue::post([done = std::move(done)] { done(std::vector<AIReviewIssue>{}); });
        return;
    }
    // Settings and prompt are fixed once, so a change made during the review does not split it
    // between two configurations.
    auto inUse = config ? *config : AIProviderConfig::load(defaults_);
    auto prompt = systemPrompt(profile ? *profile : ATAAProfile::cinemaFR());
    sendNextBatch(std::make_shared<Run>(sender_, std::move(entries), std::move(inUse), std::move(prompt),
                                        std::move(onProgress), std::move(done)));
}

void AIReviewEngine::sendNextBatch(const std::shared_ptr<Run>& run) {
    if (run->nextBatch == run->batchCount) {
        finish(*run);
        return;
    }
    // Advanced before sending, because the reply callback calls this method again and must find
    // the next batch.
    const auto index = run->nextBatch++;
    const auto batch = run->batch(index);
    run->onProgress(index + 1, run->batchCount,
                    Platform::Localizer::format("ai.batchProgress %lld %lld %lld %lld", index + 1, run->batchCount,
                                      batch.front().position, batch.back().position));
    AIPrompt prompt{run->systemPrompt, userMessage(batch), maxTokensPerBatch};
    // The callback holds the run and the index, not the engine, and takes the batch again from the
    // index to match the reply against the subtitles that were sent.
    run->sender.send(std::move(prompt), run->config, [run, index](auto reply) {
        if (reply) {
            auto found = parseReply(*reply, run->batch(index));
            std::ranges::move(found, std::back_inserter(run->issues));
        } else {
            ++run->failedBatches;
            run->lastError = reply.error();
        }
        sendNextBatch(run);
    });
}

void AIReviewEngine::finish(Run& run) {
    // Failure wins when nothing was found: if one batch of three fails and the other two report no
    // issue, the review ends with the error rather than an empty list that would look like a full
    // pass.
    if (run.failedBatches > 0 && run.issues.empty()) {
        run.done(Platform::fail(*run.lastError));
        return;
    }
    if (run.failedBatches > 0)
        run.onProgress(run.batchCount, run.batchCount, partialResultsText(run.failedBatches));
    run.done(std::move(run.issues));
}

std::string AIReviewEngine::systemPrompt(const ATAAProfile& profile) const {
    std::string prompt = norms_.reviewSystemPrompt(profile);
    prompt += responseFormatBlock;
    prompt += std::to_string(profile.maxCharsPerLine);
    prompt += responseFormatEnd;
    if (auto instruction = messageLanguageInstruction()) prompt += *instruction;
    return prompt;
}

// Gives the sentence that sets the language of the messages, or nothing for a French interface. A
// locale without a language counts as English.
std::optional<std::string> AIReviewEngine::messageLanguageInstruction() const {
    const icu::Locale locale(interfaceLocale_.c_str());
    std::string code = locale.getLanguage();
    if (code.empty()) code = "en";
    if (code == "fr") return std::nullopt;
    icu::UnicodeString displayName;
    // The name is written in the interface's own language, such as "Deutsch" for de. ICU gives
    // back the code when it knows no name, and English is then asked for.
    icu::Locale(code.c_str()).getDisplayLanguage(locale, displayName);
    std::string name;
    displayName.toUTF8String(name);
    if (name.empty() || name == code) name = "English";
    return "\n\nIMPORTANT: Write ALL \"message\" values in " + name +
           ". The \"suggestion\" field must remain in the subtitle's original language.";
}

std::string AIReviewEngine::userMessage(std::span<const SubtitleEntry> batch) {
    std::string message = "--- Sous-titres à réviser ---";
    for (const auto& entry : batch)
        message += "\n" + subtitleLine(entry);
    return message;
}

std::vector<AIReviewIssue> AIReviewEngine::parseReply(std::string_view reply,
                                                      std::span<const SubtitleEntry> batch) {
    const auto ids = idsByPosition(batch);
    std::set<std::int64_t> taken;
    std::vector<AIReviewIssue> issues;
    for (auto line : AIReplyLines::objectLines(reply)) {
        auto row = decodeRow(line);
        if (!row) continue;
        auto id = ids.find(row->position);
        auto type = fromRawValue<AIReviewIssue::IssueType>(row->type);
        // The insertion comes last on purpose: a row with an unknown type or position must not use
        // up the subtitle's one place and block a valid row after it.
        if (id == ids.end() || !type || !taken.insert(row->position).second) continue;
        issues.push_back(AIReviewIssue{Platform::Uuid::random(), row->position, id->second, *type,
                                       std::move(row->message), std::move(row->suggestion)});
    }
    return issues;
}

} // namespace Shotmark
