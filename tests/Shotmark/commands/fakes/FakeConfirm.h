#pragma once

#include "Shotmark/commands/ConfirmPort.h"

#include <vector>

namespace Shotmark::Testing {

// Answers every question with `answer` and keeps the questions.
class FakeConfirm final : public ConfirmPort {
public:
    std::optional<std::size_t> answer = 0;
    std::vector<ConfirmRequest> questions;

    std::optional<std::size_t> ask(const ConfirmRequest& request) override {
        questions.push_back(request);
        return answer;
    }
};

} // namespace Shotmark::Testing
