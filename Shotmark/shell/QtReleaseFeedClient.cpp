/*
 * Fetches one small text answer over HTTP and reports it through a callback, as a body or as a
 * failure text. `fetch` starts the request and leaves the rest to handlers that share one
 * Transfer: a timer, a redirect check and a reader can each end it through `stop`, and the
 * finished handler turns what was gathered into the Response.
 */
#include "Shotmark/shell/QtReleaseFeedClient.h"

#include "Shotmark/services/WebAddress.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace Shotmark {

namespace {

// What one fetch has read so far, and why it stopped early, if it did.
struct Transfer {
    QByteArray body;
    std::string stopped;
};

void stop(QNetworkReply* reply, Transfer& transfer, std::string why) {
    // The first reason is kept. It is stored before the abort, because abort emits `finished` and
    // that handler reads it.
    if (transfer.stopped.empty()) transfer.stopped = std::move(why);
    reply->abort();
}

} // namespace

QtReleaseFeedClient::QtReleaseFeedClient(QObject* parent, std::chrono::milliseconds timeLimit)
    : QObject(parent), network_(new QNetworkAccessManager(this)), timeLimit_(timeLimit) {}

void QtReleaseFeedClient::fetch(const std::string& address, std::function<void(Response)> done) {
    QNetworkRequest request(QUrl(QString::fromStdString(address)));
    // Under this policy Qt waits at each redirect until `redirectAllowed` is emitted.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(maximumRedirects);
    // Qt's transfer timeout starts again whenever bytes arrive; the single-shot timer below limits
    // the whole fetch.
    request.setTransferTimeout(static_cast<int>(timeLimit_.count()));
    QNetworkReply* reply = network_->get(request);
    // Qt's network thread buffers without limit while the main thread is busy; bounded, it stops
    // reading from the server until the answer is read here, where the cap ends it.
    reply->setReadBufferSize(maximumBytes + 1);
    auto transfer = std::make_shared<Transfer>();

    // With the reply as context, the timer does nothing once the reply is deleted.
    QTimer::singleShot(timeLimit_, reply, [reply, transfer] { stop(reply, *transfer, "time limit reached"); });
    connect(reply, &QNetworkReply::redirected, reply, [reply, transfer, address](const QUrl& target) {
        if (WebAddress::isSafeRedirect(address, target.toString().toStdString()))
            Q_EMIT reply->redirectAllowed();
        else
            stop(reply, *transfer, "redirect refused: " + target.toString().toStdString());
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, transfer] {
        // Reading may go one byte past the limit, which tells a full answer from one too large.
        // With 65,000 bytes held, at most 537 more are read, giving 65,537 against a limit of
        // 65,536.
        transfer->body += reply->read(maximumBytes + 1 - transfer->body.size());
        if (transfer->body.size() > maximumBytes) stop(reply, *transfer, "answer too large");
    });
    // The context is this client, so `done` is not called once the client is destroyed.
    connect(reply, &QNetworkReply::finished, this, [reply, transfer, done = std::move(done)] {
        reply->deleteLater();
        // Takes what was still buffered, which is why the size is tested again below.
        transfer->body += reply->read(maximumBytes + 1 - transfer->body.size());
        Response response;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Tested first: after an abort the reply carries a cancellation error that would hide the
        // real reason.
        if (!transfer->stopped.empty()) {
            response.failure = transfer->stopped;
        } else if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
            response.failure = reply->errorString().toStdString();
        } else if (transfer->body.size() > maximumBytes) {
            response.failure = "answer too large";
        } else {
            response.reached = true;
            response.body = transfer->body.toStdString();
        }
        done(std::move(response));
    });
}

} // namespace Shotmark

#include "moc_QtReleaseFeedClient.cpp"
