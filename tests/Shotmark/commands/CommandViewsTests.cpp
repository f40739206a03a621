/*
 * Runs the drop zone and the two export dialogs as real widgets, with synthetic Qt events and
 * clicks, and checks what they hand back. Choosers are fakes: a test stores the answer first, then
 * clicks a browse button, then reads both the form and the request the fake recorded. Child
 * controls are found by object name, so those names are part of what is tested. The last test puts
 * a starting-folder chooser between the form and the fake, and follows a chosen folder from one
 * form to the next through shared defaults.
 */
#include "Shotmark/commands/DCPExportDialog.h"
#include "Shotmark/commands/DropZoneView.h"
#include "Shotmark/commands/OverlayExportDialog.h"
#include "Shotmark/commands/StartingFolderChooser.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/shell/QtLocalization.h"

#include "tests/Shotmark/commands/CommandFixture.h"
#include "tests/Shotmark/commands/fakes/FakeFileChooser.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace Shotmark {
namespace {

// Does nothing unless SHOTMARK_TEST_OUTPUT names a folder, so ordinary runs write no pictures.
// Otherwise it creates the folder, parents included, and saves the widget as a PNG.
void savePicture(QWidget& widget, const QString& name) {
    const char* folder = std::getenv("SHOTMARK_TEST_OUTPUT");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    widget.grab().save(QString(folder) + "/" + name + ".png");
}

TEST(DropZoneView, ADropHandsOverLocalFilesAndMarksOtherAddresses) {
    // The pictures show the French texts a user reads.
    const Shotmark::QtLocalization french{QLocale("fr_FR")};
    // The callbacks capture these by reference, so they are declared before the zone and outlive
    // it.
    std::vector<DroppedItem> received;
    std::vector<bool> targeted;
    int opened = 0;
    DropZoneView zone({[&] { ++opened; },
                       [&](const std::vector<DroppedItem>& items) {
                           received = items;
                           return true;
                       },
                       [&](bool on) { targeted.push_back(on); }});
    // Fixes the geometry the events rely on: (320, 180) is the exact centre of 640 × 360.
    zone.resize(640, 360);
    zone.show();
    savePicture(zone, "drop-zone");

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/media/film.mp4"), QUrl("https://example.com/film.mp4")});
    // The event keeps a pointer to the mime data, not a copy, so the data must outlive it.
    // sendEvent delivers at once, which lets the checks follow directly.
    QDragEnterEvent enter(QPoint(320, 180), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&zone, &enter);
    EXPECT_TRUE(zone.isTargeted());
    savePicture(zone, "drop-zone-targeted");
    QDropEvent drop(QPointF(320, 180), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&zone, &drop);

    // An assertion that stops the test, because the next lines index into the list.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].localFile, std::filesystem::path("/media/film.mp4"));
    // The web address is still handed over, in its original place but without a local file, so the
    // receiver can tell it apart.
    EXPECT_FALSE(received[1].localFile);
    // One notice on entering and one on dropping: the drop itself ends the targeted state, with no
    // leave event sent.
    EXPECT_EQ(targeted, (std::vector<bool>{true, false}));

    // A browser's drag: no local file, the media's bytes under their type.
    QMimeData fromBrowser;
    fromBrowser.setUrls({QUrl("https://example.com/clip")});
    fromBrowser.setData("text/html", "<video>");
    fromBrowser.setData("video/quicktime", "movie bytes");
    QDragEnterEvent enterBytes(QPoint(320, 180), Qt::CopyAction, &fromBrowser, Qt::LeftButton,
                               Qt::NoModifier);
    QCoreApplication::sendEvent(&zone, &enterBytes);
    EXPECT_TRUE(zone.isTargeted());
    QDropEvent dropBytes(QPointF(320, 180), Qt::CopyAction, &fromBrowser, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&zone, &dropBytes);
    // Three formats go in and two items come out: the address, then the video. The HTML gives no
    // item of its own.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_FALSE(received[0].localFile);
    EXPECT_EQ(received[1].mimeType, "video/quicktime");
    // The bytes come as a function, so the receiver decides whether to fetch them. It is called
    // here while fromBrowser still exists.
    ASSERT_TRUE(received[1].readBytes);
    EXPECT_EQ(*received[1].readBytes(), "movie bytes");

    QMimeData text;
    text.setText("not media");
    QDragEnterEvent enterText(QPoint(320, 180), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&zone, &enterText);
    EXPECT_FALSE(zone.isTargeted());

    QTest::mouseClick(&zone, Qt::LeftButton, {}, QPoint(320, 180));
    QTest::mouseClick(&zone, Qt::LeftButton, {}, QPoint(10, 10)); // outside the target
    QTest::keyClick(&zone, Qt::Key_Return);
    // The click in the centre and the Return key each open once; the click at (10, 10) adds
    // nothing.
    EXPECT_EQ(opened, 2);
}

// A drag that counts how often it is asked for its video bytes.
class CountingMimeData final : public QMimeData {
public:
    // Mutable because Qt asks for data through a const method.
    mutable int videoReads = 0;

protected:
    // Qt comes through here when content is requested, whereas listing the formats does not. The
    // zone may therefore look at which types are offered without raising the count.
    QVariant retrieveData(const QString& type, QMetaType preferred) const override {
        if (type == QLatin1String("video/mp4")) ++videoReads;
        return QMimeData::retrieveData(type, preferred);
    }
};

// Gives these tests their own suite name while keeping the fixture's commands, project and folder.
class DropZoneOverCommands : public Testing::CommandFixture {};

// A drop from a file manager may carry the file and its bytes: a whole film read for nothing.
TEST_F(DropZoneOverCommands, TheMediaBytesBesideAUsableLocalFileAreNeverFetched) {
    // The drop goes to the real drop command instead of a recording lambda. The open and targeted
    // callbacks are left empty, and the zone has to cope with that.
    DropZoneView zone(
        {{}, [this](const std::vector<DroppedItem>& items) { return commands.drop.handleDrop(items); }, {}});
    const auto video = folder.write("film.mp4", "movie");
    CountingMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(video.string()))});
    data.setData("video/mp4", "movie bytes");
    zone.resize(640, 360);
    zone.show();
    QDragEnterEvent enter(QPoint(320, 180), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&zone, &enter);
    QDropEvent drop(QPointF(320, 180), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&zone, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(project.videoURL(), video);
    // Covers both events: neither the enter nor the drop may ask for the video content.
    EXPECT_EQ(data.videoReads, 0);
}

