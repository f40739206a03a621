#pragma once

#include <memory>

class QCoreApplication;

namespace Shotmark {

class QtScheduler;

// Binds the engine's MainQueue and Scheduler to the Qt event loop for the lifetime of this object.
class QtEventLoopBinding {
public:
    explicit QtEventLoopBinding(QCoreApplication& app);
    ~QtEventLoopBinding();

private:
    std::unique_ptr<QtScheduler> scheduler_;
};

} // namespace Shotmark
