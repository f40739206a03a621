#pragma once

#include "Platform/Signal.h"

#include <optional>
#include <string_view>

namespace Shotmark {

// Which pane the settings window shows; any part of the program may choose one before it opens
// the window. Not stored: every run starts on the general pane. Main thread only.
class SettingsNavigation {
public:
    enum class Pane { general, apparence, validation, ai, raccourcis, updates };

    static SettingsNavigation& shared();

    Pane selectedPane() const { return selected_; }
    // Notifies only a real change.
    void select(Pane pane);
    Platform::Signal<>& changed() { return changed_; }

    static std::string_view rawValue(Pane pane);
    static std::optional<Pane> pane(std::string_view rawValue);

private:
    Pane selected_ = Pane::general;
    Platform::Signal<> changed_;
};

} // namespace Shotmark
