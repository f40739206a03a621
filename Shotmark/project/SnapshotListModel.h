#pragma once

#include "Shotmark/document/ProjectSnapshot.h"

#include "Platform/Date.h"
#include "Platform/Uuid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Shotmark {

class SubtitleProject;

// The rows of the snapshots popover, newest first, with their dates told relative to now.
struct SnapshotListModel {
    struct Row {
        Platform::Uuid id;
        std::string name;
        ProjectSnapshot::SnapshotTrigger trigger = ProjectSnapshot::SnapshotTrigger::manual;
        std::string dateText;
        std::int64_t subtitleCount = 0;
        bool operator==(const Row&) const = default;
    };

    std::vector<Row> rows;

    // Dates in the abbreviated style of the interface's locale ("fr_FR", "en").
    static SnapshotListModel make(const SubtitleProject& project, Platform::Date now,
                                  const std::string& localeName);

    bool operator==(const SnapshotListModel&) const = default;
};

} // namespace Shotmark
