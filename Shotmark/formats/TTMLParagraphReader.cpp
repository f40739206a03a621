/*
 * Turns one timed paragraph into subtitle entries. The same recursive walk feeds three visitors: a
 * survey of the times at which something changes, then either a joiner for a paragraph that looks
 * the same throughout, or a collector of pieces. The collected pieces become enter and leave
 * changes that are swept one stretch at a time, giving an entry for each stretch with text unless
 * it merely continues the last. Text put into entries is charged to a budget shared by all
 * paragraphs of the reader, and once that is spent each further read returns at once.
 */
#include "Shotmark/formats/TTMLParagraphReader.h"

#include "Shotmark/formats/SubtitleParsingHelpers.h"
#include "Shotmark/formats/TTMLLineJoiner.h"
#include "Shotmark/formats/TTMLParser.h"
#include "Shotmark/formats/XmlEscaping.h"
#include "Shotmark/formats/XmlNodes.h"

#include "Platform/Log.h"
#include "Platform/Text.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace Shotmark {

namespace {

using Helpers = SubtitleParsingHelpers;

// Stands for an open side of a window: the larger of this negated and any begin is the begin, so
// content outside spans needs no special case.
constexpr double forever = std::numeric_limits<double>::infinity();

// When a piece may be shown: the overlap of the times of the spans around it.
struct Window {
    double from = -forever;
    double to = forever;
};

enum class PieceKind { text, blank, lineBreak, italic };

// The text views the document's, or a cleaned copy the paragraph keeps.
struct Piece {
    PieceKind kind;
    std::string_view text;
    Window window;
};

// Just these four characters count as blank, so a piece holding a non-breaking space is text. An
// empty view is blank too, but the collector drops empty text before asking.
bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// A plain search in the attribute's text, not a lookup of a style: any reference that contains the
// lower-case word counts, such as "s1 italicText".
bool styleNamesItalic(const pugi::xml_node& node, const TTMLStyles& styles) {
    const auto style = styles.attributes().named(node, "style");
    return style && style->find("italic") != std::string_view::npos;
}

// The match is exact, so "oblique" and "Italic" do not count, and neither does a missing value.
bool isItalicValue(std::optional<std::string_view> fontStyle) {
    return fontStyle == std::string_view("italic");
}

// Italic that comes from the paragraph is not looked for here, as lookOf adds it to every entry.
bool spanIsItalic(const pugi::xml_node& span, const TTMLStyles& styles) {
    return isItalicValue(styles.specified(span, "fontStyle")) || styleNamesItalic(span, styles);
}

// The text, line breaks and spans of a paragraph and of its spans at any depth, in document order, to
// a visitor; other elements are left out with what they hold, and so is a span that is never active.
// The visitor says whether to walk into each span.
template <typename Visitor>
void walk(const pugi::xml_node& element, Window window, const TTMLTimeline& timeline, Visitor& visitor,
          std::size_t& steps) {
    for (const auto& child : element.children()) {
        // Counted before the node's type is known, so comments and skipped elements are part of
        // the work reported.
        ++steps;
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            visitor.text(child.value(), window);
            continue;
        }
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = XmlNodes::localName(child.name());
        if (name == "br") {
            visitor.lineBreak(window);
        } else if (name == "span") {
            const auto active = timeline.interval(child);
            if (!active) continue;
            // A span can only narrow the time of its parent: inside a window of 0 to 5, a span
            // active from 2 to 8 is shown from 2 to 5. Spans that do not overlap give a window
            // whose start is not before its end; such content is still visited, and it is the
            // visitors and the later changes step that keep it from being shown.
            const Window inner{std::max(window.from, active->begin),
                               std::min(window.to, active->end.value_or(forever))};
            if (visitor.enterSpan(child, inner)) walk(child, inner, timeline, visitor, steps);
        }
    }
}

