#include "Shotmark/window/AppNoteToast.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using Shotmark::AppNote;
using Shotmark::AppNoteToast;
using Shotmark::AppNotifier;

namespace {

class AppNoteToastTest : public ::testing::Test {
protected:
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    AppNotifier notifier{scheduler, clock};
    QWidget window;
    AppNoteToast toast{notifier, [this] { notifier.dismiss(notifier.currentNote()->id); }, &window};

    void SetUp() override {
        window.resize(600, 400);
        window.show();
    }

    bool hasVisibleLabel(const QString& text) const {
        for (auto* label : toast.findChildren<QLabel*>())
            if (label->isVisibleTo(&toast) && label->text() == text) return true;
        return false;
    }
    QPushButton* actionButton() const { return toast.findChild<QPushButton*>(); }
};

TEST_F(AppNoteToastTest, HiddenWithoutNotesAndShownWithOne) {
    EXPECT_FALSE(toast.isVisible());
    notifier.post("Saved");
    EXPECT_TRUE(toast.isVisible());
    EXPECT_TRUE(hasVisibleLabel("Saved"));
    EXPECT_EQ(toast.width(), 300);
    scheduler.advance(3.0);
    EXPECT_FALSE(toast.isVisible());
}

TEST_F(AppNoteToastTest, PagingShowsPositionAndDisablesTheEnds) {
    notifier.post("one", std::nullopt, AppNote::Kind::error);
    EXPECT_FALSE(hasVisibleLabel("1/2"));
    notifier.post("two", std::nullopt, AppNote::Kind::info);
    EXPECT_TRUE(hasVisibleLabel("1/2"));
    auto buttons = toast.findChildren<QToolButton*>();
    ASSERT_GE(buttons.size(), 3);
    EXPECT_FALSE(buttons[0]->isEnabled()); // previous
    EXPECT_TRUE(buttons[1]->isEnabled());  // next
    buttons[1]->click();
    EXPECT_TRUE(hasVisibleLabel("2/2"));
    EXPECT_TRUE(hasVisibleLabel("two"));
}

TEST_F(AppNoteToastTest, ActionButtonDefaultsToArrowAndDismissesItsOwnNote) {
    bool ran = false;
    notifier.post("Undo?", std::nullopt, AppNote::Kind::warning, [&] {
        ran = true;
        notifier.post("Follow-up", std::nullopt, AppNote::Kind::error);
    });
    ASSERT_TRUE(actionButton()->isVisibleTo(&toast));
    EXPECT_EQ(actionButton()->text(), "→");
    actionButton()->click();
    EXPECT_TRUE(ran);
    ASSERT_EQ(notifier.notes().size(), 1u);
    EXPECT_EQ(notifier.currentNote()->title, "Follow-up");
}

TEST_F(AppNoteToastTest, LabelWithoutActionShowsNoButton) {
    notifier.post("Plain", std::nullopt, AppNote::Kind::info, {}, std::string("Open"));
    EXPECT_FALSE(actionButton()->isVisibleTo(&toast));
}

TEST_F(AppNoteToastTest, ProgressCountsSecondsAndWarnsFromFortyFive) {
    notifier.post("Reviewing", std::nullopt, AppNote::Kind::progress);
    EXPECT_TRUE(hasVisibleLabel("(0s)"));
    scheduler.advance(1.0);
    EXPECT_TRUE(hasVisibleLabel("(1s)"));
    scheduler.advance(44.0);
    EXPECT_TRUE(hasVisibleLabel("(45s ⚠)"));
}

TEST_F(AppNoteToastTest, CloseButtonRunsTheDismissAction) {
    notifier.post("Closable", std::nullopt, AppNote::Kind::progress);
    toast.findChild<QToolButton*>("closeNote")->click();
    EXPECT_EQ(notifier.currentNote(), nullptr);
    EXPECT_FALSE(toast.isVisible());
}

// The card was sized before its wrapped labels knew their height, cutting long texts.
TEST_F(AppNoteToastTest, ATwoLineTitleAndAThreeLineMessageShowWhole) {
    notifier.post(
        "Le projet n'a pas pu être enregistré dans le dossier choisi",
        std::string("Le disque est plein ou le dossier est protégé. Choisissez un autre dossier."),
        AppNote::Kind::error, [] {}, std::string("Réessayer"));
    toast.adjustSize();
    const auto labels = toast.findChildren<QLabel*>();
    int wrapped = 0;
    for (auto* label : labels) {
        if (!label->isVisibleTo(&toast) || !label->wordWrap()) continue;
        ++wrapped;
        const int lineHeight = label->fontMetrics().lineSpacing();
        EXPECT_GE(label->heightForWidth(label->width()), 2 * lineHeight) << label->text().toStdString();
        EXPECT_LE(label->heightForWidth(label->width()), 3 * lineHeight) << label->text().toStdString();
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        EXPECT_TRUE(toast.rect().contains(label->geometry())) << label->text().toStdString();
    }
    EXPECT_EQ(wrapped, 2);
    EXPECT_TRUE(toast.rect().contains(actionButton()->geometry()));
    const auto output = TestSupport::testOutputDir() / "toast-long-texts.png";
    std::filesystem::create_directories(output.parent_path());
    toast.grab().save(QString::fromStdString(output.string()));
}

} // namespace
