#pragma once

#include "Shotmark/project/MediaStatus.h"

#include <QWidget>

class QLabel;

namespace Shotmark {

// Whether a media file is there: "OK" in green, "missing" in orange, "undefined" without a file.
class MediaStatusLabel final : public QWidget {
    Q_OBJECT
public:
    explicit MediaStatusLabel(QWidget* parent = nullptr);

    void present(MediaStatus status);
    MediaStatus status() const { return status_; }
    QString text() const;

private:
    QLabel* icon_;
    QLabel* title_;
    MediaStatus status_ = MediaStatus::undefined;
    bool presented_ = false;
};

} // namespace Shotmark
