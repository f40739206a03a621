#pragma once

namespace Shotmark {

class FindReplaceState;

// The find bar's menu commands.
class FindBarCommands {
public:
    explicit FindBarCommands(FindReplaceState& findReplace) : findReplace_(findReplace) {}

    // Shows or hides the bar; its replace row stays as it was.
    void toggleFindBar();
    // Shows the bar with its replace row; never hides anything.
    void showFindReplace();

private:
    FindReplaceState& findReplace_;
};

} // namespace Shotmark
