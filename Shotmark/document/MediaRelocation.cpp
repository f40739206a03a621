/*
 * Carries out a planned rename or copy by handing it to MediaFileSystem, after settling the cases
 * that need no file operation.
 */
#include "Shotmark/document/MediaRelocation.h"

#include "Shotmark/document/RelocateError.h"

namespace Shotmark {

Platform::Result<void, Platform::Error> MediaRelocation::perform(const MediaFileSystem::Progress& progress,
                                                                 std::stop_token stop) const {
    if (kind == Kind::rename) {
        if (to == from) return {};
        return MediaFileSystem::moveWithoutReplacing(from, to);
    }
    std::error_code error;
    // Only a shortcut: a file that appears after this check is still refused by the copy itself.
    if (std::filesystem::exists(to, error)) {
        if (MediaFileSystem::sameContents(from, to)) return {};
        return Platform::fail(RelocateError::alreadyExists(to.filename().string()));
    }
    return MediaFileSystem::copyWithoutReplacing(from, to, progress, std::move(stop));
}

} // namespace Shotmark
