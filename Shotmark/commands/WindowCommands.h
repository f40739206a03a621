/*
 * Builds the command objects of one window from a single context and wires the ones that rely on
 * each other. The shared context is handed to each group, and some groups also receive a sibling
 * built earlier, so a paste or a drop can go through the same editing or media commands as a
 * direct call. C++ initialises members in declaration order, which makes the order of the fields
 * part of the wiring.
 */
#pragma once

#include "Shotmark/commands/AudioSourceCommands.h"
#include "Shotmark/commands/ClipboardCommands.h"
#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/commands/CutDetectionCommand.h"
#include "Shotmark/commands/CutPointCommands.h"
#include "Shotmark/commands/EditingCommands.h"
#include "Shotmark/commands/IssueNavigation.h"
#include "Shotmark/commands/ListCardCommands.h"
#include "Shotmark/commands/LoopCommands.h"
#include "Shotmark/commands/MediaCommands.h"
#include "Shotmark/commands/MediaDropCommand.h"
#include "Shotmark/commands/NavigationCommands.h"
#include "Shotmark/commands/SelectionGroupCommands.h"
#include "Shotmark/commands/SelectionPropertyCommands.h"
#include "Shotmark/commands/SubtitleExportCommands.h"
#include "Shotmark/commands/SubtitleImportCommand.h"
#include "Shotmark/commands/TimeShiftCommand.h"
#include "Shotmark/commands/TimingCommands.h"

namespace Shotmark {

// Every command of one document window, over one context. The menus, shortcuts, toolbar, list and
// timeline all call these.
struct WindowCommands {
    explicit WindowCommands(CommandContext commandContext) : context(commandContext) {}
    // Deleting the copy operations also suppresses the implicit moves, so the commands stay with
    // the object whose members they were wired to.
    WindowCommands(const WindowCommands&) = delete;
    WindowCommands& operator=(const WindowCommands&) = delete;

    // Must stay first, since each initialiser below reads it.
    CommandContext context;
    NavigationCommands navigation{context};
    // Needs navigation built above it, and clipboard in turn needs this one.
    EditingCommands editing{context, navigation};
    ClipboardCommands clipboard{context, editing};
    TimingCommands timing{context};
    TimeShiftCommand timeShift{context};
    IssueNavigation issues{context, navigation};
    LoopCommands loops{context};
    CutPointCommands cuts{context};
    SelectionGroupCommands selection{context};
    SelectionPropertyCommands properties{context};
    ListCardCommands cards{context, navigation};
    SubtitleImportCommand subtitleImport{context};
    SubtitleExportCommands exports{context};
    // Declared ahead of audio and drop, which both take it.
    MediaCommands media{context};
    AudioSourceCommands audio{context, media};
    CutDetectionCommand cutDetection{context};
    MediaDropCommand drop{context, media};
};

} // namespace Shotmark
