#pragma once

#include "Shotmark/ai/AIProviderConfig.h"
#include "Shotmark/ai/AIProviderError.h"

#include "Shotmark/document/AIReviewIssue.h"
#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Result.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class Defaults;
}

namespace Shotmark {

class AINorms;
class AITextSender;

// Proofreads a subtitle list with a language model, 50 subtitles per request, one request after the
// other, and turns the reply rows into review issues. Runs on the main thread between requests.
class AIReviewEngine {
public:
    static constexpr std::size_t batchSize = 50;
    static constexpr int maxTokensPerBatch = 4096;

    // Batch number (from 1), batch count and the text to show.
    using Progress = std::function<void(std::size_t batch, std::size_t batchCount, const std::string& label)>;
    using Completion = std::function<void(Platform::Result<std::vector<AIReviewIssue>, AIProviderError>)>;

    // `interfaceLocale`: the ICU locale of the user interface, which chooses the language of the
    // provider's messages.
    AIReviewEngine(AITextSender& sender, const AINorms& norms, const Platform::Defaults& defaults,
                   std::string interfaceLocale = defaultInterfaceLocale());

    // Reviews `entries` (list order) against `profile` ("Cinéma FR" when absent) with `config` (the
    // saved one when absent). Failed batches are skipped while other batches found issues; with none
    // found, the last batch's error ends the review. `done` runs on the main thread, never inside.
    void review(std::vector<SubtitleEntry> entries, std::optional<ATAAProfile> profile,
                std::optional<AIProviderConfig> config, Progress onProgress, Completion done);

    std::string systemPrompt(const ATAAProfile& profile) const;
    static std::string userMessage(std::span<const SubtitleEntry> batch);
    // The issues of one reply: first valid row per subtitle of `batch`, in the reply's order.
    static std::vector<AIReviewIssue> parseReply(std::string_view reply,
                                                 std::span<const SubtitleEntry> batch);

    static std::string defaultInterfaceLocale();

private:
    struct Run;
    static void sendNextBatch(const std::shared_ptr<Run>& run);
    static void finish(Run& run);
    std::optional<std::string> messageLanguageInstruction() const;

    AITextSender& sender_;
    const AINorms& norms_;
    const Platform::Defaults& defaults_;
    std::string interfaceLocale_;
};

} // namespace Shotmark
