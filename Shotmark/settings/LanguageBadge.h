#pragma once

#include <QLabel>

namespace Shotmark {

// A two-letter language code on an accent-tinted rounded chip; the code is never translated.
class LanguageBadge final : public QLabel {
    Q_OBJECT
public:
    explicit LanguageBadge(const QString& code, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Shotmark
