#pragma once

#include "Shotmark/services/AppNote.h"

#include <QWidget>

class QTimer;

namespace Shotmark {

// The mark before a note's title: a symbol in the kind colour, or a turning arc for progress.
class NoteKindIndicator final : public QWidget {
    Q_OBJECT
public:
    explicit NoteKindIndicator(QWidget* parent = nullptr);

    void show(AppNote::Kind kind, const QColor& color);
    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintSymbol(QPainter& painter, const QRectF& box) const;
    void paintSpinner(QPainter& painter, const QRectF& box) const;

    AppNote::Kind kind_ = AppNote::Kind::info;
    QColor color_;
    QTimer* spinTimer_;
    int spinAngle_ = 0;
};

} // namespace Shotmark
