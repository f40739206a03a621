#include "Shotmark/shell/QtReleaseFeedClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace Shotmark {

QtReleaseFeedClient::QtReleaseFeedClient(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)) {}

void QtReleaseFeedClient::fetch(const std::string& address, std::function<void(Response)> done) {
    QNetworkRequest request(QUrl(QString::fromStdString(address)));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMilliseconds);
    QNetworkReply* reply = network_->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > maximumBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        Response response;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
            response.failure = reply->errorString().toStdString();
        } else {
            response.reached = true;
            response.body = reply->read(maximumBytes).toStdString();
        }
        done(std::move(response));
    });
}

} // namespace Shotmark
