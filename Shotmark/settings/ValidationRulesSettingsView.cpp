/*
 * Lays out switches and steppers that edit one ValidationRules value held by the store. A control
 * reads its field from the store, and on a change copies the whole set, alters its part and hands
 * the copy back with setRules. The store's changed() signal then leads to refresh(), which updates
 * the switches, the stepper labels and the visibility of the limits. The pane keeps pointers to
 * its rows but no rule values, and the store must outlive it.
 */
#include "Shotmark/settings/ValidationRulesSettingsView.h"

#include "Shotmark/norms/ValidationRulesStore.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/settings/LanguageBadge.h"
#include "Shotmark/settings/SettingsForm.h"
#include "Shotmark/settings/StepperRow.h"
#include "Shotmark/settings/ToggleRow.h"

#include "FramewrightCore/Typography.h"
#include "Platform/DecimalNumber.h"
#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

using Flag = bool ValidationRules::*;

// Describes one switch as data: the text key, the flag it edits as a pointer to member, and the
// language codes shown as badges. The pointer to member lets one piece of code serve every such
// flag.
struct RuleRow {
    const char* key;
    Flag field;
    QStringList badges;
};

} // namespace

ValidationRulesSettingsView::ValidationRulesSettingsView(ValidationRulesStore& store, QWidget* parent)
    : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("validationRulesSettings"));
    auto* form = new SettingsForm(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(form);

    auto* disclaimer = new QWidget;
    auto* disclaimerLine = new QHBoxLayout(disclaimer);
    disclaimerLine->setContentsMargins(0, 6, 0, 6);
    auto* icon = new QLabel;
    icon->setPixmap(SymbolRegistry::pixmap("exclamationmark.triangle.fill",
                                           FramewrightCore::Typography::size11(), ColorPalette::yellow()));
    auto* text = new QLabel(localized("rules.disclaimer"));
    text->setWordWrap(true);
    text->setFont(TypeScale::font(FramewrightCore::Typography::size11()));
    text->setForegroundRole(QPalette::PlaceholderText);
    // Top alignment keeps the icon beside the first line when the text wraps.
    disclaimerLine->addWidget(icon, 0, Qt::AlignTop);
    disclaimerLine->addWidget(text, 1);
    form->addSection()->addRow(disclaimer);

    buildRuleSections(form);
    buildBalanceSection(form);

    auto* reset = new QPushButton(localized("common.resetAll"));
    reset->setObjectName(QStringLiteral("resetAll"));
    // Changes the store and nothing else; redrawing the pane is left to the changed() connection
    // below.
    connect(reset, &QPushButton::clicked, this, [this] { store_.resetToDefaults(); });
    auto* resetRow = new QWidget;
    auto* resetLine = new QHBoxLayout(resetRow);
    resetLine->setContentsMargins(0, 0, 0, 0);
    resetLine->addStretch(1);
    resetLine->addWidget(reset);
    form->addLooseRow(resetRow);

    storeChanged_ = store_.changed().connect([this] { refresh(); });
    // Needs both sections built first, because refresh() uses the three stepper pointers without a
    // null test.
    refresh();
}

void ValidationRulesSettingsView::buildRuleSections(SettingsForm* form) {
    // The key serves three times: "rules.gap" is the label's text key and the object name, and
    // "rules.gap.desc" is the key of the description. Each row also joins toggles_, without which
    // refresh() would pass it by.
    const auto addRow = [this](SettingsSection* section, const QString& key, std::function<bool()> read,
                               std::function<void(bool)> write, const QStringList& badges) {
        auto* row =
            section->addRow(new ToggleRow(localized(key.toStdString()), std::move(read), std::move(write)));
        row->setObjectName(key);
        row->setDescription(localized(key.toStdString() + ".desc"));
        for (const auto& code : badges)
            row->addAccessory(new LanguageBadge(code));
        toggles_.push_back(row);
    };
    // The callbacks copy the field pointer out of the rule, because the RuleRow objects passed in
    // are temporaries and the callbacks live as long as the rows.
    const auto addField = [this, addRow](SettingsSection* section, const RuleRow& rule) {
        addRow(
            section, QString::fromUtf8(rule.key),
            [this, field = rule.field] { return store_.rules().*field; },
            [this, field = rule.field](bool on) {
                // The copy is taken when the switch moves, not when the row is built; an older
                // copy would undo changes made since through other rows.
                ValidationRules rules = store_.rules();
                rules.*field = on;
                store_.setRules(rules);
            },
            rule.badges);
    };

    auto* timing = form->addSection(localized("rules.timing"));
    // The braced list lives until the loop ends, so the reference to its elements stays valid in
    // the body.
    for (const RuleRow& rule : {RuleRow{"rules.duration", &ValidationRules::checkDuration, {}},
                                RuleRow{"rules.cps", &ValidationRules::checkCPS, {}},
                                RuleRow{"rules.gap", &ValidationRules::checkGap, {}}})
        addField(timing, rule);

    auto* universal = form->addSection(localized("rules.textUniversal"));
    for (const RuleRow& rule :
         {RuleRow{"rules.lineLength", &ValidationRules::checkLineLength, {}},
          RuleRow{"rules.forbiddenChars", &ValidationRules::checkForbiddenChars, {}},
          RuleRow{"rules.threeDots", &ValidationRules::checkThreeDots, {}},
          RuleRow{"rules.dialogDash", &ValidationRules::checkDialogDash, {}},
          RuleRow{"rules.uppercaseAfterPunct", &ValidationRules::checkLowercaseAfterPunct, {}}})
        addField(universal, rule);

    auto* language = form->addSection(localized("rules.textLanguage"), localized("rules.languageHint"));
    // One switch for the quotation marks and, in French, the missing cedilla: two writes, quotes first.
    addRow(
        language, QStringLiteral("rules.typography"), [this] { return store_.rules().checkFrenchQuotes; },
        [this](bool on) {
            // The switch shows the quotes flag but writes both. The rules are read again on each
            // pass so that the second write includes the first: from off and off, switching on
            // stores on and off, then on and on.
            for (Flag field : {&ValidationRules::checkFrenchQuotes, &ValidationRules::checkCaSansCedille}) {
                ValidationRules rules = store_.rules();
                rules.*field = on;
                store_.setRules(rules);
            }
        },
        {"FR", "DE", "ES", "AR"});
    addField(language,
             {"rules.semanticBreak", &ValidationRules::checkHangingWord, {"FR", "EN", "DE", "ES", "AR"}});
}

