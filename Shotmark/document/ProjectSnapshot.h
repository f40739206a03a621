#pragma once

#include "Shotmark/document/RawValueEnum.h"
#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Date.h"
#include "Platform/Uuid.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Shotmark {

// A named, dated copy of the project's subtitles and cut points. No equality of its own.
struct ProjectSnapshot {
    enum class SnapshotTrigger { manual, beforeImport, beforeAIRewrite, beforeBatchEdit };

    Platform::Uuid id = Platform::Uuid::random();
    std::string name;
    Platform::Date date;
    SnapshotTrigger trigger = SnapshotTrigger::manual;
    std::vector<SubtitleEntry> entries;
    std::vector<double> cutPoints;
};

template <> struct RawValues<ProjectSnapshot::SnapshotTrigger> {
    using Trigger = ProjectSnapshot::SnapshotTrigger;
    static constexpr std::array cases{
        std::pair{Trigger::manual, std::string_view("manual")},
        std::pair{Trigger::beforeImport, std::string_view("beforeImport")},
        std::pair{Trigger::beforeAIRewrite, std::string_view("beforeAIRewrite")},
        std::pair{Trigger::beforeBatchEdit, std::string_view("beforeBatchEdit")},
    };
};

// All six keys, always; all six required when reading.
void to_json(nlohmann::ordered_json& json, const ProjectSnapshot& snapshot);
void from_json(const nlohmann::json& json, ProjectSnapshot& snapshot);

} // namespace Shotmark
