#pragma once

#include "Shotmark/ai/AIModel.h"
#include "Shotmark/ai/AIProviderKind.h"

#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// Constant presets of each provider kind, offered by the AI settings.
std::string_view displayName(AIProviderKind kind);
// The base address a configuration gets when the provider is chosen; empty for `custom`.
std::string_view defaultBaseURL(AIProviderKind kind);
// The model catalogue; its first entry is the model a change of provider selects.
const std::vector<AIModel>& models(AIProviderKind kind);

} // namespace Shotmark
