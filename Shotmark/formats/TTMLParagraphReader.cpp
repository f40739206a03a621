#include "Shotmark/formats/TTMLParagraphReader.h"

#include "Shotmark/formats/SubtitleParsingHelpers.h"
#include "Shotmark/formats/TTMLParser.h"
#include "Shotmark/formats/XmlEscaping.h"
#include "Shotmark/formats/XmlNodes.h"

#include "Platform/Log.h"
#include "Platform/Text.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string_view>

namespace Shotmark {

namespace {

using Helpers = SubtitleParsingHelpers;

constexpr double forever = std::numeric_limits<double>::infinity();

// When a piece may be shown: the overlap of the times of the spans around it.
struct Window {
    double from = -forever;
    double to = forever;
};

enum class PieceKind { text, blank, lineBreak, italic };

struct Piece {
    PieceKind kind;
    std::string text;
    Window window;
};

using SpanWindow = std::function<std::optional<Window>(const pugi::xml_node&)>;
using SpanItalic = std::function<bool(const pugi::xml_node&)>;

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool styleNamesItalic(const pugi::xml_node& node) {
    const auto style = XmlNodes::attribute(node, "style");
    return style && style->find("italic") != std::string_view::npos;
}

bool isItalicValue(std::optional<std::string_view> fontStyle) {
    return fontStyle == std::string_view("italic");
}

bool paragraphIsItalic(const pugi::xml_node& paragraph, const TTMLStyles& styles) {
    return styleNamesItalic(paragraph) || isItalicValue(styles.computed(paragraph, "fontStyle"));
}

bool spanIsItalic(const pugi::xml_node& span, const TTMLStyles& styles) {
    return isItalicValue(styles.specified(span, "fontStyle")) || styleNamesItalic(span);
}

// The text and line breaks of the paragraph and of its spans at any depth, in document order; other
// elements are left out with what they hold, and so is a span that is never active.
void collect(const pugi::xml_node& element, Window window, const SpanWindow& spanWindow,
             const SpanItalic& spanItalic, std::vector<Piece>& pieces, std::size_t& steps) {
    for (const auto& child : element.children()) {
        ++steps;
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            std::string text = XmlEscaping::xmlCharacters(child.value());
            if (text.empty()) continue;
            const PieceKind kind = isBlank(text) ? PieceKind::blank : PieceKind::text;
            pieces.push_back({kind, std::move(text), window});
            continue;
        }
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = XmlNodes::localName(child.name());
        if (name == "br") {
            pieces.push_back({PieceKind::lineBreak, {}, window});
        } else if (name == "span") {
            const auto own = spanWindow(child);
            if (!own) continue;
            const Window inner{std::max(window.from, own->from), std::min(window.to, own->to)};
            if (spanItalic(child)) pieces.push_back({PieceKind::italic, {}, inner});
            collect(child, inner, spanWindow, spanItalic, pieces, steps);
        }
    }
}

std::vector<Piece> untimedPieces(const pugi::xml_node& paragraph, const SpanItalic& spanItalic) {
    std::vector<Piece> pieces;
    std::size_t steps = 0;
    collect(
        paragraph, Window{}, [](const pugi::xml_node&) { return std::optional<Window>(Window{}); },
        spanItalic, pieces, steps);
    return pieces;
}

// Lines as text arrives: each ends folded onto one line and is kept unless it is then empty.
class LineBuilder {
public:
    void append(std::string_view text) { current_ += text; }
    void endLine() {
        if (std::string line = Helpers::foldLineBreaks(current_); !line.empty())
            lines_.push_back(std::move(line));
        current_.clear();
    }
    std::vector<std::string> finish() {
        endLine();
        return std::move(lines_);
    }

private:
    std::vector<std::string> lines_;
    std::string current_;
};

template <typename Shown>
std::vector<std::string> linesOf(const std::vector<Piece>& pieces, const Shown& shown) {
    LineBuilder builder;
    for (const auto& piece : pieces) {
        if (!shown(piece)) continue;
        if (piece.kind == PieceKind::lineBreak)
            builder.endLine();
        else if (piece.kind != PieceKind::italic)
            builder.append(piece.text);
    }
    return builder.finish();
}

// The pieces shown in the current stretch, each kind in document order.
struct ActivePieces {
    std::set<std::size_t> texts;
    std::set<std::size_t> blanks;
    std::set<std::size_t> breaks;
    std::size_t italics = 0;

