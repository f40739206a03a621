#pragma once

#include "Shotmark/commands/ClipboardPort.h"
#include "Shotmark/commands/ConfirmPort.h"
#include "Shotmark/commands/DesktopPort.h"
#include "Shotmark/commands/FileChooserPort.h"
#include "Shotmark/commands/MediaAnalysisPort.h"
#include "Shotmark/commands/NotifierPort.h"
#include "Shotmark/commands/PlayerPort.h"
#include "Shotmark/commands/WindowState.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/norms/ATAAValidation.h"

#include "Platform/Clock.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

class ActiveEntryTracker;
class SubtitleProject;
class UndoCoordinator;
class ValidationCaches;
class WindowSettings;

// Everything a window command works on: the document, its undo coordinator, the window's state,
// settings and validation results, and the ports to the player and the desktop. All belong to the
// window and outlive its commands.
struct CommandContext {
    SubtitleProject& project;
    UndoCoordinator& undo;
    WindowState& state;
    WindowSettings& settings;
    const ActiveEntryTracker& activeTracker;
    ValidationCaches& validation;
    PlayerPort& player;
    NotifierPort& notifier;
    ClipboardPort& clipboard;
    FileChooserPort& fileChooser;
    ConfirmPort& confirm;
    DesktopPort& desktop;
    MediaAnalysisPort& analysis;
    Platform::Clock& clock;

    // The indices of the selected subtitles in list order.
    std::vector<std::size_t> selectedIndices() const;
    // The first selected subtitle in list order, else the one under the playhead.
    std::optional<std::size_t> currentIndex() const;
    // The working length of the time line: the larger of the media's duration and the last
    // subtitle's end + 10 s; infinite when that is not positive.
    double effectiveDuration() const;
    // The profile's minimum gap and minimum duration in seconds.
    double minimumGap() const;
    double minimumDuration() const;
    // The profile's frame rate, at least 1.
    double fps() const;
    // The frame timecode of a time at the profile's rate.
    std::string frameTimecode(double seconds) const;
    // The subtitle at `index` of the list checked against its neighbours there, the project's
    // profile and free-burn switch, without cuts or media length.
    ATAAValidation validateInList(const std::vector<SubtitleEntry>& entries, std::size_t index) const;
    bool autoFitEnabled() const;
    bool seekOnSelect() const;
};

} // namespace Shotmark
