#pragma once

#include "Shotmark/commands/NotifierPort.h"
#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Localizer.h"
#include "Platform/MemoryExhaustion.h"

#include <optional>
#include <vector>

namespace Shotmark {

// The list as `fix` makes it from a copy of the project's. A fix that runs out of memory is refused
// with a note, and the project and its undo history stay as they were: a fix makes its list before
// its undo step, so nothing is left half done.
template <class Fix>
std::optional<std::vector<SubtitleEntry>> fixWithinMemory(NotifierPort& notifier, Fix fix) {
    auto fixed = Platform::MemoryExhaustion::asFailure(
        "error.fixTooComplex",
        [&]() -> Platform::Result<std::vector<SubtitleEntry>, Platform::Error> { return fix(); });
    if (fixed) return std::move(*fixed);
    notifier.post(Platform::Localizer::text("error.fixSubtitles"), Platform::Localizer::text(fixed.error()),
                  AppNote::Kind::error);
    return std::nullopt;
}

} // namespace Shotmark
