// The document window at its smallest, in French with the largest interface text and in English at
// the usual size: its note, its review panel, the toolbar's read-out and the snapshots popover show
// every text whole or cut with an ellipsis, never clipped by an edge.
#include "tests/Shotmark/window/WindowFixture.h"

#include "FramewrightCore/Typography.h"
#include "Platform/MainQueue.h"
#include "Shotmark/ai/AIReviewIssueRow.h"
#include "Shotmark/ai/AIReviewPanel.h"
#include "Shotmark/ai/AIReviewState.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/project/SnapshotListPopover.h"
#include "Shotmark/shell/QtLocalization.h"
#include "Shotmark/toolbar/FaceButton.h"
#include "Shotmark/toolbar/FaceLabel.h"
#include "Shotmark/toolbar/FacePopoverButton.h"
#include "Shotmark/toolbar/MainToolbar.h"
#include "Shotmark/window/AppNoteToast.h"

#include "tests/support/TestMedia.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTest>

#include <filesystem>

namespace Shotmark::Testing {
namespace {

namespace Typography = FramewrightCore::Typography;

// A language and an interface text size, as the settings offer them.
struct TextSize {
    const char* locale;
    double sizeOffset;
    const char* name;
};
const TextSize frenchLarge{"fr_FR", 4.0, "fr-120"};
const TextSize frenchUsual{"fr_FR", 1.0, "fr-100"};
const TextSize englishLarge{"en_US", 4.0, "en-120"};
const TextSize englishUsual{"en_US", 1.0, "en-100"};

QString ellipsis() {
    return QStringLiteral("…");
}

// A label's text as drawn: a wrapped one in the height it needs, another on one line, whole or cut
// with an ellipsis.
void expectWholeOrElided(const QLabel& label, const QWidget& container) {
    const std::string text = label.text().toStdString();
    const QRect inContainer(label.mapTo(&container, QPoint(0, 0)), label.size());
    EXPECT_TRUE(container.rect().contains(inContainer)) << text;
    if (label.wordWrap()) {
        EXPECT_GE(label.height(), label.heightForWidth(label.width())) << text;
        return;
    }
    const bool fits = label.fontMetrics().horizontalAdvance(label.text()) <= label.contentsRect().width();
    EXPECT_TRUE(fits || label.text().contains(ellipsis())) << text;
}

// Faces as drawn at their widths: each text whole or cut with an ellipsis, and the face inside its
// control.
// The faces are templates without their own meta-object: qobject_cast cannot tell them apart.
template <class Painted> void expectFacesWholeOrElided(const QWidget& container) {
    for (const QWidget* widget : container.findChildren<QWidget*>()) {
        const auto* control = dynamic_cast<const Painted*>(widget);
        if (!control || !control->isVisibleTo(&container)) continue;
        const std::string name = control->objectName().toStdString();
        const ToolbarFace shown = control->shownFace();
        EXPECT_LE(shown.size().width(), control->width()) << name;
        for (std::size_t index = 0; index < shown.parts.size(); ++index) {
            const FacePart& part = shown.parts[index];
            if (part.kind == FacePart::Kind::symbol) continue;
            EXPECT_TRUE(part.shownText() == control->face().parts[index].content ||
                        part.shownText().contains(ellipsis()))
                << name << ": " << part.shownText().toStdString();
        }
    }
}

void expectLabelsWholeOrElided(const QWidget& container) {
    for (const QLabel* label : container.findChildren<QLabel*>())
        if (label->isVisibleTo(&container) && !label->text().isEmpty()) expectWholeOrElided(*label, container);
}

class WindowTextSizeTest : public WindowFixture {
protected:
    WindowTextSizeTest() {
        Platform::MainQueue::markMainThread();
        Platform::MainQueue::setDispatcher([](std::function<void()> work) {
            QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
        });
    }
    ~WindowTextSizeTest() override {
        view.reset();
        localization.reset();
        Typography::setUiSizeOffset(offsetBefore);
        QLocale::setDefault(localeBefore);
        Platform::MainQueue::setDispatcher({});
    }

