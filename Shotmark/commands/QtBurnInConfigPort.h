#pragma once

#include "Shotmark/commands/BurnInConfigPort.h"

class QWidget;

namespace Shotmark {

class WatermarkStore;

// The burn-in configuration sheet behind the port, modal over the window; its watermark controls
// edit the given store.
class QtBurnInConfigPort final : public BurnInConfigPort {
public:
    QtBurnInConfigPort(WatermarkStore& store, QWidget* window) : store_(store), window_(window) {}
    std::optional<BurnInChoice> ask(bool hasLoop) override;

private:
    WatermarkStore& store_;
    QWidget* window_;
};

} // namespace Shotmark
