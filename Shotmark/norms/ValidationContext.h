#pragma once

#include "Shotmark/norms/MessageTranslator.h"
#include "Shotmark/norms/ValidationRules.h"

#include "Shotmark/document/CodableColor.h"
#include "Shotmark/document/SubtitleStyleProfile.h"

namespace Shotmark {

// The app-wide inputs of a validation besides the subtitle and its project: the switches, the
// background that text colour overrides are measured against, and the message translation.
struct ValidationContext {
    ValidationRules rules;
    // The app-wide subtitle style's box colour when the box is drawn, else black.
    CodableColor contrastBackground{0.0, 0.0, 0.0, 1.0};
    MessageTranslator translate = localizedMessage;

    // The rules of the app's rules store, the background of the app-wide subtitle style and the
    // app's translation.
    static ValidationContext current(const SubtitleStyleProfile& style = {});
};

} // namespace Shotmark
