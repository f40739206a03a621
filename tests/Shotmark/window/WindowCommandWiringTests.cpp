#include "tests/Shotmark/window/WindowFixture.h"

#include "Shotmark/commands/WindowCommands.h"

#include <fstream>

namespace Shotmark::Testing {
namespace {

class WindowCommandWiringTest : public WindowFixture {};

TEST_F(WindowCommandWiringTest, TheWindowsCommandsWorkOnItsDocumentThroughItsPorts) {
    ContentView& window = shown();
    const auto file = folder / "episode.srt";
    std::ofstream(file) << "1\n00:00:01,000 --> 00:00:02,500\nBonjour\n\n"
                           "2\n00:00:03,000 --> 00:00:04,000\nAu revoir\n";
    fileChooser->answer(file);
    window.commands().subtitleImport.importSubtitles();
    ASSERT_EQ(project->entries().size(), 2u);
    EXPECT_EQ(project->entries()[1].lines, std::vector<std::string>{"Au revoir"});
    EXPECT_EQ(fileChooser->requests.size(), 1u);

    endEvent();
    window.commands().editing.addSubtitle();
    EXPECT_EQ(project->entries().size(), 3u);
    EXPECT_EQ(undoManager->undoActionName(), "undo.addSubtitle");
    undoManager->undo();
    EXPECT_EQ(project->entries().size(), 2u);
}

} // namespace
} // namespace Shotmark::Testing
