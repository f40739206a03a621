#pragma once

#include "Shotmark/commands/CommandContext.h"

#include "FramewrightCore/LoopRegion.h"

#include <memory>
#include <optional>

namespace Shotmark {

// Creates, moves, switches and removes the playback loop kept in the project, and hands it to the
// player. Each change is one undo step of its own.
class LoopCommands {
public:
    // A new loop spans this long from the playhead; a moved edge keeps the loop at least
    // `minimumLength` long.
    static constexpr double newLoopLength = 5.0;
    static constexpr double minimumLength = 0.1;

    explicit LoopCommands(CommandContext& context) : context_(context) {}

    // The player loops over the project's region while looping is on, else not at all.
    void syncLoopToPlayer();
    void toggleLoop();
    void setLoopIn();
    void setLoopOut();
    void setLoopFromSelection();
    void clearLoop();

    // A loop moved, resized or drawn on the timeline. The first change of a drag opens an edit,
    // later ones extend it, and its end registers one undo step for the whole drag.
    void changeLoopRegion(FramewrightCore::LoopRegion region);
    // The end of drawing a new loop: looping is switched on.
    void createLoop(FramewrightCore::LoopRegion region);
    void endLoopEdit();

private:
    struct Loop {
        std::optional<FramewrightCore::LoopRegion> region;
        bool enabled = false;
        bool operator==(const Loop&) const = default;
    };
    Loop current() const;
    void apply(const Loop& loop);
    // Makes the change one undo step, named after the command, when it changed anything.
    void change(const std::string& undoKey, Loop loop);
    void registerUndo(const std::string& name, const Loop& restore, const Loop& other);
    double endLimit() const;
    Loop loopAroundSelection(Loop loop) const;

    CommandContext& context_;
    // The loop before the drag under way, and the name of its step.
    std::optional<Loop> loopEditOrigin_;
    std::string loopEditKey_;
    // Undo steps hold this weakly: once the commands are gone they do nothing.
    std::shared_ptr<LoopCommands*> lifetime_ = std::make_shared<LoopCommands*>(this);
};

} // namespace Shotmark
