#include "Shotmark/formats/SRTTextEscape.h"

#include "Platform/Text.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace Shotmark {

namespace {

constexpr std::string_view wordJoiner = "\u2060";

struct Escape {
    std::string_view plain;
    std::string_view broken;
};

// The tag openings first: the reader splits the line at them before it takes the tags out.
constexpr std::array<Escape, 3> escapes{{
    {"<", "<\u2060"},
    {"{\\", "{\u2060\\"},
    {"-->", "--\u2060>"},
}};

// The escapes of a text in order, each written plain or broken as `form` chooses. Each kind keeps
// where it next occurs, so that the text is searched once for each kind, however many there are.
class EscapeScanner {
public:
    EscapeScanner(std::string_view text, std::string_view Escape::*form) : text_(text), form_(form) {
        for (std::size_t kind = 0; kind < escapes.size(); ++kind)
            next_[kind] = text.find(escapes[kind].*form);
    }

    // The first escape at or after `from`, or nothing.
    std::pair<std::size_t, const Escape*> next(std::size_t from) {
        std::pair<std::size_t, const Escape*> first{std::string_view::npos, nullptr};
        for (std::size_t kind = 0; kind < escapes.size(); ++kind) {
            if (next_[kind] < from) next_[kind] = text_.find(escapes[kind].*form_, from);
            if (next_[kind] < first.first) first = {next_[kind], &escapes[kind]};
        }
        return first;
    }

private:
    std::string_view text_;
    std::string_view Escape::*form_;
    std::array<std::size_t, escapes.size()> next_{};
};

} // namespace

bool SRTTextEscape::readsAsIndex(std::string_view line) {
    if (!line.empty() && (line.front() == '+' || line.front() == '-')) line.remove_prefix(1);
    return !line.empty() &&
           std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string SRTTextEscape::escaped(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    std::size_t copied = 0;
    EscapeScanner scanner(line, &Escape::plain);
    for (auto [at, escape] = scanner.next(0); escape; std::tie(at, escape) = scanner.next(copied)) {
        out.append(line.substr(copied, at - copied));
        out.append(escape->broken);
        copied = at + escape->plain.size();
    }
    out.append(line.substr(copied));
    if (readsAsIndex(Platform::Text::trim(out))) out.insert(0, wordJoiner);
    return out;
}

std::string SRTTextEscape::unescaped(std::string_view line, TextReadEffort& effort,
                                     std::string (*removeTags)(std::string_view, TextReadEffort&)) {
    std::string out;
    out.reserve(line.size());
    std::size_t copied = 0;
    // Tags are taken out of the pieces between escaped openings only, so that no tag spans one.
    std::string piece;
    EscapeScanner scanner(line, &Escape::broken);
    for (auto [at, escape] = scanner.next(0); escape; std::tie(at, escape) = scanner.next(copied)) {
        piece.append(line.substr(copied, at - copied));
        copied = at + escape->broken.size();
        if (escape->plain == "-->") {
            piece += escape->plain;
            continue;
        }
        out += removeTags(piece, effort);
        out += escape->plain;
        piece.clear();
    }
    piece.append(line.substr(copied));
    out += removeTags(piece, effort);
    const std::string_view text = out;
    if (text.starts_with(wordJoiner) && readsAsIndex(Platform::Text::trim(text.substr(wordJoiner.size()))))
        out.erase(0, wordJoiner.size());
    return out;
}

} // namespace Shotmark
