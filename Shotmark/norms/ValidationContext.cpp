/*
 * Snapshots the shared store's rules and the style's box colour by value, so later changes miss a
 * context already built.
 */
#include "Shotmark/norms/ValidationContext.h"

#include "Shotmark/norms/ValidationRulesStore.h"

namespace Shotmark {

ValidationContext ValidationContext::current(const SubtitleStyleProfile& style) {
    ValidationContext context{.rules = ValidationRulesStore::shared().rules()};
    if (style.backgroundEnabled) context.contrastBackground = style.backgroundColor;
    return context;
}

} // namespace Shotmark
