#include "Shotmark/list/FindReplaceRewrite.h"

#include <algorithm>
#include <vector>

namespace Shotmark {

namespace {

// What the id index takes for one subtitle: its node, its link, its bucket and the allocator's header.
constexpr std::size_t indexBytesPerEntry = sizeof(IndexedEntries::Index::value_type) + 4 * sizeof(void*);
// How many subtitles the copy makes between two looks at its limits.
constexpr std::size_t entriesPerCheck = 1024;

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

std::size_t FindReplaceRewrite::budgetFor(const SharedEntries& walked) {
    std::size_t text = 0;
    std::size_t lines = 0;
    std::size_t oneCopy = 0;
    for (const auto& entry : walked) {
        oneCopy += sizeof(SubtitleEntry) + indexBytesPerEntry;
        lines += entry.lines.size();
        for (const auto& line : entry.lines) {
            text += line.size();
            oneCopy += sizeof(std::string) + line.size();
        }
    }
    const std::size_t perNewList = (growthPerTextByte * text + growthHeadroom - slack) / 2;
    const std::size_t fitsTheGoal = perNewList > oneCopy ? perNewList - oneCopy : 0;
    // A list whose records outweigh its text cannot meet the goal whatever its lines become: it may
    // still rewrite every line and double its text.
    return std::max(fitsTheGoal, text + lines * recordBytes);
}

SubtitleSearch::State FindReplaceRewrite::rewriteAll(SubtitleSearch& search, std::stop_token stop) {
    return search.run([this](const SubtitleSearch::Line& line, std::size_t begin,
                             std::size_t end) { return addMatch(line, begin, end); },
                      [this](const SubtitleSearch::Line& line) { endLine(line); }, std::move(stop));
}

bool FindReplaceRewrite::addMatch(const SubtitleSearch::Line& line, std::size_t begin, std::size_t end) {
    if (overBudget_) return false;
    if (begin > end || end > line.text.size()) return true;
    if (!inLine_ && !startLine(line)) return false;
    const auto before = line.text.substr(copied_, begin - copied_);
    if (!makeRoom(before.size() + replacement_.size())) return false;
    auto& text = lines_.back().text;
    text.append(before);
    text += replacement_;
    copied_ = end;
    ++replacedCount_;
    return true;
}

void FindReplaceRewrite::endLine(const SubtitleSearch::Line& line) {
    if (!inLine_) return;
    const auto rest = line.text.substr(copied_);
    if (!makeRoom(rest.size())) return;
    lines_.back().text.append(rest);
    inLine_ = false;
    fitToSize();
}

// A line starts with room for its text and one replacement, which most lines do not outgrow.
bool FindReplaceRewrite::startLine(const SubtitleSearch::Line& line) {
    if (!withinBudget(recordBytes)) return false;
    lines_.push_back({.entryIndex = line.entryIndex, .field = line.field, .text = {}});
    heldBytes_ += recordBytes;
    replacedLineBytes_ += line.text.size();
    inLine_ = true;
    copied_ = 0;
    return makeRoom(line.text.size() + replacement_.size());
}

// A text grows to at least twice its place, the old place held until it has moved.
bool FindReplaceRewrite::makeRoom(std::size_t more) {
    auto& text = lines_.back().text;
    const std::size_t needed = text.size() + more;
    if (needed <= text.capacity()) return true;
    const std::size_t before = text.capacity();
    if (!withinBudget(std::max(needed, 2 * before))) return false;
    text.reserve(std::max(needed, 2 * before));
    heldBytes_ += text.capacity() - before;
    return true;
}

// A finished line that holds much more room than text moves to a place of its size, when the move
// fits: the new list keeps its lines as they are made.
void FindReplaceRewrite::fitToSize() {
    auto& text = lines_.back().text;
    const std::size_t before = text.capacity();
    if (before - text.size() <= text.size() / 4 || !fits(text.size())) return;
    text.shrink_to_fit();
    heldBytes_ -= before - text.capacity();
}

bool FindReplaceRewrite::fits(std::size_t bytes) const {
    const std::size_t allowed = budget_ + replacedLineBytes_;
    return heldBytes_ <= allowed && bytes <= allowed - heldBytes_;
}

// Whether `bytes` more can be held for a moment; when they cannot, what was made is let go.
bool FindReplaceRewrite::withinBudget(std::size_t bytes) {
    if (fits(bytes)) return true;
    overBudget_ = true;
    letGo();
    return false;
}

void FindReplaceRewrite::letGo() {
    std::deque<RewrittenLine>().swap(lines_);
    heldBytes_ = 0;
    replacedLineBytes_ = 0;
    inLine_ = false;
}

// A matched line exists in its subtitle; an emptied second line goes, as when it is typed away.
void FindReplaceRewrite::applyTo(SubtitleEntry& entry, RewrittenLine& rewritten) {
    const bool emptied = rewritten.text.empty();
    entry.lines[lineIndex(rewritten.field)] = std::move(rewritten.text);
    if (emptied && rewritten.field == MatchField::line2()) entry.setLine2({});
}

// Each subtitle is copied and given its new lines in turn, so that no more than one subtitle's old
// lines are held twice at any time.
std::optional<IndexedEntries> FindReplaceRewrite::rewrittenList(const SharedEntries& walked,
                                                                const std::function<bool()>& mustStop) {
    const auto stopped = [&] {
        if (!mustStop || !mustStop()) return false;
        letGo();
        return true;
    };
    std::vector<SubtitleEntry> entries;
    entries.reserve(walked.size());
    auto next = lines_.begin();
    for (std::size_t index = 0; index < walked.size(); ++index) {
        if (index % entriesPerCheck == 0 && stopped()) return std::nullopt;
        auto& entry = entries.emplace_back(walked[index]);
        for (; next != lines_.end() && next->entryIndex == index; ++next)
            applyTo(entry, *next);
    }
    letGo();
    if (stopped()) return std::nullopt;
    IndexedEntries rewritten(std::move(entries));
    if (stopped()) return std::nullopt;
    rewritten.publish();
    return rewritten;
}

} // namespace Shotmark
