/*
 * Joins a text field and a menu of known names into one way of setting a speaker. Typing and
 * picking a name both end in onChanged_, while present() writes the owner's state into the widgets
 * without calling it, so showing a value is not reported as a change.
 */
#include "Shotmark/list/SpeakerField.h"

#include "Shotmark/list/CardToneColor.h"

#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"
#include "Platform/Text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace Shotmark {

namespace {
namespace Type = FramewrightCore::Typography;
} // namespace

SpeakerField::SpeakerField(QWidget* parent)
    : QWidget(parent), editor_(new QLineEdit(this)), menuButton_(new QToolButton(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 0, 0);
    row->setSpacing(4);
    auto* icon = new QLabel(this);
    icon->setPixmap(
        SymbolRegistry::pixmap(QStringLiteral("person.fill"), Type::size10(),
                               CardToneColor::withOpacity(CardToneColor::secondary(palette()), 0.5 / 0.6)));
    editor_->setObjectName(QStringLiteral("speakerField"));
    editor_->setAccessibleName(localized("subtitle.speaker"));
    editor_->setPlaceholderText(localized("subtitle.speaker"));
    editor_->setFrame(false);
    QFont face = TypeScale::font(Type::size10(), QFont::DemiBold);
    // Capitals are a matter of drawing: a field that shows ANNA can still hold "Anna", and the
    // callback gets the name as typed.
    face.setCapitalization(QFont::AllUppercase);
    editor_->setFont(face);
    editor_->setMaximumWidth(150);
    // textEdited, unlike textChanged, is not sent for setText(), which keeps present() silent.
    connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (onChanged_) onChanged_(text.toStdString());
    });
    menuButton_->setObjectName(QStringLiteral("knownSpeakersButton"));
    menuButton_->setAccessibleName(localized("subtitle.speaker"));
    menuButton_->setPopupMode(QToolButton::InstantPopup);
    menuButton_->setAutoRaise(true);
    menuButton_->setFixedWidth(20);
    // setMenu() does not take ownership, so the button is made the menu's parent to have it
    // deleted.
    menuButton_->setMenu(new QMenu(menuButton_));
    row->addWidget(icon);
    row->addWidget(editor_);
    row->addWidget(menuButton_);
    row->addStretch(1);
}

void SpeakerField::present(const std::string& speaker, const std::vector<std::string>& knownSpeakers,
                           const QColor& color) {
    const auto text = QString::fromStdString(speaker);
    // Setting even an equal text would send the caret to the end, in the way of someone typing in
    // the middle of a name.
    if (editor_->text() != text) editor_->setText(text);
    auto colors = editor_->palette();
    colors.setColor(QPalette::Text, color);
    editor_->setPalette(colors);
    menuButton_->setVisible(!knownSpeakers.empty());
    if (knownSpeakers == known_) return;
    known_ = knownSpeakers;
    auto* menu = menuButton_->menu();
    menu->clear();
    for (const auto& name : known_) {
        auto* item = menu->addAction(QString::fromStdString(Platform::Text::upper(name)));
        // The label is in capitals, but the lambda keeps its own copy of the name in its stored
        // case. It has to call onChanged_ itself, since setText() sends no textEdited.
        connect(item, &QAction::triggered, this, [this, name] {
            editor_->setText(QString::fromStdString(name));
            if (onChanged_) onChanged_(name);
        });
    }
}

} // namespace Shotmark

#include "moc_SpeakerField.cpp"
