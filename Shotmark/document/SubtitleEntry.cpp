#include "Shotmark/document/SubtitleEntry.h"

#include "Shotmark/document/CanonicalText.h"

#include "Platform/Json.h"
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

std::vector<std::string> decodeLines(const nlohmann::json& json) {
    if (auto lines = Json::optional<std::vector<std::string>>(json, "lines")) return std::move(*lines);
    auto line1 = Json::required<std::string>(json, "line1");
    auto line2 = Json::required<std::string>(json, "line2");
    if (line2.empty()) return {std::move(line1)};
    return {std::move(line1), std::move(line2)};
}

std::uint8_t decodeVerticalPosition(const nlohmann::json& json) {
    if (auto row = Json::optional<std::int64_t>(json, "verticalPosition")) {
        if (*row < 0 || *row > 255) throw Json::DecodeError("\"verticalPosition\": outside 0-255");
        return static_cast<std::uint8_t>(*row);
    }
    return Json::optional<bool>(json, "isTopPositioned", false) ? 1 : 0;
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
    for (const auto& line : lines)
        dashed.push_back(line.empty() || startsWithDash(line) ? line : withDash(line));
    return dashed;
}

std::pair<std::string, std::string> SubtitleEntry::dialogueText() const {
    std::string first = line1();
    std::string second = line2();
    if (!isDialog) return {first, second};
    if (!startsWithDash(first)) first = withDash(first);
    if (!second.empty() && !startsWithDash(second)) second = withDash(second);
    return {first, second};
}

bool SubtitleEntry::operator==(const SubtitleEntry& other) const {
    return id == other.id && position == other.position && timeStart == other.timeStart &&
           timeEnd == other.timeEnd && textDirection == other.textDirection && isItalic == other.isItalic &&
           isDialog == other.isDialog && verticalPosition == other.verticalPosition &&
           hAlignment == other.hAlignment && isCascadeLocked == other.isCascadeLocked && kind == other.kind &&
           textColorOverride == other.textColorOverride && canonicallyEqual(lines, other.lines) &&
           canonicallyEqual(note, other.note) && canonicallyEqual(speaker, other.speaker) &&
           canonicallyEqual(suppressedIssues, other.suppressedIssues);
}

void to_json(nlohmann::ordered_json& json, const SubtitleEntry& entry) {
    json = nlohmann::ordered_json::object();
    json["id"] = entry.id.string();
    json["position"] = entry.position;
    json["timeStart"] = entry.timeStart;
    json["timeEnd"] = entry.timeEnd;
    json["lines"] = entry.lines;
    json["isItalic"] = entry.isItalic;
    json["isDialog"] = entry.isDialog;
    json["verticalPosition"] = entry.verticalPosition;
    json["hAlignment"] = entry.hAlignment;
    json["isCascadeLocked"] = entry.isCascadeLocked;
    json["suppressedIssues"] = entry.suppressedIssues;
    json["note"] = entry.note;
    json["kind"] = entry.kind;
    json["speaker"] = entry.speaker;
    if (entry.textColorOverride) json["textColorOverride"] = *entry.textColorOverride;
    if (entry.textDirection != TextDirection::automatic) json["textDirection"] = entry.textDirection;
}

void from_json(const nlohmann::json& json, SubtitleEntry& entry) {
    Json::requireObject(json, "subtitle");
    entry.id = Json::optional<Platform::Uuid>(json, "id").value_or(Platform::Uuid::random());
    entry.position = Json::required<std::int64_t>(json, "position");
    entry.timeStart = Json::required<double>(json, "timeStart");
    entry.timeEnd = Json::required<double>(json, "timeEnd");
    entry.lines = decodeLines(json);
    entry.isItalic = Json::optional<bool>(json, "isItalic", false);
    entry.isDialog = Json::optional<bool>(json, "isDialog", false);
    entry.verticalPosition = decodeVerticalPosition(json);
    entry.hAlignment = Json::optional<SubtitleHAlignment>(json, "hAlignment", SubtitleHAlignment::center);
    entry.isCascadeLocked = Json::optional<bool>(json, "isCascadeLocked", false);
    const auto issues = Json::optional<std::vector<std::string>>(json, "suppressedIssues", {});
    entry.suppressedIssues = std::set<std::string>(issues.begin(), issues.end());
    entry.note = Json::optional<std::string>(json, "note", std::string());
    entry.kind = Json::optional<SubtitleEntryKind>(json, "kind", SubtitleEntryKind::dialogue);
    entry.speaker = Json::optional<std::string>(json, "speaker", std::string());
    entry.textColorOverride = Json::optional<CodableColor>(json, "textColorOverride");
    entry.textDirection = Json::optional<TextDirection>(json, "textDirection", TextDirection::automatic);
}

} // namespace Shotmark