// The first walk: the paragraph's begin and end and the times between them where a piece starts or
// stops, and which spans are italic.
class ChangeSurvey {
public:
    // Both ends are put in first, so the list of times is never empty and its front and back are
    // the paragraph's begin and end.
    ChangeSurvey(const TTMLStyles& styles, double begin, double end)
        : styles_(styles), begin_(begin), end_(end), times_{begin, end} {}

    void text(const char* value, Window window) {
        // Text with nothing left after xmlCharacters cannot be seen, so the edges of its window
        // are no change.
        if (!XmlEscaping::xmlCharacters(value).empty()) add(window);
    }
    void lineBreak(Window window) { add(window); }
    bool enterSpan(const pugi::xml_node& span, Window window) {
        if (!spanIsItalic(span, styles_)) return true;
        // The node's hash identifies it in the later walk, which goes over the same unchanged
        // tree.
        italicSpans_.insert(span.hash_value());
        // An entry has one italic flag for all its text, so a single span shown for the whole time
        // is enough, even if it wraps one word.
        italicThroughout_ = italicThroughout_ || (window.from <= begin_ && window.to >= end_);
        // An italic span changes the look at its edges whatever it holds. Other spans add no times
        // themselves; their text and breaks do.
        add(window);
        return true;
    }

    // Called once after the walk, as it moves the list out. Two times mean that nothing changes
    // within the paragraph. For one shown from 0 to 10 with a word active from 3 to 7, the result
    // is 0, 3, 7, 10, which bounds three stretches.
    std::vector<double> times() {
        std::sort(times_.begin(), times_.end());
        times_.erase(std::unique(times_.begin(), times_.end()), times_.end());
        return std::move(times_);
    }
    const std::unordered_set<std::size_t>& italicSpans() const { return italicSpans_; }
    // An italic span is shown from the paragraph's begin to its end.
    bool italicThroughout() const { return italicThroughout_; }

private:
    void add(Window window) {
        // Strict comparison leaves out the paragraph's own ends, already in the list, and the
        // infinite sides of open windows.
        for (const double time : {window.from, window.to})
            if (time > begin_ && time < end_) times_.push_back(time);
    }

    const TTMLStyles& styles_;
    double begin_;
    double end_;
    std::vector<double> times_;
    std::unordered_set<std::size_t> italicSpans_;
    bool italicThroughout_ = false;
};

// The second walk of a paragraph shown whole all through its time: what its spans show all through
// it, joined as it comes.
class WholeText {
public:
    WholeText(double begin, double end) : begin_(begin), end_(end) {}

    void text(const char* value, Window) { joiner_.append(XmlEscaping::xmlCharacters(value)); }
    void lineBreak(Window) { joiner_.endLine(); }
    bool enterSpan(const pugi::xml_node&, Window window) {
        // This test is enough only because the survey found no change inside the paragraph: a span
        // with text then either covers its whole time or is not shown in it at all. Returning
        // false skips everything below the span.
        return window.from <= begin_ && window.to >= end_;
    }
    std::pair<std::string, std::string> finish() { return joiner_.finish(); }

private:
    double begin_;
    double end_;
    TTMLLineJoiner joiner_;
};

// The second walk of a paragraph whose stretches show different text: its pieces.
class PieceCollector {
public:
    explicit PieceCollector(const std::unordered_set<std::size_t>& italicSpans) : italicSpans_(italicSpans) {}

    void text(const char* value, Window window) {
        const std::string_view text(value);
        std::string carried = XmlEscaping::xmlCharacters(text);
        if (carried.empty()) return;
        const PieceKind kind = isBlank(carried) ? PieceKind::blank : PieceKind::text;
        // An equal size is taken to mean that nothing was removed, so the piece can view the
        // document's own text and no copy is kept.
        if (carried.size() == text.size()) {
            pieces_.push_back({kind, text, window});
            return;
        }
        keptBytes_ += carried.size();
        // The view points into the string just stored. A deque does not move its elements when it
        // grows at the end, so earlier views stay valid; a vector would move them, and short
        // strings hold their characters inside the moved object.
        pieces_.push_back({kind, cleaned_.emplace_back(std::move(carried)), window});
    }
    void lineBreak(Window window) { pieces_.push_back({PieceKind::lineBreak, {}, window}); }
    bool enterSpan(const pugi::xml_node& span, Window window) {
        // The marker has no text of its own; it only tells the sweep when the span is shown, so
        // that the stretch can be flagged italic.
        if (italicSpans_.count(span.hash_value())) pieces_.push_back({PieceKind::italic, {}, window});
        return true;
    }

