#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class QTextDocument;
class QThread;

namespace Shotmark {

// Reads the rich text of a printed table's rows on a few threads, a bounded number of rows ahead of
// the pages that take them in order. Only the reading: the layout uses fonts, which Qt caches per
// thread, and a font found on one of these threads would go with it while the PDF still needs it.
// Each document is handed to the thread that takes it: the layout that thread adds is a child of
// the document, and Qt gives no parent to a child of an object that another thread owns.
class QCReportRowsAhead {
public:
    using Read = std::function<std::unique_ptr<QTextDocument>(const std::string& html)>;

    QCReportRowsAhead(const std::vector<std::string>& rows, Read read);
    ~QCReportRowsAhead();
    QCReportRowsAhead(const QCReportRowsAhead&) = delete;
    QCReportRowsAhead& operator=(const QCReportRowsAhead&) = delete;

    // The next row in order, waiting for it if it is not read yet.
    std::unique_ptr<QTextDocument> next();

private:
    void work();
    bool mayClaim() const;

    const std::vector<std::string>& rows_;
    Read read_;
    QThread* taker_;
    std::vector<std::unique_ptr<QTextDocument>> parsed_;
    std::vector<char> ready_;
    std::size_t claimed_ = 0;
    std::size_t taken_ = 0;
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread> threads_;
};

} // namespace Shotmark