void ValidationRulesSettingsView::buildBalanceSection(SettingsForm* form) {
    auto* balance = form->addSection(localized("rules.lineBalance"));
    // Copies the rules, applies one change and stores the result. Row callbacks capture this
    // helper by value, since they are still called after this function has returned.
    const auto writeRules = [this](const std::function<void(ValidationRules&)>& change) {
        ValidationRules rules = store_.rules();
        change(rules);
        store_.setRules(rules);
    };
    // Capturing by reference is fine here because this helper runs only inside this function; the
    // callbacks it makes copy what they need.
    const auto toggle = [&](const char* key, Flag field) {
        auto* row = balance->addRow(new ToggleRow(
            localized(key), [this, field] { return store_.rules().*field; },
            [writeRules, field](bool on) {
                writeRules([&](ValidationRules& rules) { rules.*field = on; });
            }));
        row->setObjectName(QString::fromUtf8(key));
        row->setDescription(localized(std::string(key) + ".desc"));
        toggles_.push_back(row);
    };
    toggle("rules.unbalancedLines", &ValidationRules::checkUnbalanced);
    ratio_ = balance->addRow(new StepperRow(
        {{}, 1.5, 10.0, 0.5, 1, {}, {}, false}, [this] { return store_.rules().unbalancedRatio; },
        [writeRules](double value) {
            writeRules([&](ValidationRules& rules) { rules.unbalancedRatio = value; });
        }));
    ratio_->setObjectName(QStringLiteral("rules.maxRatio"));
    toggle("rules.antiPyramidal", &ValidationRules::checkAntiPyramidal);
    // The stepper works in doubles and the threshold is an integer, so it is converted both ways.
    // Whole values survive exactly, as 12 becomes 12.0 and then 12, while a fraction would be cut
    // off towards zero.
    infoThreshold_ = balance->addRow(new StepperRow(
        {{}, 4, 30, 1, 0, {}, {}, false}, [this] { return double(store_.rules().antiPyramidalThreshold); },
        [writeRules](double value) {
            writeRules([&](ValidationRules& rules) {
                rules.antiPyramidalThreshold = static_cast<std::int64_t>(value);
            });
        }));
    infoThreshold_->setObjectName(QStringLiteral("rules.infoThreshold"));
    strongThreshold_ = balance->addRow(new StepperRow(
        {{}, 6, 40, 1, 0, {}, {}, false},
        [this] { return double(store_.rules().antiPyramidalStrongThreshold); },
        [writeRules](double value) {
            writeRules([&](ValidationRules& rules) {
                rules.antiPyramidalStrongThreshold = static_cast<std::int64_t>(value);
            });
        }));
    strongThreshold_->setObjectName(QStringLiteral("rules.strongThreshold"));
}

// Safe to run from the store's signal as far as the switches go, since ToggleRow::refresh() blocks
// their toggled signal and so writes nothing back.
void ValidationRulesSettingsView::refresh() {
    const ValidationRules& rules = store_.rules();
    for (auto* toggle : toggles_)
        toggle->refresh();
    // The label contains the current value, so it is rebuilt on each refresh: a ratio of 2.5 is
    // shown with one decimal, and 3 as 3.0.
    ratio_->setLabel(
        localized("rules.maxRatio ", {Platform::DecimalNumber::fixed(rules.unbalancedRatio, 1)}));
    infoThreshold_->setLabel(
        localized("rules.infoThreshold ", {std::to_string(rules.antiPyramidalThreshold)}));
    strongThreshold_->setLabel(
        localized("rules.strongThreshold ", {std::to_string(rules.antiPyramidalStrongThreshold)}));
    for (auto* stepper : {ratio_, infoThreshold_, strongThreshold_})
        stepper->refresh();
    // A limit is shown only while its check is on, and both thresholds follow the one
    // anti-pyramidal flag. Hiding a row leaves its stored number as it was.
    ratio_->setVisible(rules.checkUnbalanced);
    infoThreshold_->setVisible(rules.checkAntiPyramidal);
    strongThreshold_->setVisible(rules.checkAntiPyramidal);
}

QStringList ValidationRulesSettingsView::symbolNames() {
    // Must match the name given to SymbolRegistry::pixmap in the constructor; a symbol added there
    // belongs here too.
    return {QStringLiteral("exclamationmark.triangle.fill")};
}

} // namespace Shotmark

#include "moc_ValidationRulesSettingsView.cpp"
