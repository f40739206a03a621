#pragma once

#include "Shotmark/timeline/LanePoint.h"

#include "Platform/Uuid.h"

#include <type_traits>
#include <utility>
#include <variant>

namespace Shotmark {

// Where one block drag on the timeline stands.
struct DragPhase {
    // The pointer went down on a block body and has not travelled far enough to move it yet.
    struct Pressing {
        Platform::Uuid id;
        LanePoint location;
        bool operator==(const Pressing&) const = default;
    };
    // The pressed block and the subtitles dragged with it follow the pointer.
    struct MovingBlock {
        Platform::Uuid id;
        double startDelta = 0.0;
        bool operator==(const MovingBlock&) const = default;
    };
    // The start of one subtitle follows the pointer; its start at the press, in seconds.
    struct ResizingLeft {
        Platform::Uuid id;
        double originalIn = 0.0;
        bool operator==(const ResizingLeft&) const = default;
    };
    // The end of one subtitle follows the pointer; its end at the press, in seconds.
    struct ResizingRight {
        Platform::Uuid id;
        double originalOut = 0.0;
        bool operator==(const ResizingRight&) const = default;
    };
    struct Idle {
        bool operator==(const Idle&) const = default;
    };

    std::variant<Pressing, MovingBlock, ResizingLeft, ResizingRight, Idle> value = Idle{};

    DragPhase() = default;
    template <class Case>
    requires(!std::is_same_v<Case, DragPhase>) DragPhase(Case phase) : value(std::move(phase)) {}

    template <class Case> bool is() const { return std::holds_alternative<Case>(value); }
    template <class Case> const Case* get() const { return std::get_if<Case>(&value); }

    bool operator==(const DragPhase&) const = default;
};

} // namespace Shotmark
