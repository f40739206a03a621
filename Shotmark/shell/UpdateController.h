#pragma once

#include "Shotmark/shell/QtReleaseFeedClient.h"

// After a Qt header: moc cannot read <chrono>, which UpdaterManager.h brings, before one.
#include "Shotmark/services/UpdaterManager.h"

#include <QObject>

namespace Shotmark {

// The program's update checks: one in the background at launch, which speaks only when a newer
// version exists, and the ones the user asks for, which always tell their result.
class UpdateController final : public QObject {
    Q_OBJECT
public:
    explicit UpdateController(Platform::Defaults& defaults, QObject* parent = nullptr);

    UpdaterManager& manager() { return manager_; }
    void checkAtLaunch();
    void checkForUpdates();

private:
    void tell(const UpdaterManager::Result& result, bool quietUnlessNewer);

    QtReleaseFeedClient client_;
    UpdaterManager manager_;
};

} // namespace Shotmark
