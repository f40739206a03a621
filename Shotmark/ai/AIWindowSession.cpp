#include "Shotmark/ai/AIWindowSession.h"

#include "Shotmark/ai/AIServices.h"

namespace Shotmark {

AIWindowSession::AIWindowSession(AIServices& services)
    : services_(services), provider_(services.routes(), services.requestSender()),
      reviewEngine_(provider_, services.norms(), services.defaults()) {}

} // namespace Shotmark
