// The IN and OUT times of the list's cards, whole at every interface text size in a list as narrow
// as it lets itself be; pictures of the narrowest list at each size go to the test output.
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/list/SubtitleRowItem.h"

#include "CardTimesWhole.h"
#include "ListTestSupport.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/settings/GeneralSettings.h"
#include "Shotmark/shell/QtLocalization.h"

#include "FramewrightCore/Typography.h"
#include "Platform/Clock.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

namespace Typography = FramewrightCore::Typography;

class CardTimesTest : public ::testing::Test {
protected:
    ~CardTimesTest() override { Typography::setUiSizeOffset(offsetBefore); }

    // Numbers of three and four digits, every third subtitle italic, times up to past ten hours: every
    // kind of header.
    void fill() {
        project->setEntries(CardTimes::subtitles(1240, 30.0));
        undo.setProject(project);
        undo.setUndoManager(undoManager);
        inputs.entries = project->entries();
        inputs.profile = ATAAProfile::cinemaFR();
        list.setInputs(SubtitleListModel(inputs), {});
        list.resize(820, 900);
        list.show();
    }

    QtLocalization french{QLocale(QLocale::French, QLocale::France)};
    const double offsetBefore = Typography::uiSizeOffset();
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    UndoCoordinator undo{scheduler};
    SubtitleListModel::Inputs inputs;
    SubtitleListView list{*project, &undo};
};

// A card's fields kept the width of the usual text size, and the list the narrowest width of a card
// with a short number and no italic marker: at larger sizes, and in an italic card, the last digit of
// a time went under the set-to-playhead button.
TEST_F(CardTimesTest, TimesStayWholeAtEveryTextSizeInTheNarrowestList) {
    fill();
    for (const auto& step : GeneralSettings::sizeSteps()) {
        SCOPED_TRACE(step.label);
        Typography::setUiSizeOffset(step.offset);
        QApplication::processEvents();
        list.resize(list.minimumSizeHint().width(), list.height());
        const QString size = QString::fromUtf8(step.label).remove(u'%');
        for (const auto& [offset, place] :
             {std::pair{0.0, "first"}, std::pair{list.maximumOffset(), "last"}}) {
            list.setOffset(offset);
            QApplication::processEvents();
            const auto rows = list.boundRows();
            EXPECT_GE(rows.size(), 4u);
            for (const auto* row : rows)
                CardTimes::expectTimesWhole(*row->card());
            ListTests::savePicture(list, QStringLiteral("narrowest-list-fr-%1-%2").arg(size, place));
        }
    }
}

} // namespace
