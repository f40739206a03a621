// The AI proposals' overlay of a real document window paints whole while it fades in and out.
#include "tests/Shotmark/window/WindowFixture.h"

#include "Shotmark/ai/AIRebalanceOverlay.h"
#include "Shotmark/ai/AIRewriteState.h"
#include "Shotmark/commands/AITranslationCommand.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace Shotmark::Testing {
namespace {

// Records Qt's warnings of a painter refused on a device another painter holds: what it was
// to draw is lost.
class RefusedPainters {
public:
    RefusedPainters() {
        instance_ = this;
        previous_ = qInstallMessageHandler(&RefusedPainters::record);
    }
    ~RefusedPainters() {
        qInstallMessageHandler(previous_);
        instance_ = nullptr;
    }
    RefusedPainters(const RefusedPainters&) = delete;
    RefusedPainters& operator=(const RefusedPainters&) = delete;

    int count() const { return count_; }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith(QStringLiteral("QPainter::begin"))) ++instance_->count_;
        instance_->previous_(type, context, message);
    }

    static inline RefusedPainters* instance_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    int count_ = 0;
};

class WindowOverlayPaintingTest : public WindowFixture {
protected:
    // Far beyond a fade of the overlay, painted all the way.
    static constexpr int fadeTimeoutMs = 30000;

    ContentView& windowWithTranslations(int count) {
        std::vector<SubtitleEntry> entries;
        for (int index = 0; index < count; ++index) {
            SubtitleEntry entry;
            entry.timeStart = index * 3.0;
            entry.timeEnd = index * 3.0 + 2.5;
            entry.lines = {"Réplique numéro " + std::to_string(index + 1)};
            entries.push_back(entry);
        }
        project->setEntries(std::move(entries));
        project->renumber();
        ContentView& window = shown();
        window.resize(1280, 800);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        std::vector<RewriteSuggestion> proposals;
        for (const SubtitleEntry& entry : project->entries()) {
            RewriteSuggestion proposal;
            proposal.id = entry.id;
            proposal.original = entry;
            proposal.line1 = "Line " + entry.lines[0];
            proposals.push_back(std::move(proposal));
        }
        window.aiRewrite().openRebalance(std::move(proposals), "ai.translateTitle",
                                         AITranslationCommand::overlayIcon);
        return window;
    }
};

TEST_F(WindowOverlayPaintingTest, TheTranslationsOverlayPaintsWholeAsItComesAndGoes) {
    RefusedPainters refused;
    ContentView& window = windowWithTranslations(3);
    QPointer<AIRebalanceOverlay> overlay = window.aiRebalanceOverlay();
    ASSERT_NE(overlay, nullptr);
    // Faded in, the overlay drops its effect; faded out, it is gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlay->graphicsEffect() == nullptr; }, fadeTimeoutMs));
    overlay->acceptButton()->click();
    QApplication::processEvents();
    ASSERT_EQ(window.aiRebalanceOverlay(), overlay) << "the next proposal is on show";

    overlay->closeButton()->click();
    EXPECT_EQ(window.aiRebalanceOverlay(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return overlay.isNull(); }, fadeTimeoutMs));
    EXPECT_EQ(refused.count(), 0);
}

} // namespace
} // namespace Shotmark::Testing
