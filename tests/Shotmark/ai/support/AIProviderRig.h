#pragma once

#include "Shotmark/ai/AIKeyStore.h"
#include "Shotmark/ai/AIProvider.h"
#include "Shotmark/ai/AIProxySettings.h"
#include "Shotmark/ai/AIRequestSender.h"
#include "Shotmark/ai/AIRouteChooser.h"
#include "Shotmark/ai/CurlTransport.h"
#include "Shotmark/ai/MemorySecretStore.h"

#include "Platform/Defaults.h"
#include "tests/Shotmark/ai/support/FakeHttpServer.h"
#include "tests/Shotmark/ai/support/RecordingSleeper.h"
#include "tests/support/TempDir.h"

#include <optional>
#include <string>

namespace AITestSupport {

// The whole request layer wired to a fake server, with settings in a temporary folder, keys in
// memory and recorded retry waits.
struct AIProviderRig {
    AIProviderRig();

    // Configures `kind` at the fake server with the AI tools on; `key` empty stores none.
    void useProvider(Shotmark::AIProviderKind kind, const std::string& key,
                     const std::string& model = "model-1");
    // Sends and runs the main queue until the completion came.
    Platform::Result<std::string, Shotmark::AIProviderError>
    send(Shotmark::AIPrompt prompt, std::optional<Shotmark::AIProviderConfig> config = {});

    FakeHttpServer server;
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    Shotmark::MemorySecretStore secrets;
    Shotmark::AIKeyStore keys{secrets, defaults};
    Shotmark::AIProxySettings proxy{secrets, defaults};
    Shotmark::AIRouteChooser routes{defaults, keys, proxy};
    Shotmark::CurlTransport transport;
    RecordingSleeper sleeper;
    Shotmark::AIRequestSender sender{transport, sleeper, "no text"};
    Shotmark::AIProvider provider{routes, sender};
};

} // namespace AITestSupport