    void change(const Piece& piece, std::size_t index, bool enters) {
        if (piece.kind == PieceKind::italic) {
            italics = enters ? italics + 1 : italics - 1;
            return;
        }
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
    for (auto blank = blanks.upper_bound(after); blank != blanks.end() && *blank < before; ++blank) {
        ++steps;
        const std::string& text = pieces[*blank].text;
        if (text.find_first_of("\r\n") != std::string::npos) return "\n";
        run += text;
    }
    return run;
}

// Only the pieces of text and what lies between two of them can reach a line: blanks and breaks
// before the first or after the last are trimmed away.
std::vector<std::string> shownLines(const std::vector<Piece>& pieces, const ActivePieces& active,
                                    std::size_t& steps) {
    LineBuilder builder;
    std::optional<std::size_t> previous;
    for (const std::size_t index : active.texts) {
        ++steps;
        if (previous) {
            const auto nextBreak = active.breaks.upper_bound(*previous);
            if (nextBreak != active.breaks.end() && *nextBreak < index)
                builder.endLine();
            else
                builder.append(blankRun(pieces, active.blanks, *previous, index, steps));
        }
        builder.append(pieces[index].text);
        previous = index;
    }
    return builder.finish();
}

// The paragraph's begin and end, and the times between them where a piece starts or stops.
std::vector<double> changeTimes(const std::vector<Piece>& pieces, double begin, double end) {
    std::vector<double> times{begin, end};
    for (const auto& piece : pieces)
        for (const double time : {piece.window.from, piece.window.to})
            if (time > begin && time < end) times.push_back(time);
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

// A piece enters at the first stretch it is shown in and leaves after the last.
struct Change {
    std::size_t stretch;
    std::size_t piece;
    bool enters;
};

std::vector<Change> changes(const std::vector<Piece>& pieces, const std::vector<double>& times) {
    const auto stretchAt = [&](double time) {
        return static_cast<std::size_t>(std::lower_bound(times.begin(), times.end(), time) - times.begin());
    };
    std::vector<Change> found;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const double from = std::max(pieces[index].window.from, times.front());
        const double to = std::min(pieces[index].window.to, times.back());
        if (!(from < to)) continue;
        found.push_back({stretchAt(from), index, true});
        found.push_back({stretchAt(to), index, false});
    }
    std::sort(found.begin(), found.end(),
              [](const Change& a, const Change& b) { return a.stretch < b.stretch; });
    return found;
}

// A stretch that changes nothing shown (an empty span, or one of blanks) continues the one before.
bool continues(const SubtitleEntry& previous, const SubtitleEntry& entry) {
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
    const std::string region = Platform::Text::lower(TTMLStyles::regionName(paragraph).value_or(""));
    return {paragraphIsItalic(paragraph, styles),
            static_cast<std::uint8_t>(region.find("top") != std::string::npos),
            TTMLParser::textAlignment(paragraph, styles), TTMLParser::color(paragraph)};
}

SubtitleEntry stretchEntry(std::vector<std::string> lines, const ParagraphLook& look, bool spanItalic,
                           double begin, double end, std::int64_t position) {
    auto [line1, line2] = Helpers::twoLines(lines);
    SubtitleEntry entry = Helpers::makeEntry(position, begin, end, std::move(line1), std::move(line2));
    entry.isItalic = look.italic || spanItalic;
    entry.verticalPosition = look.verticalPosition;
    entry.hAlignment = look.alignment;
    entry.textColorOverride = look.color;
    return entry;
}

} // namespace

TTMLParagraphReader::TTMLParagraphReader(const TTMLTimeline& timeline, const TTMLStyles& styles)
    : timeline_(timeline), styles_(styles) {}

void TTMLParagraphReader::read(const pugi::xml_node& paragraph, std::vector<SubtitleEntry>& entries) {
    const auto interval = timeline_.shownInterval(paragraph, styles_.region(paragraph));
    if (!interval) return;
    std::vector<Piece> pieces;
    const auto spanWindow = [&](const pugi::xml_node& span) -> std::optional<Window> {
        const auto active = timeline_.interval(span);
        if (!active) return std::nullopt;
        return Window{active->begin, active->end.value_or(forever)};
    };
    collect(
        paragraph, Window{}, spanWindow,
        [&](const pugi::xml_node& span) { return spanIsItalic(span, styles_); }, pieces, steps_);
    const auto times = changeTimes(pieces, interval->begin, *interval->end);
    const ParagraphLook look = lookOf(paragraph, styles_);
    const auto position = [&] { return static_cast<std::int64_t>(entries.size()) + 1; };
    // Most paragraphs show all they hold all through their time.
    if (times.size() == 2) {
        const auto shown = [&](const Piece& piece) {
            return piece.window.from <= times.front() && piece.window.to >= times.back();
        };
        const bool spanItalic = std::any_of(pieces.begin(), pieces.end(), [&](const Piece& piece) {
            return piece.kind == PieceKind::italic && shown(piece);
        });
        auto lines = linesOf(pieces, shown);
        if (!lines.empty())
            entries.push_back(
                stretchEntry(std::move(lines), look, spanItalic, times.front(), times.back(), position()));
        return;
    }
    const auto pending = changes(pieces, times);
    const std::size_t budget = steps_ + stepFloor + stepsPerPiece * pieces.size();
    const std::size_t firstEntry = entries.size();
    ActivePieces active;
    auto change = pending.begin();
    for (std::size_t stretch = 0; stretch + 1 < times.size(); ++stretch) {
        for (; change != pending.end() && change->stretch == stretch; ++change)
            active.change(pieces[change->piece], change->piece, change->enters);
        if (active.texts.empty()) continue;
        if (steps_ > budget) {
            Platform::Log::warning("TTML", "a paragraph splits into more subtitles than its text can fill; "
                                           "the later ones are left out");
            break;
        }
        auto entry = stretchEntry(shownLines(pieces, active, steps_), look, active.italics > 0,
                                  times[stretch], times[stretch + 1], position());
        if (entries.size() > firstEntry && continues(entries.back(), entry))
            entries.back().timeEnd = entry.timeEnd;
        else
            entries.push_back(std::move(entry));
    }
}

std::vector<std::string> TTMLParagraphReader::allLines(const pugi::xml_node& paragraph) {
    return linesOf(untimedPieces(paragraph, [](const pugi::xml_node&) { return false; }),
                   [](const Piece&) { return true; });
}

bool TTMLParagraphReader::isItalic(const pugi::xml_node& paragraph, const TTMLStyles& styles) {
    if (paragraphIsItalic(paragraph, styles)) return true;
    const auto pieces =
        untimedPieces(paragraph, [&](const pugi::xml_node& span) { return spanIsItalic(span, styles); });
    return std::any_of(pieces.begin(), pieces.end(),
                       [](const Piece& piece) { return piece.kind == PieceKind::italic; });
}

} // namespace Shotmark
