/*
 * Shows the AI provider settings as a form of three sections and keeps them in step with
 * AISettingsModel. The constructor builds the widgets once; what the user types, picks or clicks
 * goes straight to the model, and the model's changed signal brings refresh, which writes the
 * model's state back into the widgets. Rows that do not suit the chosen provider are hidden, not
 * removed, so refresh can rely on the widgets being there. Because refresh also runs while the
 * user is typing, it must not disturb a field or set off another change.
 */
#include "Shotmark/settings/AISettingsView.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/ai/AIProviderPresets.h"
#include "Shotmark/ai/AISettingsModel.h"
#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/settings/SettingsForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

namespace Typography = FramewrightCore::Typography;
using TestState = AISettingsModel::TestState;

// Besides choosing between the address field and the plain address text, this decides in refresh
// whether the row for a custom model ID is shown.
bool hasEditableBaseURL(AIProviderKind kind) {
    return kind == AIProviderKind::custom || kind == AIProviderKind::ollama;
}

QLineEdit* monospacedField(const char* name) {
    // Created without a parent; the field gets one when the caller's layout is installed on a
    // widget.
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromUtf8(name));
    field->setFont(TypeScale::monospacedFont(Typography::size13()));
    return field;
}

// The connection test's state: nothing, a busy bar, "connected" in green or the failure in red.
class TestStatusView final : public QStackedWidget {
public:
    explicit TestStatusView(QWidget* parent = nullptr) : QStackedWidget(parent) {
        setObjectName(QStringLiteral("testStatus"));
        // The order of the pages matters: show selects the empty page by index 0 and the busy bar
        // by index 1. The success and failure pages are added after them, inside label, and are
        // selected by pointer.
        addWidget(new QWidget);
        auto* busy = new QProgressBar;
        // A range of 0 to 0 makes the bar show activity without a percentage, as the test reports
        // no progress.
        busy->setRange(0, 0);
        busy->setFixedWidth(60);
        busy->setTextVisible(false);
        busy->setAccessibleName(localized("ai.test"));
        addWidget(busy);
        success_ = label(ColorPalette::green(), "checkmark.circle.fill");
        failure_ = label(ColorPalette::red(), "xmark.circle.fill");
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // This overload hides QWidget::show(), so a call without arguments through a TestStatusView
    // does not compile unless it is qualified.
    void show(const AISettingsModel::TestStatus& status) {
        switch (status.state) {
        case TestState::idle:
            setCurrentIndex(0);
            break;
        case TestState::testing:
            setCurrentIndex(1);
            break;
        case TestState::success:
            success_.second->setText(localized("ai.connected"));
            setCurrentWidget(success_.first);
            break;
        case TestState::failure:
            failure_.second->setText(QString::fromStdString(status.message));
            setCurrentWidget(failure_.first);
            break;
        }
        currentWidget()->setAccessibleName(
            status.state == TestState::failure ? QString::fromStdString(status.message) : QString());
    }

private:
    // Builds one page with an icon and a text, adds it to the stack, and returns both the page, to
    // be selected, and its label, to be given a new text.
    std::pair<QWidget*, QLabel*> label(const QColor& colour, const char* symbol) {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* icon = new QLabel;
        icon->setPixmap(SymbolRegistry::pixmap(symbol, Typography::size11(), colour));
        auto* text = new QLabel;
        text->setFont(TypeScale::font(Typography::size11()));
        text->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
        text->setWordWrap(true);
        // Holds a wrapped message to two lines, so a long failure does not stretch the row: with a
        // line spacing of 14 the limit is 30 pixels.
        text->setMaximumHeight(QFontMetrics(text->font()).lineSpacing() * 2 + 2);
        // Aligned to the top, the icon stays beside the first line when the text wraps.
        line->addWidget(icon, 0, Qt::AlignTop);
        line->addWidget(text, 1);
        addWidget(row);
        return {row, text};
    }

    std::pair<QWidget*, QLabel*> success_;
    std::pair<QWidget*, QLabel*> failure_;
};

} // namespace

AISettingsView::AISettingsView(AISettingsModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("aiSettings"));
    auto* form = new SettingsForm(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(form);
    auto* provider = form->addSection(localized("ai.provider"));
    provider->addRow(buildProviderSection());
    auto* connection = form->addSection(localized("ai.connection"));
    connection->addRow(buildConnectionSection());
    auto* models = form->addSection(localized("ai.model"));
    models->addRow(buildModelSection());
    modelChanged_ = model_.changed().connect([this] { refresh(); });
    // The builders leave the widgets without the model's values, so the first fill happens here.
    // It must follow all three builders, since refresh uses widgets from each of them.
    refresh();
}

