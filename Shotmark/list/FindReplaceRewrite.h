#pragma once

#include "Shotmark/list/SubtitleSearch.h"

#include "Shotmark/document/IndexedEntries.h"
#include "Shotmark/document/SharedEntries.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

namespace Shotmark {

// Replace All's new text of each line that holds a match, made as the search walks the list: each
// line is copied once, piece by piece between its matches (and once more only when it ends with much
// more room than text), and the replacement is inserted literally.
// The new lines hold no more bytes than the lines they replace and a budget: a replacement that would
// outgrow it stops the walk and lets go of what it made.
class FindReplaceRewrite {
public:
    // Replace All may grow the process by ten times the walked list's text plus 100 MB at its peak.
    static constexpr std::size_t growthPerTextByte = 10;
    static constexpr std::size_t growthHeadroom = std::size_t{100} << 20;
    // Held beside the lists at the peak: the engine, the bar's kept matches and the allocator's slack.
    static constexpr std::size_t slack = std::size_t{25} << 20;

    // The bytes the new lines may hold over `walked` beyond the lines they replace. At the peak, the
    // new list is held twice beside the old one (the project's and the copy its views share), each
    // copy the old list with the new lines in the place of those they replace. Never less than the
    // text again and a record for every line.
    static std::size_t budgetFor(const SharedEntries& walked);

    FindReplaceRewrite(std::string replacement, std::size_t budget)
        : replacement_(std::move(replacement)), budget_(budget) {}

    // The whole walk, every line with a match rewritten; once the new lines would outgrow the budget,
    // the walk ends there (as finished) and what was made is let go.
    SubtitleSearch::State rewriteAll(SubtitleSearch& search, std::stop_token stop = {});

    std::int64_t replacedCount() const { return replacedCount_; }
    bool isOverBudget() const { return overBudget_; }
    // What the new lines and their records hold, in bytes: at most the budget and the bytes of the
    // lines they replace.
    std::size_t heldBytes() const { return heldBytes_; }

    // The list after the replacement: `walked`, the list the search walked, copied once with the new
    // lines moved in, ready for the project to take as it stands (ordered, indexed and published).
    // Nothing when `mustStop` says so at one of its steps.
    std::optional<IndexedEntries> rewrittenList(const SharedEntries& walked,
                                                const std::function<bool()>& mustStop = {});

private:
    struct RewrittenLine {
        std::size_t entryIndex = 0;
        MatchField field = MatchField::line1();
        std::string text;
    };
    // What one record takes in `lines_`, its share of the queue's blocks and their map included.
    static constexpr std::size_t recordBytes = sizeof(RewrittenLine) + sizeof(void*);

    // False once the budget is spent.
    bool addMatch(const SubtitleSearch::Line& line, std::size_t begin, std::size_t end);
    void endLine(const SubtitleSearch::Line& line);
    bool startLine(const SubtitleSearch::Line& line);
    // Makes room for `more` bytes after the text of the line being made, within the budget.
    bool makeRoom(std::size_t more);
    void fitToSize();
    bool fits(std::size_t bytes) const;
    bool withinBudget(std::size_t bytes);
    void letGo();
    static void applyTo(SubtitleEntry& entry, RewrittenLine& rewritten);

    std::string replacement_;
    std::size_t budget_;
    std::size_t heldBytes_ = 0;
    std::size_t replacedLineBytes_ = 0;
    bool overBudget_ = false;
    // A queue of blocks: it grows without moving the records made so far.
    std::deque<RewrittenLine> lines_;
    // The line being rewritten: its text up to `copied_` is in the last of `lines_`.
    bool inLine_ = false;
    std::size_t copied_ = 0;
    std::int64_t replacedCount_ = 0;
};

} // namespace Shotmark
