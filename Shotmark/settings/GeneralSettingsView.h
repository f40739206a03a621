#pragma once

#include "Platform/Signal.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QPushButton;

namespace Platform {
class Defaults;
}

namespace Shotmark {

class ProfileStore;
class SegmentedPicker;
class ToggleRow;

// The general pane: playback, interface, trackpad feedback, the profile of new projects and the
// interface size, each control bound to its user default and written at once.
class GeneralSettingsView final : public QWidget {
    Q_OBJECT
public:
    explicit GeneralSettingsView(Platform::Defaults& defaults, ProfileStore& profiles,
                                 QWidget* parent = nullptr);

    // Shows the stored values again.
    void refresh();

private:
    void buildProfilePicker();

    Platform::Defaults& defaults_;
    ProfileStore& profiles_;
    std::vector<ToggleRow*> toggles_;
    SegmentedPicker* haptics_ = nullptr;
    QComboBox* defaultProfile_ = nullptr;
    SegmentedPicker* sizes_ = nullptr;
    QPushButton* defaultSize_ = nullptr;
    QWidget* defaultSizeRow_ = nullptr;
    Platform::Connection defaultsChanged_;
    Platform::Connection profilesChanged_;
};

} // namespace Shotmark
