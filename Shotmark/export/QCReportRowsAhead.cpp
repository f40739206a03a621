/*
 * Reads table rows into documents on up to four threads and gives them out in row order to one
 * taker. A worker claims the next index under the mutex, parses with it released, then files the
 * document under that index, so rows may finish in any order. One condition variable carries every
 * wake-up: a row finished, a row taken, or the stop.
 */
#include "Shotmark/export/QCReportRowsAhead.h"

#include <QTextDocument>
#include <QThread>

#include <algorithm>

namespace Shotmark {

namespace {

// Rows read but not yet drawn, at most: a few pages' worth, so that memory stays flat.
constexpr std::size_t rowsAhead = 256;
constexpr unsigned mostThreads = 4;

} // namespace

QCReportRowsAhead::QCReportRowsAhead(const std::vector<std::string>& rows, Read read)
    : rows_(rows), read_(std::move(read)), taker_(QThread::currentThread()), parsed_(rows.size()),
      ready_(rows.size(), 0) {
    // hardware_concurrency() may return 0; the clamp makes that one thread.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, mostThreads);
    for (unsigned index = 0; index < std::min<std::size_t>(threads, rows.size()); ++index)
        threads_.emplace_back([this] { work(); });
}

QCReportRowsAhead::~QCReportRowsAhead() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (auto& thread : threads_)
        thread.join();
}

bool QCReportRowsAhead::mayClaim() const {
    // With 10 rows taken, claiming pauses at row 266 until next() takes another.
    return claimed_ < rows_.size() && claimed_ < taken_ + rowsAhead;
}

void QCReportRowsAhead::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || mayClaim(); });
        if (stopping_) return;
        const std::size_t index = claimed_++;
        lock.unlock();
        auto document = read_(rows_[index]);
        // Qt lets only the owning thread push an object to another, so this worker does it.
        document->moveToThread(taker_);
        lock.lock();
        parsed_[index] = std::move(document);
        ready_[index] = 1;
        changed_.notify_all();
    }
}

std::unique_ptr<QTextDocument> QCReportRowsAhead::next() {
    std::unique_lock lock(mutex_);
    // Call at most once per row: taken_ indexes ready_ unchecked.
    changed_.wait(lock, [this] { return ready_[taken_] != 0; });
    auto document = std::move(parsed_[taken_++]);
    lock.unlock();
    changed_.notify_all();
    return document;
}

} // namespace Shotmark
