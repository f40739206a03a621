#include "Shotmark/norms/ValidationContext.h"

#include "Shotmark/norms/ValidationRulesStore.h"

namespace Shotmark {

ValidationContext ValidationContext::current() {
    return {ValidationRulesStore::shared().rules()};
}

} // namespace Shotmark
