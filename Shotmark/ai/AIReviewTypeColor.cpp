/*
 * Maps each issue type to a fixed colour, taken from the palette or given as red, green and blue
 * fractions.
 */
#include "Shotmark/ai/AIReviewTypeColor.h"

#include "Shotmark/look/ColorPalette.h"

namespace Shotmark {

QColor aiPurple() {
    return ColorPalette::violet();
}

QColor aiReviewTypeColor(AIReviewIssue::IssueType type) {
    using Type = AIReviewIssue::IssueType;
    switch (type) {
    case Type::orthographe:
        return ColorPalette::red();
    case Type::grammaire:
        return ColorPalette::orange();
    case Type::ponctuation:
        return QColor::fromRgbF(0.98f, 0.45f, 0.09f);
    case Type::registre:
        return aiPurple();
    case Type::style:
        return QColor::fromRgbF(0.56f, 0.56f, 0.58f);
    case Type::coherence:
        return ColorPalette::blue();
    }
    // Reached only by a value outside the listed types; without a default label, compilers can
    // warn about a type left unhandled.
    return ColorPalette::blue();
}

} // namespace Shotmark
