/*
 * Reads and writes the system clipboard through Qt, turning its strings and byte arrays into
 * standard strings. Reads ask for the current contents afresh each time, since another program may
 * replace them between calls.
 */
#include "Shotmark/commands/QtClipboardPort.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace Shotmark {

// The application object must exist before this port is made.
QtClipboardPort::QtClipboardPort() : clipboard_(*QGuiApplication::clipboard()) {}

std::optional<std::string> QtClipboardPort::data(const std::string& mimeType) const {
    const QMimeData* mime = clipboard_.mimeData();
    const QString type = QString::fromStdString(mimeType);
    // None means the type is not on offer; a type on offer with no bytes gives an empty string
    // instead.
    if (!mime || !mime->hasFormat(type)) return std::nullopt;
    return mime->data(type).toStdString();
}

std::optional<std::string> QtClipboardPort::text() const {
    const QMimeData* mime = clipboard_.mimeData();
    if (!mime || !mime->hasText()) return std::nullopt;
    return mime->text().toStdString();
}

bool QtClipboardPort::hasData(const std::string& mimeType) const {
    const QMimeData* mime = clipboard_.mimeData();
    return mime && mime->hasFormat(QString::fromStdString(mimeType));
}

bool QtClipboardPort::hasText() const {
    const QMimeData* mime = clipboard_.mimeData();
    return mime && mime->hasText();
}

// All forms go into one object because setMimeData() replaces the whole contents: setting them one
// by one would leave only the last.
void QtClipboardPort::setContents(const ClipboardContents& contents) {
    auto* mime = new QMimeData;
    for (const auto& [type, bytes] : contents.dataByType)
        mime->setData(QString::fromStdString(type), QByteArray::fromStdString(bytes));
    if (contents.text) mime->setText(QString::fromStdString(*contents.text));
    clipboard_.setMimeData(mime); // the clipboard takes ownership
}

} // namespace Shotmark
