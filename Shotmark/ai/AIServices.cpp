#include "Shotmark/ai/AIServices.h"

#include "Shotmark/ai/LibsecretStore.h"

#include "Platform/Localizer.h"

#include "Platform/Defaults.h"

namespace Shotmark {

AIServices& AIServices::shared() {
    // Never destroyed: a call left waiting in it at exit (an unanswered unlock prompt) may still end.
    static auto* secrets = new LibsecretStore;
    static AIServices services(*secrets, Platform::Defaults::standard());
    return services;
}

AIServices::AIServices(SecretStore& secrets, Platform::Defaults& defaults)
    : defaults_(defaults), keys_(secrets, defaults), proxy_(secrets, defaults),
      routes_(defaults, keys_, proxy_),
      sender_(transport_, sleeper_, Platform::Localizer::text("ai.error.noTextContent")),
      provider_(routes_, sender_), reviewEngine_(provider_, norms_, defaults), rewriter_(norms_) {}

} // namespace Shotmark
