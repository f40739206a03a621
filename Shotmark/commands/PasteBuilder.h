#pragma once

#include "Shotmark/commands/PasteOutcome.h"
#include "Shotmark/commands/PasteRequest.h"
#include "Shotmark/commands/PastedText.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <stop_token>
#include <vector>

namespace Shotmark {

// Pastes worked out on a copy of the subtitle list, away from the document, so that a large one can
// run on a worker while the window goes on. Nothing here touches a project or a window.
namespace PasteBuilder {

// The list after the paste. A paste never takes the list beyond what a project file holds, in
// subtitles or in bytes; a stop request ends the work early with nothing.
PasteOutcome build(const PasteRequest& request, std::vector<SubtitleEntry> entries,
                   const std::stop_token& stop = {});

// How many new subtitles a list of `count` can still take and be saved.
std::size_t room(std::size_t count);
// Copies of `block` with new ids, moved so that the first starts at `start`.
std::vector<SubtitleEntry> copiesAt(std::vector<SubtitleEntry> block, double start);
// The first index whose subtitle starts at or after the time.
std::size_t insertionIndex(const std::vector<SubtitleEntry>& entries, double time);
// `entries` with `block` inserted at `index` (at the end when beyond it).
std::vector<SubtitleEntry> withBlock(std::vector<SubtitleEntry> entries,
                                     const std::vector<SubtitleEntry>& block, std::size_t index);
std::set<Platform::Uuid> idsOf(const std::vector<SubtitleEntry>& block);

} // namespace PasteBuilder

} // namespace Shotmark
