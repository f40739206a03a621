#pragma once

#include "Shotmark/ai/RewriteSuggestion.h"

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/norms/ATAAValidation.h"

namespace Shotmark {

// What a proposal would be once accepted, and the norm issues it would have there: the subtitle's
// number, times and style flags with the proposed lines, checked alone (no neighbours, cuts, media
// length or sound-effect markers), so that only what the text and its times cause is listed.
namespace ProposalCheck {

// A fresh subtitle: new id; number, times, italic and dialogue of the original; the proposed lines
// (the second only when it is not empty); every other field at its default.
SubtitleEntry proposedEntry(const RewriteSuggestion& suggestion);
ATAAValidation validation(const RewriteSuggestion& suggestion, const ATAAProfile& profile);

} // namespace ProposalCheck

} // namespace Shotmark
