#pragma once

namespace Shotmark {

// How the system's store of secrets answered. Only `noSuchItem` says that nothing is stored: a store
// that stayed locked (its unlock prompt dismissed or refused) or that is not there says nothing of
// what it holds.
enum class SecretOutcome { found, noSuchItem, locked, absent };

inline bool answered(SecretOutcome outcome) {
    return outcome == SecretOutcome::found || outcome == SecretOutcome::noSuchItem;
}

} // namespace Shotmark
