#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QToolButton;
class QVBoxLayout;

namespace Shotmark {

class LanguageRowButton;
struct ProfileLanguage;

// The languages a norms profile can name: the five fully supported ones, then the others behind a
// disclosure that starts closed. A click writes the row's tag; rows are marked from what `read` says.
class LanguagePickerView final : public QWidget {
    Q_OBJECT
public:
    LanguagePickerView(std::function<std::string()> read, std::function<void(const std::string&)> write,
                       QWidget* parent = nullptr);

    void refresh();
    const std::vector<LanguageRowButton*>& rows() const { return rows_; }
    QToolButton* disclosure() const { return disclosure_; }
    bool othersShown() const;

private:
    LanguageRowButton* addRow(QVBoxLayout* column, const ProfileLanguage& language, QWidget* parent);

    std::function<std::string()> read_;
    std::function<void(const std::string&)> write_;
    std::vector<LanguageRowButton*> rows_;
    QToolButton* disclosure_ = nullptr;
    QWidget* others_ = nullptr;
};

} // namespace Shotmark
