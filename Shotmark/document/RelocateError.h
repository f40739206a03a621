#pragma once

#include "Platform/Error.h"

#include <string>

namespace Shotmark {

// Errors of moving or copying a project's media; each is a localisation key the window shows.
struct RelocateError {
    static constexpr const char* alreadyExistsKey = "error.alreadyExists %@";
    static constexpr const char* noSourceKey = "error.noSource";
    static constexpr const char* notFoundKey = "error.sourceNotFound";
    static constexpr const char* sourceMissingKey = "error.sourceMissing";
    static constexpr const char* invalidNameKey = "error.invalidFileName";
    static constexpr const char* cancelledKey = "error.cancelled";
    static constexpr const char* mediaChangedKey = "error.mediaChanged";
    static constexpr const char* sourceChangedKey = "error.sourceChangedWhileCopying %@";

    // Another file already has the chosen name.
    static Platform::Error alreadyExists(const std::string& fileName) {
        return Platform::Error{
            alreadyExistsKey, {fileName}, "a different file named " + fileName + " exists"};
    }
    // The project has neither a video nor an audio-only file.
    static Platform::Error noSource() { return Platform::Error{noSourceKey, {}, "the project has no media"}; }
    // No audio source has the given id.
    static Platform::Error notFound() { return Platform::Error{notFoundKey, {}, "no such audio source"}; }
    // The media file is not on disk.
    static Platform::Error sourceMissing() {
        return Platform::Error{sourceMissingKey, {}, "the media file is missing"};
    }
    // The new name is not one plain file name.
    static Platform::Error invalidName(const std::string& name) {
        return Platform::Error{invalidNameKey, {name}, "not a file name: " + name};
    }
    // The user stopped the copy.
    static Platform::Error cancelled() { return Platform::Error{cancelledKey, {}, "cancelled"}; }
    // The file changed while it was copied: the copy would be neither version.
    static Platform::Error sourceChanged(const std::string& fileName) {
        return Platform::Error{sourceChangedKey, {fileName}, fileName + " changed while it was copied"};
    }
    // While the file was moved or copied, the project came to refer to another file.
    static Platform::Error mediaChanged() {
        return Platform::Error{mediaChangedKey, {}, "the project's media changed meanwhile"};
    }
};

} // namespace Shotmark