TEST(DCPExportDialog, TheFormComesBackAsTypedWithTheChosenFontAndFolder) {
    Testing::FakeFileChooser chooser;
    // Everything but the destination folder is filled in, which is why the export button starts
    // disabled.
    DCPExportForm initial;
    initial.movieTitle = "Episode 1";
    initial.language = "FR";
    initial.fontDisplayName = "DejaVu Sans";
    initial.fontFile = "/usr/share/fonts/DejaVuSans.ttf";
    DCPExportDialog dialog(initial, chooser);
    dialog.show();
    savePicture(dialog, "dcp-export-dialog");

    auto* exportButton = dialog.findChild<QPushButton*>("exportButton");
    ASSERT_TRUE(exportButton);
    EXPECT_FALSE(exportButton->isEnabled());
    // The answer must be set before the click, since the click runs the chooser synchronously.
    chooser.answer("/exports/dcp");
    dialog.findChild<QPushButton*>("browseFolderButton")->click();
    EXPECT_TRUE(exportButton->isEnabled());
    EXPECT_EQ(dialog.folder(), std::filesystem::path("/exports/dcp"));

    chooser.answer("/fonts/My Font.OTF");
    dialog.findChild<QPushButton*>("browseFontButton")->click();
    // The field shows the file name with its extension, while the form returns the name without
    // it, "My Font", and the full path.
    EXPECT_EQ(dialog.findChild<QLineEdit*>("fontFileField")->text(), "My Font.OTF");
    dialog.findChild<QLineEdit*>("fontSizeField")->setText("+40");
    dialog.findChild<QComboBox*>("dcpFormatPicker")->setCurrentIndex(1);

    const DCPExportForm form = dialog.form();
    EXPECT_EQ(form.movieTitle, "Episode 1");
    // The size travels as typed text: the plus sign survives, so the dialog neither parses nor
    // tidies it.
    EXPECT_EQ(form.fontSize, "+40");
    EXPECT_EQ(form.formatIndex, 1u);
    EXPECT_EQ(form.fontDisplayName, "My Font");
    EXPECT_EQ(form.fontFile, std::filesystem::path("/fonts/My Font.OTF"));
    EXPECT_EQ(chooser.requests[1].filters[0].extensions, (std::vector<std::string>{"ttf", "otf"}));
    // No translation is loaded in this test, so the label is its key. Requests are numbered in
    // click order: folder 0, font 1.
    EXPECT_EQ(chooser.requests[0].acceptLabel, "button.exportHere");
    EXPECT_EQ(chooser.requests[0].kind, FileKind::dcp);
    EXPECT_EQ(chooser.requests[1].kind, FileKind::font);
    // The search is recursive, so controls nested in inner containers are checked too. The object
    // name in the message tells which one lacks an accessible name.
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPushButton*>(control) ||
            qobject_cast<QComboBox*>(control)) {
            EXPECT_FALSE(control->objectName().isEmpty());
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
        }
    }
}

