#include "Shotmark/document/DropCopyLedger.h"
#include "Shotmark/document/DropCopyHold.h"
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
    // A window whose project refers to `path`.
    DropCopyLedger::Copy claimed(const std::filesystem::path& path) {
        const auto copy = ledger->find(path);
        EXPECT_TRUE(copy) << path;
        if (copy) ledger->claim(*copy);
        return copy.value_or(DropCopyLedger::Copy{});
    }
    static ProjectFile referringTo(const std::filesystem::path& video) {
        ProjectFile record;
        record.videoPath = video.string();
        return record;
    }
};

TEST_F(DropCopyLedgerTest, ACopyGoesWithItsLastUserUnlessASavedProjectRefersToIt) {
    const auto shared = recorded("shotmark-drop-1.mp4");
    const auto first = claimed(shared);
    claimed(shared); // two windows
    ledger->release(first);
    EXPECT_TRUE(std::filesystem::exists(shared));
    ledger->release(first);
    EXPECT_FALSE(std::filesystem::exists(shared));

    // A copy still on its way to its window is not someone else's to remove; one nobody took goes.
    const auto arriving = recorded("shotmark-drop-2.mp4");
    claimed(arriving);
    ledger->discard(arriving);
    EXPECT_TRUE(std::filesystem::exists(arriving));
    const auto orphan = recorded("shotmark-drop-3.mp4");
    ledger->discard(orphan);
    EXPECT_FALSE(std::filesystem::exists(orphan));

    const auto saved = recorded("shotmark-drop-4.wav");
    const auto extra = recorded("shotmark-drop-5.wav");
    const auto savedUse = claimed(saved);
    const auto extraUse = claimed(extra);
    ProjectFile record;
    record.audioOnlyPath = saved.string();
    AudioSource source;
    source.path = extra.string();
    record.audioSources = std::vector<AudioSource>{source};
    DropCopyHold(*ledger, record).settle(true);
    ledger->release(savedUse);
    ledger->release(extraUse);
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_TRUE(std::filesystem::exists(extra));
    EXPECT_FALSE(ledger->find(saved));
}

// Written through a linked temporary folder, or one spelled with `..`, and used by its resolved path
// (or the other way round), a copy is the same copy.
TEST_F(DropCopyLedgerTest, ACopyIsKnownByItsFileWhateverPathSpellsIt) {
    const auto real = folder / "real";
    std::filesystem::create_directories(real / "sub");
    std::filesystem::create_directory_symlink(real, folder / "link");
    const auto viaLink = folder / "link" / "shotmark-drop-1.mp4";
    const auto viaDots = real / "sub" / ".." / "shotmark-drop-1.mp4";
    const auto resolved = real / "shotmark-drop-1.mp4";

    for (const auto& [written, used] :
         {std::pair{viaLink, resolved}, std::pair{resolved, viaDots}, std::pair{viaDots, viaLink}}) {
        std::filesystem::copy_file(folder.write("bytes", "media"), written);
        ledger->record(written);
        const auto firstWindow = claimed(written);
        const auto secondWindow = claimed(used);
        ledger->release(firstWindow);
        EXPECT_TRUE(std::filesystem::exists(resolved)) << written << " then " << used;

        // Saved by the second window under its own spelling: the copy belongs to that project.
        DropCopyHold(*ledger, referringTo(used)).settle(true);
        ledger->release(secondWindow);
        EXPECT_TRUE(std::filesystem::exists(resolved)) << written << " then " << used;
        std::filesystem::remove(resolved);
    }
}

// A save on its way holds its copies; only a save that was written keeps them for good.
TEST_F(DropCopyLedgerTest, ASaveKeepsItsCopiesOnlyOnceWritten) {
    for (const bool written : {false, true}) {
        const auto copy = recorded(written ? "shotmark-drop-1.mp4" : "shotmark-drop-2.mp4");
        const auto window = claimed(copy);
        {
            DropCopyHold save(*ledger, referringTo(copy));
            ledger->release(window); // the window closes while the save is written
            EXPECT_TRUE(std::filesystem::exists(copy));
            save.settle(written);
        }
        EXPECT_EQ(std::filesystem::exists(copy), written);
        EXPECT_EQ(ledger->find(copy).has_value(), false);
    }
    // A save that never ran lets its copies go too.
    const auto copy = recorded("shotmark-drop-3.mp4");
    std::make_unique<DropCopyHold>(*ledger, referringTo(copy)).reset();
    EXPECT_FALSE(std::filesystem::exists(copy));
}

// Whatever stands at a copy's name in its place is not ours: left alone on release and at exit.
TEST_F(DropCopyLedgerTest, OnlyTheFileADropWroteIsEverRemoved) {
    const auto lookalike = folder.write("shotmark-drop-0.mp4", "someone else's");
    const auto other = folder.write("elsewhere.mp4", "someone else's");
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> replacements{
        {"a folder",
         [](const auto& copy) {
             std::filesystem::remove(copy);
             std::filesystem::create_directory(copy);
         }},
        {"a link",
         [&](const auto& copy) {
             std::filesystem::remove(copy);
             std::filesystem::create_symlink(other, copy);
         }},
        {"a file moved onto its name",
         [&](const auto& copy) { std::filesystem::rename(folder.write("user.mp4", "user's"), copy); }},
    };
    for (const bool atExit : {false, true}) {
        std::vector<std::filesystem::path> replaced;
        for (const auto& [what, replace] : replacements) {
            const auto copy = recorded("shotmark-drop-" + std::string(what) + (atExit ? "-exit" : ""));
            const auto window = claimed(copy);
            replace(copy);
            if (!atExit) ledger->release(window);
            replaced.push_back(copy);
        }
        const auto used = recorded(atExit ? "shotmark-drop-used-exit" : "shotmark-drop-used");
        claimed(used);
        if (atExit) ledger.reset();
        for (const auto& copy : replaced)
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(copy))) << copy;
        EXPECT_EQ(std::filesystem::exists(used), !atExit);
    }
    EXPECT_TRUE(std::filesystem::exists(lookalike));
    EXPECT_TRUE(std::filesystem::exists(other));
}

// The program ends: copies in use go with it, kept ones stay.
TEST_F(DropCopyLedgerTest, AtExitOnlyTheCopiesNotKeptAreRemoved) {
    const auto used = recorded("shotmark-drop-1.mp4");
    claimed(used);
    const auto kept = recorded("shotmark-drop-2.mp4");
    DropCopyHold(*ledger, referringTo(kept)).settle(true);
    ledger.reset();
    EXPECT_FALSE(std::filesystem::exists(used));
    EXPECT_TRUE(std::filesystem::exists(kept));
}

} // namespace
