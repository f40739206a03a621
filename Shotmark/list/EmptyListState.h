#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace Shotmark {

// What the list shows without subtitles: a symbol, two lines of text, and buttons to import a
// subtitle file or add a first subtitle.
class EmptyListState : public QWidget {
    Q_OBJECT
public:
    explicit EmptyListState(QWidget* parent = nullptr);

    void setActions(std::function<void()> onImport, std::function<void()> onNew);
    QPushButton* importButton() const { return import_; }
    QPushButton* newButton() const { return new_; }

private:
    QPushButton* import_;
    QPushButton* new_;
    std::function<void()> onImport_;
    std::function<void()> onNew_;
};

} // namespace Shotmark
