// A project whose media is a sound file, opened on a machine without sound: the project keeps its
// media and the note says what is wrong; a file the player cannot read is given up as before.
#include "tests/Shotmark/window/WindowFixture.h"

#include "Platform/MainQueue.h"
#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/support/NoSoundOutput.h"

namespace Shotmark::Testing {
namespace {

constexpr double timeoutSeconds = 20;

class NoSoundOutputWindowTest : public WindowFixture {
protected:
    // The window's player ends while the machine is still without sound.
    void TearDown() override { view.reset(); }

    // The first note that tells why the media does not play, once the window has tried it; the player
    // and the probe hand their results to the main queue.
    AppNote mediaNote() const {
        std::optional<AppNote> found;
        Platform::MainQueue::drainUntil(
            [&] {
                for (const AppNote& note : view->notifier().notes())
                    if (note.title == "error.noSoundOutput" || note.title == "error.videoLoad") found = note;
                return found.has_value();
            },
            timeoutSeconds);
        AppNote none;
        none.title = "no note";
        return found.value_or(none);
    }

    TestSupport::NoSoundOutput noSound;
};

TEST_F(NoSoundOutputWindowTest, ASoundFileStaysInItsProjectAndTheNoteSaysThereIsNoSound) {
    struct Case {
        const char* name;
        bool storedAsVideo;
    };
    for (const Case& each :
         {Case{"tone.ogg", true}, Case{"tone.wav", true}, Case{"tone.ogg", false}, Case{"tone.wav", false}}) {
        SCOPED_TRACE(std::string(each.name) + (each.storedAsVideo ? " as the video" : " as the sound"));
        const auto file = folder / each.name;
        if (!std::filesystem::exists(file)) CommandLineMedia::writeTone(file, 1.0);
        project = std::make_shared<SubtitleProject>();
        if (each.storedAsVideo)
            project->setPendingVideoPath(file.string());
        else
            project->setPendingAudioOnlyPath(file.string());
        shown();

        const AppNote note = mediaNote();
        EXPECT_EQ(note.title, "error.noSoundOutput");
        EXPECT_NE(note.message.value_or("").find("audio output initialization failed"), std::string::npos)
            << "the player's own reason: " << note.message.value_or("none");
        const auto reopened = savedAndReopened(*project);
        EXPECT_EQ(each.storedAsVideo ? reopened->pendingVideoPath() : reopened->pendingAudioOnlyPath(),
                  file.string());
        view.reset();
    }
}

TEST_F(NoSoundOutputWindowTest, AFileThePlayerCannotReadIsStillGivenUp) {
    const auto damaged = folder.write("damaged.wav", std::string(4096, 'x'));
    project->setPendingVideoPath(damaged.string());
    shown();
    EXPECT_EQ(mediaNote().title, "error.videoLoad");
    EXPECT_FALSE(savedAndReopened(*project)->pendingVideoPath());
}

} // namespace
} // namespace Shotmark::Testing
