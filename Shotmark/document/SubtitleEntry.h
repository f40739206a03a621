#pragma once

#include "Shotmark/document/CodableColor.h"
#include "Shotmark/document/SubtitleEntryKind.h"
#include "Shotmark/document/SubtitleHAlignment.h"
#include "Shotmark/document/TextDirection.h"

#include "Platform/Uuid.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Shotmark {

// One subtitle of a project: a plain value identified by `id`.
struct SubtitleEntry {
    Platform::Uuid id = Platform::Uuid::random();
    std::int64_t position = 0;
    double timeStart = 0.0;
    double timeEnd = 0.0;
    std::vector<std::string> lines;
    TextDirection textDirection = TextDirection::automatic;
    bool isItalic = false;
    bool isDialog = false;
    // Row on the picture: 0 none (bottom), 1-11 upper half (top), 12-255 lower half (bottom).
    std::uint8_t verticalPosition = 0;
    SubtitleHAlignment hAlignment = SubtitleHAlignment::center;
    bool isCascadeLocked = false;
    std::set<std::string> suppressedIssues;
    std::string note;
    SubtitleEntryKind kind = SubtitleEntryKind::dialogue;
    std::string speaker;
    std::optional<CodableColor> textColorOverride;

    // A subtitle with one empty line, as the editing operations create them.
    static SubtitleEntry blank(std::int64_t position, double timeStart, double timeEnd);

    std::string line1() const;
    std::string line2() const;
    void setLine1(const std::string& text);
    // Replaces or appends the second line, then drops trailing empty lines beyond the first.
    void setLine2(const std::string& text);

    // User-perceived characters of the non-empty lines, summed; line breaks not counted.
    std::size_t characterCount() const;
    // True for rows 1 to 11.
    bool isTopPlaced() const { return verticalPosition >= 1 && verticalPosition <= 11; }

    // The lines with the dialogue dash ("- ") in front of each non-empty line when `isDialog` is on.
    std::vector<std::string> dialogueLines() const;
    // Lines 1 and 2 with the dialogue dash, as the EBU-STL text builder takes them.
    std::pair<std::string, std::string> dialogueText() const;

    // All sixteen fields; texts compare under canonical equivalence.
    bool operator==(const SubtitleEntry& other) const;
};

void to_json(nlohmann::ordered_json& json, const SubtitleEntry& entry);
// Reads the current keys and the older "line1"/"line2" and "isTopPositioned".
void from_json(const nlohmann::json& json, SubtitleEntry& entry);

} // namespace Shotmark