TEST(OverlayExportDialog, TheFormsOfferTheirSizesAndHandBackTheChoice) {
    const Shotmark::QtLocalization french{QLocale("fr_FR")};
    Testing::FakeFileChooser chooser;
    // A known source size adds its own entry at the top of the list, and that entry is
    // preselected.
    const auto tiff = OverlayExportDialog::forTIFF(OverlayResolutions::forSource({1280, 720}), chooser);
    tiff->show();
    auto* resolution = tiff->findChild<QComboBox*>("resolutionPicker");
    ASSERT_TRUE(resolution);
    EXPECT_EQ(resolution->count(), 9);
    EXPECT_EQ(resolution->currentText(), QString::fromUtf8("1280 × 720 (source)"));
    EXPECT_FALSE(tiff->findChild<QPushButton*>("exportButton")->isEnabled());
    EXPECT_FALSE(tiff->tiffChoice()) << "nowhere chosen yet";
    chooser.answer("/exports/overlays");
    tiff->findChild<QPushButton*>("browseButton")->click();
    savePicture(*tiff, "tiff-overlay-dialog");
    resolution->setCurrentIndex(2); // "2048 × 1080 (DCI 2K)", one place later than alone
    tiff->findChild<QCheckBox*>("tiffSeparate")->setChecked(true);
    const auto pictures = tiff->tiffChoice();
    ASSERT_TRUE(pictures);
    EXPECT_EQ(pictures->size, (OverlayResolutions::Size{2048, 1080}));
    EXPECT_TRUE(pictures->separate);
    EXPECT_EQ(pictures->folder, std::filesystem::path("/exports/overlays"));
    EXPECT_EQ(chooser.requests.back().acceptLabel, "Exporter ici");
    EXPECT_EQ(chooser.requests.back().kind, FileKind::overlayPictures);
    // The destination reads as what it holds: a folder of pictures, a movie file.
    EXPECT_EQ(tiff->findChild<QLineEdit*>("destinationField")->accessibleName(),
              QString::fromUtf8("Dossier d’export"));

    struct Case {
        bool offersLoop;
        int codecIndex;
        int scopeIndex;
        ProResOverlayExporter::Codec codec;
        bool loopOnly;
    };
    using Codec = ProResOverlayExporter::Codec;
    // A scope index of -1 stands for no scope picker and is never applied. The third case offers
    // the loop but leaves the scope at 0, so loopOnly must follow the choice and not the offer.
    const Case cases[] = {{false, 0, -1, Codec::animation, false},
                          {true, 1, 1, Codec::proRes4444, true},
                          {true, 0, 0, Codec::animation, false}};
    for (const Case& c : cases) {
        // A new dialog for each case, so no codec or destination carries over from the one before.
        const auto movie = OverlayExportDialog::forMovie(
            {OverlayResolutions::forSource({}), c.offersLoop, "episode.mov"}, chooser);
        movie->show();
        auto* codec = movie->findChild<QComboBox*>("codecPicker");
        ASSERT_TRUE(codec);
        EXPECT_EQ(codec->itemText(0), "Animation + alpha (MOV)");
        EXPECT_EQ(codec->currentIndex(), 0);
        auto* scope = movie->findChild<QComboBox*>("scopePicker");
        // Without a loop the picker is absent altogether, not merely disabled.
        ASSERT_EQ(scope != nullptr, c.offersLoop);
        // With an empty source size there is no source entry, and 3840 × 2160 is the starting
        // choice.
        EXPECT_EQ(movie->findChild<QComboBox*>("resolutionPicker")->currentText(),
                  QString::fromUtf8("3840 × 2160 (4K UHD)"));
        codec->setCurrentIndex(c.codecIndex);
        if (scope) scope->setCurrentIndex(c.scopeIndex);
        chooser.answer("/exports/episode.mov");
        movie->findChild<QPushButton*>("browseButton")->click();
        // Both loop cases save under the same name, so the third case's picture is the one that
        // remains.
        if (c.offersLoop) savePicture(*movie, "overlay-movie-dialog");
        EXPECT_EQ(chooser.requests.back().suggestedName, "episode.mov");
        EXPECT_EQ(chooser.requests.back().kind, FileKind::movie);
        EXPECT_EQ(movie->findChild<QLineEdit*>("destinationField")->accessibleName(),
                  QString::fromUtf8("Fichier d’export"));
        EXPECT_EQ(chooser.requests.back().filters.at(0).extensions, std::vector<std::string>{"mov"});
        const auto choice = movie->movieChoice();
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->size, (OverlayResolutions::Size{3840, 2160}));
        EXPECT_EQ(choice->codec, c.codec);
        EXPECT_EQ(choice->loopOnly, c.loopOnly);
        EXPECT_EQ(choice->file, std::filesystem::path("/exports/episode.mov"));
    }
}