    // The language's texts for the windows made from now on, at the interface size.
    void speak(const TextSize& size) {
        view.reset();
        localization.reset();
        localization = std::make_unique<QtLocalization>(QLocale(size.locale));
        QLocale::setDefault(QLocale(size.locale));
        Typography::setUiSizeOffset(size.sizeOffset);
    }
    // The interface size changed in the settings while the window is open.
    static void resize(const TextSize& size) {
        Typography::setUiSizeOffset(size.sizeOffset);
        QApplication::processEvents();
    }

    // A video, two subtitles that the EBU-STL export cannot keep whole, the first with a line too
    // long selected, and a snapshot: the window at its smallest.
    ContentView& smallestWindow() {
        const auto video = folder / "bobine 1 - version longue.mp4";
        if (!std::filesystem::exists(video)) {
            TestMedia::MediaSpec spec;
            spec.video = TestMedia::VideoSpec{.width = 320, .height = 180, .frameCount = 25};
            TestMedia::writeMedia(video, spec);
        }
        SubtitleEntry tooLong = SubtitleEntry::blank(1, 0.5, 3.0);
        tooLong.lines = {"Nous partirons demain matin à l’aube pour rejoindre la côte",
                         "avant que la marée ne recouvre entièrement le passage"};
        SubtitleEntry kanji = SubtitleEntry::blank(2, 4.0, 6.0);
        kanji.lines = {"\u6F22 écrit"};
        project->setEntries({tooLong, kanji});
        project->setVideoURL(video);
        if (project->snapshots().empty())
            project->createSnapshot("Avant la réécriture IA de la bobine 1 envoyée au client",
                                    ProjectSnapshot::SnapshotTrigger::beforeAIRewrite);
        ContentView& window = shown();
        window.resize(window.minimumSize());
        window.validation().revalidateAll();
        window.windowState().setSelectedIDs({project->entries().front().id});
        settle();
        return window;
    }
    static void settle() {
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // Exports the subtitles as EBU-STL, whose note tells what the format lost, and lets the note
    // slide into place.
    AppNoteToast& exportEBUSTL(ContentView& window) {
        fileChooser->answer(folder / "bobine.stl");
        window.commands().exports.exportEBUSTL();
        auto* toast = window.findChild<AppNoteToast*>();
        EXPECT_NE(toast, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([toast] { return toast->findChild<QPropertyAnimation*>() == nullptr; }, 30000));
        settle();
        return *toast;
    }
    SnapshotListPopover& openSnapshots(ContentView& window) {
        window.toolbar()->snapshotsButton()->click();
        settle();
        auto* list = window.toolbar()->snapshotsButton()->popover()->findChild<SnapshotListPopover*>();
        EXPECT_NE(list, nullptr);
        return *list;
    }
    // The window with its popover where it stands over it.
    static void savePicture(ContentView& window, const std::string& name) {
        QPixmap picture = window.grab();
        if (QWidget* popover = window.toolbar()->snapshotsButton()->popover()) {
            QPainter painter(&picture);
            painter.drawPixmap(popover->mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0)),
                               popover->grab());
        }
        const auto file = TestSupport::testOutputDir() / name;
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(picture.save(QString::fromStdString(file.string())));
    }

