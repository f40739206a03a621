#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QToolButton;

namespace Shotmark {

// The speaker of a subtitle in edit mode: a borderless field shown in capitals (the stored name keeps
// its case) and a menu of the names already used in the project.
class SpeakerField : public QWidget {
    Q_OBJECT
public:
    explicit SpeakerField(QWidget* parent = nullptr);

    void present(const std::string& speaker, const std::vector<std::string>& knownSpeakers,
                 const QColor& color);
    void setOnSpeakerChanged(std::function<void(const std::string&)> onChanged) {
        onChanged_ = std::move(onChanged);
    }
    QLineEdit* editor() const { return editor_; }
    QToolButton* menuButton() const { return menuButton_; }

private:
    QLineEdit* editor_;
    QToolButton* menuButton_;
    std::vector<std::string> known_;
    std::function<void(const std::string&)> onChanged_;
};

} // namespace Shotmark
