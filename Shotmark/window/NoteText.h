#pragma once

#include <QLabel>

class QTextLayout;

namespace Shotmark {

// A text of a note, wrapped to the card's width whatever it holds: a word longer than a line (a
// path, an address, a raw error) is broken inside, where a plain label would stand out of the card.
class NoteText final : public QLabel {
public:
    explicit NoteText(QWidget* parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The lines of the text at most `width` wide; their height.
    int layOut(QTextLayout& layout, int width) const;
};

} // namespace Shotmark
