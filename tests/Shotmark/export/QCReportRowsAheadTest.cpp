#include "Shotmark/export/QCReportRowsAhead.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QThread>

#include <gtest/gtest.h>

#include <future>

using namespace Shotmark;

namespace {

std::unique_ptr<QTextDocument> readRow(const std::string& html) {
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(QString::fromStdString(html));
    return document;
}

// The rows come back in order, each owned by the thread that takes them, so that the layout it
// adds there becomes the document's child and goes with it. Taken on a thread of its own, as the
// window prints the report.
TEST(QCReportRowsAhead, RowsComeInOrderOwnedByTheThreadThatTakesThem) {
    std::vector<std::string> rows;
    for (int index = 0; index < 600; ++index)
        rows.push_back("<p>row " + std::to_string(index) + "</p>");
    auto taken = std::async(std::launch::async, [&rows] {
        QCReportRowsAhead ahead(rows, readRow);
        for (int index = 0; index < 600; ++index) {
            const auto document = ahead.next();
            if (document->toPlainText() != QStringLiteral("row %1").arg(index)) return index;
            if (document->thread() != QThread::currentThread()) return index;
            if (document->documentLayout()->parent() != document.get()) return index;
        }
        return -1;
    });
    EXPECT_EQ(taken.get(), -1);
}

} // namespace
