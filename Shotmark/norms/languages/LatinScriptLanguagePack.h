#pragma once

#include "Shotmark/norms/languages/HangingWordPattern.h"
#include "Shotmark/norms/languages/LowercaseAfterSentenceMark.h"
#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// The check sequence and capitalisation fix that the French, English, German and Spanish packs
// share: the pack's own quotation-mark checks, three checks of a lowercase letter after a sentence
// end, and the hanging word at the end of line 1.
class LatinScriptLanguagePack : public SubtitleLanguagePack {
public:
    // The messages of the shared findings: localisation keys looked up when an issue is made, or
    // fixed texts in the pack's language.
    struct SharedMessages {
        std::string_view lowercaseAfterPunct;
        std::string_view line2LowercaseAfterPunct;
        std::string_view lowercaseAfterPrevSentence;
        std::string_view hangingWord;
        bool areLocalisationKeys = false;
    };

    struct Setup {
        LowercaseAfterSentenceMark lowercaseAfterPunctuation;
        HangingWordPattern hangingWord;
        // Skipped at the start of line 1 before the letter that must follow the previous sentence.
        std::u32string previousSentenceSkip;
        SharedMessages messages;
    };

    std::vector<ATAAIssue> typographyIssues(std::string_view line1, std::string_view line2,
                                            std::string_view joinedText, const ValidationRules& rules,
                                            const SubtitleEntry* previous,
                                            const MessageTranslator& translate) const final;
    bool endsWithHangingWord(std::string_view line) const final;
    std::string fixCapitalization(std::string_view text) const final;
    bool isRightToLeft() const final { return false; }

protected:
    explicit LatinScriptLanguagePack(Setup setup);

    // The pack's quotation-mark checks, run first; none by default.
    virtual void appendQuoteIssues(std::string_view joinedText, const ValidationRules& rules,
                                   const MessageTranslator& translate, std::vector<ATAAIssue>& issues) const;

    // A warning about the text of the subtitle.
    static ATAAIssue textWarning(std::string message, std::string key) {
        return ATAAIssue::textFinding(ATAAIssue::Level::warning, std::move(message), std::move(key));
    }

private:
    bool lowercaseAfterPunctuation(std::string_view line1, std::string_view line2) const;
    static bool line2StartsLowercaseAfterSentence(std::string_view line1, std::string_view line2);
    bool startsLowercaseAfterPreviousSentence(std::string_view line1, const SubtitleEntry& previous) const;
    std::string message(std::string_view text, const MessageTranslator& translate) const;

    Setup setup_;
};

} // namespace Shotmark