QWidget* AISettingsView::buildProviderSection() {
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 4, 0, 4);
    provider_ = new QComboBox;
    provider_->setObjectName(QStringLiteral("provider"));
    provider_->setAccessibleName(localized("ai.provider"));
    // Items follow the order of allAIProviderKinds, so a row's index is also the index of its
    // kind. The handler below and refresh both depend on this.
    for (AIProviderKind kind : allAIProviderKinds)
        provider_->addItem(
            QString::fromUtf8(displayName(kind).data(), static_cast<int>(displayName(kind).size())));
    // activated is emitted for a choice by the user, not when refresh sets the index, so the model
    // is not told of its own change.
    connect(provider_, &QComboBox::activated, this,
            [this](int index) { model_.chooseKind(allAIProviderKinds.at(static_cast<std::size_t>(index))); });
    auto* providerLine = new QHBoxLayout;
    providerLine->addWidget(new QLabel(localized("ai.provider")));
    providerLine->addStretch(1);
    providerLine->addWidget(provider_);
    column->addLayout(providerLine);

    baseURLField_ = monospacedField("baseURL");
    baseURLField_->setAccessibleName(localized("ai.baseURL"));
    // textEdited, unlike textChanged, stays silent on setText, so refresh can write the field
    // without calling the model again. The key and custom model fields rely on the same.
    connect(baseURLField_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.setBaseURL(text.toStdString()); });
    // The counterpart of the field above for providers whose address is fixed. Both sit in the
    // same line, and refresh shows one of them.
    baseURLText_ = new QLabel;
    baseURLText_->setObjectName(QStringLiteral("baseURLText"));
    baseURLText_->setFont(TypeScale::monospacedFont(Typography::size11()));
    baseURLText_->setForegroundRole(QPalette::PlaceholderText);
    baseURLText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* baseLine = new QHBoxLayout;
    baseLine->addWidget(new QLabel(localized("ai.baseURL")));
    baseLine->addStretch(1);
    baseLine->addWidget(baseURLField_, 2);
    baseLine->addWidget(baseURLText_);
    column->addLayout(baseLine);
    return rows;
}

QWidget* AISettingsView::buildConnectionSection() {
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 4, 0, 4);

    // keyRows_ and noKeyRow_ are alternatives, and refresh shows the one that fits the provider.
    // Each has its own test button and status, because hiding a row hides its children too.
    keyRows_ = new QWidget;
    auto* keyColumn = new QVBoxLayout(keyRows_);
    keyColumn->setContentsMargins(0, 0, 0, 0);
    auto* keyLine = new QHBoxLayout;
    key_ = monospacedField("apiKey");
    key_->setAccessibleName(localized("ai.connection"));
    connect(key_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.setAPIKey(text.toStdString()); });
    reveal_ = new QToolButton;
    reveal_->setObjectName(QStringLiteral("revealKey"));
    reveal_->setAutoRaise(true);
    // The model holds whether the key is revealed; the click changes nothing here directly, and
    // the field's echo mode and the icon follow in refresh.
    connect(reveal_, &QToolButton::clicked, this, [this] { model_.toggleRevealed(); });
    keyLine->addWidget(key_, 1);
    keyLine->addWidget(reveal_);
    keyColumn->addLayout(keyLine);
    auto* buttons = new QHBoxLayout;
    save_ = new QPushButton(localized("ai.save"));
    save_->setObjectName(QStringLiteral("saveKey"));
    test_ = new QPushButton(localized("ai.test"));
    test_->setObjectName(QStringLiteral("testConnection"));
    connect(save_, &QPushButton::clicked, this, [this] { model_.saveConfiguration(); });
    connect(test_, &QPushButton::clicked, this, [this] { model_.startTest(); });
    testStatus_ = new TestStatusView;
    buttons->addWidget(save_);
    buttons->addWidget(test_);
    buttons->addStretch(1);
    buttons->addWidget(testStatus_);
    keyColumn->addLayout(buttons);
    // The text and colour of this note are fixed, so refresh only switches its visibility. The
    // label after it changes both with the state of the key store.
    keyNotStored_ = new QLabel(localized("ai.keyNotStored"));
    keyNotStored_->setObjectName(QStringLiteral("keyNotStored"));
    keyNotStored_->setFont(TypeScale::font(Typography::size11()));
    keyNotStored_->setStyleSheet(QStringLiteral("color: %1;").arg(ColorPalette::red().name()));
    keyNotStored_->setWordWrap(true);
    keyColumn->addWidget(keyNotStored_);
    keyStoreStatus_ = new QLabel;
    keyStoreStatus_->setObjectName(QStringLiteral("keyStoreStatus"));
    keyStoreStatus_->setFont(TypeScale::font(Typography::size11()));
    keyStoreStatus_->setWordWrap(true);
    keyColumn->addWidget(keyStoreStatus_);
    column->addWidget(keyRows_);

    noKeyRow_ = new QWidget;
    auto* noKeyLine = new QHBoxLayout(noKeyRow_);
    noKeyLine->setContentsMargins(0, 0, 0, 0);
    noKeyText_ = new QLabel;
    noKeyText_->setForegroundRole(QPalette::PlaceholderText);
    localTest_ = new QPushButton(localized("ai.test"));
    localTest_->setObjectName(QStringLiteral("testLocalConnection"));
    // Starts the same test as the button in the key rows, but this one is not disabled for want of
    // a key.
    connect(localTest_, &QPushButton::clicked, this, [this] { model_.startTest(); });
    localTestStatus_ = new TestStatusView;
    noKeyLine->addWidget(noKeyText_);
    noKeyLine->addStretch(1);
    noKeyLine->addWidget(localTest_);
    noKeyLine->addWidget(localTestStatus_);
    column->addWidget(noKeyRow_);
    return rows;
}