    const std::vector<Piece>& pieces() const { return pieces_; }
    // Capacity is used rather than size because it is the memory really taken by the vector.
    std::size_t heldBytes() const { return pieces_.capacity() * sizeof(Piece) + keptBytes_; }

private:
    const std::unordered_set<std::size_t>& italicSpans_;
    std::vector<Piece> pieces_;
    std::deque<std::string> cleaned_;
    std::size_t keptBytes_ = 0;
};

// The pieces shown in the current stretch, each kind in document order.
struct ActivePieces {
    std::set<std::size_t> texts;
    std::set<std::size_t> blanks;
    std::set<std::size_t> breaks;
    // A count and not a flag, since italic spans can nest or overlap: when one leaves, the others
    // still keep the stretch italic.
    std::size_t italics = 0;

    void change(const Piece& piece, std::size_t index, bool enters) {
        if (piece.kind == PieceKind::italic) {
            italics = enters ? italics + 1 : italics - 1;
            return;
        }
        // The sets hold indices into the pieces, so their order is document order and upper_bound
        // can find the next blank or break after a given text.
        auto& kind = piece.kind == PieceKind::text ? texts : piece.kind == PieceKind::blank ? blanks : breaks;
        if (enters)
            kind.insert(index);
        else
            kind.erase(index);
    }
};

// The blanks shown between two pieces of text. A run that holds a line end folds to one space
// whatever else it holds, so its first line end stands for it.
std::string blankRun(const std::vector<Piece>& pieces, const std::set<std::size_t>& blanks, std::size_t after,
                     std::size_t before, std::size_t& steps) {
    std::string run;
    // Takes only blanks strictly between the two texts: with texts at 2 and 7 and blanks at 1, 4
    // and 8, only the one at 4 is used.
    for (auto blank = blanks.upper_bound(after); blank != blanks.end() && *blank < before; ++blank) {
        ++steps;
        const std::string_view text = pieces[*blank].text;
        if (text.find_first_of("\r\n") != std::string_view::npos) return "\n";
        run += text;
    }
    return run;
}

// Only the pieces of text and what lies between two of them can reach a line: blanks and breaks
// before the first or after the last are trimmed away.
std::pair<std::string, std::string> shownLines(const std::vector<Piece>& pieces, const ActivePieces& active,
                                               std::size_t& steps) {
    TTMLLineJoiner joiner;
    std::optional<std::size_t> previous;
    for (const std::size_t index : active.texts) {
        ++steps;
        if (previous) {
            const auto nextBreak = active.breaks.upper_bound(*previous);
            // One break between two texts is enough to end the line. Further ones would end empty
            // lines, which the joiner drops, so they are not looked at; nor are the blanks around
            // the break, since they would be at the edge of a line.
            if (nextBreak != active.breaks.end() && *nextBreak < index)
                joiner.endLine();
            else
                joiner.append(blankRun(pieces, active.blanks, *previous, index, steps));
        }
        joiner.append(pieces[index].text);
        previous = index;
    }
    return joiner.finish();
}

// A piece enters at the first stretch it is shown in and leaves after the last.
struct Change {
    std::size_t stretch;
    std::size_t piece;
    bool enters;
};

