/*
 * Records posted notes and dismissed ids in two separate lists. Dismissing a note does not take it
 * out of `notes`, so tests can still inspect it.
 */
#pragma once

#include "Shotmark/commands/NotifierPort.h"

#include <vector>

namespace Shotmark::Testing {

// Keeps every note posted, in order.
class FakeNotifier final : public NotifierPort {
public:
    struct Note {
        std::string title;
        std::optional<std::string> message;
        AppNote::Kind kind;
        std::function<void()> action;
        std::optional<std::string> actionLabel;
    };

    std::vector<Note> notes;
    std::vector<AppNote::Id> dismissed;

    AppNote::Id post(std::string title, std::optional<std::string> message, AppNote::Kind kind,
                     std::function<void()> action, std::optional<std::string> actionLabel) override {
        notes.push_back(
            {std::move(title), std::move(message), kind, std::move(action), std::move(actionLabel)});
        // The size after the insertion serves as the id: the first note gets 1, and note n stands
        // at index n - 1.
        return notes.size();
    }
    void dismiss(AppNote::Id id) override { dismissed.push_back(id); }

    // The pointer leads into the vector, and a later post may move the notes, so it should be read
    // before then.
    const Note* last() const { return notes.empty() ? nullptr : &notes.back(); }
    std::vector<std::string> titles() const {
        std::vector<std::string> result;
        for (const Note& note : notes)
            result.push_back(note.title);
        return result;
    }
};

} // namespace Shotmark::Testing
