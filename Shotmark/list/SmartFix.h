#pragma once

#include "Shotmark/norms/ATAAValidation.h"

#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Uuid.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace Shotmark {

class SubtitleProject;
class UndoCoordinator;

// The smart fix of one card: the automatic text fix, then the timing fixes when the subtitle has (or
// the fixed text gives it) a timing issue, as one undo step "undo.autoFix"; then one note telling
// what is left. On a card of a selection of two or more, every selected subtitle is fixed and no
// note is posted. A fix that runs out of memory changes nothing and posts an error note instead.
// Main thread only.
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
        // An error note, in the same form.
        std::function<void(const std::string&, const std::optional<std::string>&)> postError;
    };

    static void run(Context& context, Platform::Uuid id);

private:
    // What a fix changes: one subtitle's text, or the whole list; with the validation of the
    // subtitle as changed, when the fix made it.
    struct Change {
        std::optional<SubtitleEntry> entry;
        std::optional<std::vector<SubtitleEntry>> entries;
        std::optional<ATAAValidation> validation;

        bool isEmpty() const { return !entry && !entries; }
    };

    static Change selectionChange(const Context& context);
    static Change oneChange(const Context& context, std::size_t index, const ATAAValidation* cached);
    static void apply(Context& context, std::size_t index, Change change);
    static void fixOne(Context& context, Platform::Uuid id, std::size_t index);
    static void postOutcome(Context& context, Platform::Uuid id, std::size_t index, bool changed,
                            const ATAAValidation* cached, std::optional<ATAAValidation> after);
    static void refuse(const Context& context);
};

} // namespace Shotmark