// Needs sorted times that include every piece's edge within the paragraph, which the survey
// provides by adding the windows of the same content. With times 0, 3, 7, 10, a piece shown from 3
// to 7 enters at stretch 1 and leaves at stretch 2. One shown to the end leaves at 3, an index the
// sweep never reaches.
std::vector<Change> changes(const std::vector<Piece>& pieces, const std::vector<double>& times) {
    const auto stretchAt = [&](double time) {
        return static_cast<std::size_t>(std::lower_bound(times.begin(), times.end(), time) - times.begin());
    };
    std::vector<Change> found;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const double from = std::max(pieces[index].window.from, times.front());
        const double to = std::min(pieces[index].window.to, times.back());
        // Leaves out pieces shown only outside the paragraph's time and those whose nested spans
        // do not overlap.
        if (!(from < to)) continue;
        found.push_back({stretchAt(from), index, true});
        found.push_back({stretchAt(to), index, false});
    }
    // Order within one stretch does not matter: a piece enters at an earlier stretch than it
    // leaves, so an erase or a decrement always follows its own insert or increment.
    std::sort(found.begin(), found.end(),
              [](const Change& a, const Change& b) { return a.stretch < b.stretch; });
    return found;
}

// A stretch that changes nothing shown (an empty span, or one of blanks) continues the one before.
bool continues(const SubtitleEntry& previous, const SubtitleEntry& entry) {
    // Position, alignment and colour are not compared because all entries of a paragraph share
    // them. The times must meet, so a stretch without text in between prevents the merge.
    return previous.timeEnd == entry.timeStart && previous.lines == entry.lines &&
           previous.speaker == entry.speaker && previous.isItalic == entry.isItalic;
}

// What every subtitle of the paragraph shares whatever its stretch.
struct ParagraphLook {
    bool italic;
    std::uint8_t verticalPosition;
    SubtitleHAlignment alignment;
    std::optional<CodableColor> color;
};

ParagraphLook lookOf(const pugi::xml_node& paragraph, const TTMLStyles& styles) {
    // Any region whose name contains "top" in any case counts, so "regionTop" gives a vertical
    // position of 1; other names, or none, give 0.
    const std::string region = Platform::Text::lower(styles.regionName(paragraph).value_or(""));
    return {styleNamesItalic(paragraph, styles) || isItalicValue(styles.computed(paragraph, "fontStyle")),
            static_cast<std::uint8_t>(region.find("top") != std::string::npos),
            TTMLParser::textAlignment(paragraph, styles), TTMLParser::color(paragraph, styles)};
}

std::size_t byteCount(const std::pair<std::string, std::string>& lines) {
    return lines.first.size() + lines.second.size();
}

SubtitleEntry stretchEntry(std::pair<std::string, std::string> lines, const ParagraphLook& look,
                           bool spanItalic, double begin, double end, std::int64_t position) {
    SubtitleEntry entry =
        Helpers::makeEntry(position, begin, end, std::move(lines.first), std::move(lines.second));
    entry.isItalic = look.italic || spanItalic;
    entry.verticalPosition = look.verticalPosition;
    entry.hAlignment = look.alignment;
    entry.textColorOverride = look.color;
    return entry;
}

// Numbers start at 1 and follow the size of the list, so stretches merged into an earlier entry
// leave no gap.
std::int64_t nextPosition(const std::vector<SubtitleEntry>& entries) {
    return static_cast<std::int64_t>(entries.size()) + 1;
}

} // namespace

// For a document of 100,000 bytes the budget is 1,048,576 + 400,000 = 1,448,576 bytes of text.
TTMLParagraphReader::TTMLParagraphReader(const TTMLTimeline& timeline, const TTMLStyles& styles,
                                         std::size_t documentBytes)
    : timeline_(timeline), styles_(styles),
      outputBudget_(outputFloor + outputBytesPerDocumentByte * documentBytes) {}

void TTMLParagraphReader::read(const pugi::xml_node& paragraph, std::vector<SubtitleEntry>& entries) {
    if (budgetSpent_) return;
    const auto interval = timeline_.shownInterval(paragraph, styles_.region(paragraph));
    if (!interval) return;
    ChangeSurvey survey(styles_, interval->begin, *interval->end);
    walk(paragraph, Window{}, timeline_, survey, steps_);
    const auto times = survey.times();
    // More than two times means at least one change inside the paragraph, so one entry cannot
    // stand for all of it.
    if (times.size() > 2) {
        readStretches(paragraph, times, survey.italicSpans(), entries);
        return;
    }
    WholeText whole(times.front(), times.back());
    walk(paragraph, Window{}, timeline_, whole, steps_);
    append(paragraph, whole.finish(), survey.italicThroughout(), times.front(), times.back(), entries);
}

