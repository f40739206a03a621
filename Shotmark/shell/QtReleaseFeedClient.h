#pragma once

#include "Shotmark/services/ReleaseFeedClient.h"

#include <QObject>

#include <chrono>

class QNetworkAccessManager;

namespace Shotmark {

// Reads the release feed with Qt's network access. A check ends within its time limit however the
// server trickles, stops reading at the size limit whether or not a length was announced (buffering no
// more than that, however long the main thread is busy), and follows a redirect only to an https
// address or to the same loopback host and port.
class QtReleaseFeedClient final : public QObject, public ReleaseFeedClient {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds standardTimeLimit{15000};
    static constexpr qint64 maximumBytes = 64 * 1024;
    static constexpr int maximumRedirects = 5;

    explicit QtReleaseFeedClient(QObject* parent = nullptr,
                                 std::chrono::milliseconds timeLimit = standardTimeLimit);

    void fetch(const std::string& address, std::function<void(Response)> done) override;

private:
    QNetworkAccessManager* network_ = nullptr;
    std::chrono::milliseconds timeLimit_;
};

} // namespace Shotmark
