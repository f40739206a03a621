#pragma once

#include <functional>

namespace Platform {
class Defaults;
}

namespace Shotmark {

class AITextSender;
class SubtitleRewriter;

// What the window's AI actions on subtitles send their requests with: the window's own sender, the
// rewriter that builds and reads them, the defaults that hold the saved provider configuration and
// the way to the settings that the notes of a missing or refused key offer.
struct AIActionServices {
    AITextSender& sender;
    const SubtitleRewriter& rewriter;
    const Platform::Defaults& defaults;
    std::function<void()> openSettings;
};

} // namespace Shotmark
