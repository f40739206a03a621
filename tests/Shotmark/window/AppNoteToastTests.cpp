/*
 * Checks what the toast card shows for the notes held by an AppNotifier, with time moved by hand.
 * A test posts a note and reads the card back through its child widgets, found by type, text or
 * object name. The notifier reaches the toast without any call from the test, and a dismissal
 * travels back through the callback given to the toast. Notes end on the manual scheduler, so a
 * test has to advance it to see one expire. The later tests measure the laid-out labels, to catch
 * text that is cut or overlaps.
 */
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

// The members build on one another in this order. The toast is a child of the window but also a
// member, so it has to be declared after it: destroyed first, it leaves the parent's child list,
// and the window never tries to delete it.
class AppNoteToastTest : public ::testing::Test {
protected:
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    AppNotifier notifier{scheduler, clock};
    QWidget window;
    // The callback reads the current note's id without a check, so it must run while a note is
    // present; currentNote() is null when there is none.
    AppNoteToast toast{notifier, [this] { notifier.dismiss(notifier.currentNote()->id); }, &window};

    // isVisible() on a child is true only when its parents are shown too, hence the window is
    // shown before any note is posted.
    void SetUp() override {
        window.resize(600, 400);
        window.show();
    }

    // isVisibleTo() asks whether the label would show if the toast did, so labels hidden inside
    // the card are left out. The text must match exactly.
    bool hasVisibleLabel(const QString& text) const {
        for (auto* label : toast.findChildren<QLabel*>())
            if (label->isVisibleTo(&toast) && label->text() == text) return true;
        return false;
    }
    // Paging and closing use QToolButton, which is no QPushButton, so this search does not find
    // them.
    QPushButton* actionButton() const { return toast.findChild<QPushButton*>(); }
};

TEST_F(AppNoteToastTest, HiddenWithoutNotesAndShownWithOne) {
    EXPECT_FALSE(toast.isVisible());
    notifier.post("Saved");
    EXPECT_TRUE(toast.isVisible());
    EXPECT_TRUE(hasVisibleLabel("Saved"));
    EXPECT_EQ(toast.width(), 300);
    // With no kind or duration given, the note is gone by 3 s.
    scheduler.advance(3.0);
    EXPECT_FALSE(toast.isVisible());
}

TEST_F(AppNoteToastTest, PagingShowsPositionAndDisablesTheEnds) {
    notifier.post("one", std::nullopt, AppNote::Kind::error);
    EXPECT_FALSE(hasVisibleLabel("1/2"));
    // The second note does not take over the card: "one" stays in view, now as 1 of 2, until the
    // click on next.
    notifier.post("two", std::nullopt, AppNote::Kind::info);
    EXPECT_TRUE(hasVisibleLabel("1/2"));
    auto buttons = toast.findChildren<QToolButton*>();
    // Guards the indexing below, which relies on the order in which the toast created its buttons.
    ASSERT_GE(buttons.size(), 3);
    EXPECT_FALSE(buttons[0]->isEnabled()); // previous
    EXPECT_TRUE(buttons[1]->isEnabled());  // next
    buttons[1]->click();
    EXPECT_TRUE(hasVisibleLabel("2/2"));
    EXPECT_TRUE(hasVisibleLabel("two"));
}

// The action posts a second note while the first is still being handled. If the dismissal then hit
// whichever note is current, "Follow-up" could vanish and "Undo?" remain; the last two checks rule
// that out.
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
    // The button exists even when unused, so the test asks for its visibility instead of a null
    // pointer. A label alone, with an empty action, is not enough to show it.
    EXPECT_FALSE(actionButton()->isVisibleTo(&toast));
}

