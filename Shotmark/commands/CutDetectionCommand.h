#pragma once

#include "Shotmark/commands/CommandContext.h"

#include <memory>

namespace Shotmark {

// Starts the shot-change detection of the project's video; its cuts replace the project's cut
// points as one undo step, so the former cuts are not lost.
class CutDetectionCommand {
public:
    explicit CutDetectionCommand(CommandContext& context) : context_(context) {}

    void detectCuts(float sensitivity);

private:
    CommandContext& context_;
    std::shared_ptr<CutDetectionCommand*> lifetime_ = std::make_shared<CutDetectionCommand*>(this);
};

} // namespace Shotmark
