#pragma once

#include "Shotmark/norms/ATAAValidation.h"

#include "Platform/Uuid.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

namespace Shotmark {

class SubtitleProject;
class UndoCoordinator;

// The smart fix of one card: the automatic text fix, then the timing fixes when the subtitle has (or
// the fixed text gives it) a timing issue, as one undo step "undo.autoFix"; then one note telling
// what is left. On a card of a selection of two or more, every selected subtitle is fixed and no
// note is posted. Main thread only.
class SmartFix {
public:
    struct Context {
        SubtitleProject& project;
        UndoCoordinator& undo;
        std::set<Platform::Uuid> selectedIDs;
        std::unordered_map<Platform::Uuid, ATAAValidation> cachedValidations;
        // The timeline's length: the media duration or the last subtitle's end plus 10 s.
        double mediaEnd = 0.0;
        // An information note: title and optional message, both texts already localised.
        std::function<void(const std::string&, const std::optional<std::string>&)> postNote;
    };

    static void run(Context& context, Platform::Uuid id);

private:
    static void fixSelection(Context& context);
    static void fixOne(Context& context, Platform::Uuid id, std::size_t index);
};

} // namespace Shotmark
