#pragma once

namespace Shotmark {

// What a file dialog is for. Dialogs of one kind open where the user last chose a file of that kind.
enum class FileKind {
    unspecified, // nothing remembered
    media,
    subtitles,
    editList,
    movie,
    overlayPictures,
    report,
    dcp,
    font,
    project
};

} // namespace Shotmark
