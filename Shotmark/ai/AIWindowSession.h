#pragma once

#include "Shotmark/ai/AIProvider.h"
#include "Shotmark/ai/AIReviewEngine.h"

namespace Shotmark {

class AIServices;

// The AI of one document window: its own provider over the application's routes and transport, and
// a review engine on it. Destroying it stops the window's transfers and drops their results, so
// nothing of a closed window keeps running or comes back. Main thread only.
class AIWindowSession {
public:
    explicit AIWindowSession(AIServices& services);
    AIWindowSession(const AIWindowSession&) = delete;
    AIWindowSession& operator=(const AIWindowSession&) = delete;

    AIServices& services() { return services_; }
    AITextSender& sender() { return provider_; }
    AIReviewEngine& reviewEngine() { return reviewEngine_; }

private:
    AIServices& services_;
    AIProvider provider_;
    AIReviewEngine reviewEngine_;
};

} // namespace Shotmark