QWidget* AISettingsView::buildModelSection() {
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 4, 0, 4);
    modelPickerRow_ = new QWidget;
    auto* pickerLine = new QHBoxLayout(modelPickerRow_);
    pickerLine->setContentsMargins(0, 0, 0, 0);
    modelPicker_ = new QComboBox;
    modelPicker_->setObjectName(QStringLiteral("model"));
    modelPicker_->setAccessibleName(localized("ai.model"));
    // The picker shows a model's name and carries its ID as item data; the ID is what the model
    // receives.
    connect(modelPicker_, &QComboBox::activated, this,
            [this](int index) { model_.setModelID(modelPicker_->itemData(index).toString().toStdString()); });
    pickerLine->addWidget(new QLabel(localized("ai.model")));
    pickerLine->addStretch(1);
    pickerLine->addWidget(modelPicker_);
    column->addWidget(modelPickerRow_);

    customModelRow_ = new QWidget;
    auto* customLine = new QHBoxLayout(customModelRow_);
    customLine->setContentsMargins(0, 0, 0, 0);
    customModel_ = monospacedField("customModelID");
    customModel_->setAccessibleName(localized("ai.customModelID"));
    connect(customModel_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.setCustomModelID(text.toStdString()); });
    customLine->addWidget(new QLabel(localized("ai.customModelID")));
    customLine->addStretch(1);
    customLine->addWidget(customModel_, 2);
    column->addWidget(customModelRow_);
    return rows;
}