// The lines are moved from only once the paragraph is known to have a shown interval; on an early
// return they are left as they were. With no spans there is no span italic to pass on, but the
// paragraph's own look still applies.
void TTMLParagraphReader::read(const pugi::xml_node& paragraph, std::pair<std::string, std::string>& lines,
                               std::vector<SubtitleEntry>& entries) {
    if (budgetSpent_) return;
    const auto interval = timeline_.shownInterval(paragraph, styles_.region(paragraph));
    if (!interval) return;
    append(paragraph, std::move(lines), false, interval->begin, *interval->end, entries);
}

void TTMLParagraphReader::append(const pugi::xml_node& paragraph, std::pair<std::string, std::string> lines,
                                 bool italicThroughout, double begin, double end,
                                 std::vector<SubtitleEntry>& entries) {
    // The joiner fills the first line before the second, so an empty first line means no text at
    // all. It is tested first so that such a paragraph costs no budget.
    if (lines.first.empty() || !spend(byteCount(lines))) return;
    entries.push_back(stretchEntry(std::move(lines), lookOf(paragraph, styles_), italicThroughout, begin, end,
                                   nextPosition(entries)));
}

void TTMLParagraphReader::readStretches(const pugi::xml_node& paragraph, const std::vector<double>& times,
                                        const std::unordered_set<std::size_t>& italicSpans,
                                        std::vector<SubtitleEntry>& entries) {
    // Must live until the sweep ends, since it owns the pieces and the cleaned copies that they
    // view.
    PieceCollector collector(italicSpans);
    walk(paragraph, Window{}, timeline_, collector, steps_);
    heldBytes_ = std::max(heldBytes_, collector.heldBytes());
    const auto& pieces = collector.pieces();
    const auto pending = changes(pieces, times);
    const ParagraphLook look = lookOf(paragraph, styles_);
    // Marks where this paragraph's entries begin, so that its first stretch is never merged into
    // the last entry of the paragraph before.
    const std::size_t firstEntry = entries.size();
    ActivePieces active;
    auto change = pending.begin();
    for (std::size_t stretch = 0; stretch + 1 < times.size(); ++stretch) {
        // Changes are applied before the stretch is read, so the active pieces are exactly those
        // shown from its start to its end.
        for (; change != pending.end() && change->stretch == stretch; ++change)
            active.change(pieces[change->piece], change->piece, change->enters);
        if (active.texts.empty()) continue;
        auto lines = shownLines(pieces, active, steps_);
        // The entries already added for earlier stretches stay when the budget runs out here.
        if (!spend(byteCount(lines))) return;
        auto entry = stretchEntry(std::move(lines), look, active.italics > 0, times[stretch],
                                  times[stretch + 1], nextPosition(entries));
        if (entries.size() > firstEntry && continues(entries.back(), entry))
            entries.back().timeEnd = entry.timeEnd;
        else
            entries.push_back(std::move(entry));
    }
}

bool TTMLParagraphReader::spend(std::size_t bytes) {
    if (budgetSpent_) return false;
    // outputBytes_ never exceeds outputBudget_, so the subtraction cannot wrap, whereas adding the
    // bytes first could overflow.
    if (bytes <= outputBudget_ - outputBytes_) {
        outputBytes_ += bytes;
        return true;
    }
    // Stays set for the life of the reader, so a later, shorter text is refused too instead of
    // leaving a hole in the middle, and the warning is logged once.
    budgetSpent_ = true;
    Platform::Log::warning("TTML", "the document's subtitles would hold far more text than the document "
                                   "itself; the rest of it is left out");
    return false;
}

} // namespace Shotmark
