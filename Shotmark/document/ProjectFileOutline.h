#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace Shotmark {

// What one scan of a project file's JSON text finds before any value is read: how many structure
// marks (",:[]{}" outside strings) it holds, and where the snapshots and the subtitles stand. They are
// most of a real file; knowing where each one starts and ends lets the reader index each one once, on
// threads of their own, and index only the rest of the file as a whole. Only the "snapshots" and
// "entries" members of the top-level object are looked for, written as they stand (a key spelt with
// escapes is not recognised). The scan does not check the text: every piece it finds is read by a
// strict parser afterwards.
struct ProjectFileOutline {
    struct Array {
        // The array, brackets included, as offsets into the text.
        std::size_t begin = 0;
        std::size_t end = 0;
        // Each element's text, as it stands between the commas.
        std::vector<std::string_view> items;
    };

    std::size_t structureMarks = 0;
    // Bytes of top-level keys looked at while looking for the arrays: each at most once.
    std::size_t keyBytesLooked = 0;
    // The last top-level "snapshots" and "entries" arrays; absent when there is none.
    std::optional<Array> snapshots;
    std::optional<Array> entries;

    static ProjectFileOutline of(std::string_view json);
    // The marks alone, without looking for the arrays.
    static std::size_t structureCount(std::string_view json);
};

} // namespace Shotmark