void AISettingsView::refresh() {
    const auto& config = model_.config();
    // The distance from the start of the list is the row in the combo box: the third kind gives
    // index 2.
    const auto kindIndex =
        static_cast<int>(std::find(allAIProviderKinds.begin(), allAIProviderKinds.end(), config.kind) -
                         allAIProviderKinds.begin());
    {
        // The inner scope limits the blocking to this one write; the box's signals work again
        // after the brace.
        const QSignalBlocker blocker(provider_);
        provider_->setCurrentIndex(kindIndex);
    }
    const QString baseURL = QString::fromStdString(config.baseURL);
    const bool editableBase = hasEditableBaseURL(config.kind);
    // setText moves the cursor to the end and drops the selection and undo history. Since each
    // keystroke can lead back here through the model, an equal text is left alone, or typing in
    // the middle of an address would throw the cursor to its end.
    if (baseURLField_->text() != baseURL) baseURLField_->setText(baseURL);
    baseURLText_->setText(baseURL);
    baseURLField_->setVisible(editableBase);
    baseURLText_->setVisible(!editableBase);

    keyRows_->setVisible(model_.needsKey());
    noKeyRow_->setVisible(!model_.needsKey());
    const QString key = QString::fromStdString(model_.apiKey());
    // Compared first for the same reason as the address: the user may be editing the key at this
    // moment.
    if (key_->text() != key) key_->setText(key);
    key_->setEchoMode(model_.isRevealed() ? QLineEdit::Normal : QLineEdit::Password);
    key_->setPlaceholderText(QString::fromStdString(AISettingsModel::keyPlaceholder(config.kind)));
    const double symbolSize = Typography::size13();
    // The icon shows what a click will do, not the present state: the struck-out eye appears while
    // the key is readable.
    reveal_->setIcon(QIcon(SymbolRegistry::pixmap(model_.isRevealed() ? "eye.slash" : "eye", symbolSize,
                                                  palette().color(QPalette::PlaceholderText))));
    reveal_->setAccessibleName(localized(model_.isRevealed() ? "ai.hideKey" : "ai.showKey"));
    // Saving and testing with a key both need some text in the key field, so the two buttons are
    // enabled together.
    save_->setEnabled(model_.hasKeyText());
    test_->setEnabled(model_.hasKeyText());
    keyNotStored_->setVisible(model_.keyNotStored());
    refreshKeyStoreStatus();
    const auto name = displayName(config.kind);
    noKeyText_->setText(localized("ai.noKeyRequired ", {std::string(name)}));
    refreshTestStatus();

    const auto& catalogue = models(config.kind);
    {
        // The list is emptied and filled again on each refresh, which moves the current index
        // several times; blocking keeps those steps from being reported.
        const QSignalBlocker blocker(modelPicker_);
        modelPicker_->clear();
        for (const auto& entry : catalogue)
            modelPicker_->addItem(QString::fromStdString(entry.name), QString::fromStdString(entry.id));
        // findData gives -1 for an ID that is not in the catalogue, and the picker then shows no
        // selection instead of a wrong model.
        modelPicker_->setCurrentIndex(modelPicker_->findData(QString::fromStdString(config.modelID)));
    }
    // A provider without a catalogue has nothing to pick from. The custom model row is decided
    // separately, so both rows can be visible at once.
    modelPickerRow_->setVisible(!catalogue.empty());
    const QString customModel = QString::fromStdString(config.customModelID);
    if (customModel_->text() != customModel) customModel_->setText(customModel);
    customModelRow_->setVisible(editableBase);
}

void AISettingsView::refreshTestStatus() {
    // TestStatusView is local to this source, so the members hold it under a base type. The casts
    // are valid because the connection section creates both widgets as TestStatusView. Both are
    // updated whichever row is visible, so switching providers never uncovers an old status.
    static_cast<TestStatusView*>(testStatus_)->show(model_.testStatus());
    static_cast<TestStatusView*>(localTestStatus_)->show(model_.testStatus());
}

// Waiting for the store in grey; a store that could not be read in red, unless the note of a key not
// stored already says the store failed.
void AISettingsView::refreshKeyStoreStatus() {
    using KeyStoreState = AISettingsModel::KeyStoreState;
    const bool waiting = model_.isWaitingForKeyStore();
    const auto state = model_.keyStoreState();
    // Can be true while waiting is too; the branches below test waiting first, so the grey text
    // wins over the red one.
    const bool failed = state != KeyStoreState::ready && !model_.keyNotStored();
    keyStoreStatus_->setVisible(waiting || failed);
    if (waiting) {
        keyStoreStatus_->setText(localized("ai.keyStoreWaiting"));
        // The red style sheet of an earlier failure would override the palette role, so it is
        // cleared before the grey is set.
        keyStoreStatus_->setStyleSheet(QString());
        keyStoreStatus_->setForegroundRole(QPalette::PlaceholderText);
    } else if (failed) {
        // States other than ready and absent share the "locked" text.
        keyStoreStatus_->setText(
            localized(state == KeyStoreState::absent ? "ai.keyStoreAbsent" : "ai.keyStoreLocked"));
        keyStoreStatus_->setStyleSheet(QStringLiteral("color: %1;").arg(ColorPalette::red().name()));
    }
    // Copied after the branches, so the accessible name matches the text just chosen.
    keyStoreStatus_->setAccessibleName(keyStoreStatus_->text());
}

void AISettingsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt also sends show and hide events when the window is restored or minimised, so appear and
    // disappear can run many times in the life of one view.
    model_.appear();
}

void AISettingsView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    model_.disappear();
}

QStringList AISettingsView::symbolNames() {
    // The symbols drawn here: the two eyes by refresh, the two circles by TestStatusView. A symbol
    // added to either place belongs in this list as well.
    return {QStringLiteral("eye"), QStringLiteral("eye.slash"), QStringLiteral("checkmark.circle.fill"),
            QStringLiteral("xmark.circle.fill")};
}

} // namespace Shotmark

#include "moc_AISettingsView.cpp"
