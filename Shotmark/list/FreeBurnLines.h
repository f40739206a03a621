#pragma once

#include "Shotmark/list/HighlightRange.h"

#include <QWidget>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class QToolButton;
class QVBoxLayout;

namespace Shotmark {

class SpellCheckedTextField;
class SpellingService;

// The lines of a free-burn card: one editor per line, whatever their number; in edit mode each line
// can be removed while more than one remains, and a button adds a line.
class FreeBurnLines : public QWidget {
    Q_OBJECT
public:
    explicit FreeBurnLines(SpellingService* spelling, QWidget* parent = nullptr);

    struct Look {
        std::vector<std::string> lines;
        std::vector<std::vector<HighlightRange>> highlights;
        bool isItalic = false;
        bool isRightToLeft = false;
        std::string language;
        bool editMode = false;
    };
    void present(const Look& look);

    void setOnLineEdited(std::function<void(std::size_t, const std::string&)> onEdited) {
        onLineEdited_ = std::move(onEdited);
    }
    void setOnRemoveLine(std::function<void(std::size_t)> onRemove) { onRemoveLine_ = std::move(onRemove); }
    void setOnAddLine(std::function<void()> onAdd) { onAddLine_ = std::move(onAdd); }

    std::size_t rowCount() const { return rows_.size(); }
    SpellCheckedTextField* field(std::size_t index) const;
    QToolButton* removeButton(std::size_t index) const;
    QToolButton* addButton() const { return addButton_; }

private:
    struct Row {
        QWidget* widget;
        SpellCheckedTextField* field;
        QToolButton* remove;
    };
    Row makeRow(std::size_t index);

    SpellingService* spelling_;
    QVBoxLayout* layout_;
    std::vector<Row> rows_;
    QToolButton* addButton_;
    std::function<void(std::size_t, const std::string&)> onLineEdited_;
    std::function<void(std::size_t)> onRemoveLine_;
    std::function<void()> onAddLine_;
};

} // namespace Shotmark
