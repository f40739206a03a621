#pragma once

#include "Shotmark/list/SubtitleSearch.h"

#include "Shotmark/document/IndexedEntries.h"
#include "Shotmark/document/SharedEntries.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Shotmark {

// Replace All's new text of each line that holds a match, made as the search walks the list: each
// line is copied once, piece by piece between its matches, and the replacement is inserted literally.
class FindReplaceRewrite {
public:
    explicit FindReplaceRewrite(std::string replacement) : replacement_(std::move(replacement)) {}

    void addMatch(const SubtitleSearch::Line& line, std::size_t begin, std::size_t end);
    void endLine(const SubtitleSearch::Line& line);

    std::int64_t replacedCount() const { return replacedCount_; }
    // The list after the replacement: `walked`, the list the search walked, copied once with the new
    // lines moved in, ready for the project to take as it stands (ordered, indexed and published).
    IndexedEntries rewrittenList(const SharedEntries& walked);

private:
    struct RewrittenLine {
        std::size_t entryIndex = 0;
        MatchField field = MatchField::line1();
        std::string text;
    };

    static void applyTo(SubtitleEntry& entry, RewrittenLine& rewritten);

    std::string replacement_;
    std::vector<RewrittenLine> lines_;
    // The line being rewritten: its text up to `copied_` is in the last of `lines_`.
    bool inLine_ = false;
    std::size_t copied_ = 0;
    std::int64_t replacedCount_ = 0;
};

} // namespace Shotmark
