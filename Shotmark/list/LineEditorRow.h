#pragma once

#include "Shotmark/list/CardTone.h"
#include "Shotmark/list/HighlightRange.h"

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class QLabel;

namespace Shotmark {

class CharCountBar;
class SpellCheckedTextField;
class SpellingService;

// One fixed line row of a card ("L1" or "L2"): the label, the line editor, the character gauge and
// the count against the maximum.
class LineEditorRow : public QWidget {
    Q_OBJECT
public:
    LineEditorRow(const QString& label, const QString& placeholder, SpellingService* spelling,
                  QWidget* parent = nullptr);

    struct Look {
        std::string text;
        bool isItalic = false;
        bool isRightToLeft = false;
        std::string language;
        std::vector<HighlightRange> highlights;
        std::int64_t maximum = 40;
        bool hasValidation = false;
    };
    void present(const Look& look);

    SpellCheckedTextField* field() const { return field_; }
    CharCountBar* gauge() const { return gauge_; }
    QLabel* countLabel() const { return count_; }
    CardTone countTone() const { return countTone_; }

private:
    QLabel* label_;
    SpellCheckedTextField* field_;
    CharCountBar* gauge_;
    QLabel* count_;
    CardTone countTone_ = CardTone::secondary;
};

} // namespace Shotmark
