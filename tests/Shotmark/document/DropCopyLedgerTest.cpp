#include "Shotmark/document/DropCopyLedger.h"
#include "Shotmark/document/ProjectFile.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Shotmark;

namespace {

class DropCopyLedgerTest : public ::testing::Test {
protected:
    TestSupport::TempDir folder;
    std::unique_ptr<DropCopyLedger> ledger = std::make_unique<DropCopyLedger>();

    std::filesystem::path recorded(const std::string& name) {
        const auto copy = folder.write(name, "media");
        ledger->record(copy);
        return copy;
    }
};

TEST_F(DropCopyLedgerTest, ACopyGoesWithItsLastUserUnlessASavedProjectRefersToIt) {
    const auto shared = recorded("shotmark-drop-1.mp4");
    ledger->claim(shared);
    ledger->claim(shared); // two windows
    ledger->release(shared);
    EXPECT_TRUE(std::filesystem::exists(shared));
    ledger->release(shared);
    EXPECT_FALSE(std::filesystem::exists(shared));

    // A copy still on its way to its window is not someone else's to remove; one nobody took goes.
    const auto arriving = recorded("shotmark-drop-2.mp4");
    ledger->claim(arriving);
    ledger->discard(arriving);
    EXPECT_TRUE(std::filesystem::exists(arriving));
    const auto orphan = recorded("shotmark-drop-3.mp4");
    ledger->discard(orphan);
    EXPECT_FALSE(std::filesystem::exists(orphan));

    const auto saved = recorded("shotmark-drop-4.wav");
    const auto extra = recorded("shotmark-drop-5.wav");
    ledger->claim(saved);
    ledger->claim(extra);
    ProjectFile record;
    record.audioOnlyPath = saved.string();
    AudioSource source;
    source.path = extra.string();
    record.audioSources = std::vector<AudioSource>{source};
    ledger->keepCopiesIn(record);
    ledger->release(saved);
    ledger->release(extra);
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_TRUE(std::filesystem::exists(extra));
    EXPECT_FALSE(ledger->isRecorded(saved));
}

// The program ends: copies in use go with it, kept ones and files that are not ours stay.
TEST_F(DropCopyLedgerTest, AtExitOnlyTheCopiesNotKeptAreRemoved) {
    const auto used = recorded("shotmark-drop-1.mp4");
    ledger->claim(used);
    const auto kept = recorded("shotmark-drop-2.mp4");
    ProjectFile record;
    record.videoPath = kept.string();
    ledger->keepCopiesIn(record);
    const auto lookalike = folder.write("shotmark-drop-3.mp4", "someone else's");
    const auto replaced = recorded("shotmark-drop-4.mp4");
    std::filesystem::remove(replaced);
    std::filesystem::create_directory(replaced); // no longer the file we wrote

    ledger.reset();
    EXPECT_FALSE(std::filesystem::exists(used));
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_TRUE(std::filesystem::exists(lookalike));
    EXPECT_TRUE(std::filesystem::is_directory(replaced));
}

} // namespace
