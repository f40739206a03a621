/*
 * Supplies the do-nothing performer, for callers that need one but want no tap.
 */
#include "Shotmark/timeline/SnapHapticPerformer.h"

namespace Shotmark {

namespace {
class SilentHapticPerformer final : public SnapHapticPerformer {
public:
    void perform(HapticPattern) override {}
};
} // namespace

SnapHapticPerformer& SnapHapticPerformer::silent() {
    // Created on the first call and shared by all callers.
    static SilentHapticPerformer performer;
    return performer;
}

} // namespace Shotmark