TEST(OverlayExportDialog, TheTIFFFormStartsInTheLastFolderChosenForOverlaysElseTheProjectsFolder) {
    // Declared first so that it is destroyed last, after the defaults whose file lies inside it.
    const TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    SubtitleProject project;
    Testing::FakeFileChooser dialogs;
    StartingFolderChooser chooser{dialogs, project, defaults, folder / "home"};
    // Opens a new form on each call and touches nothing in it, so the result is purely the
    // starting folder. The field, the button and the returned choice must agree on whether there
    // is one.
    const auto startingDestination = [&]() -> std::optional<std::filesystem::path> {
        const auto form = OverlayExportDialog::forTIFF(OverlayResolutions::forSource({1920, 1080}), chooser);
        const QString shown = form->findChild<QLineEdit*>("destinationField")->text();
        const bool canExport = form->findChild<QPushButton*>("exportButton")->isEnabled();
        EXPECT_EQ(canExport, !shown.isEmpty()) << shown.toStdString();
        const auto choice = form->tiffChoice();
        EXPECT_EQ(choice.has_value(), canExport);
        if (!choice) return std::nullopt;
        EXPECT_EQ(choice->folder.string(), shown.toStdString());
        return choice->folder;
    };

    EXPECT_EQ(startingDestination(), std::nullopt) << "an unsaved project and nothing chosen before";
    std::filesystem::create_directories(folder / "film");
    // The project file itself is not created; its parent folder is what the form picks up.
    project.setProjectFileURL(folder / "film" / "film.shotmark");
    EXPECT_EQ(startingDestination(), folder / "film");

    std::filesystem::create_directories(folder / "overlays");
    // The answer goes to the inner fake, while the form talks to the wrapper around it.
    dialogs.answers.push_back({folder / "overlays"});
    // The temporary form lives until the end of this statement, long enough for the click. The
    // choice must therefore be remembered outside the form.
    OverlayExportDialog::forTIFF(OverlayResolutions::forSource({1920, 1080}), chooser)
        ->findChild<QPushButton*>("browseButton")
        ->click();
    EXPECT_EQ(startingDestination(), folder / "overlays") << "the last folder chosen, at the next opening";

    std::filesystem::remove_all(folder / "overlays");
    EXPECT_EQ(startingDestination(), folder / "film") << "a folder since removed is passed over";
}

} // namespace
} // namespace Shotmark
