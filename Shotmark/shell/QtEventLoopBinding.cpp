/*
 * Points the process-wide MainQueue and Scheduler at the Qt event loop on construction and
 * detaches them on destruction.
 */
#include "Shotmark/shell/QtEventLoopBinding.h"

#include "Platform/MainQueue.h"
#include "Shotmark/shell/QtScheduler.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace Shotmark {

QtEventLoopBinding::QtEventLoopBinding(QCoreApplication& app)
    : scheduler_(std::make_unique<QtScheduler>(&app)) {
    Platform::MainQueue::markMainThread();
    Platform::MainQueue::setDispatcher([&app](std::function<void()> work) {
        // Queued, so the work runs in a later turn of the loop even when posted from the main
        // thread.
        QMetaObject::invokeMethod(&app, std::move(work), Qt::QueuedConnection);
    });
    Platform::Scheduler::setShared(scheduler_.get());
}

QtEventLoopBinding::~QtEventLoopBinding() {
    // Cleared before `scheduler_` is destroyed, or the shared pointer would dangle.
    Platform::Scheduler::setShared(nullptr);
    Platform::MainQueue::setDispatcher({});
}

} // namespace Shotmark
