#pragma once

#include "Shotmark/services/ReleaseFeedClient.h"

#include <QObject>

class QNetworkAccessManager;

namespace Shotmark {

// Reads the release feed with Qt's network access: no redirect to a less safe address, a time
// limit, and a size limit on the answer.
class QtReleaseFeedClient final : public QObject, public ReleaseFeedClient {
    Q_OBJECT
public:
    static constexpr int timeoutMilliseconds = 15000;
    static constexpr qint64 maximumBytes = 64 * 1024;

    explicit QtReleaseFeedClient(QObject* parent = nullptr);

    void fetch(const std::string& address, std::function<void(Response)> done) override;

private:
    QNetworkAccessManager* network_ = nullptr;
};

} // namespace Shotmark
