#pragma once

#include "Platform/Uuid.h"

namespace Shotmark {

// What lies under the pointer on the timeline lane: a subtitle's body or one of its resize handles,
// or nothing.
struct HitResult {
    enum class Kind { body, leftHandle, rightHandle, empty };

    Kind kind = Kind::empty;
    // The subtitle hit; nil for `empty`.
    Platform::Uuid id;

    static HitResult body(Platform::Uuid id) { return {Kind::body, id}; }
    static HitResult leftHandle(Platform::Uuid id) { return {Kind::leftHandle, id}; }
    static HitResult rightHandle(Platform::Uuid id) { return {Kind::rightHandle, id}; }
    static HitResult empty() { return {}; }

    bool operator==(const HitResult&) const = default;
};

} // namespace Shotmark
