#pragma once

#include "Shotmark/document/ATAAProfile.h"

#include <QWidget>

#include <functional>
#include <string>

namespace Shotmark {

class ATAAProfileSettingsView;
class FaceButton;
class FacePopoverButton;
class ProfileStore;

// The norms capsule of the toolbar: the shield that switches the window's norms on and off, and the
// profile's name, which opens the profile editor in a popover. The whole capsule rests while the
// project is in free-burn mode.
class NormsGroup final : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> toggleNorms;
        std::function<ATAAProfile()> readProfile;
        std::function<void(const ATAAProfile&)> writeProfile;
    };

    NormsGroup(Actions actions, ProfileStore& profiles, QWidget* parent = nullptr);

    void present(bool ataaLock, bool isFreeBurnMode, const std::string& profileName);
    // The profile changed elsewhere; an open editor shows it.
    void refreshProfile();

    static QStringList symbolNames();
    FaceButton* shield() const { return shield_; }
    FacePopoverButton* profileButton() const { return profile_; }
    // The editor while the popover is open.
    ATAAProfileSettingsView* profileEditor() const;

    static constexpr int popoverWidth = 500;
    static constexpr int popoverHeight = 720;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fillProfilePopover(QWidget& popover);

    Actions actions_;
    ProfileStore& profiles_;
    FaceButton* shield_ = nullptr;
    FacePopoverButton* profile_ = nullptr;
    bool ataaLock_ = true;
};

} // namespace Shotmark
