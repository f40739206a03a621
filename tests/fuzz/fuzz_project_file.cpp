// Project file reader on arbitrary bytes; a project it reads names each item of a list by an id of its
// own, and must save and read back with the same subtitles, repeating no id any more.
#include "Shotmark/document/SubtitleProject.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

namespace {

template <class Items, class IdOf> void requireEachIdOnce(const Items& items, IdOf idOf) {
    std::set<Platform::Uuid> ids;
    for (const auto& item : items)
        if (!ids.insert(idOf(item)).second) std::abort();
}

void requireEachIdOnce(const Shotmark::SubtitleProject& project) {
    const auto idOf = [](const auto& item) { return item.id; };
    requireEachIdOnce(project.entries(), idOf);
    requireEachIdOnce(project.snapshots(), [](const auto& snapshot) { return snapshot->id; });
    for (const auto& snapshot : project.snapshots())
        requireEachIdOnce(snapshot->entries, idOf);
    requireEachIdOnce(project.workSections(), idOf);
    requireEachIdOnce(project.audioSources(), idOf);
    if (const auto& review = project.aiReviewResults()) requireEachIdOnce(review->issues, idOf);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Shotmark::SubtitleProject;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto project = SubtitleProject::readProjectFile(bytes);
    if (!project) return 0;
    requireEachIdOnce(*project.value());
    const auto saved = project.value()->makeProjectFile(Shotmark::SubtitleStyleProfile::defaultStyle());
    if (!saved) return 0;
    const auto reread = SubtitleProject::readProjectFile(saved.value());
    if (!reread || reread.value()->entries() != project.value()->entries() ||
        reread.value()->renewedIdsOnReading() != 0)
        std::abort();
    return 0;
}
