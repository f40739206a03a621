#pragma once

#include "Shotmark/settings/ProfileLanguages.h"

#include <QAbstractButton>

namespace Shotmark {

// One language of the profile editor's list: a mark, the name with its code beneath, and on the right
// what the program does for that language (validation, automatic correction and AI review badges,
// or "metadata only"). The whole width is clickable.
class LanguageRowButton final : public QAbstractButton {
    Q_OBJECT
public:
    LanguageRowButton(ProfileLanguage language, QWidget* parent = nullptr);

    const ProfileLanguage& language() const { return language_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // The hover texts of the summary badges, in drawing order; empty for a metadata-only language.
    static QStringList summaryBadgeKeys(const ProfileLanguage& language);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString displayName() const;
    QRectF badgeRect(int index) const;

    ProfileLanguage language_;
    bool selected_ = false;
};

} // namespace Shotmark
