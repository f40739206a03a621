/*
 * Flattens the project's snapshots into plain display rows, keeping the project's order. Each row
 * copies what it shows, so it stays valid when the snapshots change, but its date text is fixed at
 * the given now.
 */
#include "Shotmark/project/SnapshotListModel.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/project/RelativeDateText.h"

namespace Shotmark {

SnapshotListModel SnapshotListModel::make(const SubtitleProject& project, Platform::Date now,
                                          const std::string& localeName) {
    SnapshotListModel model;
    for (const auto& snapshot : project.snapshots())
        model.rows.push_back(
            {snapshot->id, snapshot->name, snapshot->trigger,
             RelativeDateText::elapsed(snapshot->date, now, localeName, RelativeDateText::Style::abbreviated),
             static_cast<std::int64_t>(snapshot->entries.size())});
    return model;
}

} // namespace Shotmark
