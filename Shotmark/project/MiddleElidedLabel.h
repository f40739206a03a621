#pragma once

#include <QLabel>

namespace Shotmark {

// One line of text cut in the middle when it is wider than the label; the whole text stays readable
// as its accessible name.
class MiddleElidedLabel final : public QLabel {
    Q_OBJECT
public:
    explicit MiddleElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString fullText_;
};

} // namespace Shotmark
