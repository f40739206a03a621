/*
 * Builds a centred column of symbol, texts and buttons in the constructor and forwards clicks to
 * two callbacks. The callbacks are handed in separately through `setActions`, and until then the
 * buttons do nothing. Every widget has this one as its parent, which deletes them.
 */
#include "Shotmark/list/EmptyListState.h"

#include "Shotmark/list/CardToneColor.h"

#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

namespace Type = FramewrightCore::Typography;

// The key serves both to look up the text and as the object name, so a label can be found whatever
// the language. `opacity` applies on top of the secondary colour's own 0.6: the hint's 0.7 comes
// to 0.42 of the text colour's opacity.
QLabel* makeText(const char* key, double size, QFont::Weight weight, double opacity, QWidget* parent) {
    auto* label = new QLabel(localized(key), parent);
    label->setObjectName(QString::fromUtf8(key));
    label->setFont(TypeScale::font(size, weight));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    auto colors = label->palette();
    colors.setColor(QPalette::WindowText,
                    CardToneColor::withOpacity(CardToneColor::secondary(colors), opacity));
    label->setPalette(colors);
    return label;
}

} // namespace

EmptyListState::EmptyListState(QWidget* parent)
    : QWidget(parent), import_(new QPushButton(this)), new_(new QPushButton(this)) {
    setObjectName(QStringLiteral("emptyListState"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(16);
    // This stretch and the equal one at the end share the spare height, which keeps the content in
    // the vertical middle.
    column->addStretch(1);
    auto* symbol = new QLabel(this);
    symbol->setAlignment(Qt::AlignCenter);
    symbol->setPixmap(SymbolRegistry::pixmap(
        QStringLiteral("text.bubble"), 40,
        CardToneColor::withOpacity(CardToneColor::secondary(palette()), 0.4 / 0.6), devicePixelRatioF()));
    column->addWidget(symbol);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(makeText("list.noSubtitles", Type::size15(), QFont::DemiBold, 1.0, this));
    texts->addWidget(makeText("list.noSubtitlesHint", Type::size12(), QFont::Normal, 0.7, this));
    // The inner layout is created without a parent; adding it here hands it to the column.
    column->addLayout(texts);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    const auto text = palette().color(QPalette::ButtonText);
    import_->setObjectName(QStringLiteral("importSubtitlesButton"));
    import_->setText(localized("list.import"));
    import_->setAccessibleName(localized("list.import"));
    import_->setIcon(SymbolRegistry::icon(QStringLiteral("square.and.arrow.down"), 14, text));
    import_->setDefault(true);
    new_->setObjectName(QStringLiteral("newSubtitleButton"));
    new_->setText(localized("list.new"));
    new_->setAccessibleName(localized("list.new"));
    new_->setIcon(SymbolRegistry::icon(QStringLiteral("plus"), 14, text));
    buttons->addWidget(import_);
    buttons->addWidget(new_);
    buttons->addStretch(1);
    column->addLayout(buttons);
    column->addStretch(1);
    // The member is read at the time of the click, so actions set or replaced after construction
    // take effect. The test is needed because calling an empty std::function throws.
    connect(import_, &QPushButton::clicked, this, [this] {
        if (onImport_) onImport_();
    });
    connect(new_, &QPushButton::clicked, this, [this] {
        if (onNew_) onNew_();
    });
}

// Replaces both actions at once; an empty function turns its button's click into a no-op.
void EmptyListState::setActions(std::function<void()> onImport, std::function<void()> onNew) {
    onImport_ = std::move(onImport);
    onNew_ = std::move(onNew);
}

} // namespace Shotmark

#include "moc_EmptyListState.cpp"
