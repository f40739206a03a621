/*
 * Holds the line editing, dialogue dashes, comparison and JSON conversion of one subtitle. The
 * line accessors tolerate a list with fewer than two lines, and the dialogue functions return
 * dashed copies, leaving the stored lines as they are. JSON passes through the project file's text
 * form in both directions.
 */
#include "Shotmark/document/SubtitleEntry.h"

#include "Shotmark/document/CanonicalText.h"
#include "Shotmark/document/ProjectFileReader.h"
#include "Shotmark/document/ProjectFileWriter.h"

#include "Platform/Json.h"
#include "Platform/JsonWriter.h"
#include "Platform/Text.h"

namespace Shotmark {

using Platform::Json;

namespace {

constexpr std::string_view dialogueDash = "- ";

bool startsWithDash(const std::string& line) {
    return line.starts_with(dialogueDash);
}

std::string withDash(const std::string& line) {
    return std::string(dialogueDash) + line;
}

} // namespace

SubtitleEntry SubtitleEntry::blank(std::int64_t position, double timeStart, double timeEnd) {
    SubtitleEntry entry;
    entry.position = position;
    entry.timeStart = timeStart;
    entry.timeEnd = timeEnd;
    entry.lines = {std::string()};
    return entry;
}

std::string SubtitleEntry::line1() const {
    return lines.empty() ? std::string() : lines[0];
}

std::string SubtitleEntry::line2() const {
    return lines.size() < 2 ? std::string() : lines[1];
}

void SubtitleEntry::setLine1(const std::string& text) {
    if (lines.empty())
        lines = {text};
    else
        lines[0] = text;
}

void SubtitleEntry::setLine2(const std::string& text) {
    if (lines.size() >= 2)
        lines[1] = text;
    else
        lines.push_back(text);
    while (lines.size() >= 2 && lines.back().empty())
        lines.pop_back();
}

std::size_t SubtitleEntry::characterCount() const {
    std::size_t count = 0;
    for (const auto& line : lines)
        count += Platform::Text::graphemeCount(line);
    return count;
}

std::vector<std::string> SubtitleEntry::dialogueLines() const {
    if (!isDialog) return lines;
    std::vector<std::string> dashed;
    dashed.reserve(lines.size());
    // A line that already has the dash is not given a second one: "- Hi" stays, while "-Hi",
    // lacking the space, becomes "- -Hi".
    for (const auto& line : lines)
        dashed.push_back(line.empty() || startsWithDash(line) ? line : withDash(line));
    return dashed;
}

std::pair<std::string, std::string> SubtitleEntry::dialogueText() const {
    std::string first = line1();
    std::string second = line2();
    if (!isDialog) return {first, second};
    // Unlike dialogueLines(), an empty first line still gets the dash and becomes "- "; an empty
    // second line stays empty.
    if (!startsWithDash(first)) first = withDash(first);
    if (!second.empty() && !startsWithDash(second)) second = withDash(second);
    return {first, second};
}

bool SubtitleEntry::operator==(const SubtitleEntry& other) const {
    // The plain fields come first, so the text comparisons run only when those all match. A field
    // added to the struct must be added here too, or changes to it go unnoticed by equality.
    return id == other.id && position == other.position && timeStart == other.timeStart &&
           timeEnd == other.timeEnd && textDirection == other.textDirection && isItalic == other.isItalic &&
           isDialog == other.isDialog && verticalPosition == other.verticalPosition &&
           hAlignment == other.hAlignment && isCascadeLocked == other.isCascadeLocked && kind == other.kind &&
           textColorOverride == other.textColorOverride && canonicallyEqual(lines, other.lines) &&
           canonicallyEqual(note, other.note) && canonicallyEqual(speaker, other.speaker) &&
           canonicallyEqual(suppressedIssues, other.suppressedIssues);
}

// The project file's reader and writer hold the one coding of a subtitle.
void to_json(nlohmann::ordered_json& json, const SubtitleEntry& entry) {
    Platform::JsonWriter out;
    ProjectFileWriter::writeEntry(out, entry);
    // Parsing into ordered_json keeps the keys in the order the writer put them.
    json = nlohmann::ordered_json::parse(out.text());
}

void from_json(const nlohmann::json& json, SubtitleEntry& entry) {
    Json::requireObject(json, "subtitle");
    // The default json type sorts its keys, so the reader gets them alphabetically, not in file
    // order. dump() throws if a string is not valid UTF-8.
    entry = ProjectFileReader::readEntry(json.dump());
}

} // namespace Shotmark
