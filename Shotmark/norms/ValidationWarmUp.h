#pragma once

namespace Shotmark {

// Checks one made-up French subtitle on a worker of its own, so that the first validation of the
// process finds ICU's shared pattern tables, the fallback pack's patterns and the text tables ready
// (about 5 ms of set-up that every checking thread would otherwise wait for). Called once at start.
void warmUpValidationInBackground();

} // namespace Shotmark
