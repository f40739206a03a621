// The norms profile editor in the toolbar's popover of a real document window: its save-as sheet and
// its delete alert open over the window, act, and give the popover back.
#include "tests/Shotmark/window/WindowFixture.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/norms/ProfileStore.h"
#include "Shotmark/settings/ATAAProfileSettingsView.h"
#include "Shotmark/settings/ProfileSaveSheet.h"
#include "Shotmark/settings/StepperRow.h"
#include "Shotmark/toolbar/FacePopoverButton.h"
#include "Shotmark/toolbar/MainToolbar.h"
#include "Shotmark/toolbar/NormsGroup.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace Shotmark::Testing {
namespace {

// Both tests start from an active window holding one subtitle and the cinemaFR profile, and drive
// the editor with real clicks and keys. They then compare what the project, the profile store, the
// toolbar chip and the picker each say, since a save or a delete has to reach all four. The store
// is shared by the whole process, so it is emptied after each test; the checks on its size count
// on starting from no custom profile.
class ProfilePopoverWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        SubtitleEntry entry;
        entry.timeStart = 1.0;
        entry.timeEnd = 2.0;
        entry.lines = {"Bonjour"};
        project->setEntries({entry});
        project->setAtaaProfile(ATAAProfile::cinemaFR());
        ContentView& window = shown();
        window.resize(1280, 800);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override {
        // `auto` makes this a copy, so the loop does not walk a list that deleteProfile is
        // changing.
        const auto saved = ProfileStore::shared().customProfiles();
        for (const auto& profile : saved)
            ProfileStore::shared().deleteProfile(profile.name);
    }

    FacePopoverButton& chip() const { return *view->toolbar()->normsGroup()->profileButton(); }
    // Reaches the editor through a click on the chip, so it is meant for a closed popover. When
    // the popover is already open, take the editor from the toolbar instead, as the delete test
    // does after cancelling.
    ATAAProfileSettingsView& openEditor() {
        chip().click();
        QApplication::processEvents();
        ATAAProfileSettingsView* editor = view->toolbar()->normsGroup()->profileEditor();
        EXPECT_NE(editor, nullptr);
        return *editor;
    }
    // A button of the editor, clicked as the user clicks it.
    template <typename Button> void click(ATAAProfileSettingsView& editor, const char* name) {
        // findChild matches the class as well as the object name, so the template argument has to
        // fit the button: QPushButton for saveProfileAs, QToolButton for deleteProfile.
        auto* button = editor.findChild<Button*>(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The shown dialog of that name over the document window, once it has the keys.
    template <typename Dialog> Dialog* shownOverTheWindow(const char* name) {
        // The dialog has to be a direct child of the window. Hidden ones are passed over, so an
        // alert that was closed but not yet destroyed is not taken for the one opened after it.
        for (Dialog* dialog : view->window()->findChildren<Dialog*>(name, Qt::FindDirectChildrenOnly)) {
            if (!dialog->isVisible()) continue;
            EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
            // Null means either that no such dialog is visible or that it did not become active in
            // time; callers assert on it before typing.
            return QTest::qWaitForWindowActive(dialog) ? dialog : nullptr;
        }
        return nullptr;
    }
    // Keys go to the native window, not to a given field, so the text arrives in the name field
    // only if the sheet gave that field the focus. Characters outside Latin-1 would become 0.
    static void type(QWidget& window, const QString& text) {
        for (const QChar character : text)
            QTest::keyClick(window.windowHandle(), character.toLatin1());
    }
    QString pickerText() {
        ATAAProfileSettingsView* editor = view->toolbar()->normsGroup()->profileEditor();
        return editor ? editor->findChild<QComboBox*>("profilePicker")->currentText() : QString();
    }
};

TEST_F(ProfilePopoverWindowTest, SaveAsOpensItsSheetWhichTakesTheTypedNameAndChoosesTheNewProfile) {
    ATAAProfileSettingsView& editor = openEditor();
    // One step away from cinemaFR, so the saved profile can be told from the built-in one by its
    // value as well as by its name.
    editor.findChild<StepperRow*>("maxCharsPerLine")->stepUp();
    click<QPushButton>(editor, "saveProfileAs");

    auto* sheet = shownOverTheWindow<ProfileSaveSheet>("profileSaveSheet");
    ASSERT_NE(sheet, nullptr);
    type(*sheet, "Mon profil");
    EXPECT_EQ(sheet->nameField()->text(), "Mon profil");
    // The typed name has letters and a space. Had the document window taken them as commands,
    // playback or the number of subtitles could have changed.
    EXPECT_FALSE(view->playerVM().isPlaying());
    EXPECT_EQ(project->entries().size(), 1u);

    QTest::keyClick(sheet->windowHandle(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(project->ataaProfile().name, "Mon profil");
    EXPECT_EQ(project->ataaProfile().maxCharsPerLine, ATAAProfile::cinemaFR().maxCharsPerLine + 1);
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(ProfileStore::shared().customProfiles().size(), 1u);
    EXPECT_EQ(ProfileStore::shared().customProfiles()[0].name, "Mon profil");
    EXPECT_EQ(chip().face().text(), "Mon profil");
    EXPECT_TRUE(chip().isPopoverOpen());
    EXPECT_EQ(pickerText(), "Mon profil");
}

TEST_F(ProfilePopoverWindowTest, DeleteAsksOverTheWindowThenDeletesTheProfileInUse) {
    ATAAProfile festival = ATAAProfile::netflix();
    festival.name = "Festival";
    festival.maxCPS = 20;
    ProfileStore::shared().addProfile(festival);
    project->setAtaaProfile(festival);

    click<QToolButton>(openEditor(), "deleteProfile");
    auto* alert = shownOverTheWindow<QMessageBox>("deleteConfirm");
    ASSERT_NE(alert, nullptr);
    // Cancelling comes first and must leave the store, the project and the open popover as they
    // were, so the second alert starts from the same state.
    QTest::mouseClick(alert->findChild<QPushButton*>("cancel"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(ProfileStore::shared().customProfiles().size(), 1u);
    EXPECT_EQ(project->ataaProfile(), festival);
    EXPECT_TRUE(chip().isPopoverOpen());

    click<QToolButton>(*view->toolbar()->normsGroup()->profileEditor(), "deleteProfile");
    alert = shownOverTheWindow<QMessageBox>("deleteConfirm");
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->findChild<QPushButton*>("confirmDelete"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(ProfileStore::shared().customProfiles().empty());
    // The project falls back to cinemaFR, although the deleted profile was built from netflix.
    EXPECT_EQ(project->ataaProfile(), ATAAProfile::cinemaFR());
    EXPECT_TRUE(chip().isPopoverOpen());
    EXPECT_EQ(pickerText(), QString::fromStdString(ATAAProfile::cinemaFR().name));
}

} // namespace
} // namespace Shotmark::Testing
