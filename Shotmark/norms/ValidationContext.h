#pragma once

#include "Shotmark/norms/MessageTranslator.h"
#include "Shotmark/norms/ValidationRules.h"

#include "Shotmark/document/CodableColor.h"

namespace Shotmark {

// The app-wide inputs of a validation besides the subtitle and its project: the switches, the
// background that text colour overrides are measured against, and the message translation.
struct ValidationContext {
    ValidationRules rules;
    // The app-wide subtitle style's box colour when the box is drawn, else black.
    CodableColor contrastBackground{0.0, 0.0, 0.0, 1.0};
    MessageTranslator translate = fillMessageKey;

    // The rules of the app's rules store, a black background and the default translation.
    static ValidationContext current();
};

} // namespace Shotmark
