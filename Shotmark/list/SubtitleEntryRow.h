#pragma once

#include "Shotmark/list/EntryRowActions.h"
#include "Shotmark/list/EntryRowData.h"
#include "Shotmark/list/SubtitleEntryBinding.h"

#include <QWidget>

#include <optional>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace Shotmark {

class CapsuleLabel;
class CardStatisticsRow;
class EntryRowToolbar;
class FreeBurnLines;
class LineEditorRow;
class SpeakerField;
class SpellingService;
class TimecodeField;

// The card of one subtitle: a status stripe, the header (number, italic marker, in and out times,
// statistics), the speaker line of SME profiles and the line editors. It writes its own subtitle
// through its binding and reports everything else through its actions; it never opens an undo step
// itself. A card is bound to one subtitle at a time and can be bound again to another.
class SubtitleEntryRow : public QWidget {
    Q_OBJECT
public:
    explicit SubtitleEntryRow(QWidget* parent = nullptr, SpellingService* spelling = nullptr);

    // Binds the card to a subtitle; shows `data` (whose entry is that subtitle).
    void bind(SubtitleEntryBinding binding, EntryRowActions actions, const EntryRowData& data);
    // New values for the bound subtitle: only what changed is set again.
    void setData(const EntryRowData& data);
    void setActions(EntryRowActions actions);
    const EntryRowData& data() const { return data_; }
    std::optional<Platform::Uuid> boundID() const;

    // Gives the keyboard focus to line 1 or line 2.
    void focusLine(int line);
    // A card in these states keeps its subtitle while the list scrolls.
    bool hasFocusWithin() const;
    bool hasUnappliedTimeText() const;
    bool hasOpenPopover() const;

    // The symbol names the card draws.
    static QStringList symbolNames();

    // The pieces, for the list and the tests.
    EntryRowToolbar* toolbar() const { return toolbar_; }
    SpeakerField* speakerField() const { return speakerField_; }
    CapsuleLabel* positionBadge() const { return positionBadge_; }
    CapsuleLabel* italicMarker() const { return italicMarker_; }
    TimecodeField* inField() const { return inField_; }
    TimecodeField* outField() const { return outField_; }
    QLabel* durationLabel() const;
    QLabel* cpsLabel() const;
    QLabel* countLabel() const;
    QLabel* speakerLabel() const { return speaker_; }
    LineEditorRow* line1Row() const { return line1_; }
    LineEditorRow* line2Row() const { return line2_; }
    QToolButton* swapButton() const { return swapButton_; }
    FreeBurnLines* freeBurnLines() const { return freeBurn_; }
    QColor stripeColor() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* makeHeader();
    // What the header leaves out here that another card shows: the italic marker, longer numbers.
    int unshownHeaderWidth() const;
    QWidget* makeSwapRow();
    void connectEditors();
    void showHeader();
    void showStatistics();
    void showSpeaker();
    void showLines();
    void showAll();
    // After a write through the binding: shows the subtitle as it now stands.
    void refreshEntry();
    void typeSpeaker(const std::string& speaker);
    void setLabelColor(QLabel* label, const QColor& color);
    bool lineIsRightToLeft() const;

    std::optional<SubtitleEntryBinding> binding_;
    EntryRowActions actions_;
    EntryRowData data_;
    SpellingService* spelling_;

    QVBoxLayout* column_;
    QWidget* header_;
    EntryRowToolbar* toolbar_;
    SpeakerField* speakerField_;
    CapsuleLabel* positionBadge_;
    CapsuleLabel* italicMarker_;
    TimecodeField* inField_;
    TimecodeField* outField_;
    CardStatisticsRow* statistics_;
    QLabel* speaker_;
    LineEditorRow* line1_;
    QWidget* swapRow_;
    QToolButton* swapButton_;
    LineEditorRow* line2_;
    FreeBurnLines* freeBurn_;
};

} // namespace Shotmark
