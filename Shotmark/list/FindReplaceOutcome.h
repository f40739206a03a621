#pragma once

namespace Shotmark {

// How the last search or Replace All ended, as the find bar tells it.
enum class FindReplaceOutcome {
    complete,         // every match is listed
    searching,        // the search is still running
    moreThanKept,     // the first matches are listed and there are more
    givenUp,          // the engine gave up on a line: the matches before it are listed
    stopped,          // the pattern worked too hard over the list: the matches found until then are listed
    replacing,        // Replace All is making the new list
    replaceStopped,   // the engine gave up on a line: Replace All replaced nothing
    replaceTooCostly, // the pattern worked too hard over the list: Replace All replaced nothing
    replaceTooLarge   // Replace All would have grown the text past its budget, or past what the project's
                      // file holds, and replaced nothing
};

} // namespace Shotmark
