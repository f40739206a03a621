#pragma once

#include "Shotmark/ai/RewriteSuggestion.h"

#include <QColor>
#include <QWidget>

#include <string>

class QLabel;

namespace Shotmark {

// One side of an AI proposal's comparison: a title over a tinted box with the first line and,
// when it is not empty, the second, each with its character count against the profile's limit (red
// beyond it). The labelled form names the rows "L1" and "L2", divides them and shows an empty line
// as a dash.
class AIProposalLineBlock final : public QWidget {
    Q_OBJECT
public:
    struct Content {
        QString title;
        std::string line1;
        std::string line2;
        long long maxCharsPerLine = 0;
        QColor accent;
        bool labelled = false;
    };

    AIProposalLineBlock(const Content& content, QWidget* parent = nullptr);

    // The subtitle's first two lines in red, an arrow, and the proposed lines in `proposalAccent`,
    // the two blocks sharing the width.
    static QWidget* comparisonRow(const RewriteSuggestion& suggestion, long long maxCharsPerLine,
                                  const QColor& proposalAccent, bool labelled, QWidget* parent);

    // The count shown beside each line, top first.
    QList<QLabel*> counts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* lineRow(const QString& label, const std::string& line);

    Content content_;
    QWidget* box_ = nullptr;
};

} // namespace Shotmark