    std::unique_ptr<QtLocalization> localization;
    const double offsetBefore = Typography::uiSizeOffset();
    const QLocale localeBefore;
};

// The note of an EBU-STL export tells, on lines of its own, what the format lost. After the text
// size changed in an open window, the card was placed before it had taken the note's texts, so
// sized for none, and grew past the window's bottom edge.
TEST_F(WindowTextSizeTest, ALongNoteShowsWholeInsideTheSmallestWindowAfterTheTextSizeChanged) {
    for (const auto& [opened, changedTo] :
         {std::pair{frenchUsual, frenchLarge}, std::pair{englishLarge, englishUsual}}) {
        SCOPED_TRACE(changedTo.name);
        speak(opened);
        ContentView& window = smallestWindow();
        resize(changedTo);
        AppNoteToast& toast = exportEBUSTL(window);
        ASSERT_TRUE(toast.isVisible());
        ASSERT_TRUE(window.notifier().currentNote()->message.has_value());
        EXPECT_TRUE(window.rect().contains(toast.geometry()))
            << toast.geometry().bottom() << " in a window " << window.height() << " high";
        int wrapped = 0;
        for (const QLabel* label : toast.findChildren<QLabel*>()) {
            if (!label->isVisibleTo(&toast) || !label->wordWrap()) continue;
            ++wrapped;
            expectWholeOrElided(*label, toast);
        }
        EXPECT_EQ(wrapped, 2) << "the title and the message";
    }
}

// Only the note followed a new text size; the open review panel kept its own until it was closed.
TEST_F(WindowTextSizeTest, TheOpenReviewPanelTakesANewTextSizeAtOnce) {
    speak(frenchUsual);
    ContentView& window = smallestWindow();
    window.aiReview().setResults(AIReviewResults{
        {AIReviewIssue{.position = 1,
                       .entryID = project->entries().front().id,
                       .type = AIReviewIssue::IssueType::style,
                       .message = "Phrase trop longue",
                       .suggestion = "Nous partirons demain à l’aube"}},
        Platform::Date::now(),
        {}});
    window.aiReview().setIsVisible(true);
    settle();
    // The header, the footer and an issue's row.
    const auto textSizes = [&window] {
        const AIReviewPanel* panel = window.aiReviewPanel();
        std::vector<double> sizes;
        if (panel == nullptr || panel->rows().empty()) return sizes;
        const QWidget* row = panel->rows().front();
        for (const QWidget* text : {static_cast<const QWidget*>(panel->badge()),
                                    panel->findChild<const QWidget*>("aiReviewFooter"),
                                    static_cast<const QWidget*>(row->findChild<const QLabel*>())})
            sizes.push_back(text ? text->font().pointSizeF() : 0.0);
        return sizes;
    };
    const std::vector<double> before = textSizes();
    ASSERT_EQ(before.size(), 3u);
    resize(frenchLarge);
    settle();
    const std::vector<double> after = textSizes();
    ASSERT_EQ(after.size(), 3u) << "the panel shows the same review";
    for (std::size_t index = 0; index < after.size(); ++index)
        EXPECT_GT(after[index], before[index]) << index;
    EXPECT_TRUE(window.aiReviewPanel()->isVisible());
}

// At the window's smallest, the toolbar (its modes giving up their labels, the read-out of the
// selected subtitle and its issue cut) and the snapshots popover with its footer show their texts
// whole or cut with an ellipsis; pictures of the window with its note and popover go to the test
// output.
TEST_F(WindowTextSizeTest, TheToolbarAndTheSnapshotsShowTheirTextsWholeOrElidedAtTheSmallestWidth) {
    for (const TextSize& size : {frenchLarge, frenchUsual, englishLarge, englishUsual}) {
        SCOPED_TRACE(size.name);
        speak(size);
        ContentView& window = smallestWindow();
        MainToolbar& toolbar = *window.toolbar();
        EXPECT_LE(toolbar.minimumSizeHint().width(), toolbar.width()) << "the toolbar's room";
        expectFacesWholeOrElided<FaceButton>(toolbar);
        expectFacesWholeOrElided<FaceLabel>(toolbar);
        expectFacesWholeOrElided<FacePopoverButton>(toolbar);
        expectLabelsWholeOrElided(toolbar);
        exportEBUSTL(window);
        SnapshotListPopover& list = openSnapshots(window);
        QWidget& popover = *toolbar.snapshotsButton()->popover();
        ASSERT_NE(list.findChild<QLabel*>("snapshotSavedIn"), nullptr);
        expectLabelsWholeOrElided(popover);
        savePicture(window, std::string("smallest-window-") + size.name + ".png");
        toolbar.snapshotsButton()->closePopover();
    }
}

} // namespace
} // namespace Shotmark::Testing
