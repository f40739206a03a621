#pragma once

#include "tests/Shotmark/window/WindowFixture.h"

#include "Platform/MainQueue.h"
#include "Shotmark/ai/AIKeyStore.h"
#include "Shotmark/ai/AIRouteChooser.h"
#include "tests/Shotmark/ai/support/FakeHttpServer.h"
#include "tests/Shotmark/ai/support/KeyStoreCalls.h"

namespace Shotmark::Testing {

// A document window whose AI requests go to a fake provider on 127.0.0.1, with a key stored.
class AIWindowFixture : public WindowFixture {
protected:
    AITestSupport::FakeHttpServer server;

    void SetUp() override {
        Platform::MainQueue::markMainThread();
        aiDefaults.set(AIRouteChooser::showAIToolsKey, true);
        aiDefaults.set(AIKeyStore::migratedFlag, true);
        AIProviderConfig{AIProviderKind::anthropic, server.baseURL(), "model-1", ""}.save(aiDefaults);
        ASSERT_TRUE(AITestSupport::storeKey(ai.keys(), "sk-ant", AIProviderKind::anthropic));
    }
    // Subtitles 3 s apart, each "Réplique numéro N" over "et sa suite".
    void withSubtitles(int count) {
        std::vector<SubtitleEntry> entries;
        for (int index = 0; index < count; ++index) {
            SubtitleEntry entry;
            entry.timeStart = index * 3.0;
            entry.timeEnd = index * 3.0 + 2.5;
            entry.lines = {"Réplique numéro " + std::to_string(index + 1), "et sa suite"};
            entries.push_back(entry);
        }
        project->setEntries(std::move(entries));
        project->renumber();
    }
};

} // namespace Shotmark::Testing