TEST_F(AppNoteToastTest, ProgressCountsSecondsAndWarnsFromFortyFive) {
    notifier.post("Reviewing", std::nullopt, AppNote::Kind::progress);
    EXPECT_TRUE(hasVisibleLabel("(0s)"));
    scheduler.advance(1.0);
    EXPECT_TRUE(hasVisibleLabel("(1s)"));
    // 1 + 44 makes 45 s, where the sign joins the count. The progress note is still up, long past
    // the 3 s of a plain one.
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
TEST_F(AppNoteToastTest, AWrappedTitleAndMessageShowWhole) {
    notifier.post(
        "Le projet n'a pas pu être enregistré dans le dossier choisi",
        std::string("Le disque est plein ou le dossier est protégé. Choisissez un autre dossier."),
        AppNote::Kind::error, [] {}, std::string("Réessayer"));
    // Gives the card its preferred size first, so the heights below are those of the finished
    // layout.
    toast.adjustSize();
    const auto labels = toast.findChildren<QLabel*>();
    int wrapped = 0;
    for (auto* label : labels) {
        if (!label->isVisibleTo(&toast) || !label->wordWrap()) continue;
        ++wrapped;
        const int lineHeight = label->fontMetrics().lineSpacing();
        // Proves that the text really takes two lines at this width; with a text of one line the
        // next check would say little.
        EXPECT_GE(label->heightForWidth(label->width()), 2 * lineHeight) << label->text().toStdString();
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        // geometry() is in the coordinates of the label's parent, so it compares with the toast's
        // rect for direct children.
        EXPECT_TRUE(toast.rect().contains(label->geometry())) << label->text().toStdString();
    }
    // Title and message. Without this count the loop could pass after skipping every label.
    EXPECT_EQ(wrapped, 2);
    EXPECT_TRUE(toast.rect().contains(actionButton()->geometry()));
    const auto output = TestSupport::testOutputDir() / "toast-long-texts.png";
    // Saving a pixmap does not create missing folders.
    std::filesystem::create_directories(output.parent_path());
    toast.grab().save(QString::fromStdString(output.string()));
}

// A message of several sentences, one a line, as an export tells what it lost.
TEST_F(AppNoteToastTest, EachLineOfAMessageStartsALine) {
    notifier.post("Exporté", std::string("Un\nDeux"), AppNote::Kind::warning);
    const QLabel* message = nullptr;
    for (auto* label : toast.findChildren<QLabel*>())
        if (label->text() == "Un\nDeux") message = label;
    ASSERT_NE(message, nullptr);
    // Both words would fit side by side, so a height of two lines can come only from the line
    // break.
    EXPECT_GE(message->height(), 2 * message->fontMetrics().lineSpacing());
}

// An unreadable answer of an AI provider, shown in the place of a short note: a long title, and a
// message with words longer than a line.
TEST_F(AppNoteToastTest, ALongTitleAndALongMessageShowWholeOneBelowTheOther) {
    // The card is first laid out for a short note, so the long one has to make it grow again. No
    // adjustSize() helps here, unlike in the test above.
    notifier.post("Relecture lancée");
    ASSERT_TRUE(toast.isVisible());
    notifier.post("Réponse illisible du fournisseur d'intelligence artificielle pendant la relecture du "
                  "projet en cours",
                  std::string("Réponse illisible : [json.exception.parse_error.101] parse error at line 1, "
                              "column 1: syntax error while parsing value - invalid literal; last read: "
                              "'<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head><body>"
                              "https://api.fournisseur.example/v1/chat/completions?requete=relecture-du-"
                              "projet-en-cours-numero-1234567890 est injoignable pour le moment. Réessayez "
                              "dans quelques minutes ou choisissez un autre fournisseur dans les réglages."),
                  AppNote::Kind::error);
    QLabel* title = nullptr;
    QLabel* message = nullptr;
    for (auto* label : toast.findChildren<QLabel*>()) {
        if (label->text().startsWith("Réponse illisible du")) title = label;
        if (label->text().startsWith("Réponse illisible :")) message = label;
    }
    ASSERT_NE(title, nullptr);
    ASSERT_NE(message, nullptr);
    ASSERT_EQ(notifier.currentNote()->kind, AppNote::Kind::error);
    EXPECT_EQ(toast.width(), 300);
    for (QLabel* label : {title, message}) {
        const std::string text = label->text().left(20).toStdString();
        EXPECT_TRUE(label->isVisibleTo(&toast)) << text;
        // Two ways to lose text: a label lower than its wrapped text cuts lines, and one narrower
        // than its minimum hint cuts a word that cannot break.
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << text;
        EXPECT_LE(label->minimumSizeHint().width(), label->width()) << text;
        EXPECT_TRUE(toast.rect().contains(label->geometry())) << text;
    }
    EXPECT_GE(message->height(), 8 * message->fontMetrics().lineSpacing()) << "no cut after three lines";
    EXPECT_FALSE(title->geometry().intersects(message->geometry()));
    // bottom() of a QRect is its last row, top + height - 1, so labels that touch without
    // overlapping pass.
    EXPECT_LE(title->geometry().bottom(), message->geometry().top());
    const auto output = TestSupport::testOutputDir() / "toast-unreadable-answer.png";
    std::filesystem::create_directories(output.parent_path());
    toast.grab().save(QString::fromStdString(output.string()));
}

} // namespace
