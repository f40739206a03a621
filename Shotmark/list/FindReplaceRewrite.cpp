#include "Shotmark/list/FindReplaceRewrite.h"

namespace Shotmark {

void FindReplaceRewrite::addMatch(const SubtitleSearch::Line& line, std::size_t begin, std::size_t end) {
    if (begin > end || end > line.text.size()) return;
    if (!inLine_) {
        lines_.push_back({.entryIndex = line.entryIndex, .field = line.field, .text = {}});
        inLine_ = true;
        copied_ = 0;
    }
    auto& text = lines_.back().text;
    text.append(line.text.substr(copied_, begin - copied_));
    text += replacement_;
    copied_ = end;
    ++replacedCount_;
}

void FindReplaceRewrite::endLine(const SubtitleSearch::Line& line) {
    if (!inLine_) return;
    lines_.back().text.append(line.text.substr(copied_));
    inLine_ = false;
}

namespace {

std::size_t lineIndex(const MatchField& field) {
    switch (field.kind()) {
    case MatchField::Kind::line:
        return static_cast<std::size_t>(field.index());
    case MatchField::Kind::line1:
        return 0;
    case MatchField::Kind::line2:
        return 1;
    }
    return 0;
}

} // namespace

// A matched line exists in its subtitle; an emptied second line goes, as when it is typed away.
void FindReplaceRewrite::applyTo(SubtitleEntry& entry, RewrittenLine& rewritten) {
    const bool emptied = rewritten.text.empty();
    entry.lines[lineIndex(rewritten.field)] = std::move(rewritten.text);
    if (emptied && rewritten.field == MatchField::line2()) entry.setLine2({});
}

// Each subtitle is copied and given its new lines in turn, so that no more than one subtitle's old
// lines are held twice at any time.
IndexedEntries FindReplaceRewrite::rewrittenList(const SharedEntries& walked) {
    std::vector<SubtitleEntry> entries;
    entries.reserve(walked.size());
    auto next = lines_.begin();
    for (std::size_t index = 0; index < walked.size(); ++index) {
        auto& entry = entries.emplace_back(walked[index]);
        for (; next != lines_.end() && next->entryIndex == index; ++next)
            applyTo(entry, *next);
    }
    lines_.clear();
    IndexedEntries rewritten(std::move(entries));
    rewritten.publish();
    return rewritten;
}

} // namespace Shotmark
